// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What valdorne-cli does, apart from reading its command line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/format_image.h"

namespace valdorne::cli {

// The exit status tells the cases apart, as the file comparison tools do.
inline constexpr int SortieSucces = 0;        // done, or identical
inline constexpr int SortieDifference = 1;    // the memory differs from the file
inline constexpr int SortieUsage = 2;         // bad usage or a file error; nothing was done
inline constexpr int SortiePeripherique = 3;  // the adapter, the port or the chip failed

struct Options {
    std::string type = "24C16";
    bool typeDonne = false;
    std::string port = "lpt1";  // or an I2C bus: i2c-N, /dev/i2c-N; or ch341a[:WHICH]
    int adressePuce = -1;       // --address 0x50..0x57 on an I2C bus; -1: not given
    int vitesseKHz = 0;         // --speed on a CH341A; 0: the fastest the type allows
    bool direct = false;
    bool modePage = true;
    std::optional<FormatImage> format;        // -f: every file's; else content in, name out
    std::optional<FormatImage> formatSortie;  // --to: convert's output, whatever -f says
    bool force = false;
    bool verifier = true;
    bool sauvegarde = true;                      // write: back the chip up first
    bool tout = false;                           // write: every page, not only those that differ
    std::optional<long long> limiteSauvegardes;  // --backup-limit; else the environment's
    std::optional<int> debut;                    // --offset
    std::optional<int> longueur;                 // --length
    bool json = false;
    bool simulation = false;
    std::string typeSimule;  // the simulated chip's; the --type unless named
    bool tempsReel = false;  // --real-time: each simulated access lasts its time
    std::string image;
    long long tempsAccesNs = 0;  // the simulated port's access time; 0: its default
    long long lenteur = 1;       // --slow: every bus phase this many times longer
    bool busRapide = false;      // --fast-bus: each bit in the fewest accesses its phases allow
    std::string trace;
    bool silencieux = false;
    bool bavard = false;
    std::optional<std::string> serie;          // --serial ADDR:LEN:FORMAT, as given
    std::string compteurSerie;                 // --serial-counter
    std::optional<std::string> derniereSerie;  // --serial-last, as given
    std::string journal;                       // --log
};

// -p ch341a (the first programmer found) or ch341a:WHICH (bus/ch341a.h's
// LireChoixCh341a reads WHICH); quel gets WHICH.
bool EstCh341a(std::string_view port, std::string* quel = nullptr);

// A whole decimal number from minimum to maximum, nothing else.
bool LireNombre(const char* texte, long long minimum, long long maximum, long long& valeur);

// A count of bytes or an address as --offset and --length take it: decimal,
// or hexadecimal after 0x, with an optional K (times 1,024); 0 to TailleBuffer.
std::optional<int> LireNombreOctets(std::string_view texte);

int Executer(const std::string& commande, const std::vector<std::string>& arguments,
             Options options);

}  // namespace valdorne::cli
