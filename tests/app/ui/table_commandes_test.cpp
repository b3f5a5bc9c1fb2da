// SPDX-License-Identifier: GPL-3.0-or-later
// The menus as the user sees them, against a reference text; the rules the
// command table keeps; and every row's menu item and control running the
// same command.
#include "app/table_commandes.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <map>
#include <set>

#include "attendu.h"
#include "bus/autodetection.h"
#include "eeprom/catalogue.h"
#include "fenetre_fixture.h"
#include "repondeur_boites.h"

namespace valdorne::test {
namespace {

// One line per item shown: objectName | caption | shortcut | radio group,
// checked.
std::string Menus(const FenetrePrincipale& f) {
    std::string r;
    const QMenuBar* barre = f.menuBar();
    r += barre->objectName().toStdString() + "\n";
    for (QAction* m : barre->actions()) {
        r += m->menu()->objectName().toStdString() + " | " + m->text().toStdString() + "\n";
        for (const QAction* a : m->menu()->actions()) {
            if (!a->isVisible()) {
                continue;  // the recent files' places, while there are none
            }
            r += "  " + a->objectName().toStdString();
            if (a->isSeparator()) {
                r += " | ---\n";
                continue;
            }
            r += " | " + a->text().toStdString() + " | " +
                 a->shortcut().toString(QKeySequence::PortableText).toStdString();
            if (const QActionGroup* g = a->actionGroup()) {
                r += " | " + g->objectName().toStdString() + (g->isExclusive() ? "" : " (free)") +
                     (a->isChecked() ? ", checked" : "");
            } else if (a->isCheckable()) {
                r += " | checkable outside a group";
            }
            r += "\n";
        }
    }
    return r;
}

TEST(TableCommandes, LesMenusSontCeuxDuTexteDeReference) {
    FenetreSimulee f;
    EXPECT_TRUE(CommeAttendu("menus.txt", Menus(f.fenetre)));
}

std::string SansEsperluette(std::string_view libelle) {
    std::string r;
    for (char c : libelle) {
        // Every ampersand is dropped, so "LPT&1" becomes "LPT1"; a doubled one would vanish too.
        if (c != '&') {
            r += c;
        }
    }
    return r;
}

TEST(TableCommandes, ReglesDesLignes) {
    std::set<std::string_view> noms, raccourcis;
    // Rows are pushed in table order, so each list is ascending; the run check after the loop
    // relies on it.
    std::map<int, std::vector<std::size_t>> groupes;  // rows of each radio group
    const auto table = TableCommandes();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Commande& c = table[i];
        SCOPED_TRACE(std::string(c.NomObjet));
        EXPECT_TRUE(noms.insert(c.NomObjet).second) << "one row per item";
        if (c.Separateur()) {
            // The name must be N followed by digits only: "N1" passes, "N" alone fails on its size
            // and "N1a" on the search, which starts after the N.
            EXPECT_TRUE(c.NomObjet.size() > 1 && c.NomObjet[0] == 'N' &&
                        c.NomObjet.find_first_not_of("0123456789", 1) == std::string_view::npos);
            EXPECT_TRUE(c.Libelle.empty() && c.Raccourci.empty() && c.Controle.empty());
            // Never at either end of its menu, never two in a row.
            ASSERT_GT(i, 0u);
            // Both bounds are asserted, not merely expected, because the next lines index the rows
            // before and after this one.
            ASSERT_LT(i + 1, table.size());
            EXPECT_EQ(table[i - 1].DansMenu, c.DansMenu);
            EXPECT_EQ(table[i + 1].DansMenu, c.DansMenu);
            // Looking only forward is enough: of two adjacent separators, the first one fails
            // here.
            EXPECT_FALSE(table[i + 1].Separateur());
            continue;
        }
        EXPECT_EQ(std::count(c.Libelle.begin(), c.Libelle.end(), '&'), 1) << "one access letter";
        // Rows without a shortcut are exempt, otherwise the second empty one would count as a
        // duplicate.
        if (!c.Raccourci.empty()) {
            EXPECT_TRUE(raccourcis.insert(c.Raccourci).second) << c.Raccourci << " twice";
        }
        if (c.Groupe != 0) {
            groupes[c.Groupe].push_back(i);
        }
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test.
        if (c.Controle.rfind("Bouton", 0) == 0) {
            EXPECT_FALSE(c.BulleControle.empty()) << "a toolbar or radio button says what it does";
        }
        // Captions that name a fact of the catalogue or of the ports say it right.
        if (const auto* t = std::get_if<IndexType>(&c.Argument)) {
            const EntreeMemoire& m = CatalogueMemoires[static_cast<std::size_t>(t->Valeur)];
            // A Type of "24C16" with a Taille of 2048 would require "24C16 - (2048 octets)" once
            // the ampersand is removed.
            EXPECT_EQ(SansEsperluette(c.Libelle),
                      std::string(m.Type) + " - (" + std::to_string(m.Taille) + " octets)");
            EXPECT_EQ(c.NomObjet, "Option" + std::string(m.Type));
            // The 2 covers the space and the bracket: for "24C16" the first 7 characters must be
            // "24C16 (". What follows is free.
            EXPECT_EQ(c.TexteControle.substr(0, m.Type.size() + 2), std::string(m.Type) + " (");
        }
        if (const auto* n = std::get_if<NumeroLPT>(&c.Argument)) {
            char attendu[32];
            const unsigned base = AdresseDuLPT(n->Valeur);
            // For port 1 at base 0x378 this gives "LPT1 (378h - 379h)".
            std::snprintf(attendu, sizeof attendu, "LPT%d (%Xh - %Xh)", n->Valeur, base, base + 1);
            EXPECT_EQ(SansEsperluette(c.Libelle), attendu);
        }
    }
    // A radio group is a run of items of one menu, one of them checked at
    // start or by start-up (port, type).
    for (const auto& [groupe, lignes] : groupes) {
        SCOPED_TRACE("group " + std::to_string(groupe));
        EXPECT_GE(lignes.size(), 2u);
        // Starts at 1 because each row is compared with the group's first row and with the member
        // just before it.
        for (std::size_t k = 1; k < lignes.size(); ++k) {
            EXPECT_EQ(table[lignes[k]].DansMenu, table[lignes[0]].DansMenu);
            // Visits the rows strictly between two neighbouring members: for members at 4 and 7,
            // rows 5 and 6 must both be separators.
            for (std::size_t j = lignes[k - 1] + 1; j < lignes[k]; ++j) {
                EXPECT_TRUE(table[j].Separateur()) << table[j].NomObjet << " inside the group";
            }
        }
    }
    EXPECT_EQ(groupes.size(), 4u);
}

TEST(TableCommandes, ChaqueControleDeLaTableExisteEtPorteSaBulle) {
    FenetreSimulee f;
    for (const Commande& c : TableCommandes()) {
        if (c.Controle.empty()) {
            continue;
        }
        SCOPED_TRACE(std::string(c.NomObjet));
        const auto* w = f.fenetre.findChild<QWidget*>(
            QString::fromLatin1(c.Controle.data(), static_cast<qsizetype>(c.Controle.size())));
        ASSERT_NE(w, nullptr);
        // The hint names the row's shortcut, from the row itself.
        const std::string bulle =
            c.BulleControle.empty() || c.Raccourci.empty()
                ? std::string(c.BulleControle)
                : std::string(c.BulleControle) + " (" + std::string(c.Raccourci) + ")";
        EXPECT_EQ(w->toolTip().toStdString(), bulle);
    }
}

// What one run of a command showed, as text, and what it left in the state.
std::vector<std::string> Deroulement(const EcranEnregistreur& e, const EtatProgramme& etat,
                                     bool contenu) {
    std::vector<std::string> r;
    for (const auto& ev : e.evenements) {
        r.push_back(std::to_string(static_cast<int>(ev.sorte)) + ":" + ev.texte + ":" + ev.titre +
                    ":" + std::to_string(ev.valeur));
    }
    r.push_back("jeu " + std::to_string(static_cast<int>(etat.JeuCaracteres)));
    if (contenu) {
        r.push_back(std::string(etat.Buffer.begin(), etat.Buffer.begin() + etat.TailleMemoire()));
    }
    return r;
}

TEST(TableCommandes, LItemEtLeControleDUneLigneLancentLaMemeCommande) {
    FenetreSimulee f;
    RepondeurBoites repondeur;  // device commands end on a box
    f.banc.Puce().DureeCycleEcritureUs = 0;
    int lignes = 0;
    for (const Commande& c : TableCommandes()) {
        // Quitting and the file dialogs have tests of their own.
        if (c.Controle.empty() || c.Controle == "ComboBox" ||
            c.Action == Gestionnaire::QuitterProgramme || c.Action == Gestionnaire::OuvrirFichier ||
            c.Action == Gestionnaire::SauverFichier) {
            continue;
        }
        SCOPED_TRACE(std::string(c.NomObjet) + " / " + std::string(c.Controle));
        const auto* jeu = std::get_if<JeuCarac>(&c.Argument);
        auto lancer = [&](EcranEnregistreur& espion, auto&& commande) {
            if (jeu != nullptr) {  // from the other set, so that the choice shows
                f.fenetre.CommandeBoutonRadioDosWin(*jeu == JeuCarac::Oem ? JeuCarac::Ansi
                                                                          : JeuCarac::Oem);
            }
            f.banc.Puce().Contenu().assign(f.banc.Puce().Contenu().size(), 0x5A);
            f.etat.Buffer.fill(0xA5);
            f.etat.Buffer.MarquerReference();  // the same start both ways, nothing to lose
            f.etat.IndexSelection = 3;
            Espionner(f.fenetre, &espion);
            commande();
            Espionner(f.fenetre, nullptr);
            f.fenetre.activateWindow();
            // The random fill draws other bytes each time.
            return Deroulement(espion, f.etat,
                               c.Argument != ArgumentCommande(CommandeBuffer::Aleatoire));
        };
        EcranEnregistreur parMenu, parControle;
        const auto menu =
            lancer(parMenu, [&] { Action(f.fenetre, std::string(c.NomObjet).c_str())->trigger(); });
        const auto controle = lancer(parControle, [&] {
            QTest::mouseClick(f.Controle<QWidget>(std::string(c.Controle).c_str()), Qt::LeftButton);
        });
        EXPECT_EQ(menu, controle);
        if (jeu != nullptr) {
            EXPECT_EQ(f.etat.JeuCaracteres, *jeu);
        } else if (c.Action != Gestionnaire::VoirSchema && c.Action != Gestionnaire::AideClick &&
                   c.Action != Gestionnaire::AProposClick) {
            EXPECT_FALSE(parMenu.evenements.empty()) << "the command ran";
        }
        ++lignes;
    }
    EXPECT_EQ(lignes, 17);  // undo and redo have no control
}

}  // namespace
}  // namespace valdorne::test
