// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ligne/options_communes.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "bus/ch341a.h"

namespace valdorne::ligne {

namespace {

using enum IdOption;

// Order matters only for --help's listing elsewhere; an alias follows its row.
constexpr std::array Regles = {
    RegleOption{.Longue = "help", .Courte = 'h', .Id = Aide},
    RegleOption{.Longue = "version", .Id = Version},
    RegleOption{.Longue = "simulation", .Argument = Valeur::Facultative, .Id = Simulation},
    RegleOption{.Longue = "image", .Argument = Valeur::Requise, .Id = Image},
    RegleOption{.Longue = "access-time", .Argument = Valeur::Requise, .Id = TempsAcces},
    RegleOption{.Longue = "slow", .Argument = Valeur::Requise, .Id = Lenteur},
    RegleOption{.Longue = "fast-bus", .Id = BusRapide},
    RegleOption{.Longue = "real-time", .Id = TempsReel},
    RegleOption{.Longue = "direct", .Id = Direct},
    RegleOption{.Longue = "address", .Argument = Valeur::Requise, .Id = Adresse},
    RegleOption{.Longue = "adresse", .Argument = Valeur::Requise, .Id = Adresse, .Alias = true},
    RegleOption{.Longue = "speed", .Argument = Valeur::Requise, .Id = Vitesse},
    RegleOption{.Longue = "force", .Id = Force},

    RegleOption{.Longue = "i2c", .Argument = Valeur::Requise, .Programmes = Fenetre, .Id = I2c},
    RegleOption{
        .Longue = "ch341a", .Argument = Valeur::Facultative, .Programmes = Fenetre, .Id = Ch341a},
    RegleOption{.Longue = "data-folder", .Programmes = Fenetre, .Id = DossierDonnees},
    RegleOption{.Longue = "lpt1", .Argument = Valeur::Requise, .Programmes = Fenetre, .Id = Lpt1},
    RegleOption{.Longue = "lpt2", .Argument = Valeur::Requise, .Programmes = Fenetre, .Id = Lpt2},
    RegleOption{.Longue = "lpt3", .Argument = Valeur::Requise, .Programmes = Fenetre, .Id = Lpt3},
    RegleOption{
        .Longue = "language", .Argument = Valeur::Requise, .Programmes = Fenetre, .Id = Langue},

    RegleOption{.Longue = "type",
                .Courte = 't',
                .Argument = Valeur::Requise,
                .Programmes = Commande,
                .Id = Type},
    RegleOption{.Longue = "port",
                .Courte = 'p',
                .Argument = Valeur::Requise,
                .Programmes = Commande,
                .Id = Port},
    RegleOption{.Longue = "mode", .Argument = Valeur::Requise, .Programmes = Commande, .Id = Mode},
    RegleOption{.Longue = "format",
                .Courte = 'f',
                .Argument = Valeur::Requise,
                .Programmes = Commande,
                .Id = Format},
    RegleOption{.Longue = "to", .Argument = Valeur::Requise, .Programmes = Commande, .Id = Vers},
    RegleOption{.Longue = "no-verify", .Programmes = Commande, .Id = SansVerification},
    RegleOption{
        .Longue = "offset", .Argument = Valeur::Requise, .Programmes = Commande, .Id = Debut},
    RegleOption{
        .Longue = "length", .Argument = Valeur::Requise, .Programmes = Commande, .Id = Longueur},
    RegleOption{.Longue = "json", .Programmes = Commande, .Id = Json},
    RegleOption{
        .Longue = "trace", .Argument = Valeur::Requise, .Programmes = Commande, .Id = Trace},
    RegleOption{.Longue = "all", .Programmes = Commande, .Id = Tout},
    RegleOption{.Longue = "no-backup", .Programmes = Commande, .Id = SansSauvegarde},
    RegleOption{.Longue = "backup-limit",
                .Argument = Valeur::Requise,
                .Programmes = Commande,
                .Id = LimiteSauvegardes},
    RegleOption{
        .Longue = "serial", .Argument = Valeur::Requise, .Programmes = Commande, .Id = Serie},
    RegleOption{.Longue = "serial-counter",
                .Argument = Valeur::Requise,
                .Programmes = Commande,
                .Id = CompteurSerie},
    RegleOption{.Longue = "serial-last",
                .Argument = Valeur::Requise,
                .Programmes = Commande,
                .Id = DerniereSerie},
    RegleOption{
        .Longue = "log", .Argument = Valeur::Requise, .Programmes = Commande, .Id = Journal},
    RegleOption{.Longue = "quiet", .Courte = 'q', .Programmes = Commande, .Id = Silencieux},
    RegleOption{.Longue = "verbose", .Courte = 'v', .Programmes = Commande, .Id = Bavard},
};

bool Connue(const RegleOption& r, Programme p) {
    return (r.Programmes & p) != 0;
}

// The row of a long name: the exact one, or for the command line the only
// option that an abbreviation names (an option's aliases count once).
const RegleOption* RegleLongue(std::string_view nom, Programme p) {
    for (const auto& r : Regles) {
        if (Connue(r, p) && r.Longue == nom) {
            return &r;
        }
    }
    if (p != Commande || nom.empty()) {
        return nullptr;
    }
    const RegleOption* trouvee = nullptr;
    for (const auto& r : Regles) {
        if (Connue(r, p) && r.Longue.starts_with(nom)) {
            if (trouvee != nullptr && trouvee->Id != r.Id) {
                return nullptr;  // ambiguous
            }
            if (trouvee == nullptr) {
                trouvee = &r;
            }
        }
    }
    return trouvee;
}

const RegleOption* RegleCourte(char c, Programme p) {
    for (const auto& r : Regles) {
        if (Connue(r, p) && r.Courte == c) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const RegleOption> ReglesOptions() {
    return Regles;
}

std::string LireLigne(const std::vector<std::string>& arguments, Programme programme,
                      const std::function<bool(const ElementLigne&)>& visiter) {
    const bool commande = programme == Commande;
    const bool optionsDabord = commande && std::getenv("POSIXLY_CORRECT") != nullptr;
    auto inconnue = [&](const std::string& a) {
        return commande ? "unknown option '" + a + "'" : "unknown argument: '" + a + "'";
    };
    auto sansValeur = [](const std::string& a) { return "option '" + a + "' needs a value"; };
    // The value in the next argument; the window's line takes an empty one
    // when none is left, the command line's refuses it (false).
    auto valeurSuivante = [&](std::size_t& i, ElementLigne& element) {
        if (i + 1 < arguments.size()) {
            element.Valeur = arguments[++i];
            return true;
        }
        element.Valeur = std::string();
        return !commande;
    };
    bool finOptions = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        ElementLigne element;
        element.Texte = a;
        const bool operande = finOptions || a.empty() || a[0] != '-' || (commande && a.size() == 1);
        if (operande) {
            finOptions = finOptions || optionsDabord;
            if (!visiter(element)) {
                return {};
            }
            continue;
        }
        if (a == "--") {
            finOptions = true;
            continue;
        }
        if (a[1] == '-') {
            const std::size_t egal = a.find('=');
            const std::string nom = a.substr(2, egal == std::string::npos ? egal : egal - 2);
            element.Regle = RegleLongue(nom, programme);
            if (element.Regle == nullptr ||
                (element.Regle->Argument == Valeur::Aucune && egal != std::string::npos)) {
                return inconnue(a);
            }
            if (egal != std::string::npos) {
                element.Valeur = a.substr(egal + 1);
            } else if (element.Regle->Argument == Valeur::Requise && !valeurSuivante(i, element)) {
                return sansValeur(a);
            }
            if (!visiter(element)) {
                return {};
            }
            continue;
        }
        // Short options; the command line's may be clustered (-qv, -t24C64).
        if (!commande && a.size() != 2) {
            return inconnue(a);
        }
        for (std::size_t j = 1; j < a.size(); ++j) {
            element.Regle = RegleCourte(a[j], programme);
            element.Valeur.reset();
            if (element.Regle == nullptr) {
                return inconnue(a);
            }
            const bool valeur = element.Regle->Argument == Valeur::Requise;
            if (valeur) {
                if (j + 1 < a.size()) {
                    element.Valeur = a.substr(j + 1);
                } else if (!valeurSuivante(i, element)) {
                    return sansValeur(a);
                }
            }
            if (!visiter(element)) {
                return {};
            }
            if (valeur) {
                break;
            }
        }
    }
    return {};
}

bool LireEntier(std::string_view texte, long long minimum, long long maximum, long long& valeur) {
    long long v = 0;
    const char* fin = texte.data() + texte.size();
    const auto [p, erreur] = std::from_chars(texte.data(), fin, v);
    if (erreur != std::errc() || p != fin || texte.empty() || v < minimum || v > maximum) {
        return false;
    }
    valeur = v;
    return true;
}

bool AppliquerCommune(const ElementLigne& element, OptionsCommunes& o, std::string& erreur) {
    if (element.Regle == nullptr) {
        return false;
    }
    const std::string v = element.Valeur.value_or(std::string());
    switch (element.Regle->Id) {
        case Aide:
            o.Aide = true;
            return true;
        case Version:
            o.Version = true;
            return true;
        case Simulation:
            o.Simulation = true;
            if (element.Valeur) {
                o.TypeSimulation = *element.Valeur;
                if (element.Valeur->empty()) {
                    // As --type= is: an empty name is no type, not the default one.
                    erreur = "--simulation= names no memory type: give one, or none, or no '='";
                }
            }
            return true;
        case Image:
            if (v.empty()) {
                erreur = "--image needs a file name";
            }
            o.Image = v;
            return true;
        case TempsAcces:
            if (!LireEntier(v, 1, 1000000, o.TempsAccesNs)) {
                erreur = "--access-time takes nanoseconds from 1 to 1000000, not '" + v + "'";
            }
            return true;
        case Lenteur:
            if (!LireEntier(v, 1, 100, o.Lenteur)) {
                erreur = "--slow takes a whole number from 1 to 100, not '" + v + "'";
            }
            return true;
        case BusRapide:
            o.BusRapide = true;
            return true;
        case TempsReel:
            o.TempsReel = true;
            return true;
        case Direct:
            o.Direct = true;
            return true;
        case Adresse: {
            char* fin = nullptr;
            const long adresse = std::strtol(v.c_str(), &fin, 0);
            if (v.empty() || *fin != '\0' || adresse < 0x50 || adresse > 0x57) {
                erreur = "--address takes 0x50 to 0x57 (the chip's A2..A0 pins), not '" + v + "'";
            } else {
                o.AdressePuce = static_cast<int>(adresse);
            }
            return true;
        }
        case Vitesse: {
            long long khz = 0;
            if (!LireEntier(v, 1, 1000, khz) || !VitesseDeKHz(static_cast<int>(khz))) {
                erreur = "--speed takes 20, 100, 400 or 750 (kHz), not '" + v + "'";
            } else {
                o.VitesseKHz = static_cast<int>(khz);
            }
            return true;
        }
        case Force:
            o.Force = true;
            return true;
        default:
            return false;
    }
}

}  // namespace valdorne::ligne
