// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/peripherique.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>

#include "app/ligne/puce_par_defaut.h"
#include "bus/autodetection.h"
#include "bus/bus_noyau.h"
#include "bus/lien_parallele.h"
#include "bus/usb_ch341a.h"
#include "commun/ecriture_sure.h"
#include "commun/hexa.h"
#include "commun/interruption.h"
#include "eeprom/catalogue.h"
#include "eeprom/commandes.h"
#include "files/sauvegardes.h"
#include "simulation/simulation.h"
#include "textes/ch341a.h"
#include "textes/fichiers.h"
#include "textes/identification.h"
#include "textes/peripherique.h"
#include "textes/ports.h"
#include "textes/simulation.h"
#include "textes/surete.h"

namespace valdorne::cli {

namespace {

using textes::cli::Octets;

std::string DescriptionPlage(Plage plage) {
    return Octets(plage.Longueur()) + " from " + Hexa0x(static_cast<unsigned>(plage.Debut), 4) +
           " to " + Hexa0x(static_cast<unsigned>(plage.Fin - 1), 4);
}

std::unique_ptr<InterfacePort> OuvrirPortsReels(const Options& options) {
    ChoixPorts choix;
    choix.Acces = options.direct ? AccesPorts::Direct : AccesPorts::Ppdev;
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

bool Peripherique::MonterSimulationCli(const std::function<bool(MontageSimule&)>& complement) {
    MontageSimule montage;
    // "none": an empty socket, to see what a missing chip looks like.
    const bool vide = options_.typeSimule == "none";
    montage.Puce = vide ? nullptr : TrouverModeleEeprom(options_.typeSimule);
    if (montage.Puce == nullptr && !vide) {
        Erreur("unknown memory type '" + options_.typeSimule + "' for --simulation");
        return false;
    }
    // Without --image, the window's chip: a file of the user's that gets a text
    // and a pattern the first time.
    montage.Image = options_.image.empty() && montage.Puce != nullptr
                        ? ImageParDefaut(std::string(montage.Puce->Type))
                        : options_.image;
    std::error_code absente;
    const bool premiereFois = options_.image.empty() && montage.Puce != nullptr &&
                              !std::filesystem::exists(montage.Image, absente);
    if (premiereFois) {
        const auto dossier = std::filesystem::path(montage.Image).parent_path();
        if (!dossier.empty()) {
            std::filesystem::create_directories(dossier, absente);
        }
    }
    // Saved at the end: a trace that cannot be would fail a command already done.
    if (const int e = options_.trace.empty() ? 0 : EmpechementEcriture(options_.trace)) {
        Erreur(textes::cli::TraceImpossible(options_.trace, e));
        return false;
    }
    montage.Trace = options_.trace.empty() ? TraceBus::Aucune : TraceBus::Vcd;
    if (options_.tempsAccesNs != 0) {
        montage.TempsAccesNs = options_.tempsAccesNs;
    }
    if (!complement(montage)) {
        return false;
    }
    ProblemeImage probleme;
    simulation_ = MonterSimulation(montage, probleme);
    if (!simulation_) {
        Erreur(textes::cli::ProblemeImage(probleme));
        return false;
    }
    if (premiereFois) {
        RemplirImageDeDemonstration(*simulation_->Puce());
        if (!simulation_->SauverImage(&probleme)) {
            Erreur(textes::cli::ProblemeImage(probleme));
            return false;
        }
    }
    if (simulation_->ImageEnLectureSeule() && !options_.silencieux) {
        Erreur(textes::cli::AvisLectureSeule(montage.Image));  // once, before anything runs
    }
    return true;
}

void Peripherique::MonterBusI2c(const std::string& chemin) {
    OptionsBusNoyau o;
    o.Peripherique = chemin;
    o.AdressePuce = options_.adressePuce >= 0 ? options_.adressePuce : AdressePuceParDefaut;
    o.ForcerPiloteMemoire = options_.force;
    o.ForcerBusAffichage = options_.force;
    o.RacineSys = RacineSysMachine();
    AppelsSysteme* systeme = &AppelsSystemeReels();
    if (options_.simulation) {
        const bool monte = MonterSimulationCli([&](MontageSimule& montage) {
            montage.BusI2c = NumeroDuBusI2c(chemin);
            if (montage.BusI2c < 0) {
                Erreur("with --simulation, name the bus i2c-N or /dev/i2c-N, not '" +
                       options_.port + "'");
                return false;
            }
            montage.AdressePuce = o.AdressePuce;
            return true;
        });
        if (!monte) {
            return;
        }
        o.RacineSys.clear();  // nothing of the machine's is asked
        systeme = simulation_->NoyauI2c();
    }
    auto bus = std::make_unique<BusNoyau>(o, *systeme);
    // Held until the end: the commands' own takings nest inside it.
    if (const auto probleme = bus->ProblemeAcces(); probleme.Existe()) {
        Erreur("cannot use the bus: " + textes::cli::Expliquer(probleme));
        codeEchec_ = SortiePeripherique;
        return;
    }
    bus_ = std::move(bus);
    busNoyau_ = true;
}

void Peripherique::MonterCh341a(const std::string& quel) {
    ChoixCh341a choix;
    (void)LireChoixCh341a(quel, choix);  // checked with the options
    OptionsBusCh341a o = OptionsDuChoix(choix, options_.adressePuce, options_.vitesseKHz);
    // Checked against the type before the programmer was opened (main.cpp).
    o.ForcerVitesse = true;
    OuvertureCh341a ouvrir;
    if (options_.simulation) {
        const bool monte = MonterSimulationCli([&](MontageSimule& montage) {
            montage.Ch341a = true;
            montage.AdressePuce = o.AdressePuce;
            return true;
        });
        if (!monte) {
            return;
        }
        Ch341aSimule* appareil = simulation_->Ch341a();
        if (o.Nom.empty()) {
            o.Nom = appareil->Nom;
        }
        ouvrir = [appareil, choix](EchecCh341a& echec, std::string& pilote) {
            return appareil->Ouvrir(choix, echec, pilote);
        };
    } else {
        ouvrir = [choix](EchecCh341a& echec, std::string& pilote) {
            return OuvrirCh341a(choix, echec, pilote);
        };
    }
    auto bus = std::make_unique<BusCh341a>(o, ouvrir);
    // Held until the end, as a kernel bus: the commands' own takings nest inside it.
    if (const ProblemeBus probleme = bus->ProblemeAcces(); probleme.Existe()) {
        Erreur("cannot use the programmer: " + textes::cli::Expliquer(probleme));
        codeEchec_ = SortiePeripherique;
        return;
    }
    if (!bus->PiloteDetache().empty()) {
        Avertissement(textes::PiloteDetacheAnglais(bus->Nom(), bus->PiloteDetache()));
    }
    ch341a_ = bus.get();
    bus_ = std::move(bus);
    busNoyau_ = true;
}

Peripherique::Peripherique(const Options& options, const Canal& canal, bool portExige)
    : options_(options), canal_(canal) {
    if (std::string quel; EstCh341a(options.port, &quel)) {
        MonterCh341a(quel);
        return;
    }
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
        const bool monte = MonterSimulationCli([&](MontageSimule& montage) {
            montage.TempsReel = options.tempsReel;
            return true;
        });
        if (!monte) {
            return;
        }
        port_ = &simulation_->Port();
        adresse_ = simulation_->Montage().Adresse;
    } else {
        ports_ = OuvrirPortsReels(options);
        // The port exists in the options, but this machine will not let us use
        // it. Taken to see whether it can be, then given back: each command
        // takes it again.
        LienParallele essai(*ports_, adresse_);
        if (const auto probleme = portExige ? PriseDuBus(essai).Probleme() : ProblemeBus{};
            probleme.Existe()) {
            Erreur(textes::cli::RefusPort(probleme, false));
            ports_.reset();
            codeEchec_ = SortiePeripherique;
            return;
        }
        port_ = ports_.get();
    }
    auto lien = std::make_unique<LienParallele>(*port_, adresse_);
    lien_ = lien.get();
    bus_ = std::move(lien);
}

// Defined here rather than in the header, where Simulation is only declared: unique_ptr needs the
// complete type to delete it.
Peripherique::~Peripherique() = default;

int Peripherique::Detecter(EtatProgramme& etat, Autodetection& resultat) {
    etat.AdressePort = adresse_;
    canal_.Etape("probing LPT1, LPT2 and LPT3 for the adapter");
    // The probes keep to the selected type's timing: the chip may be in the socket.
    resultat = DetecterProgrammateur(*port_, etat, MemoireChoisie(etat).Temps);
    return resultat.Trouve == 0 ? SortiePeripherique : SortieSucces;
}

bool Peripherique::Sonder(const EtatProgramme& etat, ProgressionConsole& progression,
                          const std::function<void(BusI2c&)>& sonde) {
    // The chip is not known yet: the slowest timing class suits whatever it is.
    Regler(etat, ClasseTemps::Standard);
    const IssuePeripherique issue =
        peripherique::ExecuterCommande(*bus_, etat, progression, {}, [&](BusI2c& bus) {
            sonde(bus);
            return CauseEchec::Aucune;
        });
    progression.Effacer();
    DireTemps();
    if (interruption::Demandee()) {
        return false;  // whatever the probe found is not to be judged; the caller says so
    }
    if (!issue.Lancee) {
        DireRefus(issue);
    }
    return issue.Lancee && !PanneDite();
}

void Peripherique::DireRefus(const IssuePeripherique& issue) {
    Erreur(textes::cli::RefusPort(issue.Probleme, busNoyau_));
}

bool Peripherique::PanneDite() {
    const PanneAcces panne = bus_->Panne();
    if (panne) {
        Erreur(textes::cli::Expliquer(panne));
    }
    return static_cast<bool>(panne);
}

bool Peripherique::RefusDit(const EtatProgramme& etat, bool ecriture) {
    ProblemeBus refus = bus_->RefusCommande(BitsBlocControle(MemoireChoisie(etat)), ecriture);
    refus.Noyau.TailleBloc = TailleBlocControle(MemoireChoisie(etat));
    if (refus.Existe()) {
        Erreur(textes::cli::Expliquer(refus));
    }
    return refus.Existe();
}

int Peripherique::Identifier(EtatProgramme& etat, ProgressionConsole& progression,
                             std::optional<Identification>& id) {
    etat.AdressePort = adresse_;
    canal_.Etape("identifying the chip, writing nothing");
    if (!Sonder(etat, progression, [&](BusI2c& bus) { id = IdentifierPuce(bus); })) {
        return SortiePeripherique;
    }
    if (id->Raison == Indecision::PasDeReponse) {
        Erreur(textes::cli::AucunePuce(busNoyau_));
        return SortiePeripherique;
    }
    return id->Raison == Indecision::LectureRefusee ? SortiePeripherique : SortieSucces;
}

int Peripherique::Lire(EtatProgramme& etat, ProgressionConsole& progression, Plage plage) {
    etat.AdressePort = adresse_;
    if (RefusDit(etat, false)) {
        return SortieUsage;
    }
    canal_.Etape("reading " + DescriptionPlage(plage));
    Regler(etat, MemoireChoisie(etat).Temps);
    const ResultatLecture r = LireMemoire(etat, *bus_, progression, plage);
    progression.Effacer();
    DireTemps();
    return IssueLecture(etat, r.Lue);
}

int Peripherique::Comparer(EtatProgramme& etat, Plage plage, ResultatComparaison& r) {
    etat.AdressePort = adresse_;
    if (RefusDit(etat, false)) {
        return SortieUsage;
    }
    canal_.Etape("reading " + DescriptionPlage(plage));
    Regler(etat, MemoireChoisie(etat).Temps);
    SansProgression silence;  // verify shows no bar
    r = ComparerMemoire(etat, *bus_, silence, plage);
    DireTemps();
    return IssueLecture(etat, r.Reussie() || r.Cause == CauseEchec::Panne);
}

int Peripherique::IssueLecture(const EtatProgramme& etat, bool lue) {
    if (!lue && interruption::Demandee()) {
        return CodeInterruption();
    }
    if (PanneDite()) {
        return SortiePeripherique;
    }
    if (!lue) {
        Erreur(MemoireMuette(MemoireChoisie(etat)));
        return SortiePeripherique;
    }
    return SortieSucces;
}

std::string Peripherique::MemoireMuette(const EntreeMemoire& type) const {
    return busNoyau_ ? PasDeReponseSurLeBus(type) : textes::cli::PuceMuetteAdaptateur();
}

std::string Peripherique::PasDeReponseSurLeBus(const EntreeMemoire& type) const {
    // The type's 256-byte blocks take the addresses after the chip's own.
    const int premiere = options_.adressePuce >= 0 ? options_.adressePuce : AdressePuceParDefaut;
    const int blocs = 1 << std::popcount(static_cast<unsigned>(BitsBlocControle(type)));
    return textes::cli::PuceMuetteBus(ch341a_ != nullptr ? "the CH341A programmer " + ch341a_->Nom()
                                                         : CheminBusI2c(options_.port),
                                      premiere, blocs);
}

int Peripherique::Programmer(EtatProgramme& etat, ProgressionConsole& progression, Plage plage) {
    etat.AdressePort = adresse_;
    dejaEnPlace_ = false;
    // Before the first data byte: a chip of another type would be garbled.
    const EntreeMemoire& type = MemoireChoisie(etat);
    // Where writing may do harm, nothing goes out, not even the type check.
    if (RefusDit(etat, true)) {
        return SortieUsage;
    }
    // One power-up for the type check and the backup read: the check first,
    // writing nothing and in the slowest class; the read follows at once, in
    // the type's, when the check lets the write go on.
    const bool sauvegarder = options_.sauvegarde;
    canal_.Etape("checking that the chip answers as a " + std::string(type.Type) +
                 ", writing nothing" +
                 (sauvegarder ? ", and reading the whole chip into the backup folder" : ""));
    Concordance concordance;
    std::unique_ptr<EtatProgramme> ancien;
    if (sauvegarder) {
        ancien = std::make_unique<EtatProgramme>(etat);
    }
    bool lectureCommencee = false, sauvegardeLue = false;
    const bool sondee = Sonder(etat, progression, [&](BusI2c& bus) {
        concordance = VerifierTypePuce(bus, type);
        const bool accepte = concordance.Conforme ||
                             (options_.force && CodeDiscordance(concordance) != SortiePeripherique);
        if (ancien && accepte && !bus.Arrete() && !interruption::Demandee()) {
            Regler(etat, type.Temps);
            lectureCommencee = true;
            sauvegardeLue = peripherique::LireDepuis(
                bus, type, 0,
                {ancien->Buffer.data(), static_cast<std::size_t>(etat.TailleMemoire())},
                peripherique::PasProgression(etat.TailleMemoire(), 32), progression);
        }
    });
    // A stop leaves the check or the read unfinished: neither is judged.
    if (interruption::Demandee()) {
        Erreur(std::string("write: interrupted while ") +
               (lectureCommencee ? "reading the backup" : "checking the chip's type") +
               "; nothing was written");
        return CodeInterruption();
    }
    if (!sondee) {
        return SortiePeripherique;
    }
    if (!concordance.Conforme) {
        const int code = CodeDiscordance(concordance);
        if (!options_.force || code == SortiePeripherique) {
            Erreur(
                textes::cli::Discordance(concordance, type, busNoyau_) + "; nothing was written" +
                (code == SortieUsage ? " (see 'valdorne-cli identify', or --force to write anyway)"
                                     : ""));
            return code;
        }
        Avertissement(textes::cli::Discordance(concordance, type, busNoyau_) +
                      "; writing anyway (--force)");
    }
    const bool parPages = etat.ModePage || type.PageForcee;
    const int unite = parPages ? type.TaillePage : 1;

    // The chip's content before anything is written: kept on disk, and what
    // the image is compared with to find the pages that change.
    sauvegarde_.clear();
    std::unique_ptr<ImageMemoire> voulu;  // the chip as it is to end
    if (sauvegarder) {
        if (!sauvegardeLue) {
            Erreur(MemoireMuette(type));
            Erreur("no backup could be read, so nothing was written");
            return SortiePeripherique;
        }
        voulu = std::make_unique<ImageMemoire>(ancien->Buffer);
        std::copy(etat.Buffer.begin() + plage.Debut, etat.Buffer.begin() + plage.Fin,
                  voulu->begin() + plage.Debut);
        // A chip smaller than the type wraps round: the backup read shows it.
        if (const auto vue = EcritureQuiBoucle(ancien->Buffer.data(), voulu->data(), type)) {
            const RepetitionLecture& r = *vue;
            if (!options_.force) {
                Erreur(textes::cli::RefusRepetition(r, type));
                return SortieUsage;
            }
            Avertissement(textes::cli::DescriptionRepetition(r, type) +
                          "; writing anyway (--force)");
        }
        Sauvegarde copie =
            GarderCopie(ancien->Buffer.data(), etat.TailleMemoire(), type.Type,
                        options_.limiteSauvegardes.value_or(LimiteSauvegardesParDefaut));
        if (copie.Chemin.empty()) {
            const std::string refus = textes::cli::TexteRefusDossierSauvegardes(copie);
            Erreur("the backup could not be saved: " +
                   (refus.empty() ? textes::cli::EchecSauvegarde(copie) : refus) +
                   "; nothing was written (--no-backup writes without one)");
            return SortieUsage;
        }
        sauvegarde_ = copie.Chemin;
        verrouSauvegarde_ = std::move(copie.Verrou);
        if (const std::string elague = textes::cli::TexteElagage(copie.Elague, copie.Dossier);
            !elague.empty()) {  // even with -q: backups are never removed unsaid
            Avertissement(elague);
        }
        canal_.Bilan("backup: " + copie.Chemin);
        std::fflush(canal_.resultats);
    }

    // Only the pages (or bytes) of the range that differ from what the chip
    // holds; the range's partial pages stay inside it.
    std::vector<Plage> plages;
    if (voulu && !options_.tout) {
        for (Plage p :
             PlagesModifiees(ancien->Buffer.data(), voulu->data(), etat.TailleMemoire(), unite)) {
            plages.push_back({std::max(p.Debut, plage.Debut), std::min(p.Fin, plage.Fin)});
        }
    } else {
        plages.push_back(plage);
    }
    canal_.Etape("programming " + DescriptionPlage(plage) +
                 (parPages ? ", in pages of " + Octets(type.TaillePage) : ", byte by byte"));
    BilanPlages bilan;
    if (!plages.empty()) {
        Regler(etat, type.Temps);
        bilan = ProgrammerPlagesMemoire(etat, *bus_, progression, plages).Bilan;
        progression.Effacer();
        DireTemps();
    }
    if (interruption::Demandee()) {
        Erreur(textes::cli::ProgrammationInterrompue(bilan, parPages, unite, sauvegarde_));
        return CodeInterruption();
    }
    dejaEnPlace_ = plages.empty();
    if (bilan.Resultat == ResultatEcriture::Reussie && !dejaEnPlace_) {
        const Plage zone[] = {plage};
        canal_.Bilan(textes::cli::PagesProgrammees(NombrePages(plages, unite),
                                                   NombrePages(zone, unite), parPages));
    }
    if (PanneDite()) {
        // What the chip holds now is the bilan's, whatever failed.
        Erreur("write: " + textes::cli::EtatPuce(bilan, parPages, unite, sauvegarde_));
        return SortiePeripherique;
    }
    if (bilan.Resultat == ResultatEcriture::Reussie) {
        return SortieSucces;
    }
    Erreur(textes::cli::EchecProgrammation(bilan, parPages, unite, sauvegarde_));
    return SortiePeripherique;
}

int Peripherique::Relire(const EtatProgramme& etat, Plage plage, std::vector<std::uint8_t>& lu) {
    auto copie = std::make_unique<EtatProgramme>(etat);
    ProgressionConsole silence(true);
    if (const int code = Lire(*copie, silence, plage); code != SortieSucces) {
        return code;
    }
    lu.assign(copie->Buffer.begin() + plage.Debut, copie->Buffer.begin() + plage.Fin);
    return SortieSucces;
}

void Peripherique::Regler(const EtatProgramme& etat, ClasseTemps classe) {
    if (lien_ != nullptr) {
        lien_->Regler(classe, etat.Bus);
    }
    if (ch341a_ != nullptr) {
        ch341a_->Cadencer(classe);
    }
}

void Peripherique::DireTemps() {
    if (ch341a_ != nullptr) {
        canal_.Etape("CH341A " + ch341a_->Nom() + ": clock " +
                     std::to_string(KHz(ch341a_->Vitesse())) + " kHz; " +
                     std::to_string(ch341a_->Compteurs().Envois) + " bulk OUT and " +
                     std::to_string(ch341a_->Compteurs().Receptions) + " bulk IN transfers so far");
        return;
    }
    // Only a bus that was powered measured its port.
    if (lien_ != nullptr && lien_->Lien().TempsBus().TempsAccesNs > 0) {
        canal_.Etape(textes::cli::DecrireTempsBus(lien_->Lien()));
    }
}

bool Peripherique::Terminer() {
    if (!simulation_) {
        return true;
    }
    if (simulation_->Puce() != nullptr) {
        std::string rapport = textes::cli::RapportViolations(*simulation_->Puce());
        rapport.pop_back();  // its last newline: Etape ends the line
        canal_.Etape(rapport);
    }
    bool ok = true;
    if (ProblemeImage probleme; !simulation_->SauverImage(&probleme)) {
        Erreur(textes::cli::ProblemeImage(probleme));
        ok = false;
    }
    if (EchecEcriture echec;
        !options_.trace.empty() && !simulation_->Trace()->ExporterVcd(options_.trace, &echec)) {
        Erreur(options_.trace +
               ": the trace could not be written: " + textes::cli::RaisonEcriture(echec));
        ok = false;
    }
    return ok;
}

std::string Peripherique::OuEstLAncien() const {
    return textes::cli::OuEstLAncien(sauvegarde_);
}

int CodeInterruption() {
    return interruption::CodeSortie(interruption::Signal());
}

}  // namespace valdorne::cli
