// SPDX-License-Identifier: GPL-3.0-or-later
// Where the buffer and the chip differ: after a comparison the grid marks
// every differing byte and goes to the first, F3 and F2 walk them, the status
// line says which; the marks go when the buffer or the chip changes.
#include <gtest/gtest.h>

#include "buffer/disposition_grille.h"
#include "buffer/ui/grille_octets.h"
#include "poste_fenetre.h"

namespace valdorne::test {
namespace {

using D = DispositionGrille;

// Sets up a chip and a buffer that hold known bytes, runs the comparison from the keyboard, and
// checks the list of differences, the grid backgrounds, the status line and the F3/F2 walk against
// each other. Comparer is the common start: it fills both sides alike, spoils three bytes of the
// buffer and presses C, so later steps can rely on three known addresses. The tests then walk
// those addresses, or change something and expect marks, list and status text to go together. A
// second fixture repeats the comparison on a larger memory, where addresses need a fifth digit.
struct Differences : ::testing::Test, PosteFenetre {
    QString Statut() {
        return fenetre.findChild<QLabel*>(QStringLiteral("StaticTextInfo"))->text();
    }
    // Kept in ascending order, since the list from the window is compared with it in order and the
    // walk numbers follow it. 0x7FF is the last byte of a 2048-byte memory, so an end left out
    // would show.
    static constexpr int Differents[] = {0x010, 0x1A0, 0x7FF};

    // The chip and the buffer alike but for Differents, compared.
    void Comparer() {
        for (auto& c : banc.Puce().Contenu()) {
            c = 0x5A;
        }
        RemplirBuffer([](int) { return 0x5A; });
        for (int i : Differents) {
            // The buffer alone gets 0xA5 and the chip keeps 0x5A, so the A5 read later in the
            // hexadecimal box proves that the walk shows the buffer's side.
            etat.Buffer.Ecrire(i, 0xA5);
        }
        etat.Buffer.MarquerReference();  // as loaded from a file: nothing to ask before a read
        Oublier();
        Touche(Qt::Key_C);
    }
    bool Marquee(int colonne, int ligne) {
        const ModeleGrille& m = Grille().Modele();
        // An invalid QVariant is the model's way to say "no background of its own"; any valid one
        // counts as a mark, whatever its colour.
        return m.data(m.IndexCellule(colonne, ligne), Qt::BackgroundRole).isValid();
    }
};

TEST_F(Differences, LaComparaisonMarqueChaqueOctetEtF3EtF2LesParcourent) {
    Comparer();
    ASSERT_EQ(repondeur.boites.size(), 1u);  // the box as ever
    EXPECT_EQ(repondeur.boites[0].texte, "3 octet(s) différent(s) sur un total de 2048 !");
    EXPECT_EQ(fenetre.Differences(), (std::vector<int>{0x010, 0x1A0, 0x7FF}));
    // Goes through the whole memory and both cells of a byte, so a mark too many fails as surely
    // as a missing one.
    for (int i = 0; i < 2048; ++i) {
        const bool differe =
            std::find(std::begin(Differents), std::end(Differents), i) != std::end(Differents);
        ASSERT_EQ(Marquee(D::ColonneHexaDe(i), D::LigneDe(i)), differe) << i;
        ASSERT_EQ(Marquee(D::ColonneCaracDe(i), D::LigneDe(i)), differe) << i;
    }

    // The walk: round both ends, on the side the user works on.
    struct Pas {
        Qt::Key touche;
        int adresse;
        const char* statut;
    };
    // The first row presses nothing and checks where the comparison itself left the selection. The
    // third F3 wraps from $07FF to $0010, and the F2 after it wraps back.
    const Pas pas[] = {
        {Qt::Key_unknown, 0x010, "Différence 1 / 3 : $0010"},
        {Qt::Key_F3, 0x1A0, "Différence 2 / 3 : $01A0"},
        {Qt::Key_F3, 0x7FF, "Différence 3 / 3 : $07FF"},
        {Qt::Key_F3, 0x010, "Différence 1 / 3 : $0010"},
        {Qt::Key_F2, 0x7FF, "Différence 3 / 3 : $07FF"},
        {Qt::Key_F2, 0x1A0, "Différence 2 / 3 : $01A0"},
    };
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.statut);
        if (p.touche != Qt::Key_unknown) {
            Touche(p.touche, Qt::NoModifier);
        }
        EXPECT_EQ(etat.IndexSelection, p.adresse);
        EXPECT_EQ(Grille().Colonne(), D::ColonneHexaDe(p.adresse));
        EXPECT_EQ(Grille().Ligne(), D::LigneDe(p.adresse));
        EXPECT_EQ(espion.StatutAffiche(), (StatutVu{p.statut, false}));
        EXPECT_EQ(fenetre.BoiteHexa()->text().toStdString(), "A5");
    }
    // Byte 5 is no difference. The walk stood at 2 / 3, so F3 goes on to 0x7FF: it counts from its
    // own place, not from the selected byte, which would have given 0x010. The column shows that
    // it stays on the character side.
    Grille().AllerA(D::ColonneCaracDe(5), D::LigneDe(5));
    Touche(Qt::Key_F3, Qt::NoModifier);
    EXPECT_EQ(Grille().Colonne(), D::ColonneCaracDe(0x7FF));
    EXPECT_EQ(espion.Compte(Evenement::Sorte::Bip), 0);
}

struct DifferencesGrandeMemoire : ::testing::Test, PosteFenetre {
    DifferencesGrandeMemoire() : PosteFenetre(AdresseLPT1, "24CM01") {
        fenetre.ChoixMemoire(IndexTypeMemoire("24CM01"), false);
    }
};

TEST_F(DifferencesGrandeMemoire, LaDifferenceSeDitEnCinqChiffresAuDelaDe64Ko) {
    for (auto& c : banc.Puce().Contenu()) {
        c = 0x00;
    }
    RemplirBuffer([](int) { return 0x00; });
    // 0x1F00A lies above 0xFFFF; cut to four digits it would read F00A.
    etat.Buffer.Ecrire(0x1F00A, 0x01);
    Oublier();
    Touche(Qt::Key_C);
    EXPECT_EQ(espion.StatutAffiche(), (StatutVu{"Différence 1 / 1 : $1F00A", false}));
}

TEST_F(Differences, LesMarquesPartentQuandLeBufferOuLaPuceChange) {
    struct Cas {
        const char* nom;
        std::function<void(Differences&)> changer;
    };
    // The edited byte, 0x300, is not one of the differences, yet the marks elsewhere must go too:
    // one change makes the whole comparison out of date.
    const Cas cas[] = {
        {"un octet édité", [](Differences& t) { t.etat.Buffer.Ecrire(0x300, 0x01); }},
        {"une lecture", [](Differences& t) { t.Touche(Qt::Key_L); }},
        {"une programmation", [](Differences& t) { t.Touche(Qt::Key_M); }},
        {"un autre type",
         [](Differences& t) { t.fenetre.ChoixMemoire(IndexTypeMemoire("24C08"), false); }},
        {"une annulation", [](Differences& t) { t.Touche(Qt::Key_Z); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // An earlier case may have left a 24C08, whose 1024 bytes do not reach 0x7FF, so the type
        // is put back before comparing again.
        fenetre.ChoixMemoire(IndexTypeMemoire("24C16"), false);
        Comparer();
        ASSERT_EQ(fenetre.Differences().size(), 3u);
        ASSERT_TRUE(Marquee(D::ColonneHexaDe(0x1A0), D::LigneDe(0x1A0)));
        ASSERT_TRUE(Statut().startsWith(QStringLiteral("Différence 1 / 3")));
        c.changer(*this);
        EXPECT_TRUE(fenetre.Differences().empty());
        // 0x1A0 is byte 416, still inside a 24C08, so the cell exists in the grid after every
        // case, and its mark is really gone.
        EXPECT_FALSE(Marquee(D::ColonneHexaDe(0x1A0), D::LigneDe(0x1A0)));
        // Nor does the status line still say where one of them was.
        EXPECT_FALSE(Statut().contains(QStringLiteral("Différence"))) << Statut().toStdString();
        Oublier();
        Touche(Qt::Key_F3, Qt::NoModifier);  // nothing to walk
        EXPECT_EQ(espion.Compte(Evenement::Sorte::Bip), 1);
    }
}

TEST_F(Differences, UneComparaisonSansDifferenceNeMarqueRien) {
    for (auto& c : banc.Puce().Contenu()) {
        c = 0x5A;
    }
    RemplirBuffer([](int) { return 0x5A; });
    Touche(Qt::Key_C);
    EXPECT_TRUE(fenetre.Differences().empty());
    // -1 stands for no current difference, as 0 would be the first one.
    EXPECT_EQ(fenetre.DifferenceCourante(), -1);
}

}  // namespace
}  // namespace valdorne::test
