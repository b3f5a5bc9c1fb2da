#include <string>

#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne {

using namespace peripherique;

void Comparer(const EtatProgramme& etat, InterfacePort& port, Ecran& ecran) {
    const int taille = etat.TailleMemoire;
    CadreCommande cadre{"Comparaison Buffer / Mémoire :", "Comparaison en cours..."};
    cadre.ZoneTemporaire = static_cast<std::size_t>(taille);  // the memory's copy
    ExecuterCommande(etat, port, ecran, cadre, [&](Deroulement& d) {
        Conclusion fin{.StatutFin = "Comparaison terminée"};
        // A refused address byte or 0xA1 means nothing will come back but the
        // released line: that is a communication error, not a count of differences.
        if (!AdresserLectureDepuisZero(d.Lien, MemoireChoisie(etat))) {
            fin.Texte = "Erreur de communication avec la mémoire...";
            return fin;
        }
        std::uint8_t* copie = d.Zone.data();
        if (!LireOctetsAcquittes(d.Lien, copie, taille, PasProgression(taille, 32), ecran)) {
            return fin;  // the frame says the port failed
        }
        copie[taille - 1] = d.Lien.I2cLireOctet(0);
        ecran.ProgressionPosition(taille);
        int differences = 0;
        for (int i = 0; i < taille; ++i) {
            differences += etat.Buffer[static_cast<std::size_t>(i)] != copie[i];
        }
        fin.Texte = differences == 0
                        ? std::string("Aucune différence entre le buffer et l'EEPROM...")
                        : std::to_string(differences) + " octet(s) différent(s) sur un total de " +
                              std::to_string(taille) + " !";
        return fin;
    });
}

}  // namespace valdorne
