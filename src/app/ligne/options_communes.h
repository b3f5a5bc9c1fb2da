// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of both programs, read by one parser: one row per option
// says its names, whether it takes a value and which program knows it; the
// options the two programs share are read into one struct, with the same
// words for a bad value.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace valdorne::ligne {

// Which program knows an option (a mask).
enum Programme : unsigned {
    Fenetre = 1u,   // valdorne
    Commande = 2u,  // valdorne-cli
    LesDeux = Fenetre | Commande,
};

enum class Valeur {
    Aucune,
    Requise,      // --name VALUE, --name=VALUE (and -xVALUE, -x VALUE)
    Facultative,  // --name or --name=VALUE only
};

enum class IdOption {
    // Both programs.
    Aide,
    Version,
    Simulation,
    Image,
    TempsAcces,
    Lenteur,
    BusRapide,
    TempsReel,
    Direct,
    Adresse,
    Vitesse,
    Force,
    // The window.
    I2c,
    Ch341a,
    DossierDonnees,
    Lpt1,
    Lpt2,
    Lpt3,
    Langue,
    // The command line.
    Type,
    Port,
    Mode,
    Format,
    Vers,
    SansVerification,
    Debut,
    Longueur,
    Json,
    Trace,
    Tout,
    SansSauvegarde,
    LimiteSauvegardes,
    Silencieux,
    Bavard,
    Serie,
    CompteurSerie,
    DerniereSerie,
    Journal,
};

struct RegleOption {
    std::string_view Longue;  // without the leading "--"
    char Courte = 0;          // 0: none
    Valeur Argument = Valeur::Aucune;
    unsigned Programmes = LesDeux;
    IdOption Id;
    bool Alias = false;  // another name of the row before, documented with it
};

// Every option of both programs.
std::span<const RegleOption> ReglesOptions();

// One thing of the line, in the order given.
struct ElementLigne {
    const RegleOption* Regle = nullptr;  // nullptr: an operand (a file, a command)
    std::string Texte;                   // the argument as given ("--slow=3", "-qt")
    // The value; for the window, a missing required value is an empty one, which
    // the option's own check then refuses in its own words.
    std::optional<std::string> Valeur;
};

// Reads the line for `programme`, calling `visiter` for each option and operand
// in order, until it returns false. Returns what the line itself gets wrong (an
// unknown option, a missing value), in the program's words; empty otherwise.
// The command line reads as getopt_long does: options and operands in any
// order (POSIXLY_CORRECT: options first), unambiguous abbreviations of the long
// names, clustered short options. The window knows whole names only.
std::string LireLigne(const std::vector<std::string>& arguments, Programme programme,
                      const std::function<bool(const ElementLigne&)>& visiter);

// What the options both programs know ask for.
struct OptionsCommunes {
    bool Aide = false;
    bool Version = false;
    bool Simulation = false;
    std::optional<std::string> TypeSimulation;  // after --simulation=, as given
    std::string Image;
    long long TempsAccesNs = 0;  // 0: the simulated port's default
    long long Lenteur = 1;
    bool BusRapide = false;  // --fast-bus: each bit in the fewest accesses its phases allow
    bool TempsReel = false;
    bool Direct = false;
    int AdressePuce = -1;  // -1: not given
    int VitesseKHz = 0;    // --speed, a CH341A's clock; 0: not given
    // --force: past the command line's refusals; in the window, a --speed past
    // the selected type's class.
    bool Force = false;
};

// Applies a shared option's element to `options`: false when it is not one.
// A bad value leaves its reason in `erreur`.
bool AppliquerCommune(const ElementLigne& element, OptionsCommunes& options, std::string& erreur);

// A whole decimal number from minimum to maximum, nothing else.
bool LireEntier(std::string_view texte, long long minimum, long long maximum, long long& valeur);

}  // namespace valdorne::ligne
