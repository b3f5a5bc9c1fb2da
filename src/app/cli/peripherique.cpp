#include "app/cli/peripherique.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/cli/rapport_puce.h"
#include "bus/autodetection.h"
#include "bus/bus_noyau.h"
#include "bus/fabrique_ports.h"
#include "bus/lien_parallele.h"
#include "bus/simulation.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/identification.h"

namespace valdorne::cli {

namespace {

void Erreur(const std::string& message) {
    std::fprintf(stderr, "valdorne-cli: %s\n", message.c_str());
}

constexpr std::string_view ProgrammationReussie = "La programmation s'est correctement déroulée...";

std::unique_ptr<InterfacePort> OuvrirPortsReels(const Options& options) {
    ChoixPorts choix;
    choix.Acces = options.direct ? AccesPorts::Direct : AccesPorts::Ppdev;
    if (options.port.rfind("/dev/", 0) == 0) {
        choix.Peripheriques[0] = options.port;  // that device stands for LPT1
    } else if (options.port != "lpt1" && options.port != "lpt2" && options.port != "lpt3") {
        Erreur("--port takes lpt1, lpt2, lpt3, a /dev/parportN or an I2C bus (i2c-N), not '" +
               options.port + "'");
        return nullptr;
    }
    return CreerPorts(choix);
}

}  // namespace

void Peripherique::MonterBusI2c(const std::string& chemin) {
    OptionsBusNoyau o;
    o.Peripherique = chemin;
    o.AdressePuce = options_.adressePuce >= 0 ? options_.adressePuce : AdressePuceParDefaut;
    o.ForcerPiloteMemoire = options_.force;
    o.Textes = Langue::Anglais;
    AppelsSysteme* systeme = &AppelsSystemeReels();
    if (options_.simulation) {
        const std::string type = options_.typeSimule.empty() ? options_.type : options_.typeSimule;
        MontageSimule montage;
        montage.Puce = TrouverModeleEeprom(type);
        if (montage.Puce == nullptr) {
            Erreur("unknown memory type '" + type + "' for --simulation");
            return;
        }
        montage.BusI2c = NumeroDuBusI2c(chemin);
        if (montage.BusI2c < 0) {
            Erreur("with --simulation, name the bus i2c-N or /dev/i2c-N, not '" + options_.port +
                   "'");
            return;
        }
        montage.AdressePuce = o.AdressePuce;
        montage.Image = options_.image;
        montage.Trace = options_.trace.empty() ? TraceBus::Aucune : TraceBus::Evenements;
        std::string erreur;
        simulation_ = MonterSimulation(montage, erreur);
        if (!simulation_) {
            Erreur(erreur);
            return;
        }
        if (const std::string avis = simulation_->AvisImage();
            !avis.empty() && !options_.silencieux) {
            std::fprintf(stderr, "valdorne-cli: %s\n", avis.c_str());
        }
        o.RacineSys.clear();  // nothing of the machine's is asked
        systeme = simulation_->NoyauI2c();
    }
    auto bus = std::make_unique<BusNoyau>(o, *systeme);
    // Held until the end: the commands' own takings nest inside it.
    if (const auto probleme = bus->ProblemeAcces(); !probleme.empty()) {
        Erreur("cannot use the bus: " + probleme);
        codeEchec_ = SortieEchec;
        return;
    }
    bus_ = std::move(bus);
    busNoyau_ = true;
}

Peripherique::Peripherique(const Options& options, bool portExige) : options_(options) {
    if (const std::string i2c = CheminBusI2c(options.port); !i2c.empty()) {
        MonterBusI2c(i2c);
        return;
    }
    if (options.port == "lpt2") {
        adresse_ = AdresseLPT2;
    } else if (options.port == "lpt3") {
        adresse_ = AdresseLPT3;
    }
    if (options.simulation) {
        const std::string type = options.typeSimule.empty() ? options.type : options.typeSimule;
        MontageSimule montage;
        montage.Puce = TrouverModeleEeprom(type);
        if (montage.Puce == nullptr) {
            Erreur("unknown memory type '" + type + "' for --simulation");
            return;
        }
        montage.Image = options.image;
        montage.Trace = options.trace.empty() ? TraceBus::Aucune : TraceBus::Evenements;
        std::string erreur;
        simulation_ = MonterSimulation(montage, erreur);
        if (!simulation_) {
            Erreur(erreur);
            return;
        }
        if (const std::string avis = simulation_->AvisImage();
            !avis.empty() && !options.silencieux) {
            std::fprintf(stderr, "valdorne-cli: %s\n", avis.c_str());  // once, before anything runs
        }
        port_ = &simulation_->Ports();
        adresse_ = montage.Adresse;
    } else {
        ports_ = OuvrirPortsReels(options);
        if (!ports_) {
            return;
        }
        // Taken to see whether it can be, then given back: each command takes it again.
        if (auto probleme = portExige ? PriseDuPort(*ports_, adresse_).Probleme() : std::string();
            !probleme.empty()) {
            // The explanation is the window's (in French): keep it on one line.
            std::replace(probleme.begin(), probleme.end(), '\n', ' ');
            Erreur("cannot use the port: " + probleme);
            ports_.reset();
            codeEchec_ = SortieEchec;  // the port exists in the options, not on this machine
            return;
        }
        port_ = ports_.get();
    }
    bus_ = std::make_unique<LienParallele>(*port_, adresse_);
}

Peripherique::~Peripherique() = default;

bool Peripherique::PanneDite() {
    const PanneAcces panne = bus_->Panne();
    if (panne) {
        Erreur(TextePanne(panne, Langue::Anglais));
    }
    return static_cast<bool>(panne);
}

int Peripherique::Detecter(EtatProgramme& etat, EcranConsole& ecran) {
    if (busNoyau_) {
        Erreur(
            "detect looks for the adapter on the parallel ports; on an I2C bus there is none "
            "to look for ('buses' lists the buses, 'identify' tells the chip)");
        return SortieUsage;
    }
    etat.AdressePort = adresse_;
    const int trouve = AutodetectionClick(*port_, etat, ecran);
    if (trouve == 0) {
        Erreur("no adapter found on LPT1, LPT2 or LPT3");
        return SortieEchec;
    }
    std::printf("adapter found on LPT%d (0x%03X)\n", trouve, AdresseDuLPT(trouve));
    return SortieSucces;
}

bool Peripherique::Sonder(const EtatProgramme& etat, EcranConsole& ecran,
                          const peripherique::CadreCommande& cadre,
                          const std::function<void(BusI2c&)>& sonde) {
    const int avant = ecran.messages;
    bool faite = false;
    peripherique::ExecuterCommande(*bus_, etat, ecran, cadre, [&](peripherique::Deroulement& d) {
        sonde(d.Bus);
        faite = true;
        return peripherique::Conclusion{};
    });
    if (faite && PanneDite()) {
        return false;
    }
    if (!faite) {  // the frame refused the port, and said why in its box
        std::string raison = ecran.messages > avant ? ecran.dernierMessage : "no port";
        std::replace(raison.begin(), raison.end(), '\n', ' ');
        Erreur(std::string(busNoyau_ ? "cannot use the bus: " : "cannot use the port: ") + raison);
    }
    return faite;
}

int Peripherique::Identifier(EtatProgramme& etat, EcranConsole& ecran) {
    etat.AdressePort = adresse_;
    Identification id;
    const peripherique::CadreCommande cadre{"identify", "Identifying the chip"};
    if (!Sonder(etat, ecran, cadre, [&](BusI2c& bus) { id = IdentifierPuce(bus); })) {
        return SortieEchec;
    }
    if (id.Raison == Indecision::PasDeReponse) {
        Erreur(std::string("no chip answers at ") + (busNoyau_ ? "0x50 to 0x57" : "0xA0 to 0xAE") +
               ": it is missing, faulty or badly inserted");
        return SortieEchec;
    }
    std::fputs(RapportIdentification(id).c_str(), stdout);
    return id.Raison == Indecision::LectureRefusee ? SortieEchec : SortieSucces;
}

int Peripherique::Lire(EtatProgramme& etat, EcranConsole& ecran) {
    etat.AdressePort = adresse_;
    LectureMemoire(etat, *bus_, ecran);
    if (PanneDite()) {
        return SortieEchec;
    }
    if (ecran.messages > 0) {  // the read speaks only when it fails
        Erreur("the memory does not answer: check that it is inserted the right way round");
        return SortieEchec;
    }
    return SortieSucces;
}

int Peripherique::Programmer(EtatProgramme& etat, EcranConsole& ecran) {
    etat.AdressePort = adresse_;
    const EntreeMemoire& type = MemoireChoisie(etat);
    // Where writing may do harm, nothing goes out, not even the type check.
    if (const auto refus = bus_->RefusCommande(BitsBlocControle(type), true); !refus.empty()) {
        Erreur(refus);
        return SortieUsage;
    }
    // Before the first data byte: a chip of another type would be garbled.
    Concordance concordance;
    const peripherique::CadreCommande cadre{"write", "Checking the chip's type"};
    if (!Sonder(etat, ecran, cadre,
                [&](BusI2c& bus) { concordance = VerifierTypePuce(bus, type); })) {
        return SortieEchec;
    }
    if (!concordance.Conforme) {
        if (!options_.force) {
            Erreur(
                Discordance(concordance, type) +
                "; nothing was written (see 'valdorne-cli identify', or --force to write anyway)");
            return SortieEchec;
        }
        Erreur("warning: " + Discordance(concordance, type) + "; writing anyway (--force)");
    }
    ProgrammerMemoire(etat, *bus_, ecran, CibleProgrammation::Memoire);
    if (PanneDite()) {
        return SortieEchec;
    }
    if (ecran.dernierMessage != ProgrammationReussie) {
        Erreur(
            ecran.dernierMessage.find("absente") != std::string::npos
                ? "the memory does not answer: missing, faulty, badly inserted or of another type"
                : "programming interrupted: the memory stopped answering");
        return SortieEchec;
    }
    return SortieSucces;
}

int Peripherique::Verifier(const EtatProgramme& etat, EcranConsole& ecran) {
    auto lu = std::make_unique<EtatProgramme>(etat);
    EcranConsole silence(true, false);
    if (Lire(*lu, silence) != SortieSucces) {
        return SortieEchec;
    }
    (void)ecran;
    int differences = 0;
    for (int i = 0; i < etat.TailleMemoire; ++i) {
        const auto attendu = etat.Buffer[static_cast<std::size_t>(i)];
        const auto obtenu = lu->Buffer[static_cast<std::size_t>(i)];
        if (attendu != obtenu) {
            if (differences < 16) {
                std::printf("0x%04X: expected 0x%02X, read 0x%02X\n", i, attendu, obtenu);
            }
            ++differences;
        }
    }
    if (differences > 0) {
        std::printf("%d byte(s) differ out of %d\n", differences, etat.TailleMemoire);
        return SortieEchec;
    }
    return SortieSucces;
}

bool Peripherique::Terminer() {
    if (!simulation_) {
        return true;
    }
    bool ok = true;
    std::string erreur;
    if (!simulation_->SauverImage(&erreur)) {
        Erreur(erreur);
        ok = false;
    }
    if (!options_.trace.empty() && !simulation_->Trace()->ExporterVcd(options_.trace)) {
        Erreur(options_.trace + ": the trace could not be written");
        ok = false;
    }
    return ok;
}

}  // namespace valdorne::cli
