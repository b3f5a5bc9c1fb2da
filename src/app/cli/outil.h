#pragma once
// What valdorne-cli does, apart from reading its command line.

#include <optional>
#include <string>
#include <vector>

#include "files/format_image.h"

namespace valdorne::cli {

inline constexpr int SortieSucces = 0;
inline constexpr int SortieEchec = 1;  // the device failed or the memory differs
inline constexpr int SortieUsage = 2;  // bad usage or a file error

struct Options {
    std::string type = "24C16";
    bool typeDonne = false;
    std::string port = "lpt1";  // or an I2C bus: i2c-N, /dev/i2c-N
    int adressePuce = -1;       // --address 0x50..0x57 on an I2C bus; -1: not given
    bool direct = false;
    bool modePage = true;
    std::optional<FormatImage> format;  // -f: every file's; else content in, name out
    bool force = false;
    bool verifier = true;
    bool sauvegarde = true;                      // write: back the chip up first
    bool tout = false;                           // write: every page, not only those that differ
    std::optional<long long> limiteSauvegardes;  // --backup-limit; else the environment's
    bool simulation = false;
    std::string typeSimule;  // empty: the --type
    bool tempsReel = false;  // --real-time: each simulated access lasts its time
    std::string image;
    std::string trace;
    bool silencieux = false;
    bool bavard = false;
};

int Executer(const std::string& commande, const std::vector<std::string>& arguments,
             Options options);

}  // namespace valdorne::cli
