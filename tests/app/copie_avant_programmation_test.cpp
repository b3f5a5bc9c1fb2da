// SPDX-License-Identifier: GPL-3.0-or-later
// The window's whole-memory programming keeps what the chip held, read in
// the same power-up, as a backup before its first write; a folder that
// cannot hold it stops the programming there; every end but success names
// the backup in its box.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "commun/interruption.h"
#include "eeprom/poste.h"
#include "files/sauvegardes.h"

namespace valdorne {
namespace {

namespace fs = std::filesystem;
using test::Poste;

// Shared by the incident tests, which expect this line followed by the backup's path, and by the
// refused-folder tests, which expect it to be absent.
const std::string LigneSauvegarde = "Sauvegarde de la mémoire : ";

// A data folder of its own for each test.
class CopieAvantProgrammation : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* avant = std::getenv("XDG_DATA_HOME");
        // An unset variable and an empty one are both kept as "", so TearDown leaves an empty
        // variable behind; the XDG convention treats the two alike.
        avant_ = avant != nullptr ? avant : "";
        // mkdtemp replaces the six X in place, so the member ends up holding the real folder name.
        donnees_ = (fs::temp_directory_path() / "valdorne-copie-XXXXXX").string();
        // A fatal failure here leaves SetUp before the variable is changed, and the test body does
        // not run.
        ASSERT_NE(::mkdtemp(donnees_.data()), nullptr);
        ::setenv("XDG_DATA_HOME", donnees_.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("XDG_DATA_HOME", avant_.c_str(), 1);
        std::error_code erreur;
        fs::remove_all(donnees_, erreur);
        // The simulated signal and the stop request outlive the Poste that met them; left in
        // place, they would reach the next test run in this process.
        interruption::Simuler(0);
        interruption::OublierArret();
    }

    static std::vector<fs::path> Copies() {
        std::vector<fs::path> r;
        std::error_code erreur;
        // With the error_code overload a missing folder gives an empty list instead of an
        // exception, so the caller's check on the count reports it.
        for (const auto& f : fs::directory_iterator(DossierSauvegardes(), erreur)) {
            if (f.path().extension() == ".bin") {
                r.push_back(f.path());
            }
        }
        return r;
    }
    // The stream buffer is read directly, so no byte is skipped as white space. A file that cannot
    // be opened gives an empty vector, which then fails the comparison with the old content.
    static std::vector<std::uint8_t> Contenu(const fs::path& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    std::string donnees_;
    std::string avant_;
};

// The port is passed apart from the Poste so that PortIncident can stand between the command and
// the simulated ports.
ResultatProgrammation ProgrammerTout(Poste& p, InterfacePort& port) {
    return conduite::ProgrammerMemoire(p.etat, port, p.ecran, CibleProgrammation::Memoire);
}

TEST_F(CopieAvantProgrammation, LaCopieTientLAncienContenuEtLaPuceLeBuffer) {
    Poste p("24C02");
    p.OpposerPuceEtBuffer(31);
    // Copied before the run, because the programming overwrites the chip's bytes and this is then
    // the only reference for the backup.
    const std::vector<std::uint8_t> ancien = p.banc.Puce().Contenu();
    const ResultatProgrammation r = ProgrammerTout(p, p.banc.ports);
    ASSERT_TRUE(r.Reussie());
    EXPECT_EQ(p.banc.Puce().Contenu(), p.DebutBuffer());
    const auto copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Contenu(copies[0]), ancien);
    EXPECT_NE(copies[0].filename().string().find("_24C02.bin"), std::string::npos);
    // Success keeps its words: the path is only for the ends that need it.
    p.VerifierMessageUnique(test::messages::Reussite, "Programmation de la mémoire :");
}

// What the door does once the chip has taken its second write.
enum class Incident { Escape, Signal, PuceSansAlimentation };

// The simulated ports, with one incident in the middle of the writes; there,
// the backup is already on disk, and locked against any pruning.
class PortIncident : public InterfacePort {
  public:
    PortIncident(Poste& p, Incident incident) : p_(p), incident_(incident) {}
    std::uint8_t LirePort(std::uint16_t port) override {
        // The check comes before the access is forwarded, so the incident is already in force when
        // the access is served.
        Guetter();
        return p_.banc.ports.LirePort(port);
    }
    void EcrirePort(std::uint16_t port, std::uint8_t valeur) override {
        Guetter();
        p_.banc.ports.EcrirePort(port, valeur);
    }
    std::int64_t HorlogeNs() override { return p_.banc.ports.HorlogeNs(); }

    std::vector<fs::path> copiesPendant;
    // Tells only of the last backup seen; the test first requires that there be exactly one.
    bool verrouillee = false;

  private:
    // Called on every port read and write, but acts once, at the first access after the chip has
    // counted two write cycles. On the 24C16, with its 16-byte pages, that is 2 x 16 = 32 bytes,
    // the figure the Escape box must show.
    void Guetter() {
        if (fait_ || p_.banc.Puce().Stats().CyclesEcriture < 2) {
            return;
        }
        // Without this flag each later access would list the backup again and the count of one
        // would fail.
        fait_ = true;
        std::error_code erreur;
        for (const auto& f : fs::directory_iterator(DossierSauvegardes(), erreur)) {
            if (f.path().extension() != ".bin") {
                continue;  // the folder's lock
            }
            copiesPendant.push_back(f.path());
            const int fd = ::open(f.path().c_str(), O_RDONLY | O_CLOEXEC);
            // A flock lock belongs to the open file description, so this second open conflicts
            // with a lock held by the command even within one process. LOCK_NB makes the attempt
            // fail at once instead of waiting for a command that is itself waiting on this call.
            verrouillee = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0) {
                ::close(fd);
            }
        }
        switch (incident_) {
            case Incident::Escape:
                interruption::DemanderArret();
                break;
            case Incident::Signal:
                interruption::Simuler(SIGTERM);
                break;
            case Incident::PuceSansAlimentation:
                // The cut is placed by access number; giving the count reached so far makes it
                // take effect now rather than later in the run.
                p_.banc.ports.CouperAlimentationPuce(AdresseLPT1, p_.banc.ports.NombreAcces());
                break;
        }
    }

    // Held by reference: the Poste must outlive the port, so the test declares it first.
    Poste& p_;
    Incident incident_;
    bool fait_ = false;
};

// For Signal, debutBoite and icone are not read: the test returns before the checks on the box.
struct CasIncident {
    const char* nom;
    Incident incident;
    const char* debutBoite;  // the box's own words, before the backup's line
    Icone icone;
};

class IncidentPendantLesEcritures : public CopieAvantProgrammation,
                                    public ::testing::WithParamInterface<CasIncident> {};

TEST_P(IncidentPendantLesEcritures, LaFinNommeLaCopieQuiTientLAncienContenu) {
    const auto& c = GetParam();
    Poste p("24C16");
    p.OpposerPuceEtBuffer(31);
    const std::vector<std::uint8_t> ancien = p.banc.Puce().Contenu();
    PortIncident port(p, c.incident);
    ::testing::internal::CaptureStderr();
    const ResultatProgrammation r = ProgrammerTout(p, port);
    // Ends the capture before any assertion can leave the test, which would otherwise keep stderr
    // redirected.
    const std::string erreurs = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(r.Reussie());
    EXPECT_TRUE(p.banc.AuRepos());
    ASSERT_EQ(port.copiesPendant.size(), 1u) << "no backup on disk before the writes";
    EXPECT_TRUE(port.verrouillee) << "the backup could be pruned while the command ran";
    const fs::path copie = port.copiesPendant[0];
    // Read after the run has ended, so this also shows that the backup outlasts the failure.
    EXPECT_EQ(Contenu(copie), ancien);
    EXPECT_NE(p.banc.Puce().Contenu(), ancien);  // partly written

    const auto messages = p.ecran.Messages();
    if (c.incident == Incident::Signal) {
        // The program goes without a box; the line goes to whoever sent it.
        EXPECT_TRUE(messages.empty());
        // Full equality: the backup's line must be the only thing written to stderr.
        EXPECT_EQ(erreurs, "valdorne: " + LigneSauvegarde + copie.string() + "\n");
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].valeur, static_cast<int>(c.icone));
    const std::string& texte = messages[0].texte;
    // rfind limited to position 0 is a starts-with test; the rest of the box may vary.
    EXPECT_EQ(texte.rfind(c.debutBoite, 0), 0u) << texte;
    const std::string fin = "\n\n" + LigneSauvegarde + copie.string();
    // Must be fatal: with a shorter text the subtraction below would wrap around and substr would
    // throw.
    ASSERT_GE(texte.size(), fin.size());
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin) << texte;
    EXPECT_TRUE(erreurs.empty()) << erreurs;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fins, IncidentPendantLesEcritures, ::testing::Values(
    CasIncident{"Escape", Incident::Escape, "Programmation arrêtée après 32 octets sur ",
                Icone::Avertissement},
    CasIncident{"Signal", Incident::Signal, "", Icone::Aucune},
    CasIncident{"PuceSansAlimentation", Incident::PuceSansAlimentation,
                "Programmation interrompue : \nproblème de communication", Icone::Aucune}),
    [](const auto& cas) { return std::string(cas.param.nom); });
// clang-format on

struct CasDossier {
    const char* nom;
    bool fichierALaPlace;  // a file where the data folder should be, else a folder open to others
    const char* raison;
};

class DossierRefuse : public CopieAvantProgrammation,
                      public ::testing::WithParamInterface<CasDossier> {};

TEST_P(DossierRefuse, RienNEstEcritEtLaBoiteDitPourquoi) {
    const auto& c = GetParam();
    std::string cible;
    if (c.fichierALaPlace) {
        // A plain file in the middle of the path makes creating anything beneath it fail with
        // ENOTDIR, whose system text is the expected reason.
        cible = donnees_ + "/valdorne";
        std::ofstream(cible) << "x";
    } else {
        cible = DossierSauvegardes();
        fs::create_directories(cible);
        // The mode is set explicitly because the one create_directories gives depends on the
        // umask, while the box must quote exactly 0755.
        ASSERT_EQ(::chmod(cible.c_str(), 0755), 0);
    }
    Poste p("24C02");
    p.OpposerPuceEtBuffer(31);
    const std::vector<std::uint8_t> ancien = p.banc.Puce().Contenu();
    const ResultatProgrammation r = ProgrammerTout(p, p.banc.ports);

    EXPECT_EQ(r.Cause, CauseEchec::CopieNonGardee);
    EXPECT_EQ(p.banc.Puce().Contenu(), ancien);
    // Equal content alone would not rule out a write of identical bytes; a count of zero does.
    EXPECT_EQ(p.banc.Puce().Stats().CyclesEcriture, 0);
    EXPECT_TRUE(p.banc.AuRepos());
    const auto messages = p.ecran.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].valeur, static_cast<int>(Icone::Avertissement));
    const std::string& texte = messages[0].texte;
    EXPECT_NE(texte.find("rien n'a été écrit"), std::string::npos) << texte;
    EXPECT_NE(texte.find(cible), std::string::npos) << texte;
    EXPECT_NE(texte.find(c.raison), std::string::npos) << texte;
    EXPECT_EQ(texte.find(LigneSauvegarde), std::string::npos) << texte;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dossiers, DossierRefuse, ::testing::Values(
    CasDossier{"OuvertAuxAutres", false, "est ouvert aux autres utilisateurs (0755)"},
    CasDossier{"UnFichierALaPlace", true, std::strerror(ENOTDIR)}),
    [](const auto& cas) { return std::string(cas.param.nom); });
// clang-format on

}  // namespace
}  // namespace valdorne
