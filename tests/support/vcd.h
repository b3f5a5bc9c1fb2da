// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads back a VCD file as a logic-analyser tool would: the timescale and
// every change of SCL and SDA with its time (other signals are skipped).

#include <fstream>
#include <string>
#include <vector>

namespace valdorne::test {

struct ChangementVcd {
    long long temps;  // in the file's time unit
    char signal;      // 'C' for SCL, 'D' for SDA
    bool niveau;
};

struct Vcd {
    std::string echelle;  // "1 ns"
    std::vector<ChangementVcd> changements;
    long long fin = 0;  // the last timestamp
};

inline Vcd LireVcd(const std::string& chemin) {
    Vcd vcd;
    std::ifstream f(chemin);
    std::string mot, codeScl, codeSda;
    long long temps = 0;
    while (f >> mot) {
        if (mot == "$timescale") {
            std::string a, b;
            f >> a >> b;
            vcd.echelle = a + " " + b;
        } else if (mot == "$var") {
            std::string type, taille, code, nom;
            f >> type >> taille >> code >> nom;
            if (nom == "SCL") {
                codeScl = code;
            } else if (nom == "SDA") {
                codeSda = code;
            }
        } else if (mot[0] == '#') {
            temps = std::stoll(mot.substr(1));
            vcd.fin = temps;
        } else if ((mot[0] == '0' || mot[0] == '1') && mot.size() > 1) {
            const std::string code = mot.substr(1);
            if (code == codeScl || code == codeSda) {
                vcd.changements.push_back({temps, code == codeScl ? 'C' : 'D', mot[0] == '1'});
            }
        }
    }
    return vcd;
}

// The shortest time SCL stays low (or high), between two of its edges.
inline long long PlusCourtePhaseScl(const Vcd& vcd, bool niveau) {
    long long plusCourte = -1, debut = -1;
    for (const auto& c : vcd.changements) {
        if (c.signal != 'C') {
            continue;
        }
        if (c.niveau != niveau && debut >= 0) {
            const long long duree = c.temps - debut;
            plusCourte = plusCourte < 0 || duree < plusCourte ? duree : plusCourte;
        }
        debut = c.niveau == niveau ? c.temps : -1;
    }
    return plusCourte;
}

}  // namespace valdorne::test
