#include "app/cli/peripherique.h"

#include <algorithm>
#include <cstdio>

#include "app/cli/rapport_puce.h"
#include "bus/autodetection.h"
#include "bus/lien_parallele.h"
#include "bus/simulation.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"

namespace valdorne::cli {

namespace {

std::string Hexa4(int valeur) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "0x%04X", static_cast<unsigned>(valeur));
    return texte;
}

std::string Octets(int nombre) {
    return std::to_string(nombre) + (nombre == 1 ? " byte" : " bytes");
}

std::string DescriptionPlage(Plage plage) {
    return Octets(plage.Longueur()) + " from " + Hexa4(plage.Debut) + " to " + Hexa4(plage.Fin - 1);
}

std::unique_ptr<InterfacePort> OuvrirPortsReels(const Options& options) {
    ChoixPorts choix;
    choix.Acces = options.direct ? AccesPorts::Direct : AccesPorts::Ppdev;
    choix.Textes = Langue::Anglais;
    if (options.port.rfind("/dev/", 0) == 0) {
        choix.Peripheriques[0] = options.port;  // that device stands for LPT1
    }
    return PortsDeLaMachine(choix);
}

// A type check that could not conclude for want of a chip, or of a steady
// one, is the device's failure; a chip that answers plainly as another type
// is the command's: its -t does not fit what is in the socket.
int CodeDiscordance(const Concordance& c) {
    switch (c.Vu.Raison) {
        case Indecision::PasDeReponse:
        case Indecision::LectureRefusee:
        case Indecision::ReponsesInattendues:
            return SortiePeripherique;
        default:
            return SortieUsage;
    }
}

}  // namespace

Peripherique::Peripherique(const Options& options, const Canal& canal, bool portExige)
    : options_(options), canal_(canal) {
    if (options.port == "lpt2") {
        adresse_ = AdresseLPT2;
    } else if (options.port == "lpt3") {
        adresse_ = AdresseLPT3;
    }
    if (options.simulation) {
        MontageSimule montage;
        // "none": an empty socket, to see what a missing chip looks like.
        const bool vide = options.typeSimule == "none";
        montage.Puce = vide ? nullptr : TrouverModeleEeprom(options.typeSimule);
        if (montage.Puce == nullptr && !vide) {
            Erreur("unknown memory type '" + options.typeSimule + "' for --simulation");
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
            Erreur(avis);  // once, before anything runs
        }
        port_ = &simulation_->Ports();
        adresse_ = montage.Adresse;
    } else {
        ports_ = OuvrirPortsReels(options);
        // The port exists in the options, but this machine will not let us use
        // it. Taken to see whether it can be, then given back: each command
        // takes it again.
        if (const auto probleme = portExige ? PriseDuPort(*ports_, adresse_).Probleme() : "";
            !probleme.empty()) {
            Erreur("cannot use the port: " + probleme);
            ports_.reset();
            codeEchec_ = SortiePeripherique;
            return;
        }
        port_ = ports_.get();
    }
}

Peripherique::~Peripherique() = default;

int Peripherique::Detecter(EtatProgramme& etat, int& lpt, std::string& raison) {
    etat.AdressePort = adresse_;
    canal_.Etape("probing LPT1, LPT2 and LPT3 for the adapter");
    const Autodetection d = DetecterProgrammateur(*port_, etat);
    lpt = d.Trouve;
    raison = d.Probleme;
    return lpt == 0 ? SortiePeripherique : SortieSucces;
}

bool Peripherique::Sonder(const EtatProgramme& etat, EcranConsole& ecran,
                          const peripherique::CadreCommande& cadre,
                          const std::function<void(BusI2c&)>& sonde) {
    const int avant = ecran.messages;
    bool faite = false;
    LienParallele bus(*port_, etat.AdressePort);
    peripherique::ExecuterCommande(bus, etat, ecran, cadre, [&](peripherique::Deroulement& d) {
        sonde(d.Bus);
        faite = true;
        return peripherique::Conclusion{};
    });
    if (!faite) {  // the frame refused the port, and said why in its box
        Erreur("cannot use the port: " +
               (ecran.messages > avant ? ecran.dernierMessage : std::string("no port")));
    }
    return faite && !PortEnPanne();
}

bool Peripherique::PortEnPanne() {
    const PanneAcces panne = port_->Panne(adresse_);
    if (panne) {
        Erreur(peripherique::TextePanne(panne, Langue::Anglais));
    }
    return static_cast<bool>(panne);
}

int Peripherique::Identifier(EtatProgramme& etat, EcranConsole& ecran,
                             std::optional<Identification>& id) {
    etat.AdressePort = adresse_;
    canal_.Etape("identifying the chip, writing nothing");
    const peripherique::CadreCommande cadre{"identify", "Identifying the chip"};
    if (!Sonder(etat, ecran, cadre, [&](BusI2c& bus) { id = IdentifierPuce(bus); })) {
        return SortiePeripherique;
    }
    if (id->Raison == Indecision::PasDeReponse) {
        Erreur("no chip answers at 0xA0 to 0xAE: it is missing, faulty or badly inserted");
        return SortiePeripherique;
    }
    return id->Raison == Indecision::LectureRefusee ? SortiePeripherique : SortieSucces;
}

int Peripherique::Lire(EtatProgramme& etat, EcranConsole& ecran, Plage plage) {
    etat.AdressePort = adresse_;
    canal_.Etape("reading " + DescriptionPlage(plage));
    const bool lue = LecturePlage(etat, *port_, ecran, plage);
    if (PortEnPanne()) {
        return SortiePeripherique;
    }
    if (!lue) {
        Erreur(
            "the memory does not answer: check that it is inserted the right way round, and "
            "that the adapter is on this port ('valdorne-cli detect' looks for it)");
        return SortiePeripherique;
    }
    return SortieSucces;
}

int Peripherique::Programmer(EtatProgramme& etat, EcranConsole& ecran, Plage plage) {
    etat.AdressePort = adresse_;
    // Before the first data byte: a chip of another type would be garbled.
    const EntreeMemoire& type = MemoireChoisie(etat);
    canal_.Etape("checking that the chip answers as a " + std::string(type.Type) +
                 ", writing nothing");
    Concordance concordance;
    const peripherique::CadreCommande cadre{"write", "Checking the chip's type"};
    if (!Sonder(etat, ecran, cadre,
                [&](BusI2c& bus) { concordance = VerifierTypePuce(bus, type); })) {
        return SortiePeripherique;
    }
    if (!concordance.Conforme) {
        const int code = CodeDiscordance(concordance);
        if (!options_.force || code == SortiePeripherique) {
            Erreur(Discordance(concordance, type) + "; nothing was written" +
                   (code == SortieUsage
                        ? " (see 'valdorne-cli identify', or --force to write anyway)"
                        : ""));
            return code;
        }
        Avertissement(Discordance(concordance, type) + "; writing anyway (--force)");
    }
    const bool parPages = etat.ModePage || type.PageForcee;
    canal_.Etape("programming " + DescriptionPlage(plage) +
                 (parPages ? ", in pages of " + Octets(type.TaillePage) : ", byte by byte"));
    const BilanPlages bilan = ProgrammerPlagesMemoire(etat, *port_, ecran, {&plage, 1});
    if (PortEnPanne()) {
        return SortiePeripherique;
    }
    switch (bilan.Resultat) {
        case ResultatEcriture::Reussie:
            return SortieSucces;
        case ResultatEcriture::ControleRefuse:
            if (bilan.OctetsProgrammes == 0) {
                Erreur(
                    "the memory does not answer: missing, faulty, badly inserted or of another "
                    "type; nothing was written");
                return SortiePeripherique;
            }
            break;
        default:
            break;
    }
    Erreur("programming stopped at " + Hexa4(bilan.AdresseEchec) +
           ": the memory stopped answering; " + std::to_string(bilan.OctetsProgrammes) + " of " +
           Octets(bilan.OctetsAProgrammer) + " were written");
    return SortiePeripherique;
}

int Peripherique::Relire(const EtatProgramme& etat, Plage plage, std::vector<std::uint8_t>& lu) {
    auto copie = std::make_unique<EtatProgramme>(etat);
    EcranConsole silence(true);
    if (const int code = Lire(*copie, silence, plage); code != SortieSucces) {
        return code;
    }
    lu.assign(copie->Buffer.begin() + plage.Debut, copie->Buffer.begin() + plage.Fin);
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
