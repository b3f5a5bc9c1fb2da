#pragma once
// The port backend chosen on the command line, and the device commands run on
// it through the window's own code.

#include <functional>
#include <memory>
#include <string>

#include "app/cli/console.h"
#include "app/cli/outil.h"
#include "bus/bus_i2c.h"
#include "bus/port.h"
#include "commun/etat_programme.h"
#include "eeprom/commande_peripherique.h"

namespace valdorne {
class Simulation;
}

namespace valdorne::cli {

class Peripherique {
  public:
    // portExige: the port of -p must be usable before anything runs (every
    // command but detect, which probes all three and says why only if none
    // answers).
    Peripherique(const Options& options, bool portExige);
    ~Peripherique();

    bool Pret() const { return bus_ != nullptr; }
    int CodeEchec() const { return codeEchec_; }  // when not ready: usage/file error or device

    int Detecter(EtatProgramme& etat, EcranConsole& ecran);
    int Identifier(EtatProgramme& etat, EcranConsole& ecran);
    int Lire(EtatProgramme& etat, EcranConsole& ecran);
    // write: checks first, writing nothing, that the chip answers as the
    // selected type; then the backup, the pages that differ (or all), the verify.
    int Ecrire(EtatProgramme& etat, EcranConsole& ecran, long long limiteSauvegardes);
    int Verifier(const EtatProgramme& etat, EcranConsole& ecran);

    // Saves the simulated chip's image and the trace; false when one failed.
    bool Terminer();

  private:
    // Runs sonde on the powered bus, in the device commands' frame; false
    // (and said) when the port cannot be used.
    bool Sonder(const EtatProgramme& etat, EcranConsole& ecran,
                const peripherique::CadreCommande& cadre,
                const std::function<void(BusI2c&)>& sonde);

    // The bus failed during the last command: said, true.
    bool PanneDite();
    void MonterBusI2c(const std::string& chemin);

    const Options& options_;
    std::unique_ptr<Simulation> simulation_;  // --simulation
    std::unique_ptr<InterfacePort> ports_;    // the real ports otherwise
    InterfacePort* port_ = nullptr;           // whichever of the two, on a parallel port
    std::uint16_t adresse_ = AdresseLPT1;
    std::unique_ptr<BusI2c> bus_;  // the adapter on port_, or a kernel I2C bus; held throughout
    bool busNoyau_ = false;
    int codeEchec_ = SortieUsage;
};

}  // namespace valdorne::cli
