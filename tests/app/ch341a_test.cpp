// SPDX-License-Identifier: GPL-3.0-or-later
// The CH341A programmer: its command stream cut into packets as the device
// decodes them, and the window's device commands on the bus it gives, played
// by the emulated device with the simulated chip in its clip. No USB.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "bus/ch341a.h"
#include "eeprom/commandes.h"
#include "eeprom/ecriture.h"
#include "eeprom/identification.h"
#include "eeprom/poste.h"
#include "simulation/simulation.h"

namespace valdorne {
namespace {

using test::ChoisirType;
using test::EcranEnregistreur;
namespace messages = test::messages;

std::vector<std::vector<std::uint8_t>> Paquets(FluxCh341a& flux) {
    const auto& o = flux.Octets();
    std::vector<std::vector<std::uint8_t>> r;
    for (std::size_t i = 0; i < o.size(); i += ch341a::TaillePaquet) {
        r.emplace_back(o.begin() + static_cast<long>(i),
                       o.begin() + static_cast<long>(std::min(o.size(), i + ch341a::TaillePaquet)));
    }
    return r;
}

TEST(FluxCh341a, LesSousCommandesNeChevauchentJamaisDeuxPaquets) {
    // A short transaction: one packet, closed by 0x00.
    FluxCh341a court;
    court.Vitesse(VitesseCh341a::K100);
    court.Start();
    court.EnvoyerSonde(0xA0);
    court.Stop();
    EXPECT_EQ(Paquets(court),
              (std::vector<std::vector<std::uint8_t>>{{0xAA, 0x61, 0x74, 0x80, 0xA0, 0x75, 0x00}}));
    EXPECT_EQ(court.Reponse(), 1u);

    // A read's last byte goes bare (not acknowledged).
    FluxCh341a lecture;
    lecture.Lire(3, true);
    EXPECT_EQ(Paquets(lecture), (std::vector<std::vector<std::uint8_t>>{{0xAA, 0xC2, 0xC0, 0x00}}));

    // Long runs: every packet starts with 0xAA, is whole but the last, and each
    // sub-command's bytes stay in it; no packet asks for more than 32 bytes.
    struct Cas {
        std::size_t envoi;
        std::size_t lecture;
    };
    for (const Cas c : {Cas{29, 0}, Cas{30, 0}, Cas{31, 0}, Cas{200, 0}, Cas{0, 32}, Cas{0, 33},
                        Cas{0, 1024}, Cas{5, 70}}) {
        SCOPED_TRACE(std::to_string(c.envoi) + " sent, " + std::to_string(c.lecture) + " read");
        FluxCh341a flux;
        std::vector<std::uint8_t> donnees(c.envoi);
        std::iota(donnees.begin(), donnees.end(), std::uint8_t{1});
        flux.Start();
        flux.Envoyer(donnees);
        flux.Lire(c.lecture, true);
        const auto paquets = Paquets(flux);
        std::vector<std::uint8_t> envoyes;
        std::size_t lus = 0;
        for (std::size_t k = 0; k < paquets.size(); ++k) {
            const auto& p = paquets[k];
            ASSERT_EQ(p[0], ch341a::Flux);
            if (k + 1 < paquets.size()) {
                EXPECT_EQ(p.size(), ch341a::TaillePaquet);
            }
            std::size_t reponse = 0;
            for (std::size_t i = 1; i < p.size() && p[i] != 0x00; ++i) {
                if ((p[i] & 0xC0) == 0x80) {
                    const std::size_t n = p[i] & 0x3F;
                    ASSERT_LE(i + n, p.size() - 1) << "packet " << k;
                    envoyes.insert(envoyes.end(), p.begin() + static_cast<long>(i) + 1,
                                   p.begin() + static_cast<long>(i + n) + 1);
                    i += n;
                } else if ((p[i] & 0xC0) == 0xC0) {
                    reponse += (p[i] & 0x3F) == 0 ? 1 : (p[i] & 0x3F);
                }
            }
            EXPECT_LE(reponse, ch341a::TaillePaquet) << "packet " << k;
            lus += reponse;
        }
        EXPECT_EQ(envoyes, donnees);
        EXPECT_EQ(lus, c.lecture);
        EXPECT_EQ(flux.Reponse(), c.lecture);
    }
}

TEST(FluxCh341a, LesNomsDUnProgrammateur) {
    struct Cas {
        std::string_view texte;
        bool lu;
        std::string chemin;
        int bus;
        int adresse;
    };
    for (const Cas& c : {Cas{"", true, "", -1, -1}, Cas{"1-3", true, "1-3", -1, -1},
                         Cas{"2-1.4.2", true, "2-1.4.2", -1, -1}, Cas{"001:004", true, "", 1, 4},
                         Cas{"1-", false, "", -1, -1}, Cas{"-3", false, "", -1, -1},
                         Cas{"1-3.", false, "", -1, -1}, Cas{"0:4", false, "", -1, -1},
                         Cas{"x", false, "", -1, -1}, Cas{"1:", false, "", -1, -1},
                         Cas{"1-3:1.0", false, "", -1, -1}}) {
        SCOPED_TRACE(std::string(c.texte));
        ChoixCh341a choix;
        ASSERT_EQ(LireChoixCh341a(c.texte, choix), c.lu);
        if (c.lu) {
            EXPECT_EQ(choix.Chemin, c.chemin);
            EXPECT_EQ(choix.Bus, c.bus);
            EXPECT_EQ(choix.Adresse, c.adresse);
        }
    }
    EXPECT_EQ(VitesseDeKHz(750), VitesseCh341a::K750);
    EXPECT_FALSE(VitesseDeKHz(200));
}

// The emulated programmer with a chip in its clip, and the program's side.
struct PosteCh341a {
    explicit PosteCh341a(std::string_view type, std::optional<VitesseCh341a> vitesse = {},
                         int adressePuce = 0x50, bool forcerVitesse = false)
        : etat(std::make_unique<EtatProgramme>()) {
        MontageSimule m;
        m.Puce = type.empty() ? nullptr : TrouverModeleEeprom(type);
        m.Ch341a = true;
        m.AdressePuce = adressePuce;
        simulation = std::make_unique<Simulation>(m);
        if (Puce() != nullptr) {
            Puce()->DureeCycleEcritureUs = 300;
        }
        OptionsBusCh341a o;
        o.Nom = "1-1";
        o.Vitesse = vitesse;
        o.AdressePuce = adressePuce;
        o.ForcerVitesse = forcerVitesse;
        Ch341aSimule* appareil = simulation->Ch341a();
        bus = std::make_unique<BusCh341a>(
            o, [appareil](EchecCh341a& e, std::string& p) { return appareil->Ouvrir(e, p); });
        ChoisirType(*etat, type.empty() ? "24C16" : type);
        bus->Cadencer(MemoireChoisie(*etat).Temps);
    }
    EepromSimulee* Puce() { return simulation->Puce(); }
    Ch341aSimule& Appareil() { return *simulation->Ch341a(); }
    std::vector<std::uint8_t> DebutBuffer() const {
        return {etat->Buffer.begin(), etat->Buffer.begin() + etat->TailleMemoire()};
    }
    std::string SeulMessage() const {
        const auto m = ecran.Messages();
        return m.size() == 1 ? m[0].texte : "(" + std::to_string(m.size()) + " messages)";
    }

    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<BusCh341a> bus;
    std::unique_ptr<EtatProgramme> etat;
    EcranEnregistreur ecran;
};

TEST(CommandesSurCh341a, LesTypesSeProgrammentSeComparentEtSeRelisent) {
    for (const std::string_view type :
         {"24C02", "24C16", "24C256", "24C512", "24CM02", "PCF8582"}) {
        SCOPED_TRACE(std::string(type));
        PosteCh341a p(type);
        std::mt19937 alea(7);
        for (auto& o : p.etat->Buffer) {
            o = static_cast<std::uint8_t>(alea());
        }
        conduite::ProgrammerMemoire(*p.etat, *p.bus, p.ecran, CibleProgrammation::Memoire);
        EXPECT_EQ(p.SeulMessage(), messages::Reussite);
        EXPECT_EQ(p.Puce()->Contenu(), p.DebutBuffer());

        p.ecran.evenements.clear();
        conduite::Comparer(*p.etat, *p.bus, p.ecran);
        EXPECT_EQ(p.SeulMessage(), "Aucune différence entre le buffer et l'EEPROM...");

        // One byte changed in the chip: the comparison counts it.
        p.Puce()->Contenu()[p.etat->TailleMemoire() - 3] ^= 0x5A;
        p.ecran.evenements.clear();
        conduite::Comparer(*p.etat, *p.bus, p.ecran);
        EXPECT_EQ(p.SeulMessage(), "1 octet(s) différent(s) sur un total de " +
                                       std::to_string(p.etat->TailleMemoire()) + " !");
        p.Puce()->Contenu()[p.etat->TailleMemoire() - 3] ^= 0x5A;

        const auto attendu = p.DebutBuffer();
        std::fill(p.etat->Buffer.begin(), p.etat->Buffer.end(), 0x00);
        p.ecran.evenements.clear();
        EXPECT_TRUE(conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue);
        EXPECT_EQ(p.DebutBuffer(), attendu);

        ASSERT_FALSE(p.bus->ProblemeAcces().Existe());
        const auto id = IdentifierPuce(*p.bus);
        p.bus->Liberer();
        EXPECT_EQ(id.Raison, Indecision::Aucune) << std::string(type);
        EXPECT_TRUE(p.Appareil().Violations().empty()) << p.Appareil().Violations().front();
        EXPECT_EQ(p.Puce()->Stats().EcrituresRefuseesProtection, 0);
    }
}

TEST(CommandesSurCh341a, LHorlogeDiteEstCelleDuTypeOuCelleDemandee) {
    struct Cas {
        std::string_view type;
        std::optional<VitesseCh341a> demandee;
        VitesseCh341a dite;
    };
    for (const Cas c :
         {Cas{"24C256", {}, VitesseCh341a::K400}, Cas{"PCF8582", {}, VitesseCh341a::K100},
          Cas{"24C256", VitesseCh341a::K100, VitesseCh341a::K100},
          Cas{"24C02", VitesseCh341a::K20, VitesseCh341a::K20}}) {
        SCOPED_TRACE(std::string(c.type));
        PosteCh341a p(c.type, c.demandee);
        EXPECT_TRUE(conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue);
        EXPECT_EQ(p.Appareil().VitesseDite(), c.dite);
    }
}

TEST(CommandesSurCh341a, UnSupportVideEtUnOctetRefuseSontDitsCommeSurUnBusI2c) {
    PosteCh341a vide("");
    ChoisirType(*vide.etat, "24C02");
    EXPECT_FALSE(conduite::LectureMemoire(*vide.etat, *vide.bus, vide.ecran).Lue);
    ASSERT_FALSE(vide.bus->ProblemeAcces().Existe());
    std::uint8_t octet = 0;
    const std::uint8_t adresse[] = {0x00};
    EXPECT_EQ(vide.bus->LireSequentiel(0xA0, adresse, std::span(&octet, 1), {}).Refus,
              EtapeI2c::Controle);
    EXPECT_FALSE(vide.bus->Sonder(0xA0));
    EXPECT_EQ(IdentifierPuce(*vide.bus).Raison, Indecision::PasDeReponse);

    // A 24C02 asked for its second address byte as a 24C256 would send it
    // acknowledges it (it takes it for data); a chip that is not at 0x51 is
    // refused at its control byte, and nothing follows it.
    PosteCh341a p("24C02");
    ASSERT_FALSE(p.bus->ProblemeAcces().Existe());
    const std::uint8_t deux[] = {0x00, 0x10};
    EXPECT_TRUE(p.bus->Ecrire(0xA0, deux, {}).Acquittee());
    EXPECT_EQ(p.bus->Ecrire(0xA2, deux, {}).Refus, EtapeI2c::Controle);
    EXPECT_TRUE(p.Appareil().Violations().empty());
}

TEST(CommandesSurCh341a, UnProgrammateurDebrancheArreteLaLectureSansRienLivrer) {
    PosteCh341a p("24C256");
    std::fill(p.etat->Buffer.begin(), p.etat->Buffer.end(), 0x33);
    p.Appareil().pannes.DebrancheALEnvoi = p.Appareil().Envois() + 5;  // within the read
    EXPECT_FALSE(conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue);
    EXPECT_EQ(p.etat->Buffer[0], 0x33);  // all or nothing
    EXPECT_EQ(p.bus->Echec().Cause, CauseCh341a::Debranche);
    EXPECT_EQ(p.bus->Panne().Erreur, ENODEV);
    EXPECT_NE(p.SeulMessage().find("a disparu"), std::string::npos) << p.SeulMessage();

    // Taken again while still unplugged: said at once, nothing sent.
    p.ecran.evenements.clear();
    const long long envois = p.Appareil().Envois();
    EXPECT_FALSE(conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue);
    EXPECT_EQ(p.Appareil().Envois(), envois);
    EXPECT_NE(p.SeulMessage().find("Aucun programmateur CH341A"), std::string::npos);

    // Plugged back: the next command opens it afresh.
    p.Appareil().pannes.DebrancheALEnvoi = -1;
    p.ecran.evenements.clear();
    EXPECT_TRUE(conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue) << p.SeulMessage();
    EXPECT_EQ(p.DebutBuffer(), p.Puce()->Contenu());
}

TEST(CommandesSurCh341a, LeCycleDEcritureAttenduSelonLeTempsDeSaClasse) {
    // Every transfer lasting a USB frame, as on the real device: a chip whose
    // write cycle never ends is given up after its class's time on the chip's
    // clock (a few probes more at most), not after thousands of probes; one
    // that ends at its datasheet's longest is waited for.
    struct Cas {
        std::string_view type;
        long long cycleUs;  // 0: without end
        ResultatEcriture attendu;
    };
    for (const Cas c : {Cas{"24C02", 0, ResultatEcriture::CycleSansFin},
                        Cas{"PCF8582", 0, ResultatEcriture::CycleSansFin},
                        Cas{"24C02", Minimums(ClasseTemps::Rapide).CycleEcriture / 1000,
                            ResultatEcriture::Reussie},
                        Cas{"PCF8582", Minimums(ClasseTemps::Standard).CycleEcriture / 1000,
                            ResultatEcriture::Reussie}}) {
        SCOPED_TRACE(std::string(c.type) + ", cycle " + std::to_string(c.cycleUs) + " us");
        PosteCh341a p(c.type);
        p.Appareil().DureeTransfertNs = 1'000'000;
        p.Puce()->pannes.CycleSansFin = c.cycleUs == 0;
        p.Puce()->DureeCycleEcritureUs = c.cycleUs;
        ASSERT_FALSE(p.bus->ProblemeAcces().Existe());
        const long long avant = p.Appareil().HorlogeNs();
        EXPECT_EQ(EcrireOctet(*p.bus, *p.etat, 0x10, 0x42), c.attendu);
        const long long duree = p.Appareil().HorlogeNs() - avant;
        p.bus->Liberer();
        const long long delai = DelaiCycleEcritureNs(MemoireChoisie(*p.etat).Temps);
        if (c.cycleUs == 0) {
            EXPECT_GE(duree, delai);
        }
        // The write's two exchanges and the probe that crosses the limit, 2 ms each.
        EXPECT_LT(duree, delai + 8'000'000);
    }
}

TEST(CommandesSurCh341a, UneHorlogeAuDelaDeLaClasseDuTypeEstRefuseeAvantToutTrafic) {
    struct Cas {
        std::string_view type;
        VitesseCh341a demandee;
        bool refusee;
    };
    for (const Cas c :
         {Cas{"24C02", VitesseCh341a::K750, true}, Cas{"24C02", VitesseCh341a::K400, false},
          Cas{"PCF8582", VitesseCh341a::K400, true}, Cas{"PCF8582", VitesseCh341a::K100, false}}) {
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(KHz(c.demandee)) + " kHz");
        PosteCh341a p(c.type, c.demandee);
        EXPECT_EQ(conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue, !c.refusee);
        if (c.refusee) {
            EXPECT_EQ(p.Appareil().Envois(), 0);
            EXPECT_NE(p.SeulMessage().find("Relancez sans --speed"), std::string::npos)
                << p.SeulMessage();
        }
    }
}

// Whether the device's clock at this speed keeps every limit of the class.
bool Tient(const FormeHorlogeCh341a& f, const MinimumsBus& c) {
    // SDA is sampled as SCL rises: the chip's bit must be out by then.
    return f.Bas >= std::max(c.Bas, c.SortieValide) && f.Haut >= c.Haut &&
           f.Preparation >= std::max(c.PreparationStart, c.PreparationStop) &&
           f.MaintienStart >= c.MaintienStart && f.BusLibre >= c.BusLibre &&
           f.Bas - f.MaintienDonnee >= c.PreparationDonnee && f.Bas + f.Haut >= c.Periode;
}

TEST(Ch341aSimule, LHorlogeDeChaqueVitesseTientLaClasseQuElleSertEtPasAuDela) {
    const auto formes = FormesHorlogeCh341a();
    ASSERT_EQ(formes.size(), 4u);
    for (const FormeHorlogeCh341a& f : formes) {
        const int khz = KHz(f.Vitesse);
        SCOPED_TRACE(std::to_string(khz) + " kHz");
        EXPECT_EQ(&FormeHorloge(f.Vitesse), &f);
        EXPECT_NEAR(static_cast<double>(f.Bas + f.Haut), 1e6 / khz, 1.0);  // the period told
        EXPECT_GT(f.MaintienDonnee, 0);
        EXPECT_LT(f.MaintienDonnee, f.Bas);
        const bool rapide = khz > 100;
        EXPECT_EQ(Tient(f, Minimums(ClasseTemps::Standard)), !rapide);
        EXPECT_EQ(Tient(f, Minimums(ClasseTemps::Rapide)), khz <= 400);
    }
}

TEST(CommandesSurCh341a, LaPuceVoitLHorlogeDiteEtUneHorlogeForceeAuDelaDeSaClasseEchoue) {
    // Forced past the type's class, the clock reaches the chip as it is: its
    // acknowledge comes too late to be seen, so nothing is written and no read
    // is delivered. Within the class, not one limit of the chip's is broken.
    struct Cas {
        std::string_view type;
        VitesseCh341a vitesse;
        bool tient;
    };
    for (const Cas c :
         {Cas{"24C02", VitesseCh341a::K20, true}, Cas{"24C02", VitesseCh341a::K400, true},
          Cas{"PCF8582", VitesseCh341a::K100, true}, Cas{"24C02", VitesseCh341a::K750, false},
          Cas{"PCF8582", VitesseCh341a::K400, false}, Cas{"24C256", VitesseCh341a::K750, false}}) {
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(KHz(c.vitesse)) + " kHz");
        PosteCh341a p(c.type, c.vitesse, 0x50, true);
        const std::vector<std::uint8_t> avant = p.Puce()->Contenu();
        std::mt19937 alea(11);
        for (auto& o : p.etat->Buffer) {
            o = static_cast<std::uint8_t>(alea());
        }
        const auto voulu = p.DebutBuffer();
        conduite::ProgrammerMemoire(*p.etat, *p.bus, p.ecran, CibleProgrammation::Memoire);
        p.ecran.evenements.clear();
        const bool lue = conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue;
        EXPECT_EQ(p.Appareil().VitesseDite(), c.vitesse);
        if (c.tient) {
            EXPECT_TRUE(lue);
            EXPECT_EQ(p.Puce()->Contenu(), voulu);
            EXPECT_EQ(p.DebutBuffer(), voulu);
            EXPECT_EQ(p.Puce()->NombreViolations(), 0);
        } else {
            EXPECT_FALSE(lue);
            EXPECT_EQ(p.DebutBuffer(), voulu);  // the buffer as it was
            EXPECT_EQ(p.Puce()->Contenu(), avant);
            EXPECT_NE(p.SeulMessage().find("Lecture impossible"), std::string::npos)
                << p.SeulMessage();
            EXPECT_GT(p.Puce()->Bilan(ExigenceTemps::SortieValide).Nombre, 0);
            EXPECT_GT(p.Puce()->Bilan(ExigenceTemps::Periode).Nombre, 0);
        }
        EXPECT_TRUE(p.Appareil().Violations().empty());
    }
}

TEST(CommandesSurCh341a, UneReponseQueLeProgrammeNeConnaitPasArreteLaCommandeEtLeDit) {
    // A firmware that answers otherwise than known: each is seen at the first
    // reply, said with what came, and neither a byte is written nor a read
    // delivered.
    struct Cas {
        std::string nom;
        ReponsesCh341a reponses;
        CauseCh341a cause;
        std::string mots;
    };
    const Cas cas[] = {
        {"status with bit 0", {.BitsEtat = 0x01}, CauseCh341a::EtatInattendu, "0x01 là où"},
        {"status with bits 0-6", {.BitsEtat = 0x7F}, CauseCh341a::EtatInattendu, "0x7F là où"},
        {"a byte short", {.OctetsEnMoins = 1}, CauseCh341a::ReponseIncomplete, "2 des 3 octets"},
        {"a byte long", {.OctetsEnPlus = 1}, CauseCh341a::ReponseTropLongue, "plus que les 3"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PosteCh341a p("24C02");
        p.Appareil().pannes.Reponses = c.reponses;
        const std::vector<std::uint8_t> avant = p.Puce()->Contenu();
        std::fill(p.etat->Buffer.begin(), p.etat->Buffer.end(), 0x5A);
        EXPECT_FALSE(conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue);
        EXPECT_EQ(p.etat->Buffer[0], 0x5A);
        EXPECT_EQ(p.bus->Echec().Cause, c.cause);
        EXPECT_NE(p.SeulMessage().find(c.mots), std::string::npos) << p.SeulMessage();
        EXPECT_NE(p.SeulMessage().find("micrologiciel"), std::string::npos);

        p.ecran.evenements.clear();
        conduite::ProgrammerMemoire(*p.etat, *p.bus, p.ecran, CibleProgrammation::Memoire);
        EXPECT_EQ(p.bus->Echec().Cause, c.cause);
        EXPECT_EQ(p.Puce()->Contenu(), avant);
    }
}

TEST(CommandesSurCh341a, UneLectureNueQuiAcquitteNeLaissePasLaPuceTenirLeBus) {
    // Should a bare 0xC0 acknowledge, the chip would hold SDA for its next bit
    // past the STOP, and the next command would find a bus it never freed.
    PosteCh341a p("24C02");
    p.Appareil().pannes.Reponses.LectureNueAcquitte = true;
    std::mt19937 alea(5);
    for (auto& o : p.Puce()->Contenu()) {
        o = static_cast<std::uint8_t>(alea());
    }
    p.Puce()->Contenu()[0] = 0x00;  // read after the last byte: SDA held low
    for (int fois = 0; fois < 3; ++fois) {
        SCOPED_TRACE(fois);
        std::fill(p.etat->Buffer.begin(), p.etat->Buffer.end(), 0x5A);
        p.ecran.evenements.clear();
        EXPECT_TRUE(conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue) << p.SeulMessage();
        EXPECT_EQ(p.DebutBuffer(), p.Puce()->Contenu());
    }
    EXPECT_TRUE(p.Appareil().Violations().empty());
}

TEST(CommandesSurCh341a, UneAdresseQueLesBlocsNePeuventAvoirEstRefuseeAvantToutTrafic) {
    PosteCh341a p("24C16", {}, 0x52);  // a 24C16 uses A0..A2 for its blocks
    EXPECT_FALSE(conduite::LectureMemoire(*p.etat, *p.bus, p.ecran).Lue);
    EXPECT_NE(p.SeulMessage().find("0x52"), std::string::npos) << p.SeulMessage();
    EXPECT_EQ(p.Appareil().Envois(), 0);

    PosteCh341a q("24C256", {}, 0x53);  // the chip's pins decide
    EXPECT_TRUE(conduite::LectureMemoire(*q.etat, *q.bus, q.ecran).Lue);
}

}  // namespace
}  // namespace valdorne
