// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/lien_parallele.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne {

using namespace peripherique;

namespace {

// One sequential read of plage into the same places of Buffer, in the read's
// frame; the bar counts the range's bytes.
bool Lire(EtatProgramme& etat, BusI2c& bus, Ecran& ecran, Plage plage) {
    if (plage.Debut < 0 || plage.Longueur() <= 0 || plage.Fin > etat.TailleMemoire) {
        return false;
    }
    bool lue = false;
    CadreCommande cadre{"Attention, erreur de lecture !", "Lecture de la mémoire..."};
    cadre.MaximumProgression = plage.Longueur();
    ExecuterCommande(bus, etat, ecran, cadre, [&](Deroulement& d) {
        // Every addressing byte, 0xA1 included, must be acknowledged before a
        // single data byte is read: a chip that refuses 0xA1 sends nothing, and
        // the released line would fill the Buffer with 0xFF.
        const int taille = plage.Longueur();
        if (!LireDepuis(d.Bus, MemoireChoisie(etat), plage.Debut,
                        {etat.Buffer.data() + plage.Debut, static_cast<std::size_t>(taille)},
                        PasProgression(taille, 32), ecran)) {
            return Conclusion{.Texte =
                                  "Lecture impossible :\nVérifiez que l'insertion de la "
                                  "mémoire est correcte.\n"};
        }
        ecran.ProgressionPosition(taille);
        lue = true;
        return Conclusion{.Lu = &etat.Buffer};
    });
    return lue;
}

}  // namespace

bool LectureMemoire(EtatProgramme& etat, BusI2c& bus, Ecran& ecran) {
    const bool lue = Lire(etat, bus, ecran, {0, etat.TailleMemoire});
    if (lue) {
        etat.Buffer.MarquerReference();
    }
    return lue;
}

bool LectureMemoire(EtatProgramme& etat, InterfacePort& port, Ecran& ecran) {
    LienParallele lien = LienDuPort(port, etat);
    return LectureMemoire(etat, lien, ecran);
}

bool LecturePlage(EtatProgramme& etat, BusI2c& bus, Ecran& ecran, Plage plage) {
    return Lire(etat, bus, ecran, plage);
}

bool LecturePlage(EtatProgramme& etat, InterfacePort& port, Ecran& ecran, Plage plage) {
    LienParallele lien = LienDuPort(port, etat);
    return LecturePlage(etat, lien, ecran, plage);
}

}  // namespace valdorne
