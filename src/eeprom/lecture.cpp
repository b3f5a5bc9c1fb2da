// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/lien_parallele.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"

namespace valdorne {

using namespace peripherique;

ResultatLecture LireMemoire(EtatProgramme& etat, BusI2c& bus, Progression& progression,
                            Plage plage) {
    ResultatLecture r;
    r.Zone = plage;
    if (!plage.DansMemoire(etat.TailleMemoire())) {
        r.Cause = CauseEchec::HorsMemoire;
        return r;
    }
    const CadreCommande cadre{.MaximumProgression = plage.Longueur()};
    static_cast<IssuePeripherique&>(r) =
        ExecuterCommande(bus, etat, progression, cadre, [&](BusI2c& b) {
            // Every addressing byte, 0xA1 included, must be acknowledged before a
            // single data byte is read: a chip that refuses 0xA1 sends nothing, and
            // the released line would fill the Buffer with 0xFF.
            const int taille = plage.Longueur();
            if (!LireDepuis(b, MemoireChoisie(etat), plage.Debut,
                            {etat.Buffer.data() + plage.Debut, static_cast<std::size_t>(taille)},
                            PasLecture(taille), progression)) {
                return CauseEchec::PuceMuette;
            }
            progression.Position(taille);
            r.Lue = true;
            return CauseEchec::Aucune;
        });
    if (r.Lue && r.Cause != CauseEchec::Interrompue) {
        etat.Buffer.Publier();  // once the adapter is off: the views follow
    }
    return r;
}

ResultatLecture LireMemoire(EtatProgramme& etat, BusI2c& bus, Progression& progression) {
    ResultatLecture r = LireMemoire(etat, bus, progression, {0, etat.TailleMemoire()});
    if (r.Lue && r.Cause != CauseEchec::Interrompue) {
        etat.Buffer.MarquerReference();  // the buffer is what the chip holds
    }
    return r;
}

ResultatLecture LireMemoire(EtatProgramme& etat, InterfacePort& port, Progression& progression,
                            Plage plage) {
    LienParallele lien = LienDuPort(port, etat);
    return LireMemoire(etat, lien, progression, plage);
}

ResultatLecture LireMemoire(EtatProgramme& etat, InterfacePort& port, Progression& progression) {
    LienParallele lien = LienDuPort(port, etat);
    return LireMemoire(etat, lien, progression);
}

}  // namespace valdorne
