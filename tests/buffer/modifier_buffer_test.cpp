// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer/modifier_buffer.h"
#include "eeprom/catalogue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>

#include "support/ecran_enregistreur.h"

namespace valdorne {
namespace {

using test::EcranEnregistreur;
using S = test::Evenement::Sorte;

// A byte pattern that no command produces by accident, so that a byte the
// command should not have touched shows it.
std::uint8_t Motif(int i) {
    return static_cast<std::uint8_t>(i * 7 + 3);
}

class ModifierBufferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < TailleBuffer; ++i) {
            etat.Buffer[static_cast<std::size_t>(i)] = Motif(i);
        }
        etat.Buffer.MarquerReference();
        ecran.Suivre(etat.Buffer);
        alea = GenerateurAleatoire();
        alea.Semer(1234);
    }

    void ChoisirTaille(int taille) {
        for (int t = 0; t < NombreTypesMemoire; ++t) {
            if (CatalogueMemoires[static_cast<std::size_t>(t)].Taille == taille) {
                ChoisirTypeMemoire(etat, t);
                return;
            }
        }
        FAIL() << "no type of " << taille << " bytes";
    }

    void AttendreHorsZoneIntacte() {
        for (int i = etat.TailleMemoire(); i < TailleBuffer; ++i) {
            ASSERT_EQ(etat.Buffer[static_cast<std::size_t>(i)], Motif(i)) << "byte " << i;
        }
    }

    EtatProgramme etat;
    GenerateurAleatoire alea;
    EcranEnregistreur ecran;
};

TEST(InverserBits, Valeurs) {
    const std::pair<std::uint8_t, std::uint8_t> cas[] = {
        {0x2D, 0xB4}, {0x01, 0x80}, {0x0F, 0xF0}, {0x80, 0x01}, {0xF0, 0x0F}, {0x12, 0x48},
        {0x00, 0x00}, {0x18, 0x18}, {0x5A, 0x5A}, {0x81, 0x81}, {0xFF, 0xFF}, {0x3C, 0x3C},
    };
    for (auto [avant, apres] : cas) {
        EXPECT_EQ(InverserBits(avant), apres) << "byte " << int{avant};
    }
}

TEST_F(ModifierBufferTest, ChaqueCommandeSurPetitsEtGrandsTypes) {
    // The expected value is computed here by other means than the code's.
    auto inverse = [](std::uint8_t b) {
        int r = 0;
        for (int k = 0; k < 8; ++k) {
            if (b & (1 << k)) {
                r |= 1 << (7 - k);
            }
        }
        return static_cast<std::uint8_t>(r);
    };
    struct Cas {
        CommandeBuffer commande;
        std::function<std::uint8_t(int i, std::uint8_t avant)> attendu;
    };
    const Cas cas[] = {
        {CommandeBuffer::Tout00, [](int, std::uint8_t) { return std::uint8_t{0x00}; }},
        {CommandeBuffer::ToutFF, [](int, std::uint8_t) { return std::uint8_t{0xFF}; }},
        {CommandeBuffer::Espaces, [](int, std::uint8_t) { return std::uint8_t{0x20}; }},
        {CommandeBuffer::Incremente, [](int i, std::uint8_t) { return std::uint8_t(i & 0xFF); }},
        {CommandeBuffer::Decremente,
         [](int i, std::uint8_t) { return std::uint8_t(0xFF - (i & 0xFF)); }},
        {CommandeBuffer::Complemente, [](int, std::uint8_t b) { return std::uint8_t(0xFF ^ b); }},
        {CommandeBuffer::InversionBits, [&](int, std::uint8_t b) { return inverse(b); }},
    };
    for (int taille : {16, 128, 512, 2048, 65536}) {
        for (const auto& c : cas) {
            SetUp();
            ChoisirTaille(taille);
            SCOPED_TRACE("size " + std::to_string(taille) + ", command " +
                         std::to_string(static_cast<int>(c.commande)));
            AppliquerCommandeBuffer(c.commande, etat, alea);
            for (int i = 0; i < taille; ++i) {
                ASSERT_EQ(etat.Buffer[static_cast<std::size_t>(i)], c.attendu(i, Motif(i)))
                    << "byte " << i;
            }
            AttendreHorsZoneIntacte();
        }
    }
}

TEST_F(ModifierBufferTest, SuitesCroissanteEtDecroissante) {
    ChoisirTaille(16);
    AppliquerCommandeBuffer(CommandeBuffer::Incremente, etat, alea);
    EXPECT_EQ(etat.Buffer[0], 0x00);
    EXPECT_EQ(etat.Buffer[15], 0x0F);
    AppliquerCommandeBuffer(CommandeBuffer::Decremente, etat, alea);
    EXPECT_EQ(etat.Buffer[0], 0xFF);
    EXPECT_EQ(etat.Buffer[15], 0xF0);

    ChoisirTaille(512);
    AppliquerCommandeBuffer(CommandeBuffer::Incremente, etat, alea);
    EXPECT_EQ(etat.Buffer[255], 0xFF);
    EXPECT_EQ(etat.Buffer[256], 0x00);
    EXPECT_EQ(etat.Buffer[511], 0xFF);
}

TEST_F(ModifierBufferTest, ComplementEtInversionDeuxFoisRendentLeBuffer) {
    ChoisirTaille(65536);
    AppliquerCommandeBuffer(CommandeBuffer::Aleatoire, etat, alea);
    const ImageMemoire avant = etat.Buffer;
    for (auto commande : {CommandeBuffer::Complemente, CommandeBuffer::InversionBits}) {
        AppliquerCommandeBuffer(commande, etat, alea);
        EXPECT_NE(etat.Buffer, avant);
        AppliquerCommandeBuffer(commande, etat, alea);
        EXPECT_EQ(etat.Buffer, avant);
    }
}

TEST_F(ModifierBufferTest, OctetSelectionneRemplitLaZoneAvecSaValeur) {
    ChoisirTaille(256);
    etat.IndexSelection = 5;
    etat.Buffer[5] = 0x41;
    AppliquerCommandeBuffer(CommandeBuffer::OctetSelectionne, etat, alea);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(etat.Buffer[static_cast<std::size_t>(i)], 0x41) << "byte " << i;
    }
    AttendreHorsZoneIntacte();

    // The value is read before any byte is written, even from the last byte.
    etat.IndexSelection = 255;
    etat.Buffer[255] = 0x99;
    AppliquerCommandeBuffer(CommandeBuffer::OctetSelectionne, etat, alea);
    EXPECT_EQ(etat.Buffer[0], 0x99);
    EXPECT_EQ(etat.Buffer[254], 0x99);
}

TEST_F(ModifierBufferTest, OctetSelectionneHorsZoneNeChangeRien) {
    ChoisirTaille(256);
    for (int index : {256, 4000, -1}) {
        etat.IndexSelection = index;
        ecran.evenements.clear();
        const ImageMemoire avant = etat.Buffer;
        const std::size_t etapes = etat.Buffer.Historique().NombreEtapes();
        ModifierBuffer(CommandeBuffer::OctetSelectionne, etat, alea, ecran);
        EXPECT_EQ(etat.Buffer, avant) << "selection " << index;
        // Nothing to tell the grid, to undo, or to save.
        EXPECT_EQ(ecran.Compte(S::BufferModifie), 0);
        EXPECT_EQ(etat.Buffer.Historique().NombreEtapes(), etapes);
        EXPECT_FALSE(etat.Buffer.Modifie());
        EXPECT_EQ(ecran.Compte(S::FocusGrille), 1);
    }
}

TEST_F(ModifierBufferTest, AleatoireTireUneFoisParOctetDansLOrdre) {
    ChoisirTaille(2048);
    GenerateurAleatoire temoin;
    temoin.Semer(1234);
    AppliquerCommandeBuffer(CommandeBuffer::Aleatoire, etat, alea);
    for (int i = 0; i < 2048; ++i) {
        ASSERT_EQ(etat.Buffer[static_cast<std::size_t>(i)], temoin.Tirer() % 256) << "byte " << i;
    }
    AttendreHorsZoneIntacte();
    // The next fill continues the sequence.
    const ImageMemoire premier = etat.Buffer;
    AppliquerCommandeBuffer(CommandeBuffer::Aleatoire, etat, alea);
    EXPECT_NE(etat.Buffer, premier);
    EXPECT_EQ(etat.Buffer[0], temoin.Tirer() % 256);
}

TEST_F(ModifierBufferTest, AleatoireCouvreToutesLesValeurs) {
    ChoisirTaille(65536);
    AppliquerCommandeBuffer(CommandeBuffer::Aleatoire, etat, alea);
    const std::set<std::uint8_t> vues(etat.Buffer.begin(), etat.Buffer.end());
    EXPECT_EQ(vues.size(), 256u);
}

TEST(GenerateurAleatoire, SemeUneSeuleFois) {
    GenerateurAleatoire a;
    GenerateurAleatoire b;
    EXPECT_TRUE(a.Semer(42));
    EXPECT_TRUE(b.Semer(42));
    const std::uint32_t premier = a.Tirer();
    EXPECT_EQ(b.Tirer(), premier);  // two runs seeded in the same second fill alike

    // A second seeding would restart the sequence: it is ignored.
    EXPECT_FALSE(a.Semer(42));
    EXPECT_TRUE(a.Seme());
    EXPECT_EQ(a.Tirer(), b.Tirer());
    EXPECT_NE(a.Tirer(), premier);
}

TEST(GenerateurAleatoire, SemeAvecLesSecondesDuCalendrier) {
    using namespace std::chrono;
    const auto maintenant = [] {
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    };
    const auto avant = maintenant();
    GenerateurAleatoire g;
    EXPECT_TRUE(SemerAvecHorloge(g));
    const auto apres = maintenant();
    EXPECT_FALSE(SemerAvecHorloge(g));

    const std::uint32_t tirage = g.Tirer();
    bool trouve = false;
    for (auto s = avant; s <= apres; ++s) {
        GenerateurAleatoire temoin;
        temoin.Semer(static_cast<std::uint32_t>(s));
        trouve = trouve || temoin.Tirer() == tirage;
    }
    EXPECT_TRUE(trouve);
}

TEST_F(ModifierBufferTest, ChaqueCommandeRedessinePuisRendLeFocus) {
    ChoisirTaille(16);
    etat.IndexSelection = 3;
    struct Cas {
        CommandeBuffer commande;
        std::uint8_t octet0;
        std::uint8_t octet1;
    };
    const auto m0 = Motif(0);
    const auto m1 = Motif(1);
    GenerateurAleatoire temoin;
    temoin.Semer(1234);
    const auto alea0 = static_cast<std::uint8_t>(temoin.Tirer() % 256u);
    const auto alea1 = static_cast<std::uint8_t>(temoin.Tirer() % 256u);
    const Cas cas[] = {
        {CommandeBuffer::Tout00, 0x00, 0x00},
        {CommandeBuffer::ToutFF, 0xFF, 0xFF},
        {CommandeBuffer::Espaces, 0x20, 0x20},
        {CommandeBuffer::Aleatoire, alea0, alea1},
        {CommandeBuffer::Incremente, 0x00, 0x01},
        {CommandeBuffer::Decremente, 0xFF, 0xFE},
        {CommandeBuffer::OctetSelectionne, Motif(3), Motif(3)},
        {CommandeBuffer::Complemente, std::uint8_t(~m0), std::uint8_t(~m1)},
        {CommandeBuffer::InversionBits, InverserBits(m0), InverserBits(m1)},
    };
    static_assert(std::size(cas) == NombreCommandesBuffer);
    for (const auto& c : cas) {
        SCOPED_TRACE("command " + std::to_string(static_cast<int>(c.commande)));
        SetUp();
        ecran.evenements.clear();
        ModifierBuffer(c.commande, etat, alea, ecran);
        EXPECT_EQ(etat.Buffer[0], c.octet0);
        EXPECT_EQ(etat.Buffer[1], c.octet1);
        ASSERT_EQ(ecran.evenements.size(), 2u);
        EXPECT_EQ(ecran.evenements[0].sorte, S::BufferModifie);
        EXPECT_EQ(ecran.evenements[1].sorte, S::FocusGrille);
    }
}

}  // namespace
}  // namespace valdorne
