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
        // A lost port ends the read: the bytes read until then are the chip's.
        if (!LireOctetsAcquittes(d.Lien, etat.Buffer.data(), taille, PasProgression(taille, 32),
                                 ecran)) {
            return Conclusion{.Redessiner = true};
        }
        ecran.ProgressionPosition(taille);
        const std::uint8_t dernier = d.Lien.I2cLireOctet(0);
        if (!d.Lien.Arrete()) {
            etat.Buffer[static_cast<std::size_t>(taille - 1)] = dernier;
        }
        return Conclusion{.Redessiner = true};
    });
}

}  // namespace valdorne
