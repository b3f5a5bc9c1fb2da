// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/configuration.h"

#include <algorithm>
#include <cstdio>

#include "commun/ecriture_sure.h"
#include "commun/lecture_sure.h"
#include "eeprom/catalogue.h"

namespace valdorne {

namespace {

// Converts the saved settings to and from their 12-byte layout and carries them in and out of the
// shared state. On loading, LireConfiguration checks the length and hands the bytes to
// DecoderConfiguration, whose result AppliquerConfiguration copies into EtatProgramme. On saving,
// ConfigurationDe gathers the state and the window position, and EcrireConfiguration encodes them
// before it asks for the file to be written. The position is bounded on decoding only; encoding
// stores it as given.
std::int32_t LireEntier(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift, because a promoted p[3] shifted by 24
    // could reach the sign bit of an int. The bytes 38 FF FF FF give 0xFFFFFF38, which the cast
    // below turns into -200.
    const std::uint32_t v =
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

void EcrireEntier(std::uint8_t* p, std::int32_t valeur) {
    const auto v = static_cast<std::uint32_t>(valeur);
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// Both bounds are accepted, and a value beyond them becomes 0, not the nearest bound: with -200
// and 1600, 1600 stays and 1601 gives 0.
std::int32_t Borner(std::int32_t valeur, std::int32_t minimum, std::int32_t maximum) {
    return valeur < minimum || valeur > maximum ? 0 : valeur;
}

}  // namespace

Configuration DecoderConfiguration(const std::array<std::uint8_t, TailleConfiguration>& octets) {
    Configuration c;
    c.AdressePort = octets[0] == '2' ? AdresseLPT2 : octets[0] == '3' ? AdresseLPT3 : AdresseLPT1;
    // 'A' + the type's index: the types past 64 KiB, 'M' and 'N', come after the
    // twelve, so that no older file holds their letters, and an older program
    // takes them for an unknown letter, that is its default 24C16.
    if (octets[1] >= 'A' && octets[1] < 'A' + NombreTypesMemoire) {
        c.TypeMemoire = octets[1] - 'A';
    }
    // Only '0' turns the mode off, so an unknown byte gives the default, true.
    c.ModePage = octets[2] != '0';
    c.JeuCaracteres = octets[3] != '0' ? JeuCarac::Ansi : JeuCarac::Oem;
    c.Gauche = Borner(LireEntier(&octets[4]), -200, 1600);
    c.Haut = Borner(LireEntier(&octets[8]), -20, 1200);
    return c;
}

std::array<std::uint8_t, TailleConfiguration> CoderConfiguration(const Configuration& c) {
    std::array<std::uint8_t, TailleConfiguration> octets{};
    octets[0] = c.AdressePort == AdresseLPT2 ? '2' : c.AdressePort == AdresseLPT3 ? '3' : '1';
    octets[1] = c.TypeMemoire >= 0 && c.TypeMemoire < NombreTypesMemoire
                    ? static_cast<std::uint8_t>('A' + c.TypeMemoire)
                    : static_cast<std::uint8_t>('A' + TypeMemoireParDefaut);
    octets[2] = c.ModePage ? '1' : '0';
    octets[3] = c.JeuCaracteres == JeuCarac::Ansi ? '1' : '0';
    EcrireEntier(&octets[4], c.Gauche);
    EcrireEntier(&octets[8], c.Haut);
    return octets;
}

Configuration LireConfiguration(const std::string& chemin) {
    // One byte more than the layout: a longer file is not ours either. A FIFO
    // or a device of that name is not opened at all.
    const Entree entree = LireEntree(chemin, TailleConfiguration + 1);
    if (!entree.Lue() || entree.Octets.size() != TailleConfiguration) {
        return {};
    }
    std::array<std::uint8_t, TailleConfiguration> octets{};
    std::copy(entree.Octets.begin(), entree.Octets.end(), octets.begin());
    return DecoderConfiguration(octets);
}

bool EcrireConfiguration(const std::string& chemin, const Configuration& configuration) {
    const auto octets = CoderConfiguration(configuration);
    return EcrireFichierEntier(chemin, [&](std::FILE* f) {
        return std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
    });
}

void AppliquerConfiguration(const Configuration& c, EtatProgramme& etat) {
    etat.AdressePort = c.AdressePort;
    ChoisirTypeMemoire(etat, c.TypeMemoire);
    etat.ModePage = c.ModePage;
    etat.JeuCaracteres = c.JeuCaracteres;
    etat.IndexSelection = 0;
}

Configuration ConfigurationDe(const EtatProgramme& etat, int gauche, int haut) {
    Configuration c;
    c.AdressePort = etat.AdressePort;
    c.TypeMemoire = etat.TypeMemoire;
    c.ModePage = etat.ModePage;
    c.JeuCaracteres = etat.JeuCaracteres;
    c.Gauche = gauche;
    c.Haut = haut;
    return c;
}

}  // namespace valdorne
