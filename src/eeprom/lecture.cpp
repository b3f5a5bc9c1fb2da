#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne {

using namespace peripherique;

void LectureMemoire(EtatProgramme& etat, InterfacePort& port, Ecran& ecran) {
    const CadreCommande cadre{"Attention, erreur de lecture !", "Lecture de la mémoire..."};
    ExecuterCommande(etat, port, ecran, cadre, [&](Deroulement& d) {
        // Every addressing byte, 0xA1 included, must be acknowledged before a
        // single data byte is read: a chip that refuses 0xA1 sends nothing, and
        // the released line would fill the Buffer with 0xFF.
        if (!AdresserLectureDepuisZero(d.Lien, MemoireChoisie(etat))) {
            return Conclusion{.Texte =
                                  "Lecture impossible :\nVérifiez que l'insertion de la "
                                  "mémoire est correcte.\n"};
        }
        const int taille = etat.TailleMemoire;
        LireOctetsAcquittes(d.Lien, etat.Buffer.data(), taille, PasProgression(taille, 32), ecran);
        ecran.ProgressionPosition(taille);
        etat.Buffer[static_cast<std::size_t>(taille - 1)] = d.Lien.I2cLireOctet(0);
        return Conclusion{.Redessiner = true};
    });
}

}  // namespace valdorne
