#pragma once
// Command-line options of the window program: which port backend to use.
// None of them changes what the window shows or does.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bus/fabrique_ports.h"

namespace valdorne {

struct OptionsValdorne {
    bool Aide = false;
    bool Simulation = false;  // the simulated adapter on LPT1
    std::string TypeSimulation = "24C16";
    std::string Image;       // chip content file; empty: the user's data folder
    bool TempsReel = false;  // the simulated adapter at the pace of a real one
    bool Direct = false;     // raw port I/O instead of ppdev
    // Device of LPT1..LPT3 (--lpt1 /dev/parport1); empty: what the kernel reports.
    std::array<std::string, 3> Peripheriques;
};

struct LectureOptions {
    OptionsValdorne Options;
    std::string Erreur;  // empty when the line is valid
};

// Arguments without the program name.
LectureOptions LireOptions(const std::vector<std::string>& arguments);
bool DemandeAide(const std::vector<std::string>& arguments);
std::string TexteAide(std::string_view programme);

// The real backend the options ask for (not used with --simulation).
ChoixPorts ChoixDesPorts(const OptionsValdorne& options);

}  // namespace valdorne
