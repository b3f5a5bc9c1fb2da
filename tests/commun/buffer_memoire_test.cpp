// SPDX-License-Identifier: GPL-3.0-or-later
// The buffer on its own: what its views are told, the steps to undo and redo,
// whether it holds unsaved changes, and its working size.
#include "commun/buffer_memoire.h"

#include <gtest/gtest.h>

#include <vector>

namespace valdorne {
namespace {

using Sorte = ChangementBuffer::Sorte;

// A view that writes down what it is told.
struct Vue {
    explicit Vue(BufferMemoire& b) : buffer(b) {
        numero = b.Abonner([this](const ChangementBuffer& c) { vus.push_back(c); });
    }
    ~Vue() { buffer.Desabonner(numero); }
    std::vector<std::pair<int, int>> Plages() const {
        std::vector<std::pair<int, int>> r;
        for (const auto& c : vus) {
            if (c.Quoi == Sorte::Octets) {
                r.emplace_back(c.Debut, c.Fin);
            }
        }
        return r;
    }
    BufferMemoire& buffer;
    int numero;
    std::vector<ChangementBuffer> vus;
};

TEST(BufferMemoire, UnePublicationDitLaPlageDesOctetsChanges) {
    BufferMemoire b(2048);
    Vue vue(b);
    b[10] = 0x01;
    b[500] = 0x02;
    b[40000] = 0xFF;  // already 0xFF: no change
    b.Publier();
    b.Publier();  // nothing more to tell
    b.Ecrire(7, 0x33);
    b.Ecrire(7, 0x33);  // the same value: no change
    const std::uint8_t octets[] = {1, 2, 3};
    b.Ecrire(TailleBuffer - 2, octets);  // clipped to the buffer's end
    b.Remplir(-5, 4, 0x00);              // clipped to its start
    EXPECT_EQ(vue.Plages(), (std::vector<std::pair<int, int>>{
                                {10, 501}, {7, 8}, {TailleBuffer - 2, TailleBuffer}, {0, 4}}));
    EXPECT_EQ(b[TailleBuffer - 1], 2);
    EXPECT_EQ(b.Historique().NombreEtapes(), 4u);
    for (const auto& c : vue.vus) {
        EXPECT_EQ(c.Taille, 2048);
    }
}

// The range is found block by block: a byte on either side of a block's edge.
TEST(BufferMemoire, UnOctetAuBordDUnBlocDonneSaPlage) {
    BufferMemoire b(TailleBuffer);
    Vue vue(b);
    std::vector<std::pair<int, int>> attendu;
    for (int a :
         {0, 255, 256, 511, 40000, TailleBuffer - 257, TailleBuffer - 256, TailleBuffer - 1}) {
        b[static_cast<std::size_t>(a)] = 0x00;
        b.Publier();
        attendu.emplace_back(a, a + 1);
    }
    b[255] = 0x01;
    b[256] = 0x01;
    b.Publier();
    attendu.emplace_back(255, 257);
    EXPECT_EQ(vue.Plages(), attendu);
}

TEST(BufferMemoire, AnnulerEtRetablirParcourentLesEtapes) {
    BufferMemoire b(256);
    EXPECT_FALSE(b.PeutAnnuler());
    EXPECT_FALSE(b.Annuler());
    const ImageMemoire depart = b;
    b.Ecrire(3, 0x42);
    b.Remplir(0, 256, 0x00);
    const ImageMemoire remplie = b;
    b.Ecrire(3, 0x99);
    const ImageMemoire fin = b;

    Vue vue(b);
    ASSERT_TRUE(b.Annuler());
    EXPECT_EQ(b, remplie);
    ASSERT_TRUE(b.Annuler());
    EXPECT_EQ(b[3], 0x42);
    EXPECT_EQ(b[4], 0xFF);
    ASSERT_TRUE(b.Annuler());
    EXPECT_EQ(b, depart);
    EXPECT_FALSE(b.Annuler());
    EXPECT_EQ(vue.Plages(), (std::vector<std::pair<int, int>>{{3, 4}, {0, 256}, {3, 4}}));

    ASSERT_TRUE(b.Retablir());
    ASSERT_TRUE(b.Retablir());
    ASSERT_TRUE(b.Retablir());
    EXPECT_EQ(b, fin);
    EXPECT_FALSE(b.Retablir());

    // A change after an undo drops what could have been redone.
    b.Annuler();
    b.Ecrire(200, 0x01);
    EXPECT_FALSE(b.PeutRetablir());
    b.Annuler();
    EXPECT_EQ(b, remplie);
}

TEST(BufferMemoire, UnChangementEnPlaceEstPublieAvantDAnnuler) {
    BufferMemoire b(256);
    b.Ecrire(0, 0x11);
    b[1] = 0x22;  // written in place, not yet published
    ASSERT_TRUE(b.Annuler());
    EXPECT_EQ(b[1], 0xFF) << "the change in place is the step undone";
    EXPECT_EQ(b[0], 0x11);
}

TEST(BufferMemoire, ModifieDepuisLaReference) {
    BufferMemoire b(2048);
    Vue vue(b);
    EXPECT_FALSE(b.Modifie());
    b.Ecrire(0, 0x01);
    EXPECT_TRUE(b.Modifie());
    b[1] = 0x02;
    b.MarquerReference();  // published first: the read, load or save took both
    EXPECT_FALSE(b.Modifie());
    EXPECT_EQ(vue.vus.back().Quoi, Sorte::Reference);
    const std::size_t vus = vue.vus.size();
    b.MarquerReference();  // nothing new to tell
    EXPECT_EQ(vue.vus.size(), vus);

    b.Ecrire(5, 0x05);
    EXPECT_TRUE(b.Modifie());
    b.Annuler();  // back to what was saved
    EXPECT_FALSE(b.Modifie());
    b.Annuler();  // before it
    EXPECT_TRUE(b.Modifie());
    b.Retablir();
    EXPECT_FALSE(b.Modifie());

    // Once the saved state can no longer be reached, it stays modified.
    b.Annuler();
    b.Ecrire(9, 0x09);
    b.Annuler();
    EXPECT_TRUE(b.Modifie());
}

TEST(BufferMemoire, LaTailleSuitLeTypeEtLesOctetsAuDelaRestent) {
    BufferMemoire b(2048);
    Vue vue(b);
    b.Remplir(0, 2048, 0x5A);
    b.ChangerTaille(16);
    EXPECT_EQ(b.Taille(), 16);
    EXPECT_EQ(b.Zone().size(), 16u);
    b.ChangerTaille(16);  // told again: a type was chosen
    b.ChangerTaille(TailleBuffer + 1);
    EXPECT_EQ(b.Taille(), TailleBuffer);
    b.ChangerTaille(2048);
    for (int i : {0, 16, 2047}) {
        EXPECT_EQ(b[static_cast<std::size_t>(i)], 0x5A) << i;
    }
    std::vector<int> tailles;
    for (const auto& c : vue.vus) {
        if (c.Quoi == Sorte::Taille) {
            tailles.push_back(c.Taille);
        }
    }
    EXPECT_EQ(tailles, (std::vector<int>{16, 16, TailleBuffer, 2048}));
    EXPECT_EQ(b.Historique().NombreEtapes(), 1u) << "a size is no step to undo";
}

TEST(BufferMemoire, ReinitialiserEtCopierNeLaissentRienAAnnuler) {
    BufferMemoire b(256);
    b.Ecrire(1, 0x01);
    BufferMemoire copie(b);
    EXPECT_EQ(copie, b);
    EXPECT_TRUE(copie.Modifie());
    EXPECT_FALSE(copie.PeutAnnuler());
    EXPECT_EQ(copie.Taille(), 256);

    Vue vue(b);
    b.Reinitialiser(0xFF);
    EXPECT_FALSE(b.Modifie());
    EXPECT_FALSE(b.PeutAnnuler());
    EXPECT_EQ(vue.Plages(), (std::vector<std::pair<int, int>>{{0, TailleBuffer}}));

    // An assignment is a change like any other.
    b = copie;
    EXPECT_EQ(b[1], 0x01);
    EXPECT_TRUE(b.PeutAnnuler());
}

TEST(BufferMemoire, LHistoriqueOublieLesEtapesLesPlusAnciennes) {
    BufferMemoire b(TailleBuffer);
    const std::size_t parEtape = 2 * TailleBuffer;
    const std::size_t gardees = HistoriqueBuffer::LimiteOctets / parEtape;
    for (std::size_t k = 0; k < gardees + 10; ++k) {
        b.Remplir(0, TailleBuffer, static_cast<std::uint8_t>(k % 2));
    }
    EXPECT_EQ(b.Historique().NombreEtapes(), gardees);
    std::size_t annulees = 0;
    while (b.Annuler()) {
        ++annulees;
    }
    EXPECT_EQ(annulees, gardees);
    // Back to the tenth fill's ones: the first ten steps were forgotten.
    EXPECT_EQ(b[0], 1);
}

TEST(BufferMemoire, UneVuePeutSeDesabonnerPendantQuOnLuiParle) {
    BufferMemoire b(256);
    int appels = 0;
    int numero = 0;
    numero = b.Abonner([&](const ChangementBuffer&) {
        ++appels;
        b.Desabonner(numero);
    });
    Vue autre(b);
    b.Ecrire(0, 0);
    b.Ecrire(0, 1);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(autre.Plages().size(), 2u);
}

}  // namespace
}  // namespace valdorne
