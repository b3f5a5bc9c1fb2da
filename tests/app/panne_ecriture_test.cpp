// SPDX-License-Identifier: GPL-3.0-or-later
// One failed access in the middle of a programming, on each backend: ppdev
// (one EIO from its kernel, the simulated adapter and chip behind it) and a
// kernel I2C bus (a transfer that fails). The adapter is powered down and the
// port given back all the same, and the result says exactly what the chip
// holds: the addresses with the new content, the page that may be garbled,
// the rest as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "bus/cablage.h"
#include "bus/ports_ppdev.h"
#include "eeprom/commandes.h"
#include "eeprom/poste.h"
#include "support/noyau_factice.h"
#include "support/noyau_i2c_factice.h"
#include "textes/peripherique.h"

namespace valdorne {
namespace {

using test::Poste;

bool Dans(const std::vector<Plage>& plages, int a) {
    return std::any_of(plages.begin(), plages.end(),
                       [a](Plage p) { return a >= p.Debut && a < p.Fin; });
}

// The chip as the bilan tells it: new in Programmees, anything in EnCours,
// old everywhere else; and the pages it names as new really are.
::testing::AssertionResult CommeDit(const BilanPlages& bilan, const std::vector<std::uint8_t>& puce,
                                    const std::vector<std::uint8_t>& ancien,
                                    const std::uint8_t* nouveau) {
    for (std::size_t i = 0; i < puce.size(); ++i) {
        const int a = static_cast<int>(i);
        const bool enCours = a >= bilan.EnCours.Debut && a < bilan.EnCours.Fin;
        if (Dans(bilan.Programmees, a) ? puce[i] != nouveau[i] : !enCours && puce[i] != ancien[i]) {
            return ::testing::AssertionFailure()
                   << "address " << a << " holds " << int{puce[i]} << ", said "
                   << (Dans(bilan.Programmees, a) ? "new" : "old");
        }
    }
    return ::testing::AssertionSuccess();
}

// ppdev as the commands see it, timed by the simulated clock, so that every
// run counts the same accesses.
class PpdevSimule : public InterfacePort {
  public:
    PpdevSimule(PortsPpdev& ppdev, PortsSimules& horloge) : ppdev_(ppdev), horloge_(horloge) {}
    std::uint8_t LirePort(std::uint16_t port) override { return ppdev_.LirePort(port); }
    void EcrirePort(std::uint16_t port, std::uint8_t v) override { ppdev_.EcrirePort(port, v); }
    ProblemePort ProblemeAcces(std::uint16_t base) override { return ppdev_.ProblemeAcces(base); }
    void Liberer(std::uint16_t base) override { ppdev_.Liberer(base); }
    PanneAcces Panne(std::uint16_t base) override { return ppdev_.Panne(base); }
    void EcrireMalgrePanne(std::uint16_t port, std::uint8_t v) override {
        ppdev_.EcrireMalgrePanne(port, v);
    }
    std::int64_t HorlogeNs() override { return horloge_.HorlogeNs(); }

  private:
    PortsPpdev& ppdev_;
    PortsSimules& horloge_;
};

// ppdev with the simulated adapter behind its registers.
struct PosteParport {
    PosteParport() : poste("24C16") {
        poste.OpposerPuceEtBuffer(5);
        arbre.Port(0, 0x378);
        noyau.Peripherique("parport0");
        noyau.registres[Chemin()].materiel = &poste.banc.ports;
    }
    static std::string Chemin() { return std::string(test::RacineDevFactice) + "/parport0"; }

    Poste poste;
    test::ArbreProc arbre;
    test::NoyauFactice noyau;
};

TEST(PanneEcriture, UnEioDuParportCoupeLAdaptateurRendLePortEtLeBilanDitLaPuce) {
    long long total = 0;  // register accesses of a healthy run
    {
        PosteParport sain;
        PortsPpdev ppdev(test::OptionsFactices(sain.arbre), sain.noyau);
        PpdevSimule ports(ppdev, sain.poste.banc.ports);
        ASSERT_TRUE(conduite::ProgrammerMemoire(sain.poste.etat, ports, sain.poste.ecran,
                                                CibleProgrammation::Memoire)
                        .Reussie());
        total = sain.noyau.accesRegistres;
    }
    // From the supply's settling writes to the last page; the fractions fall
    // on data bytes, probes, control bytes alike.
    for (const double fraction : {0.001, 0.23, 0.5, 0.61, 0.87, 0.999}) {
        SCOPED_TRACE(fraction);
        PosteParport p;
        const std::vector<std::uint8_t> ancien = p.poste.banc.Puce().Contenu();
        p.noyau.panneUnique = static_cast<long long>(fraction * static_cast<double>(total));
        PortsPpdev ppdev(test::OptionsFactices(p.arbre), p.noyau);
        PpdevSimule ports(ppdev, p.poste.banc.ports);
        const ResultatProgrammation r = conduite::ProgrammerMemoire(
            p.poste.etat, ports, p.poste.ecran, CibleProgrammation::Memoire);

        EXPECT_EQ(r.Cause, CauseEchec::Panne);
        EXPECT_EQ(r.Panne.Erreur, EIO);
        // One write after the failure, the power-down; then the release.
        EXPECT_TRUE(p.poste.banc.AuRepos()) << "the adapter left powered";
        EXPECT_FALSE(p.poste.banc.Puce().EnCycleEcriture());
        EXPECT_EQ(p.noyau.accesRegistres, p.noyau.panneUnique + 2);
        EXPECT_EQ(p.noyau.Compte("release "), 1);
        EXPECT_TRUE(p.noyau.ouverts.empty());
        EXPECT_FALSE(ppdev.Reclame(0));

        const BilanPlages& b = r.Bilan;
        EXPECT_TRUE(CommeDit(b, p.poste.banc.Puce().Contenu(), ancien, p.poste.etat.Buffer.data()));
        // The window's box says it after the failure.
        const auto boites = p.poste.ecran.Messages();
        ASSERT_EQ(boites.size(), 1U);
        const std::string etatPuce = "\n\n" + textes::fenetre::EtatPuceApresPanne(b);
        // Once past the read, the last line names its backup, which holds the old content.
        std::string texte = boites[0].texte;
        const std::string ligne = "\n\nSauvegarde de la mémoire : ";
        if (const auto copie = texte.rfind(ligne); copie != std::string::npos) {
            std::ifstream f(texte.substr(copie + ligne.size()), std::ios::binary);
            EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {}), ancien);
            texte.resize(copie);
        } else {
            EXPECT_EQ(p.poste.banc.Puce().Stats().CyclesEcriture, 0) << "written without a backup";
        }
        EXPECT_TRUE(texte.ends_with(etatPuce)) << boites[0].texte;
        // What was written before the failure is all said: a prefix, then at
        // most the page that may be garbled.
        const int faits = b.Programmees.empty() ? 0 : b.Programmees.back().Fin;
        EXPECT_EQ(b.OctetsProgrammes, faits);
        EXPECT_LE(b.Programmees.size(), 1U);
        if (b.EnCours.Longueur() > 0) {
            EXPECT_EQ(b.EnCours, (Plage{faits, faits + 16}));
        }
    }
}

TEST(PanneEcriture, UnTransfertEchoueSurLeBusNoyauEtLeBilanDitLaPuce) {
    struct Cas {
        const char* nom;
        long long panneUnique;  // the transfer that fails (a page: its write, then its probe)
        long long panneDesLe;   // or every one from it on (the bus gone)
        int erreur;
        CauseEchec cause;  // EIO is the chip's refusal on a kernel bus, not a failed bus
    };
    const Cas cas[] = {
        {"EIO on the first page's write", 0, -1, EIO, CauseEchec::EcritureEchouee},
        {"ENODEV once, at the first page's probe: page 0 may be new", 1, -1, ENODEV,
         CauseEchec::Panne},
        {"EIO on the tenth page's write", 18, -1, EIO, CauseEchec::EcritureEchouee},
        {"the bus gone after 37 pages", -1, 2 * 37, ENODEV, CauseEchec::Panne},
        {"the bus gone at a probe", -1, 2 * 12 + 1, ENODEV, CauseEchec::Panne},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::BancNoyau banc("24C16");
        banc.Puce()->pannes.PremiereSondeAcquittee = 1;  // one probe per page
        auto etat = std::make_unique<EtatProgramme>();
        test::ChoisirType(*etat, "24C16");
        std::mt19937 alea(9);
        for (auto& o : etat->Buffer) {
            o = static_cast<std::uint8_t>(alea());
        }
        auto& contenu = banc.Puce()->Contenu();
        for (std::size_t i = 0; i < contenu.size(); ++i) {
            contenu[i] = static_cast<std::uint8_t>(~etat->Buffer[i]);
        }
        const std::vector<std::uint8_t> ancien = contenu;
        banc.noyau.panneUnique = c.panneUnique;
        banc.noyau.panneDesLe = c.panneDesLe;
        banc.noyau.erreurPanne = c.erreur;
        SansProgression silence;
        const Plage tout{0, etat->TailleMemoire()};
        const ResultatProgrammation r =
            ProgrammerPlagesMemoire(*etat, banc.Bus(), silence, {&tout, 1});

        EXPECT_EQ(r.Cause, c.cause);
        if (c.cause == CauseEchec::Panne) {
            EXPECT_EQ(r.Panne.Erreur, c.erreur);
        }
        EXPECT_EQ(banc.simulation->NoyauI2c()->Ouverts(), 0U) << "the bus given back";
        const BilanPlages& b = r.Bilan;
        EXPECT_TRUE(CommeDit(b, banc.Puce()->Contenu(), ancien, etat->Buffer.data()));
        // The failure's page is the one said, after every page that went well.
        const long long transfert = c.panneUnique >= 0 ? c.panneUnique : c.panneDesLe;
        const int faits = static_cast<int>(transfert / 2) * 16;
        EXPECT_EQ(b.OctetsProgrammes, faits);
        EXPECT_EQ(b.AdresseEchec, faits);
        EXPECT_EQ(b.EnCours, (Plage{faits, faits + 16}));
    }
}

}  // namespace
}  // namespace valdorne
