// SPDX-License-Identifier: GPL-3.0-or-later
// The two file dialogs of the screen interface, driven from inside their own
// modal loop.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "acces_fenetre.h"
#include "app/dialogues_fichier.h"
#include "fenetre_fixture.h"
#include "repondeur_boites.h"

namespace valdorne::test {
namespace {

const QStringList Libelles{"fichier binaire BIN (*.bin)",
                           "tout fichier binaire (*.*)",
                           "fichier Intel HEXA (*.hex)",
                           "tout fichier au format Intel HEXA (*.*)",
                           "fichier S-record (*.srec *.s19 *.s28 *.s37 *.mot)",
                           "tout fichier au format S-record (*.*)"};

QFileDialog* DialogueOuvert() {
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

// The filters as the user sees them, and the one shown.
QStringList LibellesVus(QFileDialog* d) {
    const auto* liste = d->findChild<QComboBox*>("fileTypeCombo");
    QStringList vus;
    for (int i = 0; i < liste->count(); ++i) {
        vus << liste->itemText(i);
    }
    return vus;
}
QString LibelleChoisi(QFileDialog* d) {
    return d->findChild<QComboBox*>("fileTypeCombo")->currentText();
}
void ChoisirFiltre(QFileDialog* d, int filtre) {
    d->selectNameFilter(d->nameFilters()[filtre - 1]);
}

QString NomPropose(QFileDialog* d) {
    return d->findChild<QLineEdit*>("fileNameEdit")->text();
}

// What the user types in the name box.
void Taper(QFileDialog* d, const QString& nom) {
    d->findChild<QLineEdit*>("fileNameEdit")->setText(nom);
}

// The names the dialog lists in its folder, once it has read it.
QStringList NomsListes(QFileDialog* d, qsizetype attendus) {
    const auto* vue = d->findChild<QAbstractItemView*>("listView");
    QStringList noms;
    for (int essai = 0; essai < 100; ++essai) {
        noms.clear();
        const QModelIndex racine = vue->rootIndex();
        for (int i = 0; i < vue->model()->rowCount(racine); ++i) {
            noms << vue->model()->index(i, 0, racine).data().toString();
        }
        if (noms.size() == attendus) {
            break;
        }
        QTest::qWait(20);
    }
    noms.sort();
    return noms;
}

// Runs `action` once the dialog is up.
void Quand(std::function<void()> action) {
    QTimer::singleShot(0, std::move(action));
}

struct Dialogues : ::testing::Test, FenetreSimulee {
    Dialogues() {
        QFile f(dossier.filePath("a.hex"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::string Chemin(const char* nom) { return dossier.filePath(nom).toStdString(); }
    QTemporaryDir dossier;
};

TEST_F(Dialogues, OuvrirProposeLesFiltresEtRendLeChoix) {
    bool vu = false;
    Quand([&] {
        QFileDialog* d = DialogueOuvert();
        ASSERT_NE(d, nullptr);
        vu = true;
        EXPECT_EQ(d->objectName(), "OpenDialog1");
        EXPECT_EQ(LibellesVus(d), Libelles);
        EXPECT_EQ(LibelleChoisi(d), Libelles[2]);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_TRUE(d->defaultSuffix().isEmpty());
        EXPECT_EQ(NomPropose(d), "*.bin");
        EXPECT_EQ(d->directory().path(), dossier.path());
        d->selectFile(dossier.filePath("a.hex"));
        static_cast<QDialog*>(d)->accept();
    });
    const auto choix = fenetre.DialogueOuvrir({Chemin("*.bin"), 3});
    EXPECT_TRUE(vu);
    ASSERT_TRUE(choix.has_value());
    EXPECT_EQ(choix->Chemin, Chemin("a.hex"));
    EXPECT_EQ(choix->Filtre, 3);

    // The last file comes back in its folder.
    Quand([&] {
        QFileDialog* d = DialogueOuvert();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(NomPropose(d), "a.hex");
        EXPECT_EQ(d->directory().path(), dossier.path());
        d->reject();
    });
    EXPECT_FALSE(fenetre.DialogueOuvrir({Chemin("a.hex"), 3}).has_value());
}

TEST_F(Dialogues, SauverDemandeAvantDEcraserEtRefuseUnFichierEnLectureSeule) {
    const QString protege = dossier.filePath("protege.bin");
    {
        QFile f(protege);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(protege, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    bool refuse = false;
    Quand([&] {
        QFileDialog* d = DialogueOuvert();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), "SaveDialog1");
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d->defaultSuffix(), "bin");
        EXPECT_EQ(LibelleChoisi(d), Libelles[0]);
        // The warning comes up inside accept(); close it, the dialog stays.
        Quand([&] {
            auto* avertissement = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(avertissement, nullptr);
            refuse = avertissement->text().contains("lecture seule");
            avertissement->accept();
        });
        d->selectFile(protege);
        static_cast<QDialog*>(d)->accept();
        EXPECT_TRUE(d->isVisible());
        ChoisirFiltre(d, 2);
        d->selectFile(dossier.filePath("neuf.bin"));
        static_cast<QDialog*>(d)->accept();
    });
    const auto choix = fenetre.DialogueSauver({Chemin("*.bin"), 1});
    EXPECT_TRUE(refuse);
    ASSERT_TRUE(choix.has_value());
    EXPECT_EQ(choix->Chemin, Chemin("neuf.bin"));  // taken as typed
    EXPECT_EQ(choix->Filtre, 2);
}

// A name without an extension takes the chosen filter's, and replacing a file
// of the whole name is asked first.
TEST_F(Dialogues, SauverAjouteLExtensionDuFiltre) {
    struct Cas {
        int filtre;
        const char* tape;
        const char* chemin;
        bool question;  // a.hex is there already
    };
    for (const Cas& c :
         {Cas{3, "a", "a.hex", true}, Cas{4, "b", "b.hex", false}, Cas{5, "c", "c.srec", false},
          Cas{6, "d", "d.srec", false}, Cas{2, "e", "e.bin", false},
          Cas{1, "f.dat", "f.dat", false}, Cas{5, "g.", "g.", false}}) {
        SCOPED_TRACE(c.tape);
        bool demande = false;
        Quand([&] {
            QFileDialog* d = DialogueOuvert();
            ASSERT_NE(d, nullptr);
            ChoisirFiltre(d, c.filtre);
            if (c.question) {
                Quand([&] {
                    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(question, nullptr);
                    demande = question->text().contains("a.hex");
                    question->button(QMessageBox::Yes)->click();
                });
            }
            Taper(d, c.tape);
            static_cast<QDialog*>(d)->accept();
        });
        const auto choix = fenetre.DialogueSauver({Chemin("*.bin"), 1});
        ASSERT_TRUE(choix.has_value());
        EXPECT_EQ(choix->Chemin, Chemin(c.chemin));
        EXPECT_EQ(choix->Filtre, c.filtre);
        EXPECT_EQ(demande, c.question);
    }
}

// "(*.*)" in a label stands for every file, names without a dot included.
TEST_F(Dialogues, LesFiltresToutFichierMontrentChaqueFichier) {
    for (const char* nom : {"b.bin", "sanspoint"}) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList tous{"a.hex", "b.bin", "sanspoint"};
    const QStringList attendus[] = {{"b.bin"}, tous, {"a.hex"}, tous, {}, tous};
    for (const bool sauver : {false, true}) {
        Quand([&] {
            QFileDialog* d = DialogueOuvert();
            ASSERT_NE(d, nullptr);
            for (int filtre = 1; filtre <= 6; ++filtre) {
                ChoisirFiltre(d, filtre);
                EXPECT_EQ(LibelleChoisi(d), Libelles[filtre - 1]);
                EXPECT_EQ(NomsListes(d, attendus[filtre - 1].size()), attendus[filtre - 1])
                    << "filter " << filtre << (sauver ? ", save" : ", open");
            }
            ChoisirFiltre(d, 2);
            Taper(d, "sanspoint");
            static_cast<QDialog*>(d)->accept();
        });
        const ChoixFichier propose{dossier.filePath("*.bin").toStdString(), 1};
        const auto choix =
            sauver ? fenetre.DialogueSauver(propose) : fenetre.DialogueOuvrir(propose);
        ASSERT_TRUE(choix.has_value());
        // A save names the file it makes after the filter.
        EXPECT_EQ(choix->Chemin, Chemin(sauver ? "sanspoint.bin" : "sanspoint"));
        EXPECT_EQ(choix->Filtre, 2);
    }
}

// The first proposal, "*.bin", is a pattern: confirming it narrows the list,
// it does not create nor look for a file of that name.
TEST_F(Dialogues, UnNomAJokerFiltreLaListe) {
    for (const char* nom : {"b.bin", "c.txt"}) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const bool sauver : {false, true}) {
        Quand([&] {
            QFileDialog* d = DialogueOuvert();
            ASSERT_NE(d, nullptr);
            ChoisirFiltre(d, 2);
            Taper(d, "*.txt");
            static_cast<QDialog*>(d)->accept();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), d);  // no "file not found" box
            EXPECT_EQ(NomsListes(d, 1), QStringList{"c.txt"});
            d->reject();
        });
        const ChoixFichier propose{dossier.filePath("*.bin").toStdString(), 1};
        EXPECT_FALSE((sauver ? fenetre.DialogueSauver(propose) : fenetre.DialogueOuvrir(propose))
                         .has_value());
    }
    EXPECT_FALSE(QFile::exists(dossier.filePath("*.txt")));
    EXPECT_FALSE(QFile::exists(dossier.filePath("*.bin")));
}

// The least of `garde` that a frame of size `taille` covers anywhere on `ecran`.
long long LeMoinsCouvert(const QSize& taille, const QRect& garde, const QRect& ecran) {
    long long moindre = -1;
    for (int y = ecran.top(); y + taille.height() <= ecran.bottom() + 1; ++y) {
        for (int x = ecran.left(); x + taille.width() <= ecran.right() + 1; ++x) {
            const QRect couvert = QRect(QPoint(x, y), taille).intersected(garde);
            const long long aire = 1LL * couvert.width() * couvert.height();
            if (moindre < 0 || aire < moindre) {
                moindre = aire;
            }
        }
    }
    return moindre;
}

// The window's frame at `position` from the corner of the test screen of that
// size (main_qt.cpp); the status line where it then is.
QRect PlacerLaFenetre(QWidget& fenetre, const QSize& ecran, const QPoint& position) {
    const QScreen* e = nullptr;
    for (const QScreen* s : QGuiApplication::screens()) {
        if (s->geometry().size() == ecran) {
            e = s;
        }
    }
    if (e == nullptr) {
        ADD_FAILURE() << "no test screen of " << ecran.width() << " x " << ecran.height();
        return {};
    }
    fenetre.move(e->geometry().topLeft() + position);
    QTest::qWait(10);
    EXPECT_EQ(fenetre.screen(), e);
    const auto* statut = fenetre.findChild<QWidget*>("StaticTextInfo");
    return {statut->mapToGlobal(QPoint(0, 0)), statut->size()};
}

std::string Ou(const QSize& ecran, const QPoint& position) {
    return "window at " + std::to_string(position.x()) + ", " + std::to_string(position.y()) +
           " on " + std::to_string(ecran.width()) + " x " + std::to_string(ecran.height());
}

// The status line says what the dialog is for: both dialogs leave it in sight
// wherever the window is, on screens of several sizes; at the foot of the
// screen too, where the program itself puts a window stored off it.
TEST_F(Dialogues, LaLigneDEtatResteVisible) {
    struct Cas {
        QSize ecran;
        QPoint position;  // the window's frame, from the screen's corner
    };
    const Cas cas[] = {
        {{800, 800}, {5, 5}},      {{800, 800}, {177, 352}},  {{1024, 768}, {5, 5}},
        {{1024, 768}, {200, 100}}, {{1024, 768}, {300, 300}}, {{1024, 768}, {405, 324}},
        {{1024, 768}, {300, 5}},   {{1280, 800}, {5, 356}},   {{1280, 800}, {661, 356}},
        {{1280, 800}, {330, 180}},
    };
    for (const Cas& c : cas) {
        const QRect garde = PlacerLaFenetre(fenetre, c.ecran, c.position);
        ASSERT_FALSE(garde.isNull());
        for (const bool sauver : {false, true}) {
            const std::string ou =
                std::string(sauver ? "save" : "open") + " dialog, " + Ou(c.ecran, c.position);
            QRect cadre;
            Quand([&] {
                QFileDialog* d = DialogueOuvert();
                ASSERT_NE(d, nullptr);
                cadre = d->frameGeometry();
                d->reject();
            });
            if (sauver) {
                (void)fenetre.DialogueSauver({Chemin("*.bin"), 1});
            } else {
                (void)fenetre.DialogueOuvrir({Chemin("*.bin"), 1});
            }
            ASSERT_FALSE(cadre.isNull()) << ou;
            EXPECT_FALSE(cadre.intersects(garde)) << ou << ": over the status line";
            EXPECT_TRUE(fenetre.screen()->availableGeometry().contains(cadre)) << ou;
        }
    }
}

// A dialog too large to keep clear of the status line anywhere on the screen
// covers as little of it as it can, and still shows whole.
TEST_F(Dialogues, SansPlaceAutourLeDialogueCouvreLeMoinsPossibleLaLigneDEtat) {
    struct Cas {
        QSize ecran;
        QPoint position;
        QSize dialogue;  // its smallest size
    };
    const Cas cas[] = {
        {{1024, 768}, {5, 300}, {1000, 700}},   // its top rows only
        {{1024, 768}, {200, 100}, {700, 600}},  // its right end only
        {{800, 800}, {5, 5}, {790, 790}},       // all of it: no choice
    };
    for (const Cas& c : cas) {
        const QRect garde = PlacerLaFenetre(fenetre, c.ecran, c.position);
        ASSERT_FALSE(garde.isNull());
        QDialog dialogue(&fenetre);
        auto* contenu = new QWidget(&dialogue);
        contenu->setMinimumSize(c.dialogue);
        auto* disposition = new QVBoxLayout(&dialogue);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(contenu);
        PlacerSansCacherLeStatut(dialogue, &fenetre);
        dialogue.show();
        QTest::qWait(10);
        const QRect cadre = dialogue.frameGeometry();
        const QRect ecran = fenetre.screen()->availableGeometry();
        const QRect couvert = cadre.intersected(garde);
        EXPECT_TRUE(ecran.contains(cadre)) << Ou(c.ecran, c.position);
        EXPECT_EQ(1LL * couvert.width() * couvert.height(),
                  LeMoinsCouvert(cadre.size(), garde, ecran))
            << Ou(c.ecran, c.position) << ": covers " << couvert.width() << " x "
            << couvert.height() << " of the status line";
    }
}

// A FIFO chosen in Qt's own open dialog: the window does not wait for a
// writer, it says what the name is.
TEST_F(Dialogues, UneFifoChoisieNeBloquePasLaFenetre) {
    const std::string fifo = Chemin("tube.bin");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    RepondeurBoites repondeur;
    Quand([&] {
        QFileDialog* d = DialogueOuvert();
        ASSERT_NE(d, nullptr);
        ChoisirFiltre(d, 2);
        Taper(d, QString::fromStdString(fifo));
        static_cast<QDialog*>(d)->accept();
    });
    // A guard on the side: after a few seconds it opens the FIFO's other end,
    // which releases a window stuck on it, and the test fails.
    std::atomic<bool> fini{false};
    std::atomic<bool> debloquee{false};
    std::thread garde([&] {
        for (int i = 0; i < 500 && !fini; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!fini) {
            debloquee = true;
            const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ::close(fd);
        }
    });
    Action(fenetre, "OptionOuvrirFichier")->trigger();
    fini = true;
    garde.join();
    EXPECT_FALSE(debloquee) << "the window waited on the FIFO";
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].texte,
              "Erreur : " + fifo + " est un tube nommé (FIFO), pas un fichier ordinaire !");
}

}  // namespace
}  // namespace valdorne::test
