// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogues_fichier.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "app/langue_fenetre.h"
#include "files/commandes_fichier.h"
#include "textes/fichiers.h"

namespace valdorne {

namespace {

QString Q(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// The save dialog also refuses a file marked read-only.
// The 1-based index of a filter the dialog gives back: depending on the Qt
// version the whole filter or only the label it shows; 0 for none.
int IndexFiltre(const QString& choisi) {
    const QStringList filtres = FiltresDialogue();
    for (qsizetype i = 0; i < filtres.size(); ++i) {
        if (choisi == filtres[i] ||
            choisi == Q(textes::fenetre::LibelleFiltre(static_cast<std::size_t>(i)))) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

class DialogueFichier : public QFileDialog {
  public:
    DialogueFichier(QWidget* parent, bool sauver) : QFileDialog(parent), sauver_(sauver) {
        setOption(QFileDialog::DontUseNativeDialog);
        // Shows each label alone; the patterns after it are the ones applied.
        setOption(QFileDialog::HideNameFilterDetails);
        setObjectName(sauver ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
        setAcceptMode(sauver ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        setFileMode(sauver ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        setNameFilters(FiltresDialogue());
    }

    // A save gives a name without an extension the filter's, before it asks
    // whether to replace a file of that name.
    void SuffixeDuFiltre() {
        if (sauver_) {
            setDefaultSuffix(Q(Filtre(IndexFiltre(selectedNameFilter())).Extension));
        }
    }

    void accept() override {
        SuffixeDuFiltre();
        const QStringList choisis = selectedFiles();
        if (!choisis.isEmpty() && AppliquerMotif(QFileInfo(choisis.first()))) {
            return;
        }
        if (sauver_) {
            if (!choisis.isEmpty()) {
                const QFileInfo fichier(choisis.first());
                // Read-only is the file's own mark, whoever we are (root may write anyway).
                const bool lectureSeule =
                    !(fichier.permissions() & QFileDevice::WriteOwner) || !fichier.isWritable();
                if (fichier.exists() && fichier.isFile() && lectureSeule) {
                    QMessageBox::warning(this, windowTitle(),
                                         Traduit("DialoguesFichier",
                                                 "%1\nCe fichier est en lecture seule.\n"
                                                 "Essayez avec un autre nom de fichier.")
                                             .arg(fichier.fileName()));
                    return;
                }
            }
        }
        QFileDialog::accept();
    }

  private:
    // A name that holds a wildcard ("*.bin", the first proposal) is a pattern,
    // not a file to create or look for: it narrows the list and the dialog
    // stays open. Choosing a filter again brings the filter's own patterns back.
    bool AppliquerMotif(const QFileInfo& nom) {
        const QString motif = nom.fileName();
        if (!motif.contains(QLatin1Char('*')) && !motif.contains(QLatin1Char('?'))) {
            return false;
        }
        setDirectory(nom.absolutePath());
        if (auto* modele = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"))) {
            modele->setNameFilters({motif});
        }
        return true;
    }

    bool sauver_;
};

// How much of the span [garde, garde + longueurGarde) a span of `longueur`
// from `debut` covers.
int Recouvrement(int debut, int longueur, int garde, int longueurGarde) {
    return std::max(0, std::min(debut + longueur, garde + longueurGarde) - std::max(debut, garde));
}

// Along one axis, from `premier` to `dernier`: where a span of `longueur`
// covers least of the guarded span, the nearest to `voulu` of those.
int MoinsCouvrant(int voulu, int premier, int dernier, int longueur, int garde, int longueurGarde) {
    int meilleur = std::clamp(voulu, premier, dernier);
    int moindre = Recouvrement(meilleur, longueur, garde, longueurGarde);
    for (int p = premier; p <= dernier; ++p) {
        const int r = Recouvrement(p, longueur, garde, longueurGarde);
        if (r < moindre || (r == moindre && std::abs(p - voulu) < std::abs(meilleur - voulu))) {
            meilleur = p;
            moindre = r;
        }
    }
    return meilleur;
}

long long Aire(const QRect& r) {
    return r.isEmpty() ? 0 : 1LL * r.width() * r.height();
}

}  // namespace

void PlacerSansCacherLeStatut(QWidget& dialogue, QWidget* fenetre) {
    const QWidget* statut = fenetre != nullptr
                                ? fenetre->findChild<QWidget*>(QStringLiteral("StaticTextInfo"))
                                : nullptr;
    if (statut == nullptr || !statut->isVisible() || fenetre->screen() == nullptr) {
        return;
    }
    const QRect garde(statut->mapToGlobal(QPoint(0, 0)), statut->size());
    const QRect ecran = fenetre->screen()->availableGeometry();
    // Not framed yet: the main window's frame tells what the window manager adds.
    const QMargins cadre =
        fenetre->windowHandle() != nullptr ? fenetre->windowHandle()->frameMargins() : QMargins();
    const QPoint centre = fenetre->frameGeometry().center();
    const auto placer = [&](const QSize& taille, const QRect& c) {
        // The client area where the frame goes: set so, it is where the
        // window manager puts it, framed or not yet.
        dialogue.setGeometry(QRect(c.topLeft() + QPoint(cadre.left(), cadre.top()), taille));
    };

    // Where the dialog's frame may go, in this order: below the status line,
    // above it, right of it, left of it; each as close to the window's centre
    // as the screen allows. At its usual size first, then as small as it goes.
    const QSize usuelle = dialogue.size().expandedTo(dialogue.sizeHint());
    const QSize indice = dialogue.minimumSizeHint();
    const QSize tailles[] = {
        usuelle, indice.isValid() ? indice.expandedTo(dialogue.minimumSize()) : usuelle};
    for (const QSize& taille : tailles) {
        const QSize t = taille.grownBy(cadre);
        if (t.width() > ecran.width() || t.height() > ecran.height()) {
            continue;
        }
        const auto borner = [&](int x, int y) {
            return QRect(QPoint(std::clamp(x, ecran.left(), ecran.right() + 1 - t.width()),
                                std::clamp(y, ecran.top(), ecran.bottom() + 1 - t.height())),
                         t);
        };
        const int x = centre.x() - t.width() / 2;
        const int y = centre.y() - t.height() / 2;
        const QRect candidats[] = {
            borner(x, garde.bottom() + 1),
            borner(x, garde.top() - t.height()),
            borner(garde.right() + 1, y),
            borner(garde.left() - t.width(), y),
        };
        for (const QRect& c : candidats) {
            if (!c.intersects(garde)) {
                placer(taille, c);
                return;
            }
        }
    }

    // No side has room: where it covers least of the status line, at the
    // size that covers least, as near the window's centre as that allows.
    std::optional<std::pair<QSize, QRect>> choix;
    for (const QSize& taille : tailles) {
        const QSize t = taille.grownBy(cadre);
        if (t.width() > ecran.width() || t.height() > ecran.height()) {
            continue;
        }
        const QRect c(QPoint(MoinsCouvrant(centre.x() - t.width() / 2, ecran.left(),
                                           ecran.right() + 1 - t.width(), t.width(), garde.left(),
                                           garde.width()),
                             MoinsCouvrant(centre.y() - t.height() / 2, ecran.top(),
                                           ecran.bottom() + 1 - t.height(), t.height(), garde.top(),
                                           garde.height())),
                      t);
        if (!choix || Aire(c.intersected(garde)) < Aire(choix->second.intersected(garde))) {
            choix.emplace(taille, c);
        }
    }
    if (choix) {
        placer(choix->first, choix->second);
    }
    // A dialog larger than the screen: where Qt puts it.
}

namespace {

std::optional<ChoixFichier> Dialogue(QWidget* parent, bool sauver, const ChoixFichier& propose) {
    DialogueFichier dialogue(parent, sauver);
    const QStringList filtres = dialogue.nameFilters();
    const int filtre = std::clamp(propose.Filtre, 1, static_cast<int>(filtres.size()));
    dialogue.selectNameFilter(filtres[filtre - 1]);
    dialogue.SuffixeDuFiltre();
    if (!propose.Chemin.empty()) {
        // A bare name ("*.bin" at first) lives in the working folder, as every
        // file this program opens by a relative name.
        if (QFileInfo(Q(propose.Chemin)).isRelative()) {
            dialogue.setDirectory(QDir::currentPath());
        }
        dialogue.selectFile(Q(propose.Chemin));
    }
    PlacerSansCacherLeStatut(dialogue, parent);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    ChoixFichier choix;
    choix.Chemin = dialogue.selectedFiles().first().toStdString();
    const int choisi = IndexFiltre(dialogue.selectedNameFilter());
    choix.Filtre = choisi > 0 ? choisi : filtre;
    return choix;
}

class DialoguesQtFichier : public DialoguesFichier {
  public:
    std::optional<ChoixFichier> Ouvrir(QWidget* parent, const ChoixFichier& propose) override {
        return Dialogue(parent, false, propose);
    }
    std::optional<ChoixFichier> Sauver(QWidget* parent, const ChoixFichier& propose) override {
        return Dialogue(parent, true, propose);
    }
};

}  // namespace

QStringList FiltresDialogue() {
    QStringList filtres;
    for (std::size_t i = 0; i < FiltresFichier.size(); ++i) {
        // Here "*.*" would only match names that hold a dot: "*" lists every file.
        const std::string_view m = FiltresFichier[i].Motif;
        const std::string_view motif = m == "*.*" ? std::string_view("*") : m;
        filtres << Q(textes::fenetre::LibelleFiltre(i)) + QStringLiteral(" (") + Q(motif) +
                       QStringLiteral(")");
    }
    return filtres;
}

DialoguesFichier& DialoguesQt() {
    static DialoguesQtFichier dialogues;
    return dialogues;
}

}  // namespace valdorne
