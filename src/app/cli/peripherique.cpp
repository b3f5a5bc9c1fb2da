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
#include "commun/interruption.h"
#include "eeprom/catalogue.h"
#include "eeprom/commande_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/identification.h"
#include "eeprom/plages.h"
#include "files/sauvegardes.h"

namespace valdorne::cli {

namespace {

void Erreur(const std::string& message) {
    std::fprintf(stderr, "valdorne-cli: %s\n", message.c_str());
}

int CodeInterruption() {
    return interruption::CodeSortie(interruption::Signal());
}

// 8192 -> "8,192", as the messages write counts.
std::string Milliers(int n) {
    std::string chiffres = std::to_string(n);
    for (int i = static_cast<int>(chiffres.size()) - 3; i > 0; i -= 3) {
        chiffres.insert(static_cast<std::size_t>(i), ",");
    }
    return chiffres;
}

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
        montage.TempsReel = options.tempsReel;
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
        port_ = &simulation_->Port();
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
    if (interruption::Demandee()) {
        return false;  // whatever the probe found is not to be judged; the caller says so
    }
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
    const bool lue = LectureMemoire(etat, *bus_, ecran);
    if (!lue && interruption::Demandee()) {
        return CodeInterruption();
    }
    if (PanneDite()) {
        return SortieEchec;
    }
    if (!lue) {  // the read speaks only when it fails
        Erreur("the memory does not answer: check that it is inserted the right way round");
        return SortieEchec;
    }
    return SortieSucces;
}

int Peripherique::Ecrire(EtatProgramme& etat, EcranConsole& ecran, long long limiteSauvegardes) {
    etat.AdressePort = adresse_;
    const int taille = etat.TailleMemoire;
    const EntreeMemoire& memoire = MemoireChoisie(etat);
    const bool parPages = etat.ModePage || memoire.PageForcee;
    const int unite = parPages ? memoire.TaillePage : 1;

    // Where writing may do harm, nothing goes out, not even the type check.
    if (const auto refus = bus_->RefusCommande(BitsBlocControle(memoire), true); !refus.empty()) {
        Erreur(refus);
        return SortieUsage;
    }
    // Before the first data byte: a chip of another type would be garbled.
    Concordance concordance;
    const peripherique::CadreCommande cadre{"write", "Checking the chip's type"};
    if (!Sonder(etat, ecran, cadre,
                [&](BusI2c& bus) { concordance = VerifierTypePuce(bus, memoire); })) {
        if (interruption::Demandee()) {
            Erreur("write: interrupted while checking the chip's type; nothing was written");
            return CodeInterruption();
        }
        return SortieEchec;
    }
    if (!concordance.Conforme) {
        if (!options_.force) {
            Erreur(
                Discordance(concordance, memoire) +
                "; nothing was written (see 'valdorne-cli identify', or --force to write anyway)");
            return SortieEchec;
        }
        Erreur("warning: " + Discordance(concordance, memoire) + "; writing anyway (--force)");
    }

    // The chip's content before anything is written: kept on disk, and what
    // the image is compared with to find the pages that change.
    std::unique_ptr<EtatProgramme> ancien;
    std::string sauvegarde;
    auto ouEstLAncien = [&] {
        return sauvegarde.empty() ? std::string("; no backup was made")
                                  : "; its old content is in " + sauvegarde;
    };
    if (options_.sauvegarde) {
        ancien = std::make_unique<EtatProgramme>(etat);
        if (Lire(*ancien, ecran) != SortieSucces) {
            if (interruption::Demandee()) {
                Erreur("write: interrupted while reading the backup; nothing was written");
                return CodeInterruption();
            }
            Erreur("no backup could be read, so nothing was written");
            return SortieEchec;
        }
        const Sauvegarde copie =
            GarderCopie(ancien->Buffer.data(), taille, memoire.Type, limiteSauvegardes);
        if (copie.Chemin.empty()) {
            Erreur("the backup could not be saved: " + copie.Erreur +
                   "; nothing was written (--no-backup writes without one)");
            return SortieUsage;
        }
        sauvegarde = copie.Chemin;
        if (!options_.silencieux) {
            std::printf("backup: %s\n", copie.Chemin.c_str());
            std::fflush(stdout);
        }
    }

    std::vector<Plage> plages;
    if (ancien && !options_.tout) {
        plages = PlagesModifiees(ancien->Buffer.data(), etat.Buffer.data(), taille, unite);
    } else {
        plages.push_back({0, taille});
    }
    BilanPlages bilan;
    if (!plages.empty()) {
        bilan = ProgrammerPlagesMemoire(etat, *bus_, ecran, plages);
    }
    if (interruption::Demandee()) {
        std::string texte = "write: interrupted after " + Milliers(bilan.OctetsProgrammes) +
                            " of " + Milliers(bilan.OctetsAProgrammer) + " bytes; ";
        if (bilan.OctetsProgrammes == 0 && bilan.AdresseEchec < 0) {
            texte += "nothing was written";
        } else {
            texte += "the chip is partly written";
        }
        if (bilan.AdresseEchec >= 0) {
            char ou[128];
            std::snprintf(ou, sizeof ou,
                          " (the %s at 0x%04X was being written and may hold neither its old "
                          "nor its new %s)",
                          parPages ? "page" : "byte", bilan.AdresseEchec / unite * unite,
                          parPages ? "bytes" : "value");
            texte += ou;
        }
        Erreur(texte + ouEstLAncien());
        return CodeInterruption();
    }
    if (PanneDite()) {
        return SortieEchec;
    }
    if (!options_.silencieux && bilan.Resultat == ResultatEcriture::Reussie) {
        std::printf("write: programmed %d of %d %s\n", NombrePages(plages, unite), taille / unite,
                    parPages ? "pages" : "bytes");
    }
    switch (bilan.Resultat) {
        case ResultatEcriture::Reussie:
            break;
        case ResultatEcriture::ControleRefuse:
            Erreur(
                "the memory does not answer: missing, faulty, badly inserted or of another type");
            return SortieEchec;
        default:
            Erreur("programming interrupted: the memory stopped answering");
            return SortieEchec;
    }
    if (!options_.verifier) {
        return SortieSucces;
    }
    const int verification = Verifier(etat, ecran);
    if (interruption::Demandee()) {
        Erreur("write: interrupted during the verify; the chip is written" + ouEstLAncien());
        return CodeInterruption();
    }
    return verification;
}

int Peripherique::Verifier(const EtatProgramme& etat, EcranConsole& ecran) {
    auto lu = std::make_unique<EtatProgramme>(etat);
    EcranConsole silence(true, false);
    if (const int lecture = Lire(*lu, silence); lecture != SortieSucces) {
        return lecture;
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
