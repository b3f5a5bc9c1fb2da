#pragma once
// What valdorne-cli does, apart from reading its command line.

#include <string>
#include <vector>

namespace valdorne::cli {

inline constexpr int SortieSucces = 0;
inline constexpr int SortieEchec = 1;  // the device failed or the memory differs
inline constexpr int SortieUsage = 2;  // bad usage or a file error

enum class Format { ParExtension, Binaire, Hexa };

struct Options {
    std::string type = "24C16";
    bool typeDonne = false;
    std::string port = "lpt1";
    bool direct = false;
    bool modePage = true;
    Format format = Format::ParExtension;
    bool force = false;
    bool verifier = true;
    bool simulation = false;
    std::string typeSimule;  // empty: the --type
    std::string image;
    long long tempsAccesNs = 0;  // the simulated port's access time; 0: its default
    std::string trace;
    bool silencieux = false;
    bool bavard = false;
};

// A whole decimal number from minimum to maximum, nothing else.
bool LireNombre(const char* texte, long long minimum, long long maximum, long long& valeur);

int Executer(const std::string& commande, const std::vector<std::string>& arguments,
             Options options);

}  // namespace valdorne::cli
