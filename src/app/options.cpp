// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include <cstdlib>
#include <filesystem>

#include "app/ligne/options_communes.h"
#include "bus/bus_noyau.h"
#include "bus/ch341a.h"
#include "commun/texte_imprimable.h"
#include "eeprom/catalogue.h"
#include "simulation/eeprom_simulee.h"

namespace valdorne {

namespace {

// "parport1" and "/dev/parport1" are the same device.
std::string CheminComplet(const std::string& peripherique) {
    return peripherique.find('/') == std::string::npos ? "/dev/" + peripherique : peripherique;
}

bool Demande(const std::vector<std::string>& arguments, std::string_view court,
             std::string_view longue) {
    for (const auto& a : arguments) {
        if (a == "--") {
            break;  // file names follow
        }
        if (a == court || a == longue) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool DemandeAide(const std::vector<std::string>& arguments) {
    return Demande(arguments, "-h", "--help");
}

bool DemandeVersion(const std::vector<std::string>& arguments) {
    return Demande(arguments, "--version", "--version");
}

std::string PreparerDossierTravail(OptionsValdorne& options) {
    std::error_code e;
    if (!options.Fichier.empty()) {
        const auto absolu = std::filesystem::absolute(options.Fichier, e);
        if (!e) {
            options.Fichier = absolu.string();
        }
    }
    if (!options.DossierDonnees) {
        return {};
    }
    const std::string dossier = DossierDonneesUtilisateur();
    if (dossier.empty()) {
        return "no data folder: neither XDG_DATA_HOME nor HOME names an absolute folder";
    }
    std::filesystem::create_directories(dossier, e);
    if (!e) {
        std::filesystem::current_path(dossier, e);
    }
    if (e) {
        return "cannot work in " + dossier + ": " + e.message();
    }
    return {};
}

namespace {

// "fr, en": the languages the window can speak.
std::string ListeLangues() {
    std::string liste;
    for (const std::string& code : LanguesDisponibles()) {
        liste += (liste.empty() ? "" : ", ") + code;
    }
    return liste;
}

}  // namespace

LectureOptions LireOptions(const std::vector<std::string>& arguments) {
    LectureOptions lecture;
    OptionsValdorne& o = lecture.Options;
    std::string& erreur = lecture.Erreur;
    ligne::OptionsCommunes communes;
    std::string lptNomme;  // the first --lptN given, for the messages
    const std::string ligneFausse =
        ligne::LireLigne(arguments, ligne::Fenetre, [&](const ligne::ElementLigne& e) {
            if (e.Regle == nullptr) {
                if (e.Texte.empty()) {
                    erreur = "an empty file name";
                } else if (!o.Fichier.empty()) {
                    erreur = "one file at a time: '" + o.Fichier + "', then '" + e.Texte + "'";
                } else {
                    o.Fichier = e.Texte;
                }
                return erreur.empty();
            }
            if (ligne::AppliquerCommune(e, communes, erreur)) {
                if (erreur.empty() && e.Regle->Id == ligne::IdOption::Simulation &&
                    communes.TypeSimulation) {
                    const ModeleEeprom* modele = TrouverModeleEeprom(*communes.TypeSimulation);
                    if (modele == nullptr) {
                        erreur = "unknown chip type for --simulation: '" +
                                 *communes.TypeSimulation + "'";
                    } else {
                        communes.TypeSimulation = std::string(modele->Type);
                    }
                }
                return erreur.empty();
            }
            const std::string v = e.Valeur.value_or(std::string());
            switch (e.Regle->Id) {
                case ligne::IdOption::DossierDonnees:
                    o.DossierDonnees = true;
                    break;
                case ligne::IdOption::I2c:
                    o.BusI2c = CheminBusI2c(v);
                    if (o.BusI2c.empty()) {
                        erreur = "--i2c needs an I2C bus, such as /dev/i2c-1 or i2c-1";
                        if (!v.empty()) {
                            erreur += ", not '" + TexteImprimable(v) + "'";
                        }
                    }
                    break;
                case ligne::IdOption::Ch341a:
                    o.Ch341a = true;
                    o.Ch341aChoisi = v;
                    if (ChoixCh341a choix; !LireChoixCh341a(v, choix)) {
                        erreur =
                            "--ch341a takes the programmer's bus and port path (--ch341a=1-3) or "
                            "its bus and address (--ch341a=001:004), not '" +
                            v + "'";
                    }
                    break;
                case ligne::IdOption::Lpt1:
                case ligne::IdOption::Lpt2:
                case ligne::IdOption::Lpt3: {
                    const std::string nom = "--" + std::string(e.Regle->Longue);
                    if (v.empty() || v[0] == '-') {
                        erreur = nom + " needs a device, such as /dev/parport0";
                        break;
                    }
                    o.Peripheriques[static_cast<std::size_t>(nom[5] - '1')] = v;
                    if (lptNomme.empty()) {
                        lptNomme = nom;
                    }
                    break;
                }
                case ligne::IdOption::Langue:
                    if (LangueDisponible(v)) {
                        o.Langue = v;
                    } else {
                        erreur = (v.empty() ? std::string("--language needs one of: ")
                                            : "--language takes one of: ") +
                                 ListeLangues() + (v.empty() ? "" : ", not '" + v + "'");
                    }
                    break;
                default:
                    erreur = "unknown argument: '" + e.Texte + "'";
                    break;
            }
            return erreur.empty();
        });
    if (!ligneFausse.empty()) {
        erreur = ligneFausse;
    }
    if (!erreur.empty()) {
        return lecture;
    }
    o.Aide = communes.Aide;
    o.Version = communes.Version;
    o.Simulation = communes.Simulation;
    if (communes.TypeSimulation) {
        o.TypeSimulation = *communes.TypeSimulation;
        o.TypeSimulationDonne = true;
    }
    o.Image = communes.Image;
    o.TempsAccesNs = communes.TempsAccesNs;
    o.Lenteur = communes.Lenteur;
    o.BusRapide = communes.BusRapide;
    o.TempsReel = communes.TempsReel;
    o.Direct = communes.Direct;
    o.AdressePuce = communes.AdressePuce;
    o.VitesseKHz = communes.VitesseKHz;
    o.ForcerVitesse = communes.Force;
    const bool image = !o.Image.empty();
    if (image && !o.Simulation) {
        lecture.Erreur = "--image goes with --simulation";
    } else if (o.TempsAccesNs != 0 && !o.Simulation) {
        lecture.Erreur = "--access-time sets the simulated port's speed: it goes with --simulation";
    } else if (o.TempsReel && !o.Simulation) {
        lecture.Erreur = "--real-time paces the simulated adapter: it goes with --simulation";
    } else if (o.TempsReel && !o.BusI2c.empty()) {
        lecture.Erreur =
            "--real-time paces the simulated parallel adapter; it does not go with --i2c";
    } else if (o.Ch341a && !o.BusI2c.empty()) {
        lecture.Erreur = "--ch341a and --i2c each name the bus: give one of them";
    } else if (o.VitesseKHz != 0 && !o.Ch341a) {
        lecture.Erreur = "--speed sets the clock of a CH341A programmer: it goes with --ch341a";
    } else if (o.ForcerVitesse && o.VitesseKHz == 0) {
        lecture.Erreur =
            "--force lets a CH341A's --speed go past the selected type's timing class: it goes "
            "with --ch341a --speed";
    } else if (o.Ch341a &&
               (o.Direct || !lptNomme.empty() || o.TempsReel || o.Lenteur > 1 || o.BusRapide)) {
        lecture.Erreur = "--ch341a works on a USB programmer; it does not go with " +
                         (o.Direct            ? std::string("--direct")
                          : !lptNomme.empty() ? lptNomme
                          : o.TempsReel       ? std::string("--real-time")
                                              : std::string("--slow (--speed sets its clock)"));
    } else if (o.AdressePuce >= 0 && o.BusI2c.empty() && !o.Ch341a) {
        lecture.Erreur =
            "--address goes with --i2c or --ch341a: the parallel adapter grounds the "
            "chip's A0 to A2";
    } else if (!o.BusI2c.empty() && (o.Direct || !lptNomme.empty())) {
        lecture.Erreur = "--i2c works on an I2C bus; it does not go with " +
                         (o.Direct ? std::string("--direct") : lptNomme);
    } else if (o.Simulation && !o.BusI2c.empty() && NumeroDuBusI2c(o.BusI2c) < 0) {
        lecture.Erreur = "with --simulation, name the bus i2c-N or /dev/i2c-N";
    } else if (o.Lenteur > 1 && !o.BusI2c.empty()) {
        lecture.Erreur =
            "--slow paces the parallel adapter's bus; on --i2c the kernel sets the clock";
    } else if (o.BusRapide && !o.BusI2c.empty()) {
        lecture.Erreur =
            "--fast-bus paces the parallel adapter's bus; on --i2c the kernel sets the clock";
    } else if (o.Simulation && o.Direct) {
        lecture.Erreur = "--direct drives real ports; it does not go with --simulation";
    } else if (o.Simulation && !lptNomme.empty()) {
        lecture.Erreur = lptNomme + " names a real port; it does not go with --simulation";
    } else if (o.Direct && !lptNomme.empty()) {
        lecture.Erreur =
            lptNomme + " names a ppdev device; --direct always uses 0x378, 0x278 and 0x3BC";
    }
    for (std::size_t i = 0; i < o.Peripheriques.size() && lecture.Erreur.empty(); ++i) {
        for (std::size_t j = i + 1; j < o.Peripheriques.size(); ++j) {
            if (!o.Peripheriques[i].empty() &&
                CheminComplet(o.Peripheriques[i]) == CheminComplet(o.Peripheriques[j])) {
                lecture.Erreur = "--lpt" + std::to_string(i + 1) + " and --lpt" +
                                 std::to_string(j + 1) + " name the same device";
                break;
            }
        }
    }
    return lecture;
}

ChoixPorts ChoixDesPorts(const OptionsValdorne& options) {
    ChoixPorts choix;
    choix.Acces = options.Direct ? AccesPorts::Direct : AccesPorts::Ppdev;
    choix.Peripheriques = options.Peripheriques;
    return choix;
}

namespace {

// The catalogue's types, "A, B or C" and then `suite`, in lines of at most
// `largeur` columns after `marge`.
std::string ListeTypes(const std::string& marge, std::size_t largeur, std::string_view suite) {
    std::string t = marge;
    std::size_t ligne = 0;
    for (std::size_t i = 0; i < CatalogueMemoires.size(); ++i) {
        std::string mot(CatalogueMemoires[i].Type);
        if (i + 1 < CatalogueMemoires.size()) {
            mot += i + 2 == CatalogueMemoires.size() ? " or" : ",";
        } else {
            mot += suite;
        }
        if (ligne > 0 && ligne + 1 + mot.size() > largeur) {
            t += "\n" + marge;
            ligne = 0;
        } else if (ligne > 0) {
            t += ' ';
            ++ligne;
        }
        t += mot;
        ligne += mot.size();
    }
    return t;
}

}  // namespace

std::string TexteAide(std::string_view programme) {
    const std::string p(programme);
    const std::string marge = "       " + std::string(p.size(), ' ');
    std::string t = "Usage: " + p +
                    " [--lpt1 DEVICE] [--lpt2 DEVICE] [--lpt3 DEVICE] [OPTIONS] [FILE]\n" +
                    "       " + p + " --direct [OPTIONS] [FILE]\n" + "       " + p +
                    " --i2c BUS [--address ADDR] [--data-folder] [FILE]\n" + "       " + p +
                    " --ch341a[=WHICH] [--speed KHZ [--force]] [--address ADDR]\n" + marge +
                    " [--data-folder] [FILE]\n" + "       " + p +
                    " --simulation[=TYPE] [--image IMAGE] [--access-time NS] [--real-time]\n" +
                    marge + " [--i2c BUS | --ch341a] [--address ADDR] [OPTIONS] [FILE]\n" +
                    "OPTIONS: --data-folder, --slow N, --fast-bus, --language LANG\n";
    t += R"(
Reads, programs and verifies I2C serial EEPROMs through the adapter on a
parallel port, or on an I2C bus of the kernel (--i2c).

Without an option the program drives the real parallel ports through the
kernel's ppdev driver (/dev/parportN): no root is needed, only membership of
group lp. LPT1, LPT2 and LPT3 are the ports the kernel reports at 0x378,
0x278 and 0x3BC; when none sits at those addresses (a PCI Express card, for
instance), they are the machine's ports in the kernel's order. When a port
cannot be used, the command that needs it says why and what to do.

  --lpt1 DEVICE        Use DEVICE (/dev/parport1, or just parport1) as LPT1;
  --lpt2 DEVICE        likewise for LPT2 and LPT3. A named device is left
  --lpt3 DEVICE        out of the automatic choice of the others.
  --direct             Raw port I/O (in/out instructions) at 0x378, 0x278
                       and 0x3BC instead of ppdev. Needs root or
                       CAP_SYS_RAWIO; only for machines without ppdev.
  --i2c BUS            Run the device commands on a kernel I2C bus instead
                       (/dev/i2c-N, or just i2c-N): a USB-I2C bridge, a
                       board's I2C pins. Needs group i2c. The LPT items,
                       the autodetection and the port test, which only
                       mean something on a parallel port, are greyed.
                       Writing is refused on a PC's own SMBus host (the
                       memory modules' SPD EEPROMs sit there) and at any
                       address a kernel driver holds; reading stays
                       allowed.
  --ch341a[=WHICH]     Run the device commands on a CH341A USB programmer
                       (USB 1a86:5512, its I2C mode): the first one found,
                       or WHICH, its bus and port path (1-3) or its bus and
                       address (001:004) as valdorne-cli buses lists them.
                       The LPT items are greyed as with --i2c; the status
                       line names the programmer. See docs/ch341a.md for
                       the 3.3 V boards, the WP pin and the udev rule.
  --speed KHZ          With --ch341a: its clock, 20, 100, 400 or 750 kHz;
                       by default the fastest the selected type allows
                       (100 for the PCF8582, 400 for the 24Cxx). A clock
                       past the selected type's is refused, command by
                       command, since a chip clocked past its datasheet
                       misreads bits rather than failing cleanly.
  --force              With --speed: clock the chip at that speed even past
                       the selected type's timing class.
  --address ADDR       With --i2c or --ch341a: the chip's address, 0x50 (A2..A0 to
                       ground, the default) to 0x57. A type whose blocks
                       use those address bits cannot sit elsewhere than
                       where its pins leave them free. --adresse is the
                       same.
  --simulation[=TYPE]  Plug the simulated adapter into LPT1, with a chip of
                       TYPE in its socket (24C16 when no TYPE is given):
)" + ListeTypes("                       ", 53, ", which the window then selects.") +
         R"(
                       No real port is touched. With --i2c, the chip sits
                       on a simulated I2C bus of that name instead; with
                       --ch341a, in the clip of a simulated CH341A
                       programmer.
  --image IMAGE        Content of the simulated chip: loaded from IMAGE at
                       start (a missing file is a blank chip, all 0xFF) and
                       saved back to it at exit, its bytes past the chip
                       kept. A read-only IMAGE is used as it is and never
                       saved; anything but a regular file is refused.
                       Without it, a file in the user's data folder, filled
                       with a readable text and a pattern the first time.
  --access-time NS     How long one access to the simulated port lasts, in
                       nanoseconds (1 to 1000000; default 1000, an ISA
                       port). The simulated chip keeps its datasheet's
                       timing against it, as a real chip on a port that
                       fast would.
  --slow N             Hold every phase of the parallel adapter's bus N
                       times longer (1 to 100; default 1), for long cables or
                       a noisy adapter. Each phase already lasts what the
                       selected memory type's timing needs at the speed the
                       port is measured at. Not with --i2c, whose clock the
                       kernel sets.
  --fast-bus           Clock each bit of the parallel adapter's bus in the
                       fewest port accesses that still hold every phase of
                       the selected memory type's timing, instead of the
                       program's usual sequences: at 1 us per access a
                       24C512 read takes 3.1 s instead of 3.7 s, a write
                       with its backup and verify 12 s instead of 18 s.
                       Not with --i2c.
  --real-time          Run the simulated adapter at the pace of a real one:
                       each port access lasts its access time on the clock,
                       so at 1000 ns a 24C64 is programmed in about 2.4 s and
                       the progress bar moves as it would on real hardware.
  --data-folder        Work in the user's data folder ($XDG_DATA_HOME/valdorne,
                       ~/.local/share/valdorne by default; made if missing)
                       instead of the current folder: the settings file
                       D2A-DAR.CFG is read and written there. The desktop
                       entry starts the program so.
  --language LANG      The window's language: fr (French, the default) or a
                       translation the program carries: en (English).
                       Qt's own dialogs follow it.
  FILE                 Load FILE into the buffer once the window is shown,
                       as "Ouvrir un fichier" (Open a file) would, report box
                       included:
                       Intel HEX when the name ends in .hex, .ihx or .ihex,
                       a binary image otherwise. Put -- before a name that
                       starts with -.
  -h, --help           Show this text.
      --version        Show the version.

The options choose the hardware, the working folder, the language and a file
to open: the window and its commands are the same with or without them.
)";
    return t;
}

}  // namespace valdorne
