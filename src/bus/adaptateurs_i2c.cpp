// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/adaptateurs_i2c.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "bus/fichiers_noyau.h"
#include "commun/texte_imprimable.h"

namespace valdorne {

namespace fs = std::filesystem;

namespace {

fs::path Dispositifs(const std::string& racineSys) {
    return fs::path(racineSys) / "bus" / "i2c" / "devices";
}

// The words of a name, lower case: "SMBus I801 adapter" gives smbus, i801, adapter.
std::vector<std::string> Mots(std::string_view nom) {
    std::vector<std::string> mots;
    std::string mot;
    for (const char c : nom) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            mot += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!mot.empty()) {
            mots.push_back(std::move(mot));
            mot.clear();
        }
    }
    if (!mot.empty()) {
        mots.push_back(std::move(mot));
    }
    return mots;
}

bool CommencePar(const std::string& mot, std::string_view debut) {
    return mot.compare(0, debut.size(), debut) == 0;
}

// The chipset families whose SMBus host drivers name their adapter after them
// ("SMBus PIIX4 adapter port 0 at 0b00", "SiS96x SMBus adapter at 0x0c00").
constexpr std::array<std::string_view, 10> FamillesHotes{
    "i801", "piix4", "nforce", "amd", "via", "sis", "ali", "ismt", "sch", "cmi",
};

// How the graphics drivers name their connectors' buses, lower case.
constexpr std::array<std::string_view, 7> DebutsBusAffichage{
    "nvidia i2c adapter", "nvkm-", "amdgpu", "radeon", "i915 gmbus", "dpddc-", "gma500",
};

std::string Minuscules(std::string_view texte) {
    std::string m(texte);
    for (char& c : m) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return m;
}

}  // namespace

int NumeroDuBusI2c(std::string_view chemin) {
    return NumeroDuNom(fs::path(chemin).filename().string(), "i2c-");
}

std::vector<AdaptateurI2c> AdaptateursI2c(const std::string& racineSys) {
    std::vector<AdaptateurI2c> adaptateurs;
    std::error_code erreur;
    fs::directory_iterator it(Dispositifs(racineSys), erreur);
    for (; !erreur && it != fs::directory_iterator(); it.increment(erreur)) {
        const int numero = NumeroDuBusI2c(it->path().string());
        if (numero < 0) {
            continue;  // the chips, "0-0050" and the like
        }
        AdaptateurI2c a;
        a.Numero = numero;
        a.Nom = TexteImprimable(PremiereLigne(it->path() / "name"));
        a.Peripherique = fs::exists(
            fs::path(racineSys) / "class" / "i2c-dev" / ("i2c-" + std::to_string(numero)), erreur);
        adaptateurs.push_back(std::move(a));
    }
    std::sort(adaptateurs.begin(), adaptateurs.end(),
              [](const AdaptateurI2c& a, const AdaptateurI2c& b) { return a.Numero < b.Numero; });
    return adaptateurs;
}

std::string NomAdaptateurI2c(const std::string& racineSys, int numero) {
    return TexteImprimable(
        PremiereLigne(Dispositifs(racineSys) / ("i2c-" + std::to_string(numero)) / "name"));
}

bool EstHoteSmbusPc(std::string_view nom) {
    const auto mots = Mots(nom);
    const bool smbus = std::any_of(mots.begin(), mots.end(),
                                   [](const std::string& m) { return CommencePar(m, "smbus"); });
    return smbus && std::any_of(mots.begin(), mots.end(), [](const std::string& m) {
               return std::any_of(FamillesHotes.begin(), FamillesHotes.end(),
                                  [&](std::string_view f) { return CommencePar(m, f); });
           });
}

ParentAdaptateur ParentAdaptateurI2c(const std::string& racineSys, int numero) {
    std::error_code erreur;
    std::error_code erreurHaut;
    // bus/i2c/devices/i2c-N links to the adapter's place under devices/.
    fs::path dossier =
        fs::canonical(Dispositifs(racineSys) / ("i2c-" + std::to_string(numero)), erreur);
    const fs::path haut = fs::canonical(fs::path(racineSys), erreurHaut);
    if (erreur || erreurHaut) {
        return ParentAdaptateur::Inconnu;
    }
    for (dossier = dossier.parent_path(); dossier != haut && dossier.has_relative_path();
         dossier = dossier.parent_path()) {
        if (fs::exists(dossier / "idVendor", erreur) ||
            fs::exists(dossier / "bInterfaceClass", erreur)) {
            return ParentAdaptateur::Usb;
        }
        // A PCI function's class: 0x030000 VGA, 0x038000 other display controllers.
        if (const std::string classe = PremiereLigne(dossier / "class"); !classe.empty()) {
            return Minuscules(classe).rfind("0x03", 0) == 0 && classe.size() == 8
                       ? ParentAdaptateur::Affichage
                       : ParentAdaptateur::AutrePci;
        }
    }
    return ParentAdaptateur::Inconnu;
}

bool EstNomBusAffichage(std::string_view nom) {
    const std::string m = Minuscules(nom);
    return m.find("gmbus") != std::string::npos ||
           std::any_of(DebutsBusAffichage.begin(), DebutsBusAffichage.end(),
                       [&](std::string_view d) { return m.rfind(d, 0) == 0; });
}

bool EstBusAffichage(const std::string& racineSys, int numero, std::string_view nom) {
    return EstNomBusAffichage(nom) ||
           ParentAdaptateurI2c(racineSys, numero) == ParentAdaptateur::Affichage;
}

std::string DossierClientI2c(const std::string& racineSys, int numero, int adresse) {
    char nom[24];
    std::snprintf(nom, sizeof nom, "%d-%04x", numero, adresse);
    return (Dispositifs(racineSys) / nom).string();
}

std::string PiloteLie(const std::string& racineSys, int numero, int adresse) {
    std::error_code erreur;
    const fs::path lien = fs::path(DossierClientI2c(racineSys, numero, adresse)) / "driver";
    const fs::path cible = fs::read_symlink(lien, erreur);
    return erreur ? std::string() : cible.filename().string();
}

std::vector<PiloteAdresse> PilotesDesMemoires(const std::string& racineSys, int numero) {
    std::vector<PiloteAdresse> pilotes;
    for (int adresse = 0x50; adresse <= 0x57; ++adresse) {
        if (auto pilote = PiloteLie(racineSys, numero, adresse); !pilote.empty()) {
            pilotes.push_back({adresse, std::move(pilote)});
        }
    }
    return pilotes;
}

bool EstPiloteSpd(std::string_view pilote) {
    return pilote == "ee1004" || pilote == "spd5118";
}

}  // namespace valdorne
