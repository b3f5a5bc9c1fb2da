#include <string_view>

#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne {

using namespace peripherique;

void LectureMemoire(EtatProgramme& etat, InterfacePort& port, Ecran& ecran) {
    constexpr std::string_view Titre = "Attention, erreur de lecture !";
    if (!PortUtilisable(etat, port, ecran, Titre)) {
        return;
    }
    const int taille = etat.TailleMemoire;
    ecran.ProgressionMaximum(taille);
    ecran.ProgressionPosition(0);
    ecran.Statut("Lecture de la mémoire...", FondStatut::Operation);

    Programmateur lien(port, etat.AdressePort);
    lien.AlimenterProgrammateur();
    // Every addressing byte, 0xA1 included, must be acknowledged before a
    // single data byte is read: a chip that refuses 0xA1 sends nothing, and
    // the released line would fill the Buffer with 0xFF.
    const bool adressee = AdresserLectureDepuisZero(lien, MemoireChoisie(etat));
    if (adressee) {
        LireOctetsAcquittes(lien, etat.Buffer.data(), taille, PasProgression(taille, 32), ecran);
        ecran.ProgressionPosition(taille);
        etat.Buffer[static_cast<std::size_t>(taille - 1)] = lien.I2cLireOctet(0);
    }
    lien.I2cStop();
    lien.CouperProgrammateur();

    if (adressee) {
        ecran.AfficherBuffer();
    } else {
        ecran.Message(
            "Lecture impossible :\nVérifiez que l'insertion de la mémoire est correcte.\n", Titre,
            Icone::Aucune);
    }
    ecran.ProgressionPosition(0);
    ecran.Statut("", FondStatut::Repos);
    ecran.FocusGrille();
}

}  // namespace valdorne
