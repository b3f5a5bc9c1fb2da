// The main window's side of the settings file: what FormCreate applies from it
// and what FormClose puts into it.
#include "app/fenetre_principale.h"
#include "bus/autodetection.h"
#include "files/configuration.h"

namespace valdorne {

void FenetrePrincipale::ChargerConfiguration() {
    const Configuration c = LireConfiguration(NomFichierConfiguration);
    AppliquerConfiguration(c, etat_);

    // Items, combo box and state set directly: LPTactif and ChoixMemoire do
    // not run, and the combo box raises no user change.
    const int lpt = NumeroDuLPT(c.AdressePort);
    MarquerPort(lpt != 0 ? lpt : 1);
    AppliquerTypeMemoire(etat_.TypeMemoire);

    move(c.Gauche, y());  // Left first, then Top
    move(x(), c.Haut);

    if (etat_.JeuCaracteres == JeuCarac::Oem) {
        CommandeBoutonRadioDosWin(JeuCarac::Oem);
    }
    ActualiserModesEcriture();
}

void FenetrePrincipale::EnregistrerConfiguration() {
    // Nothing is said to the user, even when the file cannot be written.
    (void)EcrireConfiguration(NomFichierConfiguration, ConfigurationDe(etat_, x(), y()));
}

}  // namespace valdorne
