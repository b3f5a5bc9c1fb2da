// The simulated set-up built from its description.

#include "bus/simulation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "bus/autodetection.h"
#include "bus/programmateur.h"
#include "support/ecran_enregistreur.h"

namespace valdorne {
namespace {

namespace fs = std::filesystem;

TEST(Simulation, LAdaptateurEtLaPuceOuDemande) {
    struct Cas {
        std::uint16_t adresse;
        const char* type;  // nullptr: an empty socket
        int trouve;
    };
    for (const Cas& c : {Cas{AdresseLPT1, "24C16", 1}, Cas{AdresseLPT3, "24C512", 3},
                         Cas{AdresseLPT2, nullptr, 2}}) {
        MontageSimule m;
        m.Adresse = c.adresse;
        m.Puce = c.type != nullptr ? TrouverModeleEeprom(c.type) : nullptr;
        std::string erreur;
        auto simulation = MonterSimulation(m, erreur);
        ASSERT_NE(simulation, nullptr) << erreur;
        ASSERT_EQ(simulation->Puce() != nullptr, c.type != nullptr);
        if (c.type != nullptr) {
            EXPECT_EQ(simulation->Puce()->Modele().Type, c.type);
        }
        EXPECT_EQ(simulation->Trace(), nullptr);

        EtatProgramme etat;
        test::EcranEnregistreur ecran;
        EXPECT_EQ(AutodetectionClick(simulation->Ports(), etat, ecran), c.trouve);
    }
}

TEST(Simulation, PannesEtTraceDeLaDescription) {
    MontageSimule m;
    m.Pannes.NackOctetTransaction = 0;
    m.Trace = TraceBus::Evenements;
    std::string erreur;
    auto simulation = MonterSimulation(m, erreur);
    ASSERT_NE(simulation, nullptr);
    Programmateur lien(simulation->Ports(), AdresseLPT1);
    lien.AlimenterProgrammateur();
    lien.I2cStart();
    EXPECT_FALSE(lien.I2cEnvoyerOctet(0xA0)) << "the control byte is refused";
    lien.I2cStop();
    ASSERT_NE(simulation->Trace(), nullptr);
    EXPECT_EQ(simulation->Trace()->Octets(), std::vector<std::uint8_t>{0xA0});
    EXPECT_TRUE(simulation->Trace()->Acces().empty()) << "events only";

    m.Trace = TraceBus::Complete;
    simulation = MonterSimulation(m, erreur);
    Programmateur(simulation->Ports(), AdresseLPT1).CouperProgrammateur();
    EXPECT_EQ(simulation->Trace()->Acces().size(), 1u);
}

TEST(Simulation, ImageChargeeEtSauveeParLEcritureSure) {
    const fs::path dossier = fs::path(::testing::TempDir()) / "simulation_image";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    MontageSimule m;
    m.Puce = TrouverModeleEeprom("24C02");
    m.Image = (dossier / "puce.bin").string();
    std::string erreur;

    // Missing: a blank chip; saved, it is the whole chip.
    auto simulation = MonterSimulation(m, erreur);
    ASSERT_NE(simulation, nullptr) << erreur;
    EXPECT_EQ(simulation->Puce()->Contenu(), std::vector<std::uint8_t>(256, 0xFF));
    simulation->Puce()->Contenu()[7] = 0x07;
    ASSERT_TRUE(simulation->SauverImage(&erreur)) << erreur;
    EXPECT_EQ(fs::file_size(m.Image), 256u);

    // A short file fills the start; the rest stays blank.
    std::ofstream(m.Image, std::ios::binary) << "AB";
    ::chmod(m.Image.c_str(), 0640);
    simulation = MonterSimulation(m, erreur);
    ASSERT_NE(simulation, nullptr);
    EXPECT_EQ(simulation->Puce()->Contenu()[1], 'B');
    EXPECT_EQ(simulation->Puce()->Contenu()[2], 0xFF);
    ASSERT_TRUE(simulation->SauverImage());
    struct stat etat {};
    ASSERT_EQ(::stat(m.Image.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0640u) << "replaced as every other file: the mode stays";
    for (const auto& e : fs::directory_iterator(dossier)) {
        EXPECT_EQ(e.path().filename(), "puce.bin") << "no temporary file left";
    }

    // An image that cannot be read, or written back, says which file.
    m.Image = dossier.string();
    EXPECT_EQ(MonterSimulation(m, erreur), nullptr);
    EXPECT_NE(erreur.find(dossier.string()), std::string::npos) << erreur;
    m.Image = (dossier / "absent" / "puce.bin").string();
    simulation = MonterSimulation(m, erreur);
    ASSERT_NE(simulation, nullptr);
    EXPECT_FALSE(simulation->SauverImage(&erreur));
    EXPECT_EQ(erreur, m.Image + ": No such file or directory");

    // No file: nothing to save.
    m.Image.clear();
    EXPECT_TRUE(MonterSimulation(m, erreur)->SauverImage());
}

}  // namespace
}  // namespace valdorne
