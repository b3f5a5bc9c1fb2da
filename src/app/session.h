// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the program: the shared state, the port backend chosen by the
// options and the five windows, created in their order.

#include <memory>
#include <string>

#include "app/commandes_fichier.h"
#include "app/ligne/puce_par_defaut.h"
#include "app/options.h"
#include "bus/bus_i2c.h"
#include "bus/pilotage_adaptateur.h"
#include "bus/port.h"
#include "commun/etat_programme.h"
#include "commun/traduisible.h"

namespace valdorne {

class EepromSimulee;
class FenetreAide;
class FenetreAPropos;
class FenetrePrincipale;
class FenetreSchema;
class Simulation;
class FenetreTestPort;
class ReveilSignal;

// The title of the exception box and of the minimised window, translated where shown.
inline constexpr const char* TitreApplication =
    QT_TRANSLATE_NOOP("Application", "Lecteur / Valdorne...");

class SessionValdorne {
  public:
    explicit SessionValdorne(const OptionsValdorne& options);
    ~SessionValdorne();  // the simulated chip goes back to its file

    FenetrePrincipale& Principale() { return *principale_; }
    FenetreSchema& Schema() { return *schema_; }
    FenetreAPropos& APropos() { return *apropos_; }
    FenetreAide& Aide() { return *aide_; }
    FenetreTestPort& TestPort() { return *testPort_; }
    EtatProgramme& Etat() { return etat_; }
    EtatFichiers& Fichiers();
    // With --i2c: the bus the device commands run on.
    BusI2c* Bus() const { return bus_.get(); }
    // With --simulation: the set-up, its chip and that chip's image file.
    Simulation* Simulee() const { return simulation_.get(); }
    EepromSimulee* PuceSimulee() const;
    const std::string& Image() const;

    // The simulated chip back into its image; false, and erreur set, when it
    // could not be written. Done once: the destructor then leaves it.
    bool SauverPuce(std::string* erreur = nullptr);

    // A signal came (SIGINT, SIGTERM, SIGHUP: commun/interruption.h), heard by
    // the event loop once any device command has stopped: the adapter powered
    // down, the settings written, the program ended with 128 + the signal. No
    // box waits for a user: an open one is closed with the loops.
    void Arreter();

  private:
    EtatProgramme etat_;
    std::unique_ptr<Simulation> simulation_;  // with --simulation
    std::unique_ptr<InterfacePort> ports_;    // the real ports otherwise
    InterfacePort* port_ = nullptr;           // whichever of the two
    std::unique_ptr<BusI2c> bus_;             // with --i2c
    // Destroyed in reverse: the four others before the main window (which
    // would otherwise take the information windows with it).
    std::unique_ptr<FenetrePrincipale> principale_;
    std::unique_ptr<FenetreSchema> schema_;
    std::unique_ptr<FenetreAPropos> apropos_;
    std::unique_ptr<FenetreAide> aide_;
    std::unique_ptr<FenetreTestPort> testPort_;
    std::unique_ptr<ReveilSignal> reveil_;
    bool puceSauvee_ = false;
};

// The program on its options, until its main window closes. The exit status:
// 0, or 1 when it could not start (the reason on stderr and in the standard
// exception box) or could not save the simulated chip at the end; 128 + the
// signal when one stopped it, the window or that box.
int ExecuterSession(const OptionsValdorne& options);

}  // namespace valdorne
