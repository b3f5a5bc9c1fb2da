#include "bus/lien_parallele.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne {

using namespace peripherique;

bool LectureMemoire(EtatProgramme& etat, BusI2c& bus, Ecran& ecran) {
    bool lue = false;
    const CadreCommande cadre{"Attention, erreur de lecture !", "Lecture de la mémoire..."};
    ExecuterCommande(bus, etat, ecran, cadre, [&](Deroulement& d) {
        // Every addressing byte, 0xA1 included, must be acknowledged before a
        // single data byte is read: a chip that refuses 0xA1 sends nothing, and
        // the released line would fill the Buffer with 0xFF.
        const int taille = etat.TailleMemoire;
        if (!LireDepuisZero(d.Bus, MemoireChoisie(etat),
                            {etat.Buffer.data(), static_cast<std::size_t>(taille)},
                            PasProgression(taille, 32), ecran)) {
            return Conclusion{.Texte =
                                  "Lecture impossible :\nVérifiez que l'insertion de la "
                                  "mémoire est correcte.\n"};
        }
        ecran.ProgressionPosition(taille);
        lue = true;
        return Conclusion{.Redessiner = true};
    });
    return lue;
}

bool LectureMemoire(EtatProgramme& etat, InterfacePort& port, Ecran& ecran) {
    LienParallele lien(port, etat.AdressePort);
    return LectureMemoire(etat, lien, ecran);
}

}  // namespace valdorne
