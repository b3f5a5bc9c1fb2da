// The two file dialogs of the screen interface, driven from inside their own
// modal loop.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "fenetre_fixture.h"

namespace valdorne::test {
namespace {

const QStringList Filtres{"fichier binaire BIN (*.bin)", "tout fichier binaire (*.*)",
                          "fichier Intel HEXA (*.hex)", "tout fichier au format Intel HEXA (*.*)"};

QFileDialog* DialogueOuvert() {
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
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
        EXPECT_EQ(d->nameFilters(), Filtres);
        EXPECT_EQ(d->selectedNameFilter(), Filtres[2]);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_TRUE(d->defaultSuffix().isEmpty());
        d->selectFile(dossier.filePath("a.hex"));
        static_cast<QDialog*>(d)->accept();
    });
    const auto choix = fenetre.DialogueOuvrir({Chemin("*.bin"), 3});
    EXPECT_TRUE(vu);
    ASSERT_TRUE(choix.has_value());
    EXPECT_EQ(choix->Chemin, Chemin("a.hex"));
    EXPECT_EQ(choix->Filtre, 3);

    Quand([&] { DialogueOuvert()->reject(); });
    EXPECT_FALSE(fenetre.DialogueOuvrir({"*.bin", 1}).has_value());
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
        EXPECT_EQ(d->selectedNameFilter(), Filtres[0]);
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
        d->selectNameFilter(Filtres[1]);
        d->selectFile(dossier.filePath("neuf.bin"));
        static_cast<QDialog*>(d)->accept();
    });
    const auto choix = fenetre.DialogueSauver({Chemin("*.bin"), 1});
    EXPECT_TRUE(refuse);
    ASSERT_TRUE(choix.has_value());
    EXPECT_EQ(choix->Chemin, Chemin("neuf.bin"));  // taken as typed, no suffix added
    EXPECT_EQ(choix->Filtre, 2);
}

}  // namespace
}  // namespace valdorne::test
