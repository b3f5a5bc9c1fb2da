// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/temps.h"

namespace valdorne::textes::cli {

std::string_view NomClasse(ClasseTemps classe) {
    switch (classe) {
        case ClasseTemps::Standard:
            return "standard mode (100 kHz)";
        case ClasseTemps::Rapide:
            return "fast mode (400 kHz)";
    }
    return "";
}

std::string_view NomExigence(ExigenceTemps e) {
    switch (e) {
        case ExigenceTemps::Bas:
            return "tLOW (SCL low)";
        case ExigenceTemps::Haut:
            return "tHIGH (SCL high)";
        case ExigenceTemps::PreparationStart:
            return "tSU:STA (START setup)";
        case ExigenceTemps::MaintienStart:
            return "tHD:STA (START hold)";
        case ExigenceTemps::PreparationStop:
            return "tSU:STO (STOP setup)";
        case ExigenceTemps::BusLibre:
            return "tBUF (bus free before a START)";
        case ExigenceTemps::PreparationDonnee:
            return "tSU:DAT (data setup)";
        case ExigenceTemps::SortieValide:
            return "tAA (chip's data bit out before SCL rises)";
        case ExigenceTemps::Periode:
            return "1/fSCL (SCL period: the clock's maximum frequency)";
    }
    return "";
}

}  // namespace valdorne::textes::cli
