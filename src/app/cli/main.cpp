// SPDX-License-Identifier: GPL-3.0-or-later
// valdorne-cli: the window's engine for scripts, batches and headless machines.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/messages.h"
#include "app/cli/outil.h"
#include "app/ligne/options_communes.h"
#include "bus/bus_noyau.h"
#include "bus/ch341a.h"
#include "commun/etat_programme.h"
#include "commun/interruption.h"
#include "eeprom/catalogue.h"
#include "files/sauvegardes.h"
#include "textes/ch341a.h"

namespace {

using namespace valdorne;
using namespace valdorne::cli;

constexpr const char* Usage =
    "Usage: valdorne-cli [options] COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  types                 list the memory types with size, address bytes and page size\n"
    "  detect                probe LPT1 to LPT3 for the adapter\n"
    "  buses                 list the I2C buses (/dev/i2c-N), their names and whether\n"
    "                        writing is allowed there, and the CH341A USB programmers\n"
    "  identify              tell the chip in the socket (control addresses, address bytes,\n"
    "                        size, type) without writing a byte\n"
    "  read FILE             read the memory into FILE, print its CRC-32 and SHA-256; warn\n"
    "                        when the data repeats\n"
    "  write FILE            check that the chip answers as the type, back the memory up,\n"
    "                        program the pages that differ from FILE, then compare\n"
    "  verify FILE           compare the memory with FILE: \"identical\", or the differing\n"
    "                        addresses; print the memory's CRC-32 and SHA-256\n"
    "  convert IN OUT        convert between binary, Intel HEX and S-record\n"
    "A FILE, IN or OUT of '-' is standard input or output, and so are /dev/stdin and\n"
    "/dev/stdout (/dev/fd/0 and 1): the data is told by its content coming in and is binary\n"
    "going out, unless -f names the format; when standard output carries the data, every\n"
    "message goes to standard error.\n"
    "\n"
    "Options:\n"
    "  -t, --type TYPE       memory type as `types` lists it (default 24C16, or the\n"
    "                        --simulation's)\n"
    "  -p, --port PORT       lpt1, lpt2, lpt3 (default lpt1) or a /dev/parportN; or an I2C\n"
    "                        bus of the kernel, i2c-N or /dev/i2c-N (a USB-I2C bridge, a\n"
    "                        board's I2C pins): never written on a PC's SMBus host, nor at\n"
    "                        an address a kernel driver holds; or ch341a, a CH341A USB\n"
    "                        programmer (the first found), ch341a:BUS-PORT (ch341a:1-3) or\n"
    "                        ch341a:BUS:ADDRESS (ch341a:001:004) for one of several\n"
    "      --speed KHZ       the CH341A's clock: 20, 100, 400 or 750 (default: the fastest\n"
    "                        the type allows, 100 for the PCF8582, 400 for the 24Cxx;\n"
    "                        faster only with --force)\n"
    "      --address ADDR    on an I2C bus, the chip's address, 0x50 (default) to 0x57, after\n"
    "                        its A2..A0 pins; not where the type's blocks need those bits\n"
    "                        (--adresse is the same)\n"
    "      --direct          raw port I/O instead of the kernel's ppdev driver (needs root)\n"
    "      --mode page|byte  write mode (default page; the 24C128 and larger always page)\n"
    "      --slow N          hold every phase of the bus N times longer (1 to 100; long\n"
    "                        cables, noisy adapters)\n"
    "      --fast-bus        clock each bit in the fewest port accesses that still hold the\n"
    "                        type's timing (a 24C512 write a third shorter at 1 us per\n"
    "                        access)\n"
    "  -f, --format bin|hex|srec  the format of every file, input and output alike; by\n"
    "                        default an input's is told by its content (a text file that is\n"
    "                        neither Intel HEX nor S-record is refused) and an output's by\n"
    "                        its name: .hex .ihx .ihex Intel HEX, .srec .s19 .s28 .s37 .mot\n"
    "                        S-record, anything else binary\n"
    "      --to bin|hex|srec convert's output format, whatever -f and OUT's name say: from\n"
    "                        binary to HEX on standard output, say\n"
    "      --offset ADDR     read, write or verify from ADDR on only (default 0)\n"
    "      --length N        read, write or verify N bytes only (default: to the end of the\n"
    "                        memory, or as many as FILE holds when --offset is given); the\n"
    "                        file holds just that range. ADDR and N are decimal, or\n"
    "                        hexadecimal after 0x, with K for 1024 bytes: 256, 0x100, 2K\n"
    "      --force           accept a file holding data beyond the memory or the range, write\n"
    "                        to a chip that does not answer as the selected type, and on an\n"
    "                        I2C bus past the kernel's generic EEPROM driver (at24) or on a\n"
    "                        graphics card's display bus (the monitor's EDID), clock a\n"
    "                        CH341A past the type's class\n"
    "      --no-verify       write without comparing afterwards\n"
    "      --all             write every page, not only those that differ from the chip\n"
    "      --no-backup       write without reading the chip into the backup folder first\n"
    "      --backup-limit SIZE  total size the backup folder keeps (default 64M, or\n"
    "                        $VALDORNE_BACKUP_LIMIT): bytes, or with K, M or G\n"
    "      --serial ADDR:LEN:FORMAT  write: put the --serial-counter's value into the\n"
    "                        image at ADDR over LEN bytes; FORMAT be or le (binary, 1 to 8\n"
    "                        bytes), dec or hex (ASCII digits, zero-padded to LEN), mac\n"
    "                        (LEN 6)\n"
    "      --serial-counter FILE  the next serial number (or MAC address) for --serial;\n"
    "                        locked while the chip is written, stepped after the verify\n"
    "      --serial-last VALUE  the last value of the block given to the line (a number, or\n"
    "                        for mac an address): a counter past it is refused, and the\n"
    "                        summary says when 10 or fewer are left\n"
    "      --log FILE        read, write, verify: append a CSV line (time, type, port,\n"
    "                        serial, CRC-32 of the whole chip afterwards, result)\n"
    "      --json            print one JSON document on standard output (types, detect,\n"
    "                        identify, verify: verify lists every differing address)\n"
    "      --simulation[=TYPE]  the simulated adapter on LPT1 with a chip of TYPE (default:\n"
    "                        the --type; none: an empty socket); without -t, TYPE is the\n"
    "                        type; with -p i2c-N, a simulated I2C bus; with -p ch341a, a\n"
    "                        simulated CH341A programmer\n"
    "      --image FILE      the simulated chip's content, loaded and saved back\n"
    "                        (a read-only FILE is only read); without it, the window's\n"
    "                        chip of that type in the user's data folder\n"
    "      --access-time NS  how long one access to the simulated port lasts, in ns\n"
    "                        (1 to 1000000, default 1000: an ISA port)\n"
    "      --real-time       the simulated adapter at the pace of a real one\n"
    "      --trace FILE      write the bus trace as VCD\n"
    "  -q, --quiet           print no summary: only what the command is for, and errors\n"
    "  -v, --verbose         say each step on standard error, with the port's access time\n"
    "                        and the bus phases of each command, and the simulated chip's\n"
    "                        timing report\n"
    "  -h, --help            this text\n"
    "      --version         the version\n"
    "\n"
    "Exit status: 0 done (or identical), 1 the memory differs from the file, 2 bad usage,\n"
    "a file error (standard output's too, once the command is done) or a chip that answers\n"
    "as another type than the selected one (nothing was written), 3 the adapter, the port,\n"
    "the USB programmer or the chip failed; 130, 143 or 129 stopped by SIGINT (Ctrl+C),\n"
    "SIGTERM or SIGHUP.\n";

// What was printed on standard output must have reached it: a cut document
// with status 0 (or 1) would mislead a script. A worse status stays.
int Finir(int code) {
    const bool intacte = SortieStandardIntacte();
    return intacte || (code != SortieSucces && code != SortieDifference) ? code : SortieUsage;
}

int MauvaisUsage(const std::string& message) {
    Erreur(message);
    std::fprintf(stderr, "Try 'valdorne-cli --help'.\n");
    return SortieUsage;
}

}  // namespace

int main(int argc, char** argv) {
    // From the start: a signal only ever sets a note that the steps look at.
    interruption::Installer();
    Options o;
    ligne::OptionsCommunes communes;
    std::vector<std::string> arguments;  // the command and its operands
    std::string erreur;
    std::optional<int> fin;  // --help and --version end the line where they stand
    const std::string ligneFausse = ligne::LireLigne(
        std::vector<std::string>(argv + 1, argv + argc), ligne::Commande,
        [&](const ligne::ElementLigne& e) {
            if (e.Regle == nullptr) {
                arguments.push_back(e.Texte);
                return true;
            }
            if (ligne::AppliquerCommune(e, communes, erreur)) {
                if (communes.Aide) {
                    std::fputs(Usage, stdout);
                    fin = SortieSucces;
                } else if (communes.Version) {
                    std::printf("valdorne-cli %s\n", VALDORNE_VERSION);
                    fin = SortieSucces;
                }
                return erreur.empty() && !fin;
            }
            const std::string v = e.Valeur.value_or(std::string());
            switch (e.Regle->Id) {
                case ligne::IdOption::Type:
                    o.type = v;
                    o.typeDonne = true;
                    break;
                case ligne::IdOption::Port:
                    o.port = v;
                    // The program's own words say LPT1, and the types are read in any
                    // case: a port's name too, but for a path.
                    if (!o.port.starts_with('/')) {
                        std::transform(o.port.begin(), o.port.end(), o.port.begin(),
                                       [](unsigned char c) { return std::tolower(c); });
                    }
                    break;
                case ligne::IdOption::Mode:
                    if (v == "page" || v == "byte") {
                        o.modePage = v == "page";
                    } else {
                        erreur = "--mode takes page or byte, not '" + v + "'";
                    }
                    break;
                case ligne::IdOption::Format:
                case ligne::IdOption::Vers: {
                    const bool format = e.Regle->Id == ligne::IdOption::Format;
                    std::optional<FormatImage> f;
                    if (v == "bin") {
                        f = FormatImage::Binaire;
                    } else if (v == "hex") {
                        f = FormatImage::Hexa;
                    } else if (v == "srec") {
                        f = FormatImage::Srec;
                    } else {
                        erreur = std::string(format ? "--format" : "--to") +
                                 " takes bin, hex or srec, not '" + v + "'";
                    }
                    (format ? o.format : o.formatSortie) = f;
                    break;
                }
                case ligne::IdOption::SansVerification:
                    o.verifier = false;
                    break;
                case ligne::IdOption::Debut:
                case ligne::IdOption::Longueur: {
                    const bool debut = e.Regle->Id == ligne::IdOption::Debut;
                    const auto valeur = LireNombreOctets(v);
                    if (!valeur) {
                        erreur = std::string(debut ? "--offset" : "--length") +
                                 " takes a number of 0 to " + std::to_string(TailleBuffer) +
                                 " (decimal, 0x hexadecimal, K for 1024), not '" + v + "'";
                    }
                    (debut ? o.debut : o.longueur) = valeur;
                    break;
                }
                case ligne::IdOption::Json:
                    o.json = true;
                    break;
                case ligne::IdOption::Trace:
                    o.trace = v;
                    break;
                case ligne::IdOption::Tout:
                    o.tout = true;
                    break;
                case ligne::IdOption::SansSauvegarde:
                    o.sauvegarde = false;
                    break;
                case ligne::IdOption::LimiteSauvegardes:
                    o.limiteSauvegardes = LireTaille(v);
                    if (!o.limiteSauvegardes) {
                        erreur = "--backup-limit takes a size such as 64M, not '" + v + "'";
                    }
                    break;
                case ligne::IdOption::Serie:
                    o.serie = v;
                    break;
                case ligne::IdOption::CompteurSerie:
                    o.compteurSerie = v;
                    if (v == "-") {
                        // Read, stepped and rewritten in place: a stream cannot be.
                        erreur = "--serial-counter needs a file, not standard input or output";
                    }
                    break;
                case ligne::IdOption::DerniereSerie:
                    o.derniereSerie = v;
                    break;
                case ligne::IdOption::Journal:
                    o.journal = v;
                    if (v == "-") {
                        // Kept and appended to across runs, under a lock: a file of its own.
                        erreur = "--log needs a file, not standard output";
                    }
                    break;
                case ligne::IdOption::Silencieux:
                    o.silencieux = true;
                    break;
                case ligne::IdOption::Bavard:
                    o.bavard = true;
                    break;
                default:
                    erreur = "unknown option '" + e.Texte + "'";
                    break;
            }
            return erreur.empty();
        });
    if (fin) {
        return Finir(*fin);
    }
    if (!ligneFausse.empty() || !erreur.empty()) {
        return MauvaisUsage(ligneFausse.empty() ? erreur : ligneFausse);
    }
    o.direct = communes.Direct;
    o.adressePuce = communes.AdressePuce;
    o.vitesseKHz = communes.VitesseKHz;
    o.force = communes.Force;
    o.simulation = communes.Simulation;
    o.typeSimule = communes.TypeSimulation.value_or(std::string());
    o.image = communes.Image;
    o.tempsAccesNs = communes.TempsAccesNs;
    o.lenteur = communes.Lenteur;
    o.busRapide = communes.BusRapide;
    o.tempsReel = communes.TempsReel;
    // What cannot be honoured is refused rather than ignored.
    std::string quel;
    const bool ch341a = EstCh341a(o.port, &quel);
    if (ChoixCh341a choix; ch341a && !LireChoixCh341a(quel, choix)) {
        return MauvaisUsage(
            "-p ch341a takes the programmer's bus and port path (ch341a:1-3, ch341a:1-1.4) or "
            "its bus and address (ch341a:001:004), as 'valdorne-cli buses' lists them; not '" +
            o.port + "'");
    }
    const bool busI2c = !CheminBusI2c(o.port).empty() || ch341a;
    const bool portNomme = !busI2c && o.port.rfind("/dev/", 0) == 0;
    if (!busI2c && !portNomme && o.port != "lpt1" && o.port != "lpt2" && o.port != "lpt3") {
        return MauvaisUsage(
            "--port takes lpt1, lpt2, lpt3, a /dev/parportN, an I2C bus (i2c-N) or a CH341A USB "
            "programmer (ch341a), not '" +
            o.port + "'");
    }
    if (o.vitesseKHz != 0 && !ch341a) {
        return MauvaisUsage(
            "--speed sets the clock of a CH341A programmer: it goes with -p ch341a");
    }
    if (ch341a && o.direct) {
        return MauvaisUsage("--direct drives the parallel ports; it does not go with -p ch341a");
    }
    if (busI2c && o.direct) {
        return MauvaisUsage("--direct drives the parallel ports; it does not go with an I2C bus");
    }
    if (portNomme && o.direct) {
        return MauvaisUsage(
            "--direct drives LPT1 to LPT3 at their own addresses; " + o.port +
            " goes through ppdev: give -p lpt1, lpt2 or lpt3, or leave --direct out");
    }
    if (o.simulation && o.direct) {
        return MauvaisUsage("--direct drives real ports; it does not go with --simulation");
    }
    if (o.simulation && o.port != "lpt1" && !busI2c) {
        return MauvaisUsage(
            "--simulation puts the adapter on LPT1 (or, with -p i2c-N, the chip on a simulated "
            "I2C bus, with -p ch341a in a simulated CH341A programmer); -p " +
            o.port + " does not go with it");
    }
    if (!o.simulation && !o.image.empty()) {
        return MauvaisUsage("--image is the simulated chip's content; it goes with --simulation");
    }
    if (!o.simulation && !o.trace.empty()) {
        return MauvaisUsage("--trace records the simulated bus; it goes with --simulation");
    }
    if (o.tempsReel && !o.simulation) {
        return MauvaisUsage("--real-time paces the simulated adapter: it goes with --simulation");
    }
    if (o.tempsReel && busI2c) {
        return MauvaisUsage(
            std::string("--real-time paces the simulated parallel adapter; it does not go with ") +
            (ch341a ? "-p ch341a" : "an I2C bus"));
    }
    if (o.silencieux && o.bavard) {
        return MauvaisUsage("-q and -v ask for opposite things: give one of them");
    }
    for (const auto& [option, fichier] : {std::pair{"--image", o.image}, {"--trace", o.trace}}) {
        if (fichier == "-") {
            return MauvaisUsage(std::string(option) +
                                " takes a file name: '-' is for the command's data");
        }
    }
    if (o.tempsAccesNs != 0 && !o.simulation) {
        return MauvaisUsage(
            "--access-time sets the simulated port's speed: it goes with --simulation");
    }
    if (o.lenteur > 1 && ch341a) {
        return MauvaisUsage(
            "--slow paces the parallel adapter's bus; on a CH341A programmer --speed sets the "
            "clock");
    }
    if (o.lenteur > 1 && busI2c) {
        return MauvaisUsage(
            "--slow paces the parallel adapter's bus; on an I2C bus the kernel sets the clock");
    }
    if (o.busRapide && ch341a) {
        return MauvaisUsage(
            "--fast-bus paces the parallel adapter's bus; on a CH341A programmer --speed sets the "
            "clock");
    }
    if (o.busRapide && busI2c) {
        return MauvaisUsage(
            "--fast-bus paces the parallel adapter's bus; on an I2C bus the kernel sets the "
            "clock");
    }
    // One chip named, one type: --simulation=24C256 alone selects the 24C256.
    if (o.simulation) {
        if (o.typeSimule.empty()) {
            o.typeSimule = o.type;
        } else if (!o.typeDonne && o.typeSimule != "none") {
            o.type = o.typeSimule;
        }
    }
    if (arguments.empty()) {
        return MauvaisUsage("no command given");
    }
    const std::string commande = arguments.front();
    arguments.erase(arguments.begin());
    // A clock beyond the type's timing class, refused before the programmer is
    // opened; forced, said before the chip meets it. identify assumes no type
    // and takes the clock as given.
    if (const int index = IndexTypeMemoire(o.type);
        ch341a && o.vitesseKHz != 0 && index >= 0 && commande != "identify") {
        const auto v = VitesseDeKHz(o.vitesseKHz);
        const auto maximum =
            VitessePourClasse(CatalogueMemoires[static_cast<std::size_t>(index)].Temps);
        if (v && KHz(*v) > KHz(maximum)) {
            EchecCh341a e;
            e.Cause = CauseCh341a::HorlogeTropRapide;
            e.KHz = KHz(*v);
            e.KHzMaximum = KHz(maximum);
            e.Type = CatalogueMemoires[static_cast<std::size_t>(index)].Type;
            if (!o.force) {
                return MauvaisUsage(textes::EchecCh341aAnglais(e));
            }
            Avertissement(textes::HorlogeForceeAnglais(e));
        }
    } else if (ch341a && commande == "identify" &&
               o.vitesseKHz > KHz(VitessePourClasse(ClasseTemps::Rapide))) {
        Avertissement(textes::HorlogeAuDelaDeTousAnglais(
            o.vitesseKHz, KHz(VitessePourClasse(ClasseTemps::Rapide))));
    }
    return Finir(Executer(commande, arguments, o));
}
