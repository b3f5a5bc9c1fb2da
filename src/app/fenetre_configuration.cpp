// The main window's side of the settings file: what FormCreate applies from it
// and what FormClose puts into it.
#include <QAction>

#include "app/fenetre_principale.h"
#include "files/configuration.h"

namespace valdorne {

void FenetrePrincipale::ChargerConfiguration() {
    const Configuration c = LireConfiguration(NomFichierConfiguration);
    AppliquerConfiguration(c, etat_);

    // Items, combo box and state set directly: LPTactif and ChoixMemoire do
    // not run, and the combo box raises no user change.
    Action(c.AdressePort == AdresseLPT2   ? "OptionLPT2"
           : c.AdressePort == AdresseLPT3 ? "OptionLPT3"
                                          : "OptionLPT1")
        ->setChecked(true);
    programmateur_.ChangerAdressePort(etat_.AdressePort);
    AppliquerTypeMemoire(etat_.TypeMemoire);

    move(c.Gauche, y());  // Left first, then Top
    move(x(), c.Haut);

    if (etat_.JeuCaracteres == JeuCarac::Oem) {
        CommandeBoutonRadioDosWin(Action("OptionCaracDos"));
    }
    ActualiserModesEcriture();
}

void FenetrePrincipale::EnregistrerConfiguration() {
    // Nothing is said to the user, even when the file cannot be written.
    (void)EcrireConfiguration(NomFichierConfiguration, ConfigurationDe(etat_, x(), y()));
}

}  // namespace valdorne
