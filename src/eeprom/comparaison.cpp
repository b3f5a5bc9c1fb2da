#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne {

using namespace peripherique;

namespace {

class Tas : public AllocateurZone {
  public:
    std::uint8_t* Allouer(std::size_t taille) override {
        return new (std::nothrow) std::uint8_t[taille];
    }
    void Liberer(std::uint8_t* zone) override { delete[] zone; }
};

struct Rendre {
    AllocateurZone* allocateur;
    void operator()(std::uint8_t* zone) const { allocateur->Liberer(zone); }
};

}  // namespace

AllocateurZone& AllocateurTas() {
    static Tas tas;
    return tas;
}

void Comparer(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran,
              AllocateurZone& allocateur) {
    constexpr std::string_view Titre = "Comparaison Buffer / Mémoire :";
    if (!PortUtilisable(etat, port, ecran, Titre)) {
        return;
    }
    const int taille = etat.TailleMemoire;
    std::unique_ptr<std::uint8_t[], Rendre> copie(
        allocateur.Allouer(static_cast<std::size_t>(taille)), Rendre{&allocateur});
    if (!copie) {
        ecran.Bip();
        ecran.FocusGrille();
        return;
    }
    ecran.ProgressionMaximum(taille);
    ecran.ProgressionPosition(0);
    ecran.Statut("Comparaison en cours...", FondStatut::Operation);

    Programmateur lien(port, etat.AdressePort);
    lien.AlimenterProgrammateur();
    // A refused address byte or 0xA1 means nothing will come back but the
    // released line: that is a communication error, not a count of differences.
    const bool adressee = AdresserLectureDepuisZero(lien, MemoireChoisie(etat));
    int differences = 0;
    if (adressee) {
        LireOctetsAcquittes(lien, copie.get(), taille, PasProgression(taille, 32), ecran);
        copie[static_cast<std::size_t>(taille - 1)] = lien.I2cLireOctet(0);
        ecran.ProgressionPosition(taille);
        for (int i = 0; i < taille; ++i) {
            if (etat.Buffer[static_cast<std::size_t>(i)] != copie[static_cast<std::size_t>(i)]) {
                ++differences;
            }
        }
    }
    lien.I2cStop();
    lien.CouperProgrammateur();
    copie.reset();

    ecran.Statut("Comparaison terminée", FondStatut::Operation);
    std::string texte;
    if (!adressee) {
        texte = "Erreur de communication avec la mémoire...";
    } else if (differences == 0) {
        texte = "Aucune différence entre le buffer et l'EEPROM...";
    } else {
        texte = std::to_string(differences) + " octet(s) différent(s) sur un total de " +
                std::to_string(taille) + " !";
    }
    ecran.Message(texte, Titre, Icone::Aucune);
    ecran.ProgressionPosition(0);
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
}

}  // namespace valdorne
