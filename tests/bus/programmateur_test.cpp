// The link's supply, single-bit operations and I2C primitives, checked on the
// recorder: access counts, register values and the bits on the wire.

#include "bus/programmateur.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/banc_simule.h"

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
        Programmateur lien(ports, c.base);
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

}  // namespace
}  // namespace valdorne
