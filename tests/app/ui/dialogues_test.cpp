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
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "acces_fenetre.h"
#include "fenetre_fixture.h"
#include "repondeur_boites.h"

namespace valdorne::test {
namespace {

const QStringList Libelles{"fichier binaire BIN (*.bin)", "tout fichier binaire (*.*)",
                           "fichier Intel HEXA (*.hex)", "tout fichier au format Intel HEXA (*.*)"};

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

TEST_F(Dialogues, OuvrirProposeLesQuatreFiltresEtRendLeChoix) {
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
        EXPECT_TRUE(d->defaultSuffix().isEmpty());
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
    EXPECT_EQ(choix->Chemin, Chemin("neuf.bin"));  // taken as typed, no suffix added
    EXPECT_EQ(choix->Filtre, 2);
}

// "(*.*)" in a label stands for every file, names without a dot included.
TEST_F(Dialogues, LesFiltresToutFichierMontrentChaqueFichier) {
    for (const char* nom : {"b.bin", "sanspoint"}) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList tous{"a.hex", "b.bin", "sanspoint"};
    const QStringList attendus[] = {{"b.bin"}, tous, {"a.hex"}, tous};
    for (const bool sauver : {false, true}) {
        Quand([&] {
            QFileDialog* d = DialogueOuvert();
            ASSERT_NE(d, nullptr);
            for (int filtre = 1; filtre <= 4; ++filtre) {
                ChoisirFiltre(d, filtre);
                EXPECT_EQ(LibelleChoisi(d), Libelles[filtre - 1]);
                EXPECT_EQ(NomsListes(d, attendus[filtre - 1].size()), attendus[filtre - 1])
                    << "filter " << filtre << (sauver ? ", save" : ", open");
            }
            if (sauver) {  // replacing the file is asked first
                Quand([] {
                    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(question, nullptr);
                    question->button(QMessageBox::Yes)->click();
                });
            }
            Taper(d, "sanspoint");
            static_cast<QDialog*>(d)->accept();
        });
        const ChoixFichier propose{dossier.filePath("*.bin").toStdString(), 1};
        const auto choix =
            sauver ? fenetre.DialogueSauver(propose) : fenetre.DialogueOuvrir(propose);
        ASSERT_TRUE(choix.has_value());
        EXPECT_EQ(choix->Chemin, Chemin("sanspoint"));
        EXPECT_EQ(choix->Filtre, 4);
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

// The status line says what the dialog is for: both dialogs leave it in sight.
TEST_F(Dialogues, LaLigneDEtatResteVisible) {
    const auto* statut = Controle<QWidget>("StaticTextInfo");
    const QRect garde(statut->mapToGlobal(QPoint(0, 0)), statut->size());
    for (const bool sauver : {false, true}) {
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
        ASSERT_FALSE(cadre.isNull()) << sauver;
        EXPECT_FALSE(cadre.intersects(garde))
            << (sauver ? "save" : "open") << " dialog over the status line";
        EXPECT_TRUE(fenetre.screen()->availableGeometry().contains(cadre));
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
