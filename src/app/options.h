// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command-line options of the window program: which port backend to use, the
// working folder, the window's language, and a file to open at start. None of
// them changes how the window's commands work; --simulation=TYPE selects TYPE,
// as the command line does.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/langue_fenetre.h"
#include "bus/fabrique_ports.h"
#include "commun/dossier_donnees.h"

namespace valdorne {

struct OptionsValdorne {
    bool Aide = false;
    bool Version = false;
    bool Simulation = false;  // the simulated adapter on LPT1
    std::string TypeSimulation = "24C16";
    // --simulation=TYPE, not plain --simulation: the window selects that type.
    bool TypeSimulationDonne = false;
    std::string Image;           // chip content file; empty: the user's data folder
    long long TempsAccesNs = 0;  // the simulated port's access time; 0: its default
    long long Lenteur = 1;       // --slow: every bus phase this many times longer
    bool BusRapide = false;      // --fast-bus: each bit in the fewest accesses its phases allow
    bool TempsReel = false;      // the simulated adapter at the pace of a real one
    bool Direct = false;         // raw port I/O instead of ppdev
    // Device of LPT1..LPT3 (--lpt1 /dev/parport1); empty: what the kernel reports.
    std::array<std::string, 3> Peripheriques;
    // --i2c: the device commands on this kernel I2C bus ("/dev/i2c-1") instead.
    std::string BusI2c;
    int AdressePuce = -1;  // --address 0x50..0x57 on that bus; -1: not given (0x50)
    // --ch341a[=WHICH]: the device commands on a CH341A USB programmer (the
    // first found, or WHICH: "1-3", "001:004"); --speed: its clock in kHz
    // (0: the fastest the selected type allows).
    bool Ch341a = false;
    std::string Ch341aChoisi;
    int VitesseKHz = 0;
    bool ForcerVitesse = false;  // --force: that clock even past the selected type's class
    // --data-folder: work in DossierDonneesUtilisateur() instead of the current
    // folder (the desktop entry starts the program so).
    bool DossierDonnees = false;
    std::string Langue{LangueSource};  // --language: fr, or a translation carried
    // Loaded into the buffer once the window is shown, as the open command
    // would; empty: none.
    std::string Fichier;
};

struct LectureOptions {
    OptionsValdorne Options;
    std::string Erreur;  // empty when the line is valid
};

// Arguments without the program name.
LectureOptions LireOptions(const std::vector<std::string>& arguments);
// Whether the line asks for the help or the version, which need no display
// (looked for before Qt takes its own options out of the line).
bool DemandeAide(const std::vector<std::string>& arguments);
bool DemandeVersion(const std::vector<std::string>& arguments);
std::string TexteAide(std::string_view programme);

// Before the session is built: makes Fichier absolute (the working folder may
// change), then with DossierDonnees makes the data folder if missing and works
// in it. Returns what went wrong, empty when nothing did; the program then
// stays in the current folder.
std::string PreparerDossierTravail(OptionsValdorne& options);

// The real backend the options ask for (not used with --simulation).
ChoixPorts ChoixDesPorts(const OptionsValdorne& options);

}  // namespace valdorne
