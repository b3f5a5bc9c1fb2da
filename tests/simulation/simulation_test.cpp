// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated set-up built from its description.

#include "simulation/simulation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "bus/autodetection.h"
#include "bus/cablage.h"
#include "bus/pilotage_adaptateur.h"
#include "files/outils_fichiers.h"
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
        ProblemeImage erreur;
        auto simulation = MonterSimulation(m, erreur);
        ASSERT_NE(simulation, nullptr) << static_cast<int>(erreur.Cause);
        ASSERT_EQ(simulation->Puce() != nullptr, c.type != nullptr);
        if (c.type != nullptr) {
            EXPECT_EQ(simulation->Puce()->Modele().Type, c.type);
        }
        EXPECT_EQ(simulation->Trace(), nullptr);

        EtatProgramme etat;
        EXPECT_EQ(DetecterProgrammateur(simulation->Ports(), etat).Trouve, c.trouve);
    }
}

TEST(Simulation, PannesEtTraceDeLaDescription) {
    MontageSimule m;
    m.Pannes.NackOctetTransaction = 0;
    m.Trace = TraceBus::Evenements;
    ProblemeImage erreur;
    auto simulation = MonterSimulation(m, erreur);
    ASSERT_NE(simulation, nullptr);
    PilotageAdaptateur lien(simulation->Ports(), AdresseLPT1);
    lien.AlimenterProgrammateur();
    lien.I2cStart();
    EXPECT_FALSE(lien.I2cEnvoyerOctet(0xA0)) << "the control byte is refused";
    lien.I2cStop();
    ASSERT_NE(simulation->Trace(), nullptr);
    EXPECT_EQ(simulation->Trace()->Octets(), std::vector<std::uint8_t>{0xA0});
    EXPECT_TRUE(simulation->Trace()->Acces().empty()) << "events only";

    m.Trace = TraceBus::Complete;
    simulation = MonterSimulation(m, erreur);
    PilotageAdaptateur(simulation->Ports(), AdresseLPT1).CouperProgrammateur();
    EXPECT_EQ(simulation->Trace()->Acces().size(), 1u);
}

TEST(Simulation, LHorlogeSimuleeSuitLeTempsDAccesEtNonLHote) {
    // The chip's 5 ms write cycle is simulated time: at 500 ns per access it
    // spans twice as many accesses as at 1 us, hence twice the polling probes.
    for (const auto& [tempsAcces, sondes] : {std::pair{1000LL, 36}, std::pair{500LL, 72}}) {
        MontageSimule m;
        m.TempsAccesNs = tempsAcces;
        ProblemeImage erreur;
        auto simulation = MonterSimulation(m, erreur);
        PortsSimules& ports = simulation->Ports();
        EXPECT_EQ(ports.HorlogeNs(), 0);
        PilotageAdaptateur lien(ports, AdresseLPT1);
        lien.AlimenterProgrammateur();
        EXPECT_EQ(ports.HorlogeNs(), 2000 * tempsAcces);
        lien.Broche7Masse();
        lien.I2cStart();
        for (const int octet : {0xA0, 0x00, 0x42}) {
            ASSERT_TRUE(lien.I2cEnvoyerOctet(static_cast<std::uint8_t>(octet)));
        }
        lien.I2cStop();
        int n = 1;
        for (; n <= 200; ++n) {
            lien.I2cStart();
            const bool acquitte = lien.I2cEnvoyerOctet(0xA0);
            lien.I2cStop();
            if (acquitte) {
                break;
            }
        }
        EXPECT_EQ(n, sondes) << tempsAcces << " ns per access";
        EXPECT_EQ(ports.HorlogeNs(), ports.NombreAcces() * tempsAcces);
    }
}

TEST(Simulation, EnTempsReelLeLienMesureLeTempsDAccesRegle) {
    // Paced, the accesses run a little ahead of their due time and then wait:
    // the link's stopwatch must read the simulated clock, not see them as
    // quicker and hold every phase longer than needed.
    for (const long long tempsAcces : {1000LL, 400LL}) {
        MontageSimule m;
        m.TempsAccesNs = tempsAcces;
        m.TempsReel = true;
        ProblemeImage erreur;
        auto simulation = MonterSimulation(m, erreur);
        ASSERT_NE(&simulation->Port(), &simulation->Ports()) << "the paced door";
        PilotageAdaptateur lien(simulation->Port(), AdresseLPT1);
        const auto debut = std::chrono::steady_clock::now();
        lien.AlimenterProgrammateur();
        const auto duree = std::chrono::steady_clock::now() - debut;
        EXPECT_EQ(lien.TempsBus().TempsAccesNs, tempsAcces);
        PilotageAdaptateur horsCadence(simulation->Ports(), AdresseLPT1);
        horsCadence.AlimenterProgrammateur();
        EXPECT_EQ(lien.TempsBus().Etire, horsCadence.TempsBus().Etire) << tempsAcces;
        // 2,000 writes, less the run-ahead allowed before a wait.
        EXPECT_GE(duree,
                  std::chrono::nanoseconds(2000 * tempsAcces) - std::chrono::microseconds(500));
    }
}

// A port that has failed: plain writes are ignored, only the one power-down
// write made after a failure goes through.
class PortEnPanne : public InterfacePort {
  public:
    std::uint8_t LirePort(std::uint16_t) override { return 0xFF; }
    void EcrirePort(std::uint16_t, std::uint8_t) override {}
    PanneAcces Panne(std::uint16_t) override {
        PanneAcces panne;
        panne.Peripherique = "LPT1";
        panne.Erreur = EIO;
        return panne;
    }
    void EcrireMalgrePanne(std::uint16_t port, std::uint8_t valeur) override {
        ecrits.emplace_back(port, valeur);
    }
    std::vector<std::pair<std::uint16_t, std::uint8_t>> ecrits;
};

TEST(Simulation, EnTempsReelLAdaptateurSeCoupeEncoreSurUnPortEnPanne) {
    PortEnPanne port;
    PortsCadences cadence(port, 1);
    PilotageAdaptateur(cadence, AdresseLPT1).CouperProgrammateur();
    EXPECT_EQ(
        port.ecrits,
        (std::vector<std::pair<std::uint16_t, std::uint8_t>>{{AdresseLPT1, cablage::ValeurCoupe}}));
}

TEST(Simulation, ImageChargeeEtSauveeParLEcritureSure) {
    test::DossierTemporaire dossier;
    MontageSimule m;
    m.Puce = TrouverModeleEeprom("24C02");
    m.Image = dossier / "puce.bin";
    ProblemeImage erreur;

    // Missing: a blank chip; saved, it is the whole chip.
    auto simulation = MonterSimulation(m, erreur);
    ASSERT_NE(simulation, nullptr) << static_cast<int>(erreur.Cause);
    EXPECT_EQ(simulation->Puce()->Contenu(), std::vector<std::uint8_t>(256, 0xFF));
    simulation->Puce()->Contenu()[7] = 0x07;
    ASSERT_TRUE(simulation->SauverImage(&erreur)) << static_cast<int>(erreur.Cause);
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
    EXPECT_EQ(dossier.Noms(), std::vector<std::string>{"puce.bin"}) << "no temporary file left";

    // An image that cannot be read, or written back, says which file.
    m.Image = dossier.Chemin();
    EXPECT_EQ(MonterSimulation(m, erreur), nullptr);
    EXPECT_EQ(erreur.Cause, CauseImage::Illisible);
    EXPECT_EQ(erreur.Obstacle, ObstacleEntree::Dossier);
    EXPECT_EQ(erreur.Chemin, dossier.Chemin());
    // A folder that is missing is refused at start; one gone by the save, then.
    m.Image = dossier / "absent/puce.bin";
    EXPECT_EQ(MonterSimulation(m, erreur), nullptr);
    EXPECT_EQ(erreur.Cause, CauseImage::DossierAbsent);
    EXPECT_EQ(erreur.Chemin, m.Image);
    EXPECT_EQ(erreur.Dossier, dossier / "absent");
    fs::create_directory(dossier / "absent");
    simulation = MonterSimulation(m, erreur);
    ASSERT_NE(simulation, nullptr) << static_cast<int>(erreur.Cause);
    fs::remove(dossier / "absent");
    EXPECT_FALSE(simulation->SauverImage(&erreur));
    EXPECT_EQ(erreur.Cause, CauseImage::Ecriture);
    EXPECT_EQ(erreur.Chemin, m.Image);
    EXPECT_EQ(erreur.Ecriture.Cause, CauseEcriture::Systeme);
    EXPECT_EQ(erreur.Ecriture.Erreur, ENOENT);

    // No file: nothing to save.
    m.Image.clear();
    EXPECT_TRUE(MonterSimulation(m, erreur)->SauverImage());
}

// What the user's image holds is kept: bytes past the chip, its neighbours,
// and a file it may not write is only read.
TEST(Simulation, LImageGardeCeQuElleTient) {
    test::DossierTemporaire dossier;
    MontageSimule m;
    m.Puce = TrouverModeleEeprom("24C02");
    m.Image = dossier / "puce.bin";
    ProblemeImage erreur;

    // A 64 KiB image with a 24C02: the chip is its first 256 bytes.
    const auto octets = test::OctetsVaries(65536, 3);
    test::EcrireFichier(m.Image, octets);
    test::EcrireFichier(m.Image + ".tmp", "voisin");
    auto simulation = MonterSimulation(m, erreur);
    ASSERT_NE(simulation, nullptr) << static_cast<int>(erreur.Cause);
    EXPECT_FALSE(simulation->ImageEnLectureSeule());
    simulation->Puce()->Contenu()[0] ^= 0xFF;
    ASSERT_TRUE(simulation->SauverImage(&erreur)) << static_cast<int>(erreur.Cause);
    auto attendu = octets;
    attendu[0] ^= 0xFF;
    EXPECT_EQ(test::LireOctets(m.Image), attendu);
    EXPECT_EQ(test::LireTexte(m.Image + ".tmp"), "voisin");

    // Read-only for this process: used as it is, never written, said once.
    ::chmod(m.Image.c_str(), 0444);
    {
        test::DroitsAppliques droits;
        if (::faccessat(AT_FDCWD, m.Image.c_str(), W_OK, AT_EACCESS) == 0) {
            GTEST_SKIP() << "this process may write a read-only file";
        }
        simulation = MonterSimulation(m, erreur);
        ASSERT_NE(simulation, nullptr) << static_cast<int>(erreur.Cause);
        EXPECT_EQ(simulation->Puce()->Contenu()[1], attendu[1]);
        EXPECT_TRUE(simulation->ImageEnLectureSeule());
        simulation->Puce()->Contenu()[1] ^= 0xFF;
        EXPECT_TRUE(simulation->SauverImage(&erreur)) << static_cast<int>(erreur.Cause);
    }
    EXPECT_EQ(test::LireOctets(m.Image), attendu);
}

// Anything but a regular file is refused when the set-up is built, at once,
// and left as it is.
TEST(Simulation, UneImageQuiNEstPasUnFichierRefuseeAuDemarrage) {
    test::DossierTemporaire dossier;
    const std::string fifo = test::CreerFifo(dossier / "tube");
    std::vector<std::pair<std::string, ObstacleEntree>> cas = {
        {dossier.Chemin(), ObstacleEntree::Dossier},
        {fifo, ObstacleEntree::Fifo},
    };
    // A device node of our own, so that a fault replaces that one, not /dev/zero.
    const std::string zero = dossier / "zero";
    if (::mknod(zero.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0) {
        cas.push_back({zero, ObstacleEntree::PeripheriqueCaracteres});
    }
    for (const auto& [chemin, obstacle] : cas) {
        MontageSimule m;
        m.Image = chemin;
        ProblemeImage erreur;
        std::unique_ptr<Simulation> simulation;
        ASSERT_TRUE(test::TermineSansAttendre(fifo, [&] {
            simulation = MonterSimulation(m, erreur);
        })) << chemin;
        EXPECT_EQ(simulation, nullptr) << chemin;
        EXPECT_EQ(erreur.Cause, CauseImage::Illisible) << chemin;
        EXPECT_EQ(erreur.Obstacle, obstacle) << chemin;
        EXPECT_EQ(erreur.Chemin, chemin);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(!fs::exists(zero) || fs::is_character_file(zero));
}

}  // namespace
}  // namespace valdorne
