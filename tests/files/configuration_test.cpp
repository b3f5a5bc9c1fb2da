// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: what a file gives at start-up, and the 12 bytes written at exit.

#include <gtest/gtest.h>

#include <ostream>

#include "eeprom/catalogue.h"
#include "files/configuration.h"
#include "outils_fichiers.h"

namespace valdorne {

void PrintTo(const Configuration& c, std::ostream* os) {
    *os << "{port 0x" << std::hex << c.AdressePort << std::dec << ", type " << c.TypeMemoire
        << ", page " << c.ModePage << ", " << (c.JeuCaracteres == JeuCarac::Ansi ? "ANSI" : "OEM")
        << ", " << c.Gauche << ", " << c.Haut << "}";
}

namespace {

using test::DossierTemporaire;
using Octets = std::vector<std::uint8_t>;

Octets Entier(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}

Octets Fichier(const char (&codes)[5], std::int32_t gauche, std::int32_t haut) {
    Octets o(codes, codes + 4);
    for (const auto& partie : {Entier(gauche), Entier(haut)}) {
        o.insert(o.end(), partie.begin(), partie.end());
    }
    return o;
}

class FichierConfiguration : public ::testing::Test {
  protected:
    Configuration Lire(const Octets& contenu) {
        test::EcrireFichier(chemin, contenu);
        return LireConfiguration(chemin);
    }

    DossierTemporaire dossier;
    const std::string chemin = dossier / NomFichierConfiguration;
};

TEST_F(FichierConfiguration, SansFichierLesValeursParDefaut) {
    const Configuration c = LireConfiguration(chemin);
    EXPECT_EQ(c.AdressePort, 0x378);
    EXPECT_EQ(c.TypeMemoire, 6);
    EXPECT_TRUE(c.ModePage);
    EXPECT_EQ(c.JeuCaracteres, JeuCarac::Ansi);
    EXPECT_EQ(c.Gauche, 5);
    EXPECT_EQ(c.Haut, 5);
    // A folder of that name cannot be read either.
    std::filesystem::create_directory(chemin);
    EXPECT_EQ(LireConfiguration(chemin), Configuration{});
}

// A FIFO of that name would hold the window at start and at exit: it is
// neither waited on nor replaced.
TEST_F(FichierConfiguration, FifoNiAttendueNiRemplacee) {
    test::CreerFifo(chemin);
    Configuration lue;
    lue.Gauche = 99;
    bool ecrite = true;
    ASSERT_TRUE(test::TermineSansAttendre(chemin, [&] {
        lue = LireConfiguration(chemin);
        ecrite = EcrireConfiguration(chemin, Configuration{});
    }));
    EXPECT_EQ(lue, Configuration{});
    EXPECT_FALSE(ecrite);
    EXPECT_TRUE(std::filesystem::is_fifo(chemin));
}

TEST_F(FichierConfiguration, DouzeOctetsExactementSinonRien) {
    Octets valable = Fichier("2L00", 100, 200);
    EXPECT_EQ(Lire(valable), (Configuration{AdresseLPT2, 11, false, JeuCarac::Oem, 100, 200}));
    Octets long_ = valable;
    long_.push_back('\n');  // an editor's line end
    EXPECT_EQ(Lire(long_), Configuration{});
    EXPECT_EQ(Lire(Octets(valable.begin(), valable.end() - 1)), Configuration{});
    EXPECT_EQ(Lire({}), Configuration{});
}

// Each field alone falls back or is bounded; the others stay in force.
TEST_F(FichierConfiguration, ReplisEtBornesChampParChamp) {
    const Configuration base{AdresseLPT3, 3, false, JeuCarac::Oem, 100, 200};
    struct Cas {
        std::size_t position;
        Octets octets;
        Configuration attendu;
    };
    auto avec = [&](auto modifier) {
        Configuration c = base;
        modifier(c);
        return c;
    };
    const Cas cas[] = {
        {0, {'4'}, avec([](auto& c) { c.AdressePort = AdresseLPT1; })},
        {0, {'1'}, avec([](auto& c) { c.AdressePort = AdresseLPT1; })},
        {0, {'2'}, avec([](auto& c) { c.AdressePort = AdresseLPT2; })},
        {1, {'g'}, avec([](auto& c) { c.TypeMemoire = 6; })},
        {1, {'M'}, avec([](auto& c) { c.TypeMemoire = 12; })},  // 24CM01
        {1, {'N'}, avec([](auto& c) { c.TypeMemoire = 13; })},  // 24CM02
        {1, {'O'}, avec([](auto& c) { c.TypeMemoire = 6; })},
        {1, {'@'}, avec([](auto& c) { c.TypeMemoire = 6; })},
        {1, {'A'}, avec([](auto& c) { c.TypeMemoire = 0; })},
        {1, {'L'}, avec([](auto& c) { c.TypeMemoire = 11; })},
        {2, {'x'}, avec([](auto& c) { c.ModePage = true; })},
        {3, {'x'}, avec([](auto& c) { c.JeuCaracteres = JeuCarac::Ansi; })},
        {4, Entier(1601), avec([](auto& c) { c.Gauche = 0; })},
        {4, Entier(1600), avec([](auto& c) { c.Gauche = 1600; })},
        {4, Entier(-200), avec([](auto& c) { c.Gauche = -200; })},
        {4, Entier(-201), avec([](auto& c) { c.Gauche = 0; })},
        {8, Entier(-21), avec([](auto& c) { c.Haut = 0; })},
        {8, Entier(-20), avec([](auto& c) { c.Haut = -20; })},
        {8, Entier(1200), avec([](auto& c) { c.Haut = 1200; })},
        {8, Entier(1201), avec([](auto& c) { c.Haut = 0; })},
    };
    EXPECT_EQ(Lire(Fichier("3D00", 100, 200)), base);
    for (const Cas& un : cas) {
        Octets contenu = Fichier("3D00", 100, 200);
        std::copy(un.octets.begin(), un.octets.end(),
                  contenu.begin() + static_cast<std::ptrdiff_t>(un.position));
        EXPECT_EQ(Lire(contenu), un.attendu) << "byte " << un.position;
    }
}

TEST_F(FichierConfiguration, OctetsApresUneSessionParDefaut) {
    const EtatProgramme etat;
    ASSERT_TRUE(EcrireConfiguration(chemin, ConfigurationDe(etat, 5, 5)));
    EXPECT_EQ(test::LireOctets(chemin), (Octets{'1', 'G', '1', '1', 5, 0, 0, 0, 5, 0, 0, 0}));
}

TEST_F(FichierConfiguration, CodesEcrits) {
    auto octets = [](Configuration c) {
        const auto a = CoderConfiguration(c);
        return Octets(a.begin(), a.end());
    };
    EXPECT_EQ(octets({AdresseLPT3, 0, false, JeuCarac::Oem, -150, 1200}),
              (Octets{'3', 'A', '0', '0', 0x6A, 0xFF, 0xFF, 0xFF, 0xB0, 0x04, 0, 0}));
    EXPECT_EQ(octets({AdresseLPT2, 11, true, JeuCarac::Ansi, 0, 0})[0], '2');
    EXPECT_EQ(octets({AdresseLPT2, 11, true, JeuCarac::Ansi, 0, 0})[1], 'L');
    // What no menu can select is written as the defaults.
    EXPECT_EQ(octets({0x1234, -1, true, JeuCarac::Ansi, 0, 0})[0], '1');
    EXPECT_EQ(octets({0x1234, -1, true, JeuCarac::Ansi, 0, 0})[1], 'G');
    EXPECT_EQ(octets({0x1234, 12, true, JeuCarac::Ansi, 0, 0})[1], 'M');
    EXPECT_EQ(octets({0x1234, 13, true, JeuCarac::Ansi, 0, 0})[1], 'N');
    EXPECT_EQ(octets({0x1234, 14, true, JeuCarac::Ansi, 0, 0})[1], 'G');
    // A position is written as it is; the bounds apply when it is read back.
    EXPECT_EQ(DecoderConfiguration(
                  CoderConfiguration({AdresseLPT1, 6, true, JeuCarac::Ansi, 5000, -5000})),
              (Configuration{AdresseLPT1, 6, true, JeuCarac::Ansi, 0, 0}));
}

// A 24C512 with byte mode stored: the state keeps the flag, the type forces
// pages, and the flag goes back to the file unchanged.
TEST_F(FichierConfiguration, GrandeMemoireAvecModeOctet) {
    EtatProgramme etat;
    etat.IndexSelection = 1000;
    AppliquerConfiguration(Lire(Fichier("1L01", 5, 5)), etat);
    EXPECT_EQ(etat.TypeMemoire, 11);
    EXPECT_EQ(etat.TailleMemoire(), 65536);
    EXPECT_FALSE(etat.ModePage);
    EXPECT_TRUE(MemoireChoisie(etat).PageForcee);
    EXPECT_EQ(etat.IndexSelection, 0);
    ASSERT_TRUE(EcrireConfiguration(chemin, ConfigurationDe(etat, 5, 5)));
    EXPECT_EQ(test::LireOctets(chemin)[2], '0');
    EXPECT_EQ(test::LireOctets(chemin)[1], 'L');
}

TEST_F(FichierConfiguration, AllerRetourParLeFichier) {
    EtatProgramme etat;
    AppliquerConfiguration(Lire(Fichier("3B10", -200, 1200)), etat);
    EXPECT_EQ(etat.AdressePort, AdresseLPT3);
    EXPECT_EQ(etat.TailleMemoire(), 16);
    EXPECT_EQ(etat.JeuCaracteres, JeuCarac::Oem);
    ASSERT_TRUE(EcrireConfiguration(chemin, ConfigurationDe(etat, -200, 1200)));
    EXPECT_EQ(test::LireOctets(chemin), Fichier("3B10", -200, 1200));
    EXPECT_EQ(dossier.Noms(), std::vector<std::string>{NomFichierConfiguration});
}

}  // namespace
}  // namespace valdorne
