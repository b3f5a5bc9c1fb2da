#pragma once
// Command-line options of the window program: which port backend to use.
// None of them changes what the window shows or does.

#include <string>
#include <string_view>
#include <vector>

namespace valdorne {

struct OptionsValdorne {
    bool Aide = false;
    bool Simulation = false;  // the simulated adapter on LPT1
    std::string TypeSimulation = "24C16";
    std::string Image;  // chip content file; empty: the user's data folder
};

struct LectureOptions {
    OptionsValdorne Options;
    std::string Erreur;  // empty when the line is valid
};

// Arguments without the program name.
LectureOptions LireOptions(const std::vector<std::string>& arguments);
bool DemandeAide(const std::vector<std::string>& arguments);
std::string TexteAide(std::string_view programme);

}  // namespace valdorne
