// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The port backend or the I2C bus chosen on the command line, and the device
// commands run on it through the window's own code. Each command says its own failures (on
// standard error) and returns the exit status; what it found is the caller's
// to report.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/console.h"
#include "app/cli/messages.h"
#include "app/cli/outil.h"
#include "bus/autodetection.h"
#include "bus/bus_i2c.h"
#include "bus/ch341a.h"
#include "bus/fabrique_ports.h"
#include "bus/lien_parallele.h"
#include "bus/port.h"
#include "commun/etat_programme.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/identification.h"
#include "eeprom/plages.h"
#include "files/sauvegardes.h"

namespace valdorne {
class Simulation;
struct MontageSimule;
}  // namespace valdorne

namespace valdorne::cli {

// The machine's ports as the options choose them (bus/fabrique_ports.h). The
// tests' build of the program links another definition, which plays the
// kernel (tests/app/cli/essai/).
std::unique_ptr<InterfacePort> PortsDeLaMachine(const ChoixPorts& choix);
// The machine's sysfs ("/sys"), where its I2C adapters are described; the
// tests' build names a tree of its own.
std::string RacineSysMachine();

class Peripherique {
  public:
    // portExige: the port of -p must be usable before anything runs (every
    // command but detect, which probes all three and says why only if none
    // answers).
    Peripherique(const Options& options, const Canal& canal, bool portExige);
    ~Peripherique();

    bool Pret() const { return bus_ != nullptr; }
    int CodeEchec() const { return codeEchec_; }  // when not ready: usage/file error or device

    // The LPT (1 to 3) where the adapter answers; 0 when none does, and raison
    // says why when a port could not even be tried. On a parallel port only:
    // the caller refuses detect on an I2C bus before the bus is opened.
    int Detecter(EtatProgramme& etat, Autodetection& resultat);
    // id is set when the probes could run, whatever they found.
    int Identifier(EtatProgramme& etat, ProgressionConsole& progression,
                   std::optional<Identification>& id);
    // The range of the memory into the same places of etat.Buffer.
    int Lire(EtatProgramme& etat, ProgressionConsole& progression, Plage plage);
    // Checks first, writing nothing, that the chip answers as the selected
    // type; then, unless --no-backup, reads the whole chip into the backup
    // folder; then programs from etat.Buffer the pages of the range that
    // differ from it (all of the range with --all or without a backup).
    int Programmer(EtatProgramme& etat, ProgressionConsole& progression, Plage plage);
    // The last Programmer found the whole range already in the chip, in its
    // backup read, and programmed nothing.
    bool DejaEnPlace() const { return dejaEnPlace_; }
    // The range of the memory against etat.Buffer, which stays as it is; r
    // holds every difference and the bytes read once the read went through.
    int Comparer(EtatProgramme& etat, Plage plage, ResultatComparaison& r);
    // The range read again into lu, etat.Buffer left as it is.
    int Relire(const EtatProgramme& etat, Plage plage, std::vector<std::uint8_t>& lu);

    // Saves the simulated chip's image and the trace; false when one failed.
    bool Terminer();

    // Where the last write's backup went, for a message: "; its old content
    // is in PATH", or "; no backup was made".
    std::string OuEstLAncien() const;

  private:
    // Runs sonde on the powered bus, in the device commands' frame; false
    // (and said) when the port cannot be used.
    bool Sonder(const EtatProgramme& etat, ProgressionConsole& progression,
                const std::function<void(BusI2c&)>& sonde);
    // The exit status of a read (lue: its bytes came back), its failure said.
    int IssueLecture(const EtatProgramme& etat, bool lue);
    // A frame that never reached the bus: said, as a port or a bus refusal.
    void DireRefus(const IssuePeripherique& issue);

    // The bus failed during the last command: said, true.
    bool PanneDite();
    // The bus refuses the command (the chip's addresses, a write where writing
    // is not allowed): said, true.
    bool RefusDit(const EtatProgramme& etat, bool ecriture);
    void MonterBusI2c(const std::string& chemin);
    void MonterCh341a(const std::string& quel);
    // Why a read on the I2C bus failed, and what to check there.
    std::string PasDeReponseSurLeBus(const EntreeMemoire& type) const;
    // Why a read failed, on whichever bus.
    std::string MemoireMuette(const EntreeMemoire& type) const;
    // --simulation: the chip of --simulation=TYPE, set up as the options say
    // (image, trace, access time) with what `complement` adds; false when it
    // cannot be (said).
    bool MonterSimulationCli(const std::function<bool(MontageSimule&)>& complement);
    // On the parallel adapter: the timing class the next command keeps to,
    // and, after it, with -v, the access time it measured and its phases.
    void Regler(const EtatProgramme& etat, ClasseTemps classe);
    void DireTemps();

    const Options& options_;
    const Canal& canal_;
    std::unique_ptr<Simulation> simulation_;  // --simulation
    std::unique_ptr<InterfacePort> ports_;    // the real ports otherwise
    InterfacePort* port_ = nullptr;           // whichever of the two, on a parallel port
    std::uint16_t adresse_ = AdresseLPT1;
    std::unique_ptr<BusI2c> bus_;    // the adapter on port_, or a kernel I2C bus; held throughout
    LienParallele* lien_ = nullptr;  // bus_ when it is the adapter
    bool busNoyau_ = false;          // an I2C bus, 7-bit addresses: the kernel's or a CH341A
    BusCh341a* ch341a_ = nullptr;    // bus_ when it is a CH341A programmer
    int codeEchec_ = SortieUsage;
    std::string sauvegarde_;          // the last write's backup
    VerrouFichier verrouSauvegarde_;  // held on it: no other run prunes it meanwhile
    bool dejaEnPlace_ = false;
};

// The exit status after the signal that stopped the program (128 + its number).
int CodeInterruption();

}  // namespace valdorne::cli
