#include "app/cli/outil.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/cli/console.h"
#include "app/cli/peripherique.h"
#include "app/cli/rapport_puce.h"
#include "bus/adaptateurs_i2c.h"
#include "bus/bus_noyau.h"
#include "commun/etat_programme.h"
#include "commun/interruption.h"
#include "commun/lecture_sure.h"
#include "eeprom/catalogue.h"
#include "files/fichier_hexa.h"
#include "files/fichier_srec.h"
#include "files/format_image.h"
#include "files/image_binaire.h"
#include "files/sauvegardes.h"

namespace valdorne::cli {

namespace {

void Erreur(const std::string& message) {
    std::fprintf(stderr, "valdorne-cli: %s\n", message.c_str());
}

// No image file comes near this; a larger file is not one, whatever it holds.
constexpr std::size_t TailleEntreeMaximum = 16 * 1024 * 1024;

// Step 1 of every input: the file's bytes, whole. The format is decided on
// them afterwards, never on the name. A FIFO, a device or a folder is refused
// for what it is, without being waited on or read.
bool LireFichierEntree(const std::string& chemin, std::vector<std::uint8_t>& octets) {
    Entree entree = LireEntree(chemin, TailleEntreeMaximum);
    if (!entree.Lue()) {
        Erreur(chemin + ": " + RaisonEntree(entree, Langue::Anglais));
        return false;
    }
    if (entree.Tronquee) {
        Erreur(chemin + ": larger than any memory image file (16 MiB)");
        return false;
    }
    octets = std::move(entree.Octets);
    return true;
}

const char* NomFormat(FormatImage format) {
    switch (format) {
        case FormatImage::Hexa:
            return "Intel HEX";
        case FormatImage::Srec:
            return "S-record";
        case FormatImage::Binaire:
            break;
    }
    return "binary";
}

// A file as the window loads it, into a buffer of 0xFF; etendue is one past the
// highest address the file holds.
struct Image {
    ImageMemoire octets;
    int etendue = 0;
    FormatImage format = FormatImage::Binaire;
};

// Reads the file, tells its format (-f, else its content), decodes it. A text
// that is no image and a file without data are refused: neither may reach a chip.
bool Charger(const std::string& chemin, const Options& o, Image& image) {
    std::vector<std::uint8_t> octets;
    if (!LireFichierEntree(chemin, octets)) {
        return false;
    }
    if (octets.empty()) {
        Erreur(chemin + ": the file is empty: no data to use");
        return false;
    }
    if (o.format) {
        image.format = *o.format;
    } else {
        const NatureContenu nature = ReconnaitreContenu(octets);
        if (nature.texte) {
            Erreur(chemin + ": not a memory image: " + nature.apparence +
                   " (-f bin takes its characters as the bytes)");
            return false;
        }
        // The name promises text the content does not hold (a file saved wrongly, or
        // the wrong file): binary taken for granted would be programmed as garbage.
        const FormatImage nom = FormatSelonNom(chemin);
        if (nature.format == FormatImage::Binaire && nom != FormatImage::Binaire) {
            Erreur(chemin + ": named as " + NomFormat(nom) +
                   " but holds binary data, no text record (-f bin takes it as raw bytes)");
            return false;
        }
        image.format = nature.format;
    }
    image.octets.fill(0xFF);
    std::string erreur;
    if (!DecoderImage(octets, image.format, image.octets, image.etendue, erreur)) {
        Erreur(chemin + ": " + erreur);
        return false;
    }
    if (image.etendue == 0) {
        Erreur(chemin + ": this " + std::string(NomFormat(image.format)) +
               " file holds no data: nothing to use");
        return false;
    }
    return true;
}

FormatImage FormatSortie(const std::string& chemin, const Options& o) {
    return o.format ? *o.format : FormatSelonNom(chemin);
}

bool Sauver(const std::string& chemin, FormatImage format, const std::uint8_t* octets, int nombre) {
    bool ok = false;
    std::string raison;
    switch (format) {
        case FormatImage::Hexa:
            ok = EcrireFichierHexa(nombre, 16, chemin, octets, &raison);
            break;
        case FormatImage::Srec:
            ok = EcrireFichierSrec(nombre, 16, chemin, octets, &raison);
            break;
        case FormatImage::Binaire:
            ok = SauverImageBinaire(chemin, octets, nombre, &raison);
            break;
    }
    if (!ok) {
        Erreur(chemin + ": cannot be written: " + raison);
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

// The machine's I2C buses, and where writing is refused.
int ListerBus(const Options& o) {
    if (o.simulation) {
        const int n = NumeroDuBusI2c(CheminBusI2c(o.port));
        std::printf("%-12s %-8s %s\n", "BUS", "WRITES", "NAME");
        std::printf("%-12s %-8s %s\n", ("/dev/i2c-" + std::to_string(n < 0 ? 1 : n)).c_str(),
                    "allowed", "simulated I2C adapter (--simulation)");
        return SortieSucces;
    }
    const auto adaptateurs = AdaptateursI2c("/sys");
    if (adaptateurs.empty()) {
        Erreur(
            "no I2C bus found: plug the adapter in, or load the i2c-dev module (sudo modprobe "
            "i2c-dev)");
        return SortieSucces;
    }
    std::printf("%-12s %-8s %s\n", "BUS", "WRITES", "NAME");
    for (const auto& a : adaptateurs) {
        const bool hote = EstHoteSmbusPc(a.Nom);
        std::string note;
        if (hote) {
            note = " (a PC's SMBus host: the memory modules' SPD EEPROMs)";
        } else {
            for (const auto& [adresse, pilote] : PilotesDesMemoires("/sys", a.Numero)) {
                char texte[64];
                std::snprintf(texte, sizeof texte, "%s0x%02X: %s", note.empty() ? "" : ", ",
                              adresse, pilote.c_str());
                note += texte;
            }
            if (!note.empty()) {
                note = " (not at " + note + ")";
            }
        }
        if (!a.Peripherique) {
            note += " (no device node: sudo modprobe i2c-dev)";
        }
        std::printf("%-12s %-8s %s%s\n", ("/dev/i2c-" + std::to_string(a.Numero)).c_str(),
                    hote ? "refused" : "allowed", a.Nom.empty() ? "?" : a.Nom.c_str(),
                    note.c_str());
    }
    return SortieSucces;
}

int Convertir(const std::string& entree, const std::string& sortie, const Options& o) {
    Image image;
    if (!Charger(entree, o, image)) {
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
    const FormatImage format = FormatSortie(sortie, o);
    if (format == FormatImage::Hexa && !o.typeDonne) {
        nombre = (nombre + 15) / 16 * 16;  // whole records, padded with 0xFF
    }
    return Sauver(sortie, format, image.octets.data(), nombre) ? SortieSucces : SortieUsage;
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
    if (commande == "buses") {
        return attendre(0) ? ListerBus(o) : SortieUsage;
    }
    const bool sansFichier = commande == "detect" || commande == "identify";
    if (!sansFichier && commande != "read" && commande != "write" && commande != "verify") {
        Erreur("unknown command '" + commande + "' (see 'valdorne-cli --help')");
        return SortieUsage;
    }
    if (!attendre(sansFichier ? 0 : 1)) {
        return SortieUsage;
    }
    const int type = TypeChoisi(o);
    if (type < 0) {
        return SortieUsage;
    }
    const bool busI2c = !CheminBusI2c(o.port).empty();
    if (!busI2c && o.port != "lpt1" && o.port != "lpt2" && o.port != "lpt3" &&
        o.port.rfind("/dev/", 0) != 0) {
        Erreur("--port takes lpt1, lpt2, lpt3, a /dev/parportN or an I2C bus (i2c-N), not '" +
               o.port + "'");
        return SortieUsage;
    }
    if (o.adressePuce >= 0) {
        if (!busI2c) {
            Erreur(
                "--address goes with an I2C bus (-p i2c-N): the parallel adapter grounds the "
                "chip's A0 to A2");
            return SortieUsage;
        }
        const auto bits = BitsBlocControle(CatalogueMemoires[static_cast<std::size_t>(type)]);
        if (!AdressePuceCompatible(o.adressePuce, bits)) {
            Erreur(o.type + ": " +
                   TexteAdressePuceIncompatible(o.adressePuce, bits, Langue::Anglais));
            return SortieUsage;
        }
    }
    auto etat = std::make_unique<EtatProgramme>();
    etat->TypeMemoire = type;
    etat->TailleMemoire = CatalogueMemoires[static_cast<std::size_t>(type)].Taille;
    etat->ModePage = o.modePage;

    // The file is read, checked and decoded before the device is even opened.
    Image image;
    const std::string fichier = arguments.empty() ? std::string() : arguments[0];
    if (commande == "write" || commande == "verify") {
        if (!Charger(fichier, o, image)) {
            return SortieUsage;
        }
        const int taille = etat->TailleMemoire;
        const std::string memoire = std::to_string(taille) + " bytes of a " + o.type;
        char fin[16];
        std::snprintf(fin, sizeof fin, "0x%04X", image.etendue - 1);
        if (image.etendue > taille && !o.force) {
            Erreur(fichier + ": holds data up to " + fin + ", beyond the " + memoire +
                   " (--force to ignore it)");
            return SortieUsage;
        }
        if (image.etendue < taille && !o.silencieux) {
            const std::string donnees = image.format == FormatImage::Binaire
                                            ? std::to_string(image.etendue) + " bytes"
                                            : std::string("data up to ") + fin;
            Erreur(fichier + ": " + donnees + ", padded with 0xFF to the " + memoire);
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
    Peripherique peripherique(o, commande != "detect");
    if (!peripherique.Pret()) {
        return peripherique.CodeEchec();
    }
    EcranConsole ecran(o.silencieux, o.bavard);
    int sortie = SortieSucces;
    if (commande == "detect") {
        sortie = peripherique.Detecter(*etat, ecran);
    } else if (commande == "identify") {
        sortie = peripherique.Identifier(*etat, ecran);
        if (interruption::Demandee()) {
            Erreur("identify: interrupted");
        }
    } else if (commande == "read") {
        sortie = peripherique.Lire(*etat, ecran);
        if (sortie == SortieSucces) {
            // A smaller chip than the type wraps round: said, but the read stands.
            const std::string repetition =
                AvertissementRepetition(etat->Buffer.data(), MemoireChoisie(*etat));
            if (!repetition.empty()) {
                Erreur("warning: " + repetition);
            }
            if (!Sauver(fichier, FormatSortie(fichier, o), etat->Buffer.data(),
                        etat->TailleMemoire)) {
                sortie = SortieUsage;
            }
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
        if (sortie == SortieSucces) {  // the signal came once the work was done
            Erreur(commande + ": done, then interrupted");
        }
        return interruption::CodeSortie(interruption::Signal());
    }
    if (sortie == SortieSucces && !o.silencieux && !sansFichier) {
        std::printf("%s: done\n", commande.c_str());
    }
    return sortie;
}

}  // namespace valdorne::cli
