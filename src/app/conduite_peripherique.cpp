// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/conduite_peripherique.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "commun/interruption.h"
#include "eeprom/catalogue.h"
#include "files/sauvegardes.h"
#include "textes/arret.h"
#include "textes/copie_avant_ecriture.h"
#include "textes/peripherique.h"
#include "textes/ports.h"
#include "textes/surete.h"
#include "textes/traduction.h"

namespace valdorne::conduite {

namespace fenetre = textes::fenetre;

namespace {

// A title or status text of textes/peripherique.h, in the window's language.
std::string Mot(std::string_view francais) {
    return textes::Traduire("Peripherique", std::string(francais).c_str());
}

// The bar from 0, and the status line on black naming the operation; a
// command in parts names each, and its bar starts again with each.
class ProgressionFenetre : public Progression {
  public:
    // ecriture: the line once a command that reads first starts writing.
    ProgressionFenetre(Ecran& ecran, std::string_view statut, std::string_view ecriture = {})
        : ecran_(ecran), statut_(Mot(statut)), ecriture_(ecriture.empty() ? "" : Mot(ecriture)) {}

    void Debut(int maximum) override { Commencer(maximum, statut_); }
    void Position(int position) override { ecran_.ProgressionPosition(position); }
    void Phase(PhaseCommande phase, int maximum) override {
        Commencer(maximum,
                  phase == PhaseCommande::Ecriture && !ecriture_.empty() ? ecriture_ : statut_);
    }
    int Maximum() const { return maximum_; }

  private:
    void Commencer(int maximum, const std::string& statut) {
        maximum_ = maximum;
        ecran_.ProgressionMaximum(maximum);  // the time left is counted from here
        ecran_.ProgressionPosition(0);
        if (statut != affiche_) {
            affiche_ = statut;
            ecran_.Statut(statut, FondStatut::Operation);
        }
    }

    Ecran& ecran_;
    std::string statut_;
    std::string ecriture_;
    std::string affiche_;
    int maximum_ = 0;
};

// The engine's command, with the screen told that it holds the bus until it
// returns (before anything of its result is shown).
template <class Commande>
auto PendantCommande(Ecran& ecran, Commande&& commande) {
    struct Tenue {
        Ecran& ecran;
        explicit Tenue(Ecran& e) : ecran(e) { ecran.CommandeEnCours(true); }
        ~Tenue() { ecran.CommandeEnCours(false); }
        Tenue(const Tenue&) = delete;
        Tenue& operator=(const Tenue&) = delete;
    } tenue(ecran);
    return commande();
}

// What a command's end shows when it ran to its end.
struct Fin {
    bool BarrePleine = false;  // the bar shows the whole run before the box
    std::string StatutFin{};   // the status line while the box is open; empty: unchanged
    std::string Texte{};       // the box's text; no box when empty
    std::string TexteArret{};  // the box after a stop the user asked
    std::string TitreArret{};  // its caption; empty: the command's
    std::string ApresPanne{};  // after a failed port or bus: what the chip holds
    Icone IconeTexte = Icone::Aucune;
    std::string Sauvegarde{};  // the copy kept before the writes: every box but success names it
};

// A box's text, then the line naming the backup when there is one.
std::string AvecSauvegarde(std::string texte, const std::string& chemin) {
    const std::string ligne = fenetre::LigneSauvegarde(chemin);
    if (ligne.empty()) {
        return texte;
    }
    return texte.empty() ? ligne : texte + "\n\n" + ligne;
}

void Conclure(Ecran& ecran, const IssuePeripherique& issue, const ProgressionFenetre& progression,
              std::string_view titreFrancais, const Fin& fin) {
    const std::string titre = Mot(titreFrancais);
    if (!issue.Lancee) {
        if (issue.Cause == CauseEchec::BusInaccessible ||
            issue.Cause == CauseEchec::CommandeRefusee) {
            ecran.Message(fenetre::Expliquer(issue.Probleme), titre, Icone::Avertissement);
            ecran.FocusGrille();
        } else if (issue.Cause == CauseEchec::MemoireInsuffisante) {
            ecran.Bip();
            ecran.FocusGrille();
        }
        return;  // a stop asked, or a range outside the memory: nothing ran
    }
    if (issue.Cause == CauseEchec::Interrompue) {
        ecran.ProgressionPosition(0);
        if (interruption::Signal() != 0) {
            // The program is going: no box that would wait for a user, but
            // whoever sent the signal learns where the old content is.
            if (const std::string ligne = fenetre::LigneSauvegarde(fin.Sauvegarde);
                !ligne.empty()) {
                std::fprintf(stderr, "valdorne: %s\n", ligne.c_str());
            }
            ecran.Statut("", FondStatut::Repos);
            return;
        }
        // The user's stop: the adapter is off and the window stays; what the
        // command left is said as for any other end.
        ecran.Statut(Mot(fenetre::StatutArrete), FondStatut::Operation);
        ecran.Message(AvecSauvegarde(fin.TexteArret, fin.Sauvegarde),
                      fin.TitreArret.empty() ? titre : fin.TitreArret, Icone::Avertissement);
        ecran.Statut("", FondStatut::Repos);
        ecran.FocusGrille();
        return;
    }
    const bool panne = issue.Cause == CauseEchec::Panne;
    if (fin.BarrePleine && !panne) {
        ecran.ProgressionPosition(progression.Maximum());
    }
    if (panne) {
        ecran.Message(AvecSauvegarde(fenetre::Expliquer(issue.Panne) +
                                         (fin.ApresPanne.empty() ? "" : "\n\n" + fin.ApresPanne),
                                     fin.Sauvegarde),
                      titre, Icone::Avertissement);
    } else {
        if (!fin.StatutFin.empty()) {
            ecran.Statut(fin.StatutFin, FondStatut::Operation);
        }
        if (!fin.Texte.empty()) {
            ecran.Message(issue.Reussie() ? fin.Texte : AvecSauvegarde(fin.Texte, fin.Sauvegarde),
                          titre, fin.IconeTexte);
        }
    }
    ecran.ProgressionPosition(0);
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
}

template <class Bus>
ResultatLecture Lire(EtatProgramme& etat, Bus& bus, Ecran& ecran) {
    ProgressionFenetre progression(ecran, fenetre::StatutLecture);
    const ResultatLecture r =
        PendantCommande(ecran, [&] { return LireMemoire(etat, bus, progression); });
    // A read the user stopped leaves its bytes unpublished, and the grid
    // draws the bytes themselves: the selected byte's boxes and the caption's
    // mark must agree with it while the box says what the read left. (On a
    // signal the program goes, and shows nothing more.)
    if (r.Lancee && r.Cause == CauseEchec::Interrompue && interruption::Signal() == 0) {
        etat.Buffer.Publier();
    }
    Conclure(ecran, r, progression, fenetre::TitreLecture,
             {.Texte = fenetre::TexteLecture(r),
              .TexteArret = fenetre::TexteArretLecture(),
              .TitreArret = Mot(fenetre::TitreArretLecture)});
    return r;
}

// copie: the backup kept before the writes, when the command keeps one.
void ConclureProgrammation(const EtatProgramme& etat, Ecran& ecran, const ResultatProgrammation& r,
                           const ProgressionFenetre& progression, std::string_view titre,
                           const Sauvegarde* copie = nullptr) {
    const EntreeMemoire& memoire = MemoireChoisie(etat);
    const bool parPages = etat.ModePage || memoire.PageForcee;
    const bool tropPetite = r.Cause == CauseEchec::PuceTropPetite;
    const bool sansCopie = r.Cause == CauseEchec::CopieNonGardee && copie != nullptr;
    std::string texte = fenetre::TexteProgrammation(r.Bilan.Resultat);
    if (tropPetite) {
        texte = fenetre::TexteMemoirePlusPetite(r.Vue, memoire);
    } else if (sansCopie) {
        texte = fenetre::TexteCopieNonGardee(*copie);
    }
    Conclure(
        ecran, r, progression, titre,
        {.BarrePleine = r.Bilan.Resultat == ResultatEcriture::Reussie && !tropPetite && !sansCopie,
         .StatutFin = sansCopie ? std::string() : Mot(fenetre::StatutProgrammationFinie),
         .Texte = std::move(texte),
         .TexteArret =
             fenetre::TexteArretProgrammation(r.Bilan, parPages, parPages ? memoire.TaillePage : 1),
         .ApresPanne = fenetre::EtatPuceApresPanne(r.Bilan),
         .IconeTexte = sansCopie ? Icone::Avertissement : Icone::Aucune,
         .Sauvegarde = copie != nullptr ? copie->Chemin : std::string()});
}

template <class Bus>
ResultatProgrammation Plages(const EtatProgramme& etat, Bus& bus, Ecran& ecran,
                             std::span<const Plage> plages) {
    ProgressionFenetre progression(ecran, fenetre::StatutProgrammation);
    const ResultatProgrammation r = PendantCommande(
        ecran, [&] { return valdorne::ProgrammerPlagesMemoire(etat, bus, progression, plages); });
    ConclureProgrammation(etat, ecran, r, progression, fenetre::TitreProgrammationMemoire);
    return r;
}

template <class Bus>
ResultatProgrammation Programmer(const EtatProgramme& etat, Bus& bus, Ecran& ecran,
                                 CibleProgrammation cible) {
    if (cible == CibleProgrammation::Memoire) {
        // The chip is read first: one smaller than the type would wrap round,
        // and what it held is kept on disk before the first write, as the
        // command line keeps it; its lock holds until the command is over.
        ProgressionFenetre progression(ecran, fenetre::StatutLectureAvantProgrammation,
                                       fenetre::StatutProgrammation);
        Sauvegarde copie;
        const GardeLecture garder = [&](std::span<const std::uint8_t> lu) {
            copie = GarderCopie(lu.data(), static_cast<int>(lu.size()), MemoireChoisie(etat).Type);
            return !copie.Chemin.empty();
        };
        const ResultatProgrammation r = PendantCommande(
            ecran, [&] { return ProgrammerMemoireVerifiee(etat, bus, progression, garder); });
        ConclureProgrammation(etat, ecran, r, progression, fenetre::TitreProgrammationMemoire,
                              &copie);
        // The pruning is never unsaid: the status line counts what it removed.
        if (const std::string note = fenetre::TexteStatutCopie(copie);
            r.Reussie() && !note.empty()) {
            ecran.Statut(note, FondStatut::Repos);
        }
        return r;
    }
    ProgressionFenetre progression(ecran, fenetre::StatutProgrammation);
    const ResultatProgrammation r = PendantCommande(
        ecran, [&] { return valdorne::ProgrammerMemoire(etat, bus, progression, cible); });
    ConclureProgrammation(etat, ecran, r, progression, fenetre::TitreProgrammationOctet);
    return r;
}

template <class Bus>
ResultatComparaison Comparaison(const EtatProgramme& etat, Bus& bus, Ecran& ecran) {
    ProgressionFenetre progression(ecran, fenetre::StatutComparaison);
    const ResultatComparaison r =
        PendantCommande(ecran, [&] { return ComparerMemoire(etat, bus, progression); });
    Conclure(ecran, r, progression, fenetre::TitreComparaison,
             {.StatutFin = Mot(fenetre::StatutComparaisonFinie),
              .Texte = fenetre::TexteComparaison(r),
              .TexteArret = fenetre::TexteArretComparaison()});
    return r;
}

}  // namespace

ResultatLecture LectureMemoire(EtatProgramme& etat, BusI2c& bus, Ecran& ecran) {
    return Lire(etat, bus, ecran);
}

ResultatLecture LectureMemoire(EtatProgramme& etat, InterfacePort& port, Ecran& ecran) {
    return Lire(etat, port, ecran);
}

ResultatProgrammation ProgrammerMemoire(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran,
                                        CibleProgrammation cible) {
    return Programmer(etat, bus, ecran, cible);
}

ResultatProgrammation ProgrammerMemoire(const EtatProgramme& etat, InterfacePort& port,
                                        Ecran& ecran, CibleProgrammation cible) {
    return Programmer(etat, port, ecran, cible);
}

ResultatProgrammation ProgrammerPlagesMemoire(const EtatProgramme& etat, InterfacePort& port,
                                              Ecran& ecran, std::span<const Plage> plages) {
    return Plages(etat, port, ecran, plages);
}

ResultatProgrammation ProgrammerPlagesMemoire(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran,
                                              std::span<const Plage> plages) {
    return Plages(etat, bus, ecran, plages);
}

ResultatComparaison Comparer(const EtatProgramme& etat, BusI2c& bus, Ecran& ecran) {
    return Comparaison(etat, bus, ecran);
}

ResultatComparaison Comparer(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran) {
    return Comparaison(etat, port, ecran);
}

int AutodetectionClick(InterfacePort& port, EtatProgramme& etat, Ecran& ecran, ClasseTemps classe) {
    const Autodetection d =
        PendantCommande(ecran, [&] { return DetecterProgrammateur(port, etat, classe); });
    if (d.Trouve != 0) {
        etat.AdressePort = AdresseDuLPT(d.Trouve);
    }
    ecran.Message(
        fenetre::TexteAutodetection(d),
        Mot(d.Trouve != 0 ? fenetre::TitreAutodetectionTrouve : fenetre::TitreAutodetectionEchec),
        Icone::Aucune);
    ecran.FocusGrille();
    return d.Trouve;
}

}  // namespace valdorne::conduite
