// SPDX-License-Identifier: GPL-3.0-or-later
// The window's device commands on a kernel I2C bus (/dev/i2c-N), played by the
// tests with the simulated chip behind it: every type round-trips, a refused
// byte gives the parallel port's code and box, a bus that goes away stops the
// command, and writes where they may do harm are refused before any traffic.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/ecriture.h"
#include "eeprom/identification.h"
#include "eeprom/poste.h"
#include "programmer_toute.h"
#include "support/noyau_i2c_factice.h"

namespace valdorne {
namespace {

using test::BancNoyau;
using test::ChoisirType;
using test::EcranEnregistreur;
namespace messages = test::messages;

// The bench and the program's side: its state with a type, its screen.
struct PosteNoyau {
    // An empty type stands for an empty socket on the bench only. The state still needs a chosen
    // type, so it falls back to 24C16 and the commands run with a size and find nobody on the bus.
    explicit PosteNoyau(std::string_view type, PannesEeprom pannes = {},
                        AdaptateurI2cSimule adaptateur = {}, int adressePuce = 0x50)
        : banc(type, pannes, adaptateur, adressePuce), etat(std::make_unique<EtatProgramme>()) {
        ChoisirType(*etat, type.empty() ? "24C16" : type);  // what the program believes
        ecran.Suivre(etat->Buffer);
    }

    // The same seed gives the same bytes on every run. The whole Buffer is filled, even past the
    // end of a smaller chip, and each byte keeps the low eight bits of one draw.
    void RemplirAuHasard(unsigned graine) {
        std::mt19937 alea(graine);
        for (auto& o : etat->Buffer) {
            o = static_cast<std::uint8_t>(alea());
        }
    }
    // Cuts the Buffer down to the size of the chosen type, so that the result compares directly
    // with the chip's whole contents.
    std::vector<std::uint8_t> DebutBuffer() const {
        return {etat->Buffer.begin(), etat->Buffer.begin() + etat->TailleMemoire()};
    }
    // Asks for exactly one box. With none or several it returns a count such as "(2 messages)",
    // which matches no expected text, so a failed comparison shows how many there were.
    std::string SeulMessage() const {
        const auto m = ecran.Messages();
        return m.size() == 1 ? m[0].texte : "(" + std::to_string(m.size()) + " messages)";
    }

    // Members are built in this order and destroyed in reverse: the screen, which follows the
    // Buffer, goes before the state that owns it, and the bench goes last.
    BancNoyau banc;
    std::unique_ptr<EtatProgramme> etat;
    EcranEnregistreur ecran;
};

TEST(CommandesSurBusNoyau, ChaqueTypeSeProgrammeSeCompareEtSeRelit) {
    for (const auto& m : CatalogueMemoires) {
        for (const bool modePage : {true, false}) {
            // The size limit is inclusive: a type of 4096 bytes still runs byte by byte unless its
            // page mode is forced, while one of 8192 runs by pages only.
            if (!modePage && (m.PageForcee || m.Taille > 4096)) {
                continue;  // byte by byte once on the small ones is enough
            }
            SCOPED_TRACE(std::string(m.Type) + (modePage ? " by pages" : " byte by byte"));
            PosteNoyau p(m.Type);
            p.banc.Puce()->DureeCycleEcritureUs = 300;  // a few probes per write
            p.RemplirAuHasard(static_cast<unsigned>(m.Taille));
            p.etat->ModePage = modePage;

            test::ProgrammerToute(*p.etat, p.banc.Bus(), p.ecran);
            EXPECT_EQ(p.SeulMessage(), messages::Reussite);
            EXPECT_EQ(p.banc.Puce()->Contenu(), p.DebutBuffer());
            EXPECT_EQ(p.banc.Puce()->Stats().EcrituresRefuseesProtection, 0);

            // SeulMessage counts every box since the last clear. Without this the success box
            // would still be there and the comparison would give "(2 messages)".
            p.ecran.evenements.clear();
            conduite::Comparer(*p.etat, p.banc.Bus(), p.ecran);
            EXPECT_EQ(p.SeulMessage(), "Aucune différence entre le buffer et l'EEPROM...");

            // The expected bytes are copied before the Buffer is zeroed. Otherwise a read that
            // brought nothing back would still find the old bytes and pass.
            const auto attendu = p.DebutBuffer();
            std::fill(p.etat->Buffer.begin(), p.etat->Buffer.end(), 0x00);
            p.ecran.evenements.clear();
            conduite::LectureMemoire(*p.etat, p.banc.Bus(), p.ecran);
            EXPECT_TRUE(p.ecran.Messages().empty());
            EXPECT_EQ(p.DebutBuffer(), attendu);
            EXPECT_EQ(p.banc.simulation->NoyauI2c()->Ouverts(), 0u) << "given back after each";
        }
    }
}

// Each refusal is checked at two levels: the code that EcrireOctet returns, then the box that the
// programming and reading commands show. Every step has a new bench, because a chip left in an
// endless cycle would spoil the next one.
TEST(CommandesSurBusNoyau, UnRefusDonneLeCodeEtLaBoiteDuPortParallele) {
    struct Cas {
        const char* nom;
        const char* type;  // "": empty socket
        PannesEeprom pannes;
        ResultatEcriture code;
        std::string programmation;
        std::string lecture;  // "": the read goes through
    };
    // For a two-byte address the faults count bytes from the control byte at 0: high address 1,
    // low address 2, data 3. A read sends its address but no data byte and starts no write cycle,
    // so the last two faults do not stop it.
    const Cas cas[] = {
        {"empty socket",
         "",
         {},
         ResultatEcriture::ControleRefuse,
         messages::Absente,
         messages::LectureImpossible},
        {"high address byte",
         "24C64",
         {.NackOctetTransaction = 1},
         ResultatEcriture::AdresseRefusee,
         messages::Interrompue,
         messages::LectureImpossible},
        {"low address byte",
         "24C64",
         {.NackOctetTransaction = 2},
         ResultatEcriture::AdresseBasseRefusee,
         messages::Interrompue,
         messages::LectureImpossible},
        {"the data byte",
         "24C64",
         {.NackOctetTransaction = 3},
         ResultatEcriture::DonneeRefusee,
         messages::Interrompue,
         ""},
        {"a write cycle without end",
         "24C02",
         {.CycleSansFin = true},
         ResultatEcriture::CycleSansFin,
         messages::Interrompue,
         ""},
    };
    // The same refusal is reported under three error numbers, and the expected code and boxes must
    // not depend on which one comes.
    for (const int erreur : {ENXIO, EREMOTEIO, EIO}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + " / errno " + std::to_string(erreur));
            AdaptateurI2cSimule a;
            a.ErreurRefus = erreur;
            {
                PosteNoyau p(c.type, c.pannes, a);
                BusI2c& bus = p.banc.Bus();
                // No command surrounds this direct write, so the test itself checks access first
                // and releases the bus afterwards.
                ASSERT_FALSE(bus.ProblemeAcces().Existe());
                // Taken after the access check, so that the duration covers the write and its
                // polling alone.
                const long long avant = p.banc.noyau.HorlogeNs();
                EXPECT_EQ(EcrireOctet(bus, *p.etat, 0x10, 0x42), c.code);
                const long long duree = p.banc.noyau.HorlogeNs() - avant;
                bus.Liberer();
                if (c.code == ResultatEcriture::CycleSansFin) {
                    // Polled for the class's time on the chip's clock (and
                    // the write's own bytes), not for a parallel port's count.
                    long long sondes = 0;
                    for (const auto& t : p.banc.noyau.transferts) {
                        // A probe is a transfer of one message with no data. The write carries
                        // bytes and is not counted.
                        sondes += t.size() == 1 && t[0].longueur == 0;
                    }
                    const long long delai = DelaiCycleEcritureNs(ClasseTemps::Rapide);
                    ASSERT_GT(sondes, 1);
                    EXPECT_GE(duree, delai);
                    // The extra millisecond leaves room for the write's own bytes and the last
                    // probe beyond the delay.
                    EXPECT_LT(duree, delai + 1'000'000);
                    // Staying under the probe limit shows that elapsed time ended the polling, not
                    // the count.
                    EXPECT_LT(sondes, SondesMaximum);
                }
            }
            PosteNoyau p(c.type, c.pannes, a);
            conduite::ProgrammerMemoire(*p.etat, p.banc.Bus(), p.ecran,
                                        CibleProgrammation::OctetSelectionne);
            EXPECT_EQ(p.SeulMessage(), c.programmation);

            PosteNoyau l(c.type, c.pannes, a);
            // A known fill, so that a refused read that touched the first byte would show.
            l.etat->Buffer.fill(0x55);
            conduite::LectureMemoire(*l.etat, l.banc.Bus(), l.ecran);
            if (c.lecture.empty()) {
                EXPECT_TRUE(l.ecran.Messages().empty());
            } else {
                EXPECT_EQ(l.SeulMessage(), c.lecture);
                EXPECT_EQ(l.etat->Buffer[0], 0x55) << "the Buffer is left as it was";
                EXPECT_EQ(l.ecran.Compte(test::Evenement::Sorte::BufferModifie), 0);
            }
        }
    }
}

TEST(CommandesSurBusNoyau, UnBusQuiDisparaitArreteLaCommandeEtLeDit) {
    struct Cas {
        const char* nom;
        std::function<void(PosteNoyau&)> commande;
        // Zero or more is the index of the first transfer that fails, so 2 is the third. A
        // negative value names a page: -5 gives 2 * (5 - 1) = 8, so transfers 0 to 7 carry four
        // pages and the fifth page's write fails.
        long long panneDesLe;
    };
    const Cas cas[] = {
        {"programming, at the fifth page",
         [](PosteNoyau& p) { test::ProgrammerToute(*p.etat, p.banc.Bus(), p.ecran); }, -5},
        {"reading, in its third part",
         [](PosteNoyau& p) { conduite::LectureMemoire(*p.etat, p.banc.Bus(), p.ecran); }, 2},
        {"comparing, at its first part",
         [](PosteNoyau& p) { conduite::Comparer(*p.etat, p.banc.Bus(), p.ecran); }, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PosteNoyau p("24C16");
        p.banc.Puce()->pannes.PremiereSondeAcquittee = 1;  // one probe per page
        p.etat->Buffer.fill(0x33);
        // A page is its write and its probe: two transfers.
        p.banc.noyau.panneDesLe = c.panneDesLe >= 0 ? c.panneDesLe : 2 * (-c.panneDesLe - 1);
        c.commande(p);
        const auto boites = p.ecran.Messages();
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_NE(boites[0].texte.find("/dev/i2c-1 a cessé de répondre : No such device"),
                  std::string::npos)
            << boites[0].texte;
        EXPECT_EQ(boites[0].valeur, static_cast<int>(Icone::Avertissement));
        // The failing transfer is recorded too: a failure at index 8 leaves nine entries. One more
        // would mean that the command went on after losing the bus.
        EXPECT_EQ(p.banc.noyau.transferts.size(),
                  static_cast<std::size_t>(p.banc.noyau.panneDesLe) + 1)
            << "nothing asked after the failure";
        EXPECT_EQ(p.etat->Buffer[0], 0x33) << "the Buffer keeps its bytes";
        EXPECT_EQ(p.ecran.Compte(test::Evenement::Sorte::BufferModifie), 0);
        // The bar's maximum is the memory size, so that value among the positions would announce a
        // finished command.
        const auto positions = p.ecran.Positions();
        EXPECT_EQ(std::count(positions.begin(), positions.end(), p.etat->TailleMemoire()), 0)
            << "the bar never full";
        EXPECT_EQ(p.banc.simulation->NoyauI2c()->Ouverts(), 0u);
    }
    // The chip holds what was written before the failure: four pages.
    PosteNoyau p("24C16");
    p.banc.Puce()->pannes.PremiereSondeAcquittee = 1;
    p.etat->Buffer.fill(0x33);
    // Eight good transfers are four writes and their four probes, so 4 * 16 = 64 bytes are
    // written: address 63 holds 0x33 and address 64 is still blank.
    p.banc.noyau.panneDesLe = 8;
    test::ProgrammerToute(*p.etat, p.banc.Bus(), p.ecran);
    EXPECT_EQ(p.banc.Puce()->Stats().OctetsEcrits, 4 * 16);
    EXPECT_EQ(p.banc.Puce()->Contenu()[4 * 16 - 1], 0x33);
    EXPECT_EQ(p.banc.Puce()->Contenu()[4 * 16], 0xFF);
}

TEST(CommandesSurBusNoyau, LesEcrituresRefuseesLeSontAvantToutTransfertLaLectureReste) {
    struct Cas {
        const char* nom;
        // Changes the simulated system once the bench is built but before the command first asks
        // for the bus.
        std::function<void(BancNoyau&)> monter;
        std::string morceau;
    };
    // A 24C16 has 2048 / 256 = 8 blocks, at 0x50 to 0x57. A driver on 0x57 alone is therefore
    // enough to refuse a write that would begin at 0x50.
    const Cas cas[] = {
        {"a PC's SMBus host",
         [](BancNoyau& b) { b.sys.Adaptateur(1, "SMBus PIIX4 adapter port 0 at 0b00"); },
         "est le bus SMBus de la carte mère"},
        {"a driver on the chip's last block", [](BancNoyau& b) { b.sys.Client(1, 0x57, "at24"); },
         "l'adresse 0x57 du bus I2C /dev/i2c-1 est tenue par le pilote « at24 »"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PosteNoyau p("24C16");
        c.monter(p.banc);
        test::ProgrammerToute(*p.etat, p.banc.Bus(), p.ecran);
        const auto boites = p.ecran.Messages();
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_NE(boites[0].texte.find(c.morceau), std::string::npos) << boites[0].texte;
        EXPECT_EQ(boites[0].titre, "Programmation de la mémoire :");
        // Not even a probe may go out, and the bar's maximum is never set: the refusal comes
        // before the command starts its work.
        EXPECT_TRUE(p.banc.noyau.transferts.empty());
        EXPECT_EQ(p.ecran.Compte(test::Evenement::Sorte::ProgressionMaximum), 0);

        p.ecran.evenements.clear();
        conduite::LectureMemoire(*p.etat, p.banc.Bus(), p.ecran);
        EXPECT_TRUE(p.ecran.Messages().empty()) << "reading stays allowed";
    }
}

TEST(CommandesSurBusNoyau, UnePuceAUneAutreAdresse) {
    // A 24C04 with A2 tied high answers at 0x54 and 0x55, and round-trips there.
    PosteNoyau p("24C04", {}, {}, 0x54);
    p.RemplirAuHasard(4);
    test::ProgrammerToute(*p.etat, p.banc.Bus(), p.ecran);
    EXPECT_EQ(p.SeulMessage(), messages::Reussite);
    EXPECT_EQ(p.banc.Puce()->Contenu(), p.DebutBuffer());

    // Chosen as a 24C16, whose blocks need A2: every command says why it cannot.
    ChoisirType(*p.etat, "24C16");
    // The round trip above left its transfers in the record. They are cleared so that the check
    // for an empty record concerns the refused read alone.
    p.banc.noyau.transferts.clear();
    p.ecran.evenements.clear();
    conduite::LectureMemoire(*p.etat, p.banc.Bus(), p.ecran);
    EXPECT_NE(p.SeulMessage().find("ne peut donc pas répondre à l'adresse 0x54"),
              std::string::npos);
    EXPECT_TRUE(p.banc.noyau.transferts.empty());
}

TEST(CommandesSurBusNoyau, LaPuceSIdentifieCommeSurLePortParallele) {
    struct Cas {
        const char* type;
        int adressePuce;
    };
    // A 24C04 spans two blocks, so its base address must be even: at 0x56 it also answers at 0x57.
    // A 24C256 takes a two-byte address and answers at a single one, so 0x53 is possible.
    for (const Cas& c : {Cas{"24C02", 0x50}, Cas{"24C16", 0x50}, Cas{"24C64", 0x50},
                         Cas{"24C512", 0x50}, Cas{"24C04", 0x56}, Cas{"24C256", 0x53}}) {
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.adressePuce));
        PosteNoyau p(c.type, {}, {}, c.adressePuce);
        p.RemplirAuHasard(7);
        // The bytes are put straight into the chip, not sent over the bus, so any write cycle
        // counted below could come only from the identification or the type check.
        std::copy_n(p.etat->Buffer.begin(), p.banc.Puce()->Contenu().size(),
                    p.banc.Puce()->Contenu().begin());
        BusI2c& bus = p.banc.Bus();
        ASSERT_FALSE(bus.ProblemeAcces().Existe());
        const Identification id = IdentifierPuce(bus);
        EXPECT_TRUE(id.Conclue());
        // The real type has only to be among the candidates, which are catalogue indexes; others
        // may stand beside it.
        EXPECT_NE(std::find(id.Types.begin(), id.Types.end(), IndexTypeMemoire(c.type)),
                  id.Types.end());
        EXPECT_TRUE(VerifierTypePuce(bus, MemoireChoisie(*p.etat)).Conforme);
        // Identifying the chip and checking its type must both work by reading, since the user's
        // data is in it.
        EXPECT_EQ(p.banc.Puce()->Stats().CyclesEcriture, 0);
        bus.Liberer();
    }
}

}  // namespace
}  // namespace valdorne
