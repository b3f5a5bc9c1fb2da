// SPDX-License-Identifier: GPL-3.0-or-later
// The link's supply, single-bit operations and I2C primitives, checked on the
// recorder: access counts, register values and the bits on the wire.

#include "bus/pilotage_adaptateur.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "support/banc_simule.h"
#include "support/phases_trace.h"

namespace valdorne {
namespace {

using test::BancSimule;

long long AccesDe(BancSimule& banc, const std::function<void()>& operation) {
    const long long avant = banc.ports.NombreAcces();
    operation();
    return banc.ports.NombreAcces() - avant;
}

TEST(Alimentation, EcrituresDeMiseSousTensionEtCoupure) {
    BancSimule banc("");
    banc.trace.Effacer();
    banc.lien.AlimenterProgrammateur();
    ASSERT_EQ(banc.trace.Acces().size(), 2000u);
    for (const auto& a : banc.trace.Acces()) {
        EXPECT_TRUE(a.ecriture);
        EXPECT_EQ(a.adresse, 0x378);
        EXPECT_EQ(a.valeur, 0xF5);
    }
    EXPECT_TRUE(banc.ports.Scl(0x378));
    EXPECT_TRUE(banc.ports.Sda(0x378));  // bus idle, pull-up supplied
    banc.lien.CouperProgrammateur();
    EXPECT_EQ(banc.ports.Donnees(0x378), 0x06);
    EXPECT_FALSE(banc.ports.Alimente(0x378));
}

TEST(OperationsBit, GardentLesSeptAutresBits) {
    BancSimule banc("");
    banc.lien.AlimenterProgrammateur();
    banc.lien.SdaTirerBas();
    EXPECT_EQ(banc.ports.Donnees(0x378), 0xF7);
    banc.lien.SclBas();
    EXPECT_EQ(banc.ports.Donnees(0x378), 0xF6);
    banc.lien.Broche7Masse();
    EXPECT_EQ(banc.ports.Donnees(0x378), 0xF2);
    banc.lien.Broche7Haute();
    banc.lien.SdaLiberer();
    banc.lien.SclHaut();
    EXPECT_EQ(banc.ports.Donnees(0x378), 0xF5);

    // D3, which only the test window sets, survives too.
    banc.ports.EcrirePort(0x378, 0x0A);
    banc.lien.SclHaut();
    EXPECT_EQ(banc.ports.Donnees(0x378), 0x0B);
    banc.lien.SdaLiberer();
    EXPECT_EQ(banc.ports.Donnees(0x378), 0x09);
}

TEST(OperationsBit, UneLecturePuisUneEcritureDuRegistreDeDonnees) {
    BancSimule banc("");
    banc.lien.AlimenterProgrammateur();
    banc.trace.Effacer();
    banc.lien.SclBas();
    ASSERT_EQ(banc.trace.Acces().size(), 2u);
    EXPECT_FALSE(banc.trace.Acces()[0].ecriture);
    EXPECT_TRUE(banc.trace.Acces()[1].ecriture);
    EXPECT_EQ(banc.trace.Acces()[0].adresse, 0x378);
    EXPECT_EQ(banc.trace.Acces()[1].adresse, 0x378);
}

TEST(LireSda, LitLeBitSixDuStatutDuPortChoisi) {
    struct Cas {
        std::uint16_t base;
        std::uint8_t statut;
        int attendu;
    };
    for (const Cas& c : {Cas{0x378, 0x7F, 1}, Cas{0x278, 0xFF, 1}, Cas{0x3BC, 0xBF, 0},
                         Cas{0x378, 0x40, 1}, Cas{0x278, 0x00, 0}}) {
        PortsSimules ports;
        ports.FixerStatut(c.base, c.statut);
        ports.BloquerBroche10(c.base, (c.statut & 0x40) != 0);
        EnregistreurBus trace;
        ports.Enregistrer(&trace);
        PilotageAdaptateur lien(ports, c.base);
        EXPECT_EQ(lien.LireSda(), c.attendu) << std::hex << c.statut;
        ASSERT_EQ(trace.Acces().size(), 1u);
        EXPECT_EQ(trace.Acces()[0].adresse, c.base + 1);
    }
}

TEST(Primitives, LesComptesDAccesSontLeTempsDuBus) {
    BancSimule banc("");  // nobody answers: the counts must not depend on it
    banc.lien.AlimenterProgrammateur();
    EXPECT_EQ(AccesDe(banc, [&] { banc.lien.I2cStart(); }), 10);
    EXPECT_EQ(AccesDe(banc, [&] { banc.lien.I2cImpulsionHorloge(); }), 10);
    EXPECT_EQ(AccesDe(banc, [&] { banc.lien.I2cLireAcquittement(); }), 11);
    EXPECT_EQ(AccesDe(banc, [&] { banc.lien.I2cEnvoyerOctet(0xA1); }), 125);
    EXPECT_EQ(AccesDe(banc, [&] { banc.lien.I2cLireOctet(1); }), 56);
    EXPECT_EQ(AccesDe(banc, [&] { banc.lien.I2cLireOctet(0); }), 54);
    EXPECT_EQ(AccesDe(banc, [&] { banc.lien.I2cLireOctet(2); }), 54);
    EXPECT_EQ(AccesDe(banc, [&] { banc.lien.I2cStop(); }), 6);
}

// SCL high time, counted in accesses between the write that raises SCL and the
// one that lowers it.
std::vector<int> DureesSclHaut(const std::vector<AccesPort>& acces) {
    std::vector<int> durees;
    int depuis = -1;
    std::uint8_t latch = 0;
    for (std::size_t i = 0; i < acces.size(); ++i) {
        if (!acces[i].ecriture || acces[i].adresse != 0x378) {
            continue;
        }
        const bool avant = latch & 1, apres = acces[i].valeur & 1;
        if (!avant && apres) {
            depuis = static_cast<int>(i);
        } else if (avant && !apres && depuis >= 0) {
            durees.push_back(static_cast<int>(i) - depuis - 1);
        }
        latch = acces[i].valeur;
    }
    return durees;
}

TEST(Primitives, DureesDeSclHaut) {
    BancSimule banc("");
    banc.lien.AlimenterProgrammateur();
    banc.lien.I2cStart();
    banc.trace.Effacer();
    banc.lien.I2cImpulsionHorloge();
    EXPECT_EQ(DureesSclHaut(banc.trace.Acces()), std::vector<int>{5});
    banc.trace.Effacer();
    banc.lien.I2cLireAcquittement();
    EXPECT_EQ(DureesSclHaut(banc.trace.Acces()), std::vector<int>{4});
    banc.trace.Effacer();
    banc.lien.I2cLireOctet(0);
    EXPECT_EQ(DureesSclHaut(banc.trace.Acces()), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 5}));
}

TEST(Primitives, StartDepuisLaMiseSousTensionLaisseF4) {
    BancSimule banc("");
    banc.lien.AlimenterProgrammateur();
    banc.lien.I2cStart();
    EXPECT_EQ(banc.ports.Donnees(0x378), 0xF4);
}

TEST(Primitives, EnvoiDOctetMontreSesBitsPuisLibereSdaPourLeNeuviemeTop) {
    BancSimule banc("");
    banc.lien.AlimenterProgrammateur();
    banc.lien.I2cStart();
    // SDA as the bus shows it at every rising edge of SCL.
    banc.trace.Effacer();
    EXPECT_FALSE(banc.lien.I2cEnvoyerOctet(0xA1));  // empty socket: nobody acknowledges
    std::vector<int> bits;
    std::uint8_t latch = 0xF4;
    for (const auto& a : banc.trace.Acces()) {
        if (a.ecriture) {
            if (!(latch & 1) && (a.valeur & 1)) {
                bits.push_back((a.valeur & 0x02) ? 0 : 1);
            }
            latch = a.valeur;
        }
    }
    EXPECT_EQ(bits, (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(banc.lien.I2cLireOctet(1), 0xFF);  // nobody drives SDA
}

TEST(Primitives, LectureAcquitteeSeulementAvecUn) {
    for (int acquitter : {0, 1, 2}) {
        BancSimule banc("");
        banc.lien.AlimenterProgrammateur();
        banc.lien.I2cStart();
        banc.trace.Effacer();
        banc.lien.I2cLireOctet(acquitter);
        // The ninth clock: SDA at the last rising edge of SCL.
        bool sdaTiree = false;
        std::uint8_t latch = 0xF4;
        for (const auto& a : banc.trace.Acces()) {
            if (a.ecriture) {
                if (!(latch & 1) && (a.valeur & 1)) {
                    sdaTiree = (a.valeur & 0x02) != 0;
                }
                latch = a.valeur;
            }
        }
        EXPECT_EQ(sdaTiree, acquitter == 1) << acquitter;
        EXPECT_EQ(banc.ports.Donnees(0x378) & 0x03, 0) << "SCL low, SDA released on exit";
    }
}

TEST(Primitives, ConditionsVuesParUnDecodeur) {
    BancSimule banc("");
    banc.lien.AlimenterProgrammateur();
    banc.trace.Effacer();
    banc.lien.I2cStop();  // on an idle bus: START then STOP
    using S = EvenementBus::Sorte;
    ASSERT_EQ(banc.trace.Evenements().size(), 2u);
    EXPECT_EQ(banc.trace.Evenements()[0].sorte, S::Start);
    EXPECT_EQ(banc.trace.Evenements()[1].sorte, S::Stop);
    EXPECT_TRUE(banc.ports.Scl(0x378) && banc.ports.Sda(0x378));

    banc.trace.Effacer();
    banc.lien.I2cStart();
    banc.lien.I2cEnvoyerOctet(0xA0);
    banc.lien.I2cStart();  // repeated START from SCL low, SDA released
    banc.lien.I2cStop();
    std::vector<S> sortes;
    for (const auto& e : banc.trace.Evenements()) {
        sortes.push_back(e.sorte);
    }
    EXPECT_EQ(sortes, (std::vector<S>{S::Start, S::Octet, S::StartRepete, S::Stop}));
}

// Measure and stretching ---------------------------------------------------------

// A real port as the link sees it: accesses that take `pas` ns on a clock the
// scheduler once stops for 5 ms in the middle of the power-up.
class PortHorloge : public InterfacePort {
  public:
    explicit PortHorloge(long long pas) : pas_(pas) {}
    std::uint8_t LirePort(std::uint16_t) override {
        Avancer();
        return 0xFF;
    }
    void EcrirePort(std::uint16_t, std::uint8_t) override { Avancer(); }
    std::int64_t HorlogeNs() override { return horloge_; }
    long long acces = 0;

  private:
    void Avancer() { horloge_ += pas_ + (++acces == 1234 ? 5000000 : 0); }
    long long pas_;
    std::int64_t horloge_ = 1000000000;
};

TEST(Mesure, LeTempsDAccesDeLaMiseSousTensionSansAccesDePlus) {
    // A preempted run of writes looks slower; the quickest run is the port's.
    PortHorloge port(137);
    PilotageAdaptateur lien(port, 0x378);
    EXPECT_EQ(lien.TempsBus().TempsAccesNs, 0) << "nothing measured before the power-up";
    lien.AlimenterProgrammateur();
    EXPECT_EQ(port.acces, 2000);
    EXPECT_EQ(lien.TempsBus().TempsAccesNs, 137);
    EXPECT_EQ(lien.TempsBus().Phases, PhasesNecessaires(Minimums(ClasseTemps::Rapide), 137));
    EXPECT_TRUE(lien.TempsBus().Etire);

    // The simulated port answers its own time, not the host's.
    for (long long t : {1000LL, 400LL, 150LL}) {
        BancSimule banc;
        banc.ports.TempsAccesNs = t;
        PilotageAdaptateur l(banc.ports, banc.base);
        l.AlimenterProgrammateur();
        EXPECT_EQ(l.TempsBus().TempsAccesNs, t);
        EXPECT_EQ(l.TempsBus().Etire, t < 1000) << t;
    }
}

// A little of everything the commands do: the autodetection's probe, a page
// write with its polling, a read from an address with a repeated START.
std::vector<std::uint8_t> Seance(PilotageAdaptateur& l, bool pcf) {
    l.AlimenterProgrammateur();
    l.I2cStop();
    l.SdaLiberer();
    l.LireSda();
    l.SdaTirerBas();
    l.LireSda();
    l.I2cStop();
    pcf ? l.Broche7Haute() : l.Broche7Masse();
    l.I2cStart();
    for (int o : {0xA0, 0x10, 0x11, 0x22, 0x33, 0x44}) {
        l.I2cEnvoyerOctet(static_cast<std::uint8_t>(o));
    }
    l.I2cStop();
    for (int sonde = 0; sonde < 2500; ++sonde) {
        l.I2cStart();
        const bool ack = l.I2cEnvoyerOctet(0xA0);
        l.I2cStop();
        if (ack) {
            break;
        }
    }
    std::vector<std::uint8_t> lus;
    l.I2cStart();
    l.I2cEnvoyerOctet(0xA0);
    l.I2cEnvoyerOctet(0x0E);
    l.I2cStart();
    l.I2cEnvoyerOctet(0xA1);
    for (int i = 0; i < 6; ++i) {
        lus.push_back(l.I2cLireOctet(i < 5 ? 1 : 0));
    }
    l.I2cStop();
    l.CouperProgrammateur();
    return lus;
}

// The trace without its data-register reads: the writes and samples, in order.
std::vector<AccesPort> SansLecturesDuLatch(const std::vector<AccesPort>& acces) {
    std::vector<AccesPort> r;
    for (const auto& a : acces) {
        if (a.ecriture || a.adresse != 0x378) {
            r.push_back(a);
        }
    }
    return r;
}

bool MemesAcces(const std::vector<AccesPort>& a, const std::vector<AccesPort>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.adresse == y.adresse && x.valeur == y.valeur && x.ecriture == y.ecriture;
    });
}

TEST(Etirement, LesMemesFrontsDansLeMemeOrdreAvecDesPhasesAssezLongues) {
    struct Cas {
        const char* puce;
        long long tempsAccesNs;
        int lenteur;
    };
    const std::vector<std::uint8_t> attendu{0xFF, 0xFF, 0x11, 0x22, 0x33, 0x44};
    for (const Cas& c : {Cas{"24C16", 400, 1}, Cas{"24C16", 150, 1}, Cas{"PCF8582", 1000, 1},
                         Cas{"PCF8582", 150, 1}, Cas{"24C16", 1000, 3}, Cas{"24C16", 1000, 1}}) {
        SCOPED_TRACE(std::string(c.puce) + " at " + std::to_string(c.tempsAccesNs) + " ns, x" +
                     std::to_string(c.lenteur));
        const ClasseTemps classe = TrouverModeleEeprom(c.puce)->Temps;
        // The reference: the bus as counted on a port slow enough for any
        // chip. Writes take no time, so that both poll once.
        BancSimule compte(c.puce), etire(c.puce);
        compte.ports.TempsAccesNs = 10000;
        etire.ports.TempsAccesNs = c.tempsAccesNs;
        compte.Puce().DureeCycleEcritureUs = etire.Puce().DureeCycleEcritureUs = 0;
        PilotageAdaptateur lienCompte(compte.ports, 0x378, classe, {.Etirement = false});
        PilotageAdaptateur lienEtire(etire.ports, 0x378, classe, {.Lenteur = c.lenteur});
        ASSERT_EQ(Seance(lienCompte, classe == ClasseTemps::Standard), attendu);
        EXPECT_EQ(Seance(lienEtire, classe == ClasseTemps::Standard), attendu);

        // Only reads of the data latch were added: same writes, same samples.
        const auto& a = etire.trace.Acces();
        EXPECT_TRUE(MemesAcces(SansLecturesDuLatch(a), SansLecturesDuLatch(compte.trace.Acces())));
        // Each phase lasts what the chip's class asks, and at least what the
        // primitives count, times the slowness asked for.
        const PhasesBus mesure = test::PhasesMesurees(a, 0x378);
        EXPECT_TRUE(test::AuMoins(mesure, lienEtire.TempsBus().Phases));
        const PhasesBus& d = PhasesDesPrimitives;
        const int n = c.lenteur;
        EXPECT_TRUE(test::AuMoins(
            mesure,
            {d.Bas * n, d.Haut * n, d.PreparationStart * n, d.MaintienStart * n,
             d.PreparationStop * n, d.BusLibre * n, d.PreparationDonnee * n, d.Periode * n}));
        // The chip, which checks its datasheet in time, saw nothing wrong.
        EXPECT_EQ(etire.Puce().NombreViolations(), 0);
        if (c.tempsAccesNs == 1000 && c.lenteur == 1 && classe == ClasseTemps::Rapide) {
            EXPECT_FALSE(lienEtire.TempsBus().Etire);
            EXPECT_TRUE(MemesAcces(a, compte.trace.Acces()))
                << "the bus as counted, access for access";
        }
    }
}

TEST(Etirement, LesPhasesDesPrimitivesSontCellesQueLeLienConnait) {
    // The link stretches nothing when every need is within these counts: they
    // must be the shortest phases the primitives really make.
    BancSimule banc("24C16");
    PilotageAdaptateur lien(banc.ports, 0x378, ClasseTemps::Rapide, {.Etirement = false});
    Seance(lien, false);
    EXPECT_EQ(test::PhasesMesurees(banc.trace.Acces(), 0x378), PhasesDesPrimitives);
}

TEST(Etirement, UnBusLentMultiplieChaqueAcces) {
    BancSimule banc("");
    PilotageAdaptateur lien(banc.ports, 0x378, ClasseTemps::Rapide, {.Lenteur = 3});
    lien.AlimenterProgrammateur();
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cStart(); }), 3 * 10);
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cEnvoyerOctet(0xA1); }), 3 * 125);
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cLireOctet(1); }), 3 * 56);
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cLireOctet(0); }), 3 * 54);
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cStop(); }), 3 * 6);
    EXPECT_EQ(AccesDe(banc, [&] { lien.CouperProgrammateur(); }), 1);
}

TEST(Etirement, UneNouvelleClasseEnCoursDeSeanceSurLeTempsMesure) {
    // The type check runs in the slowest class, the backup read that follows
    // in the chip's, on the same power-up.
    BancSimule banc("24C16");
    PilotageAdaptateur lien(banc.ports, 0x378, ClasseTemps::Standard);
    lien.AlimenterProgrammateur();
    EXPECT_TRUE(lien.TempsBus().Etire) << "standard mode is stretched even at 1 us";
    lien.I2cStart();
    lien.I2cEnvoyerOctet(0xA0);
    lien.Regler(ClasseTemps::Rapide, {});
    EXPECT_EQ(lien.TempsBus().TempsAccesNs, 1000) << "not measured again";
    EXPECT_EQ(lien.TempsBus().Phases, PhasesNecessaires(Minimums(ClasseTemps::Rapide), 1000));
    EXPECT_FALSE(lien.TempsBus().Etire);
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cEnvoyerOctet(0x00); }), 125) << "the bus as counted";

    // The other way, from the bus as counted to a stretched one, on a fast
    // port: from then on the slower class's phases, the chip's datasheet kept.
    BancSimule pcf("PCF8582");
    pcf.ports.TempsAccesNs = 150;
    PilotageAdaptateur vite(pcf.ports, 0x378, ClasseTemps::Rapide, {.Etirement = false});
    vite.AlimenterProgrammateur();
    vite.Regler(ClasseTemps::Standard, {});
    EXPECT_TRUE(vite.TempsBus().Etire);
    vite.I2cStart();
    EXPECT_TRUE(vite.I2cEnvoyerOctet(0xA0));
    vite.I2cStop();
    EXPECT_EQ(pcf.Puce().NombreViolations(), 0);
    EXPECT_TRUE(test::AuMoins(test::PhasesMesurees(pcf.trace.Acces(), 0x378),
                              PhasesNecessaires(Minimums(ClasseTemps::Standard), 150)));
}

// The fast bus ---------------------------------------------------------------------

TEST(BusRapide, ComptesDAccesAUneMicroseconde) {
    // Two accesses a line change, none for a line left as it is: a bit is a
    // clock (4), with 2 more when SDA changes; a read bit samples in between.
    BancSimule banc("");
    PilotageAdaptateur lien(banc.ports, 0x378, ClasseTemps::Rapide, {.Rapide = true});
    lien.AlimenterProgrammateur();
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cStop(); }), 4) << "START and STOP on an idle bus";
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cStart(); }), 6) << "from an idle bus";
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cEnvoyerOctet(0xFF); }), 8 * 4 + 5);
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cEnvoyerOctet(0x00); }), 2 + 8 * 4 + 7);
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cStart(); }), 8) << "repeated";
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cLireOctet(1); }), 8 * 5 + 8);
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cLireOctet(0); }), 8 * 5 + 4);
    EXPECT_EQ(AccesDe(banc, [&] { lien.I2cStop(); }), 6);
    EXPECT_EQ(banc.ports.Donnees(0x378), cablage::ValeurAlimente) << "the bus left idle";
}

TEST(BusRapide, LesMemesOctetsEtConditionsChaquePhaseTenue) {
    struct Cas {
        const char* puce;
        long long tempsAccesNs;
        int lenteur;
    };
    const std::vector<std::uint8_t> attendu{0xFF, 0xFF, 0x11, 0x22, 0x33, 0x44};
    using S = EvenementBus::Sorte;
    for (const Cas& c :
         {Cas{"24C16", 1000, 1}, Cas{"24C16", 400, 1}, Cas{"24C16", 150, 1}, Cas{"24C16", 50, 1},
          Cas{"PCF8582", 1000, 1}, Cas{"PCF8582", 150, 1}, Cas{"24C16", 1000, 3}}) {
        SCOPED_TRACE(std::string(c.puce) + " at " + std::to_string(c.tempsAccesNs) + " ns, x" +
                     std::to_string(c.lenteur));
        const ClasseTemps classe = TrouverModeleEeprom(c.puce)->Temps;
        BancSimule normal(c.puce), rapide(c.puce);
        normal.ports.TempsAccesNs = rapide.ports.TempsAccesNs = c.tempsAccesNs;
        normal.Puce().DureeCycleEcritureUs = rapide.Puce().DureeCycleEcritureUs = 0;
        PilotageAdaptateur lienNormal(normal.ports, 0x378, classe, {.Lenteur = c.lenteur});
        PilotageAdaptateur lienRapide(rapide.ports, 0x378, classe,
                                      {.Lenteur = c.lenteur, .Rapide = true});
        const bool pcf = classe == ClasseTemps::Standard;
        ASSERT_EQ(Seance(lienNormal, pcf), attendu);
        EXPECT_EQ(Seance(lienRapide, pcf), attendu);

        // A decoder sees the same conditions and bytes, acknowledged alike.
        auto evenements = [](const EnregistreurBus& t) {
            std::vector<std::tuple<S, int, bool>> e;
            for (const auto& v : t.Evenements()) {
                e.emplace_back(v.sorte, v.octet, v.acquitte);
            }
            return e;
        };
        EXPECT_EQ(evenements(rapide.trace), evenements(normal.trace));
        // Each phase as long as the class asks, the clock's period included,
        // and the chip, which checks its datasheet in time, saw nothing wrong.
        const auto& a = rapide.trace.Acces();
        EXPECT_TRUE(test::AuMoins(test::PhasesMesurees(a, 0x378), lienRapide.TempsBus().Phases));
        EXPECT_EQ(rapide.Puce().NombreViolations(), 0);
        // In fewer accesses, each write still after a read of the latch (but
        // for the power-up's run of writes and the power-down).
        EXPECT_LT(a.size(), normal.trace.Acces().size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            const bool alimentation =
                a[i].valeur == cablage::ValeurCoupe ||
                (a[i].valeur == cablage::ValeurAlimente && (i == 0 || a[i - 1].ecriture));
            if (a[i].ecriture && !alimentation) {
                EXPECT_TRUE(!a[i - 1].ecriture && a[i - 1].adresse == 0x378) << "write " << i;
            }
        }
    }
}

}  // namespace
}  // namespace valdorne
