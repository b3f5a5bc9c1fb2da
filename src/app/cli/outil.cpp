#include "app/cli/outil.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/cli/console.h"
#include "app/cli/peripherique.h"
#include "commun/etat_programme.h"
#include "commun/interruption.h"
#include "eeprom/catalogue.h"
#include "files/fichier_hexa.h"
#include "files/image_binaire.h"
#include "files/sauvegardes.h"

namespace valdorne::cli {

namespace {

void Erreur(const std::string& message) {
    std::fprintf(stderr, "valdorne-cli: %s\n", message.c_str());
}

bool EstHexa(const std::string& chemin, Format format) {
    if (format != Format::ParExtension) {
        return format == Format::Hexa;
    }
    std::string extension = std::filesystem::path(chemin).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".hex" || extension == ".ihx" || extension == ".ihex";
}

// A file as the window loads it, into a buffer of 0xFF; etendue is one past the
// highest address the file holds.
struct Image {
    ImageMemoire octets;
    int etendue = 0;
};

bool Charger(const std::string& chemin, bool hexa, Image& image) {
    image.octets.fill(0xFF);
    if (!hexa) {
        std::error_code erreur;
        if (!std::filesystem::is_regular_file(chemin, erreur)) {
            Erreur(chemin + ": no such file");
            return false;
        }
        const auto taille = std::filesystem::file_size(chemin, erreur);
        if (!erreur && taille > static_cast<std::uintmax_t>(TailleBuffer)) {
            Erreur(chemin + ": larger than 65536 bytes");
            return false;
        }
        image.etendue = ChargerImageBinaire(chemin, image.octets);
        if (image.etendue <= 0) {
            Erreur(chemin + ": the file holds no byte");
            return false;
        }
        return true;
    }
    std::string message;
    int lus = 0;
    if (!LireFichierHexa(chemin, image.octets.data(), TailleBuffer, message, lus, &image.etendue)) {
        Erreur(chemin + ": " + message);
        return false;
    }
    return true;
}

bool Sauver(const std::string& chemin, bool hexa, const std::uint8_t* octets, int nombre) {
    const bool ok = hexa ? EcrireFichierHexa(nombre, 16, chemin, octets)
                         : SauverImageBinaire(chemin, octets, nombre);
    if (!ok) {
        Erreur(chemin + ": the file could not be written");
    }
    return ok;
}

int TypeChoisi(const Options& o) {
    const int index = IndexTypeMemoire(o.type);
    if (index < 0) {
        Erreur("unknown memory type '" + o.type + "' (see 'valdorne-cli types')");
    }
    return index;
}

int Types() {
    std::printf("%-8s %6s %14s %5s\n", "TYPE", "SIZE", "ADDRESS-BYTES", "PAGE");
    for (const auto& m : CatalogueMemoires) {
        std::printf("%-8s %6d %14d %5d\n", std::string(m.Type).c_str(), m.Taille, m.OctetsAdresse,
                    m.TaillePage);
    }
    return SortieSucces;
}

int Convertir(const std::string& entree, const std::string& sortie, const Options& o) {
    Image image;
    // -f names the output's format; the input's comes from its extension.
    if (!Charger(entree, EstHexa(entree, Format::ParExtension), image)) {
        return SortieUsage;
    }
    int nombre = image.etendue;
    if (o.typeDonne) {
        const int type = TypeChoisi(o);
        if (type < 0) {
            return SortieUsage;
        }
        nombre = CatalogueMemoires[static_cast<std::size_t>(type)].Taille;
    }
    const bool hexa = EstHexa(sortie, o.format);
    if (hexa && !o.typeDonne) {
        nombre = (nombre + 15) / 16 * 16;  // whole records, padded with 0xFF
    }
    if (nombre == 0) {
        Erreur(entree + ": the file holds no data");
        return SortieUsage;
    }
    return Sauver(sortie, hexa, image.octets.data(), nombre) ? SortieSucces : SortieUsage;
}

}  // namespace

int Executer(const std::string& commande, const std::vector<std::string>& arguments, Options o) {
    auto attendre = [&](std::size_t n) {
        if (arguments.size() != n) {
            Erreur("'" + commande + "' takes " + std::to_string(n) + " argument" +
                   (n == 1 ? "" : "s"));
            return false;
        }
        return true;
    };
    if (commande == "types") {
        return attendre(0) ? Types() : SortieUsage;
    }
    if (commande == "convert") {
        return attendre(2) ? Convertir(arguments[0], arguments[1], o) : SortieUsage;
    }
    if (commande != "read" && commande != "write" && commande != "verify" && commande != "detect") {
        Erreur("unknown command '" + commande + "' (see 'valdorne-cli --help')");
        return SortieUsage;
    }
    if (!attendre(commande == "detect" ? 0 : 1)) {
        return SortieUsage;
    }
    const int type = TypeChoisi(o);
    if (type < 0) {
        return SortieUsage;
    }
    auto etat = std::make_unique<EtatProgramme>();
    etat->TypeMemoire = type;
    etat->TailleMemoire = CatalogueMemoires[static_cast<std::size_t>(type)].Taille;
    etat->ModePage = o.modePage;

    Image image;
    const std::string fichier = arguments.empty() ? std::string() : arguments[0];
    const bool hexa = EstHexa(fichier, o.format);
    if (commande == "write" || commande == "verify") {
        if (!Charger(fichier, hexa, image)) {
            return SortieUsage;
        }
        if (image.etendue > etat->TailleMemoire && !o.force) {
            Erreur(fichier + ": holds data up to address " + std::to_string(image.etendue - 1) +
                   ", beyond the " + std::to_string(etat->TailleMemoire) + " bytes of a " + o.type +
                   " (--force to ignore it)");
            return SortieUsage;
        }
        if (image.etendue < etat->TailleMemoire && !o.silencieux) {
            std::fprintf(stderr, "valdorne-cli: %s: %d bytes, padded with 0xFF to %d\n",
                         fichier.c_str(), image.etendue, etat->TailleMemoire);
        }
        std::copy(image.octets.begin(), image.octets.end(), etat->Buffer.begin());
    }

    long long limiteSauvegardes = LimiteSauvegardesParDefaut;
    if (commande == "write" && o.sauvegarde) {
        const auto limite =
            o.limiteSauvegardes ? o.limiteSauvegardes : LimiteSauvegardesEnvironnement();
        if (!limite) {
            Erreur(std::string(VariableLimiteSauvegardes) + " takes a size such as 64M");
            return SortieUsage;
        }
        limiteSauvegardes = *limite;
    }

    // A stop asked before the device is touched: nothing to undo.
    if (interruption::Demandee()) {
        Erreur(commande + ": interrupted; nothing was done");
        return interruption::CodeSortie(interruption::Signal());
    }
    Peripherique peripherique(o);
    if (!peripherique.Pret()) {
        return peripherique.CodeEchec();
    }
    EcranConsole ecran(o.silencieux, o.bavard);
    int sortie = SortieSucces;
    if (commande == "detect") {
        sortie = peripherique.Detecter(*etat, ecran);
    } else if (commande == "read") {
        sortie = peripherique.Lire(*etat, ecran);
        if (sortie == SortieSucces &&
            !Sauver(fichier, hexa, etat->Buffer.data(), etat->TailleMemoire)) {
            sortie = SortieUsage;
        }
        if (sortie != SortieSucces && interruption::Demandee()) {
            Erreur("read: interrupted; " + fichier + " was not written");
        }
    } else if (commande == "write") {
        sortie = peripherique.Ecrire(*etat, ecran, limiteSauvegardes);
    } else {
        sortie = peripherique.Verifier(*etat, ecran);
        if (interruption::Demandee()) {
            Erreur("verify: interrupted");
        }
    }
    // The simulated chip's image and the trace are kept whatever happened,
    // an interrupted command's too.
    if (!peripherique.Terminer()) {
        sortie = sortie == SortieSucces ? SortieUsage : sortie;
    }
    if (interruption::Demandee()) {
        return interruption::CodeSortie(interruption::Signal());
    }
    if (sortie == SortieSucces && !o.silencieux && commande != "detect") {
        std::printf("%s: done\n", commande.c_str());
    }
    return sortie;
}

}  // namespace valdorne::cli
