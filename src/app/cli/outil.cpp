// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/outil.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/cli/console.h"
#include "app/cli/images.h"
#include "app/cli/json.h"
#include "app/cli/messages.h"
#include "app/cli/peripherique.h"
#include "bus/adaptateurs_i2c.h"
#include "bus/autodetection.h"
#include "bus/bus_noyau.h"
#include "bus/usb_ch341a.h"
#include "commun/ecriture_sure.h"
#include "commun/etat_programme.h"
#include "commun/fichiers_confondus.h"
#include "commun/hexa.h"
#include "commun/interruption.h"
#include "eeprom/catalogue.h"
#include "eeprom/plages.h"
#include "files/empreintes.h"
#include "files/production.h"
#include "files/sauvegardes.h"
#include "textes/identification.h"
#include "textes/peripherique.h"
#include "textes/ports.h"
#include "textes/production.h"
#include "textes/surete.h"

namespace valdorne::cli {

namespace {

// What each command takes and allows.
struct Commande {
    std::string_view Nom;
    // An exact count: Executer refuses fewer arguments as well as more, and the code after that
    // check indexes arguments[0] and arguments[1] without testing again.
    std::size_t Arguments;
    bool Json;   // --json
    bool Plage;  // --offset and --length
};

// Executer looks a name up here before anything else. At its end, the dispatch tests detect,
// identify, read and write by name and runs whatever is left as verify, so a command added to this
// table needs its own branch there or an early return like that of types, convert and buses.
constexpr Commande Commandes[] = {
    {"types", 0, true, false},    {"detect", 0, true, false},   {"buses", 0, false, false},
    {"identify", 0, true, false}, {"read", 1, false, true},     {"write", 1, false, true},
    {"verify", 1, true, true},    {"convert", 2, false, false},
};

// The differing addresses verify prints as text; --json lists them all.
constexpr int DifferencesMontrees = 16;

std::string Hexa(int valeur, int chiffres) {
    return Hexa0x(static_cast<unsigned>(valeur), chiffres);
}

using textes::cli::Octets;

// Plage is half-open: Fin is one past the last byte, so the whole of a 2048-byte memory is {0,
// 2048}. Lire and Verifier rely on this test before they keep what they read as the chip's full
// contents for the log.
bool PlageEntiere(Plage plage, const EntreeMemoire& type) {
    return plage.Debut == 0 && plage.Fin == type.Taille;
}

// "the 2048 bytes of a 24C16", "the 256 bytes from 0x0100 to 0x01FF of a 24C16".
std::string DescriptionZone(Plage plage, const EntreeMemoire& type) {
    std::string texte = "the " + Octets(plage.Longueur());
    // The addresses are left out when the range is the whole memory. Fin is exclusive, hence the -
    // 1: {256, 512} is said as 0x0100 to 0x01FF.
    if (!PlageEntiere(plage, type)) {
        texte += " from " + Hexa(plage.Debut, 4) + " to " + Hexa(plage.Fin - 1, 4);
    }
    return texte + " of a " + std::string(type.Type);
}

// Gives the index into CatalogueMemoires, or a negative value once the error has been said.
// Callers must test the sign before they cast it to an index, and then return SortieUsage without
// adding a message.
int TypeChoisi(const Options& o) {
    const int index = IndexTypeMemoire(o.type);
    if (index < 0) {
        Erreur("unknown memory type '" + o.type + "' (see 'valdorne-cli types')");
    }
    return index;
}

// The range the options name: inside the memory and one byte at least, else
// said. Without --length, a file to write or compare (etendue > 0) gives it
// from --offset on; a read goes to the end of the memory.
bool ChoisirPlage(const Options& o, const EntreeMemoire& type, int etendue, Plage& plage) {
    const int taille = type.Taille;
    const std::string fin = "the end of the " + Octets(taille) + " of a " + std::string(type.Type) +
                            " (its last address is " + Hexa(taille - 1, 4) + ")";
    const int debut = o.debut.value_or(0);
    // An offset equal to the size is refused too: on 2048 bytes the last usable one is 0x07FF.
    // Past this test at least one byte remains, so the default length below cannot be zero.
    if (debut >= taille) {
        Erreur("--offset " + Hexa(debut, 4) + " is past " + fin);
        return false;
    }
    int longueur = taille - debut;
    if (o.longueur) {
        longueur = *o.longueur;
        if (longueur == 0) {
            Erreur("--length 0: no byte to work on");
            return false;
        }
        if (debut + longueur > taille) {
            Erreur((o.debut ? "--offset " + Hexa(debut, 4) + " and --length " : "--length ") +
                   std::to_string(longueur) + (o.debut ? " go past " : " goes past ") + fin);
            return false;
        }
    } else if (o.debut && etendue > 0) {
        // Reached with --offset but no --length, for a file to write or compare. With 2048 bytes,
        // --offset 0x0700 and a 512-byte file, the range becomes min(512, 256) = 256 bytes, and
        // AccorderFichier then refuses the file or, with --force, reports the cut. With neither
        // option the range stays the whole memory, and a shorter file is padded up to it.
        longueur = std::min(etendue, taille - debut);  // a file too long is judged by the caller
    }
    plage = {debut, debut + longueur};
    return true;
}

// "data up to 0x0073": where the file's last byte goes on the chip. Every
// format's address 0 is the range's first byte; a HEX or S-record file's own
// address is added when the two differ, to be found in the file.
std::string DonneesJusquA(const Image& image, Plage plage) {
    // The extent is a count, so its last address is one less. A file of 116 bytes ends at 0x0073
    // in its own addresses; written from --offset 0x0100 it ends at 0x0173 on the chip, and a HEX
    // file then gets both numbers in the message.
    const int derniere = image.etendue - 1;
    std::string texte = "data up to " + Hexa(plage.Debut + derniere, 4);
    if (plage.Debut != 0 && image.format != FormatImage::Binaire) {
        texte += " (address " + Hexa(derniere, 4) + " in the file)";
    }
    return texte;
}

// The file's data against the range it goes to: data beyond it refused
// unless --force, a shorter file padded with 0xFF, and both said.
bool AccorderFichier(const std::string& fichier, const Image& image, const Options& o,
                     const EntreeMemoire& type, Plage plage) {
    // Nothing is moved or changed here: the function judges and words. The cut or the padding
    // takes effect because the callers then take exactly the range's length from image.octets,
    // whatever the extent was, so this must be called, and its refusal obeyed, before those bytes
    // are used.
    const std::string nom = NomEntree(fichier);
    const std::string zone = DescriptionZone(plage, type);
    const bool binaire = image.format == FormatImage::Binaire;
    const int longueur = plage.Longueur();
    // A file of exactly the range's length passes in silence. One of 2100 bytes for a whole
    // 2048-byte memory is refused as "data up to 0x0833, beyond the 2048 bytes" unless --force is
    // given.
    if (image.etendue > longueur && !o.force) {
        const std::string fin =
            "the end of the " + Octets(type.Taille) + " of a " + std::string(type.Type);
        // With --offset alone, a file that is too long has run into the end of the memory, so the
        // message measures against that end. With --length, or with neither option, the limit is
        // the range itself, and the last wording names it. A binary file has no addresses of its
        // own, so the first wording gives its size instead.
        if (o.debut && !o.longueur && binaire) {
            Erreur(nom + ": holds " + Octets(image.etendue) + ", which from " +
                   Hexa(plage.Debut, 4) + " go past " + fin + " (--force to cut them off)");
        } else if (o.debut && !o.longueur) {
            Erreur(nom + ": holds " + DonneesJusquA(image, plage) + ", past " + fin +
                   " (--force to cut it off)");
        } else {
            Erreur(nom + ": holds " + DonneesJusquA(image, plage) + ", beyond " + zone +
                   " (--force to ignore it)");
        }
        return false;
    }
    const std::string donnees = binaire ? Octets(image.etendue) : DonneesJusquA(image, plage);
    if (image.etendue < longueur && !o.silencieux) {
        Erreur(nom + ": " + donnees + ", padded with 0xFF to " + zone);
    }
    // --force drops what lies beyond: said, as the padding is.
    if (image.etendue > longueur && !o.silencieux) {
        Avertissement(nom + ": " + donnees + ", cut to " + zone +
                      " (--force): the rest of the file is left out");
    }
    return true;
}

void Empreintes(const Canal& canal, std::span<const std::uint8_t> octets) {
    // Both digests go through Bilan, so -q silences them, and they follow the canal to standard
    // error when a read sends its data to standard output.
    canal.Bilan("CRC-32  " + Crc32Hexa(octets));
    canal.Bilan("SHA-256 " + Sha256Hexa(octets));
}

// The comparison of the range: every difference said, in words or as the
// --json document.
int DireComparaison(const Canal& canal, const Options& o, const EtatProgramme& etat,
                    const ResultatComparaison& r) {
    // The exit code rests on the differences alone and is the same for text and --json. With -q an
    // identical range prints nothing in text mode, so this code is then the whole answer.
    const int sortie = r.Differences.empty() ? SortieSucces : SortieDifference;
    if (o.json) {
        Json j;
        // This chain leaves the object and its "differences" array open: the loop adds one object
        // per difference, then FinTableau and the last FinObjet close them in reverse order. A key
        // added between must keep each Cle paired with its Valeur.
        j.Objet()
            .Cle("type")
            .Valeur(MemoireChoisie(etat).Type)
            .Cle("offset")
            .Valeur(r.Zone.Debut)
            .Cle("length")
            .Valeur(r.Zone.Longueur())
            .Cle("identical")
            .Valeur(r.Differences.empty())
            .Cle("count")
            .Valeur(static_cast<long long>(r.Differences.size()))
            .Cle("differences")
            .Tableau();
        for (const Difference& d : r.Differences) {
            j.Objet().Cle("address").Valeur(d.Adresse).Cle("expected").Valeur(d.Attendu);
            j.Cle("read").Valeur(d.Lu).FinObjet();
        }
        j.FinTableau()
            .Cle("crc32")
            .Valeur(Crc32Hexa(r.Lus))
            .Cle("sha256")
            .Valeur(Sha256Hexa(r.Lus));
        // The document already carries both digests, so this path returns before Empreintes. Lines
        // of summary after it would leave standard output unreadable as JSON.
        canal.Rapport(j.FinObjet().Texte());
        return sortie;
    }
    if (r.Differences.empty()) {
        canal.Bilan(textes::cli::ComparaisonIdentique(r));
    } else {
        canal.Rapport(textes::cli::RapportComparaison(r, DifferencesMontrees));
    }
    Empreintes(canal, r.Lus);
    return sortie;
}

// One line of a table, as printf makes it, for Canal::Rapport.
template <typename... Valeurs>
std::string Ligne(const char* format, Valeurs... valeurs) {
    // The first call writes nothing and returns the length without the terminating NUL; the second
    // fills the string, its NUL falling on the string's own terminator, hence size() + 1. A row
    // "%-8s %6d %14d %5d\n" of short values measures 37. A format error gives a negative n and so
    // an empty string.
    const int n = std::snprintf(nullptr, 0, format, valeurs...);
    std::string texte(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(texte.data(), texte.size() + 1, format, valeurs...);
    return texte;
}

int Types(const Canal& canal, const Options& o) {
    if (o.json) {
        Json j;
        j.Objet().Cle("types").Tableau();
        for (const auto& m : CatalogueMemoires) {
            j.Objet().Cle("type").Valeur(m.Type).Cle("size").Valeur(m.Taille);
            j.Cle("address_bytes").Valeur(m.OctetsAdresse).Cle("page_size").Valeur(m.TaillePage);
            j.FinObjet();
        }
        canal.Rapport(j.FinTableau().FinObjet().Texte());
        return SortieSucces;
    }
    std::string texte = Ligne("%-8s %6s %14s %5s\n", "TYPE", "SIZE", "ADDRESS-BYTES", "PAGE");
    for (const auto& m : CatalogueMemoires) {
        // The arguments go on to a C variadic function, where %s needs a NUL-terminated pointer,
        // not a string object. The temporary std::string lives until the end of the full
        // expression, so its c_str() stays valid for the whole call.
        texte += Ligne("%-8s %6d %14d %5d\n", std::string(m.Type).c_str(), m.Taille,
                       m.OctetsAdresse, m.TaillePage);
    }
    canal.Rapport(texte);
    return SortieSucces;
}

// The CH341A programmers plugged, as -p names them.
std::string LignesCh341a(const std::vector<ProgrammateurCh341a>& programmateurs) {
    std::string lignes;
    for (const auto& p : programmateurs) {
        char adresse[16];
        // The masks keep each number within 0 to 255, so the text is seven characters, such as
        // "003:012" for bus 3 and address 12, and fits the array with its NUL.
        std::snprintf(adresse, sizeof adresse, "%03d:%03d", p.Bus & 0xFF, p.Adresse & 0xFF);
        lignes += Ligne(
            "%-12s %-8s %s\n", ("ch341a:" + p.Nom).c_str(), "allowed",
            ("CH341A USB programmer (bus:address " + std::string(adresse) + ", " + p.Noeud + ")")
                .c_str());
    }
    return lignes;
}

// The machine's I2C buses, and where writing is refused; the CH341A
// programmers beside them.
int ListerBus(const Canal& canal, const Options& o) {
    const std::string entete = Ligne("%-12s %-8s %s\n", "BUS", "WRITES", "NAME");
    // A simulated run answers from the port option alone and returns before the machine's buses or
    // USB devices are looked at, so its output doesn't depend on the machine.
    if (o.simulation) {
        if (EstCh341a(o.port)) {
            canal.Rapport(entete + Ligne("%-12s %-8s %s\n", "ch341a:1-1", "allowed",
                                         "simulated CH341A USB programmer (--simulation)"));
            return SortieSucces;
        }
        // A negative number means that the port gave no bus number, and the line then shows
        // /dev/i2c-1. A port that names bus 4 is listed as /dev/i2c-4.
        const int n = NumeroDuBusI2c(CheminBusI2c(o.port));
        canal.Rapport(entete + Ligne("%-12s %-8s %s\n",
                                     ("/dev/i2c-" + std::to_string(n < 0 ? 1 : n)).c_str(),
                                     "allowed", "simulated I2C adapter (--simulation)"));
        return SortieSucces;
    }
    const std::string racine = RacineSysMachine();
    const auto adaptateurs = AdaptateursI2c(racine);
    EchecCh341a echecUsb;
    const std::string usb = LignesCh341a(ListerCh341a(&echecUsb));
    // Finding nothing is a valid answer to the question: the advice goes to standard error, no
    // empty table is printed, and the command still succeeds.
    if (adaptateurs.empty() && usb.empty()) {
        Erreur(
            "no I2C bus found: plug the adapter in, or load the i2c-dev module (sudo modprobe "
            "i2c-dev); no CH341A USB programmer is plugged in either");
        return SortieSucces;
    }
    std::string liste = entete;
    for (const auto& a : adaptateurs) {
        const bool hote = EstHoteSmbusPc(a.Nom);
        // The SMBus host test comes first and rules this one out, so a bus gets one reason at
        // most. Either reason makes the WRITES column say "refused"; drivers bound to single
        // addresses are noted but leave the bus "allowed".
        const bool affichage = !hote && EstBusAffichage(racine, a.Numero, a.Nom);
        std::string note;
        if (hote) {
            note = " (a PC's SMBus host: the memory modules' SPD EEPROMs)";
        } else if (affichage) {
            note = " (a display connector: the monitor's EDID at 0x50; --force writes)";
        } else {
            // The entries are joined first and wrapped afterwards, so that a bus with no such
            // driver gets no empty brackets. Two entries at 0x50 and 0x51 held by at24 give " (not
            // at 0x50: at24, 0x51: at24)".
            for (const auto& [adresse, pilote] : PilotesDesMemoires(racine, a.Numero)) {
                note += (note.empty() ? "" : ", ") + Hexa(adresse, 2) + ": " + pilote;
            }
            if (!note.empty()) {
                note = " (not at " + note + ")";
            }
        }
        // Appended rather than assigned: a bus can lack its device node and also carry one of the
        // notes above.
        if (!a.Peripherique) {
            note += " (no device node: sudo modprobe i2c-dev)";
        }
        liste += Ligne("%-12s %-8s %s%s\n", ("/dev/i2c-" + std::to_string(a.Numero)).c_str(),
                       hote || affichage ? "refused" : "allowed",
                       a.Nom.empty() ? "?" : a.Nom.c_str(), note.c_str());
    }
    canal.Rapport(liste + usb);
    return SortieSucces;
}

int Convertir(const std::string& entree, const std::string& sortie, const Options& o) {
    // --to names the output's format and, when absent, -f stands in for it; the input below is
    // read with -f alone. The output is checked before the input is loaded, so an impossible one
    // is refused without reading anything.
    const FormatImage format = FormatSortie(sortie, o.formatSortie ? o.formatSortie : o.format);
    if (!SortiePossible(sortie, format)) {
        return SortieUsage;
    }
    Image image;
    if (!Charger(entree, o.format, image)) {
        // A load can fail because a signal cut it short, and the command must then end with the
        // signal's code, not as a usage error. Executer makes the same choice when it loads a file
        // to write or verify.
        return interruption::Demandee() ? CodeInterruption() : SortieUsage;
    }
    // Without a type the output is as long as the input's data. With one it is as long as the
    // memory: a file of 116 bytes converted for a 2048-byte type comes out as 2048 bytes, or is
    // refused by AccorderFichier if it is too long and --force is absent.
    int nombre = image.etendue;
    if (o.typeDonne) {
        const int index = TypeChoisi(o);
        if (index < 0) {
            return SortieUsage;
        }
        const EntreeMemoire& type = CatalogueMemoires[static_cast<std::size_t>(index)];
        if (!AccorderFichier(entree, image, o, type, {0, type.Taille})) {
            return SortieUsage;
        }
        nombre = type.Taille;
    }
    return Sauver(sortie, format, image.octets.data(), nombre) ? SortieSucces : SortieUsage;
}

// What a device command works on, and where it says what it found.
struct Execution {
    // Most members are references to Executer's own locals and parameters, so an Execution must
    // not outlive that call. The range and the format are copies.
    const Options& o;
    const Canal& canal;
    EtatProgramme& etat;
    const EntreeMemoire& type;
    Plage plage;
    const std::string& fichier;
    FormatImage formatLu;  // read: the file's format
    Peripherique& peripherique;
    ProgressionConsole& progression;
    // What the whole chip held at the end, when the command read it all (for --log).
    std::optional<std::vector<std::uint8_t>> contenuFinal = {};
};

int Detecter(Execution& d) {
    Autodetection resultat;
    const int sortie = d.peripherique.Detecter(d.etat, resultat);
    const int lpt = resultat.Trouve;
    // A failure of the search itself takes precedence over a problem with the ports. An empty text
    // means that neither has anything to say, and the code below reads it as a plain "not found".
    const std::string raison = resultat.Panne ? textes::cli::Expliquer(resultat.Panne)
                                              : textes::cli::Expliquer(resultat.Probleme);
    const std::uint16_t adresse = lpt > 0 ? AdresseDuLPT(lpt) : 0;
    // The document is printed whether or not an adapter was found, with nulls for what is unknown,
    // so a script has something to parse in both cases. The error below still goes to standard
    // error beside it.
    if (d.o.json) {
        Json j;
        j.Objet().Cle("adapter");
        lpt > 0 ? j.Valeur("LPT" + std::to_string(lpt)) : j.Nul();
        j.Cle("address");
        lpt > 0 ? j.Valeur(static_cast<int>(adresse)) : j.Nul();
        j.Cle("reason");
        raison.empty() ? j.Nul() : j.Valeur(raison);
        d.canal.Rapport(j.FinObjet().Texte());
    } else if (lpt > 0) {
        d.canal.Rapport("adapter found on LPT" + std::to_string(lpt) + " (" + Hexa(adresse, 3) +
                        ")\n");
    }
    if (lpt == 0) {
        if (raison.empty()) {
            Erreur(
                "no adapter found on LPT1, LPT2 or LPT3: check that it is plugged in and that "
                "its cable is sound");
        } else if (!resultat.Panne && resultat.Probleme.Cause == CauseProbleme::AucunPortMachine) {
            Erreur(textes::cli::RefusPort({.Port = resultat.Probleme}, false));
        } else {
            Erreur("no adapter found: " + raison);
        }
    }
    return sortie;
}

int Identifier(Execution& d) {
    // Stays empty when the device gave no result to report, and nothing is then printed here. A
    // result that says the chip did not answer appears in the --json document but gets no text
    // report.
    std::optional<Identification> id;
    const int sortie = d.peripherique.Identifier(d.etat, d.progression, id);
    if (id && d.o.json) {
        d.canal.Rapport(JsonIdentification(*id));
    } else if (id && id->Raison != Indecision::PasDeReponse) {
        d.canal.Rapport(textes::cli::RapportIdentification(*id));
    }
    return sortie;
}

int Lire(Execution& d) {
    const int sortie = d.peripherique.Lire(d.etat, d.progression, d.plage);
    if (sortie != SortieSucces) {
        return sortie;
    }
    // The repetition is looked for from the start of the buffer over the type's full size, which
    // makes sense only when the whole memory has just been read into it.
    if (PlageEntiere(d.plage, d.type)) {
        // A smaller chip than the type wraps round: said, but the read stands.
        const std::string repetition =
            textes::cli::AvertissementRepetition(d.etat.Buffer.data(), d.type);
        if (!repetition.empty()) {
            Avertissement(repetition);
        }
    }
    // A view into the state's buffer, not a copy: the file, the digests and the log's contents are
    // all taken from the same bytes. The buffer is indexed by chip address, so the range starts at
    // Debut and not at 0.
    const std::span<const std::uint8_t> lu(d.etat.Buffer.data() + d.plage.Debut,
                                           static_cast<std::size_t>(d.plage.Longueur()));
    // Saved before the summary is printed, so "read: ... into" and the digests are said only of a
    // file that was written.
    if (!Sauver(d.fichier, d.formatLu, lu.data(), d.plage.Longueur())) {
        return SortieUsage;
    }
    d.canal.Bilan("read: " + DescriptionZone(d.plage, d.type) + " into " + NomSortie(d.fichier));
    Empreintes(d.canal, lu);
    if (PlageEntiere(d.plage, d.type)) {
        d.contenuFinal.emplace(lu.begin(), lu.end());
    }
    return SortieSucces;
}

int Verifier(Execution& d) {
    ResultatComparaison r;
    const int sortie = d.peripherique.Comparer(d.etat, d.plage, r);
    // A failure of the device ends here, with no comparison reported. Differences are not such a
    // failure: they come back in r, and DireComparaison turns them into the exit code.
    if (sortie != SortieSucces) {
        return sortie;
    }
    const int comparaison = DireComparaison(d.canal, d.o, d.etat, r);
    if (PlageEntiere(d.plage, d.type)) {
        // The bytes are moved out, so this must stay after DireComparaison, which still computes
        // the digests from them.
        d.contenuFinal = std::move(r.Lus);
    }
    return comparaison;
}

int Ecrire(Execution& d) {
    const int sortie = d.peripherique.Programmer(d.etat, d.progression, d.plage);
    if (sortie != SortieSucces) {
        return sortie;
    }
    // Programmer can succeed without having programmed anything, when the chip already held the
    // data, and the summary must tell the two cases apart.
    d.canal.Bilan(d.peripherique.DejaEnPlace()
                      ? "write: the chip already held " + DescriptionZone(d.plage, d.type) +
                            ": verified, nothing programmed"
                      : "write: " + DescriptionZone(d.plage, d.type) + " programmed");
    // Without the verify nothing fills contenuFinal, so when a log is kept Journaliser has to read
    // the chip itself.
    if (!d.o.verifier) {
        return SortieSucces;
    }
    const int verification = Verifier(d);
    // A stop at this point comes after the programming, so the message says that the chip is
    // written rather than leaving the user to think it untouched. If the verify still succeeded,
    // this is skipped and Executer says "done, then interrupted".
    if (verification != SortieSucces && interruption::Demandee()) {
        Erreur("write: interrupted during the verify; the chip is written" +
               d.peripherique.OuEstLAncien());
        return CodeInterruption();
    }
    return verification;
}

// The files the command names, each for what it does with it: standard
// input and output as the files behind them, so that `read - >fw.vcd
// --trace fw.vcd` is seen too.
std::optional<FichiersConfondus> FichiersConfondusDeLaCommande(
    const std::string& nom, const std::vector<std::string>& arguments, const Options& o) {
    std::vector<FichierNomme> fichiers;
    // Resolves '-' the way the command itself will, then replaces a stream by its /dev name so
    // that it can be compared with ordinary paths. The user's own spelling is kept for anything
    // else, since the message repeats it.
    const auto ajouter = [&](RoleFichier role, const std::string& chemin) {
        const bool entree = role == RoleFichier::Entree;
        const std::string flux = entree ? CheminDEntree(chemin) : CheminDeSortie(chemin);
        fichiers.push_back(
            {role, EstFlux(flux) ? std::string(entree ? "/dev/stdin" : "/dev/stdout") : chemin});
    };
    if (nom == "read" && !arguments.empty()) {
        ajouter(RoleFichier::Sortie, arguments[0]);
    } else if ((nom == "write" || nom == "verify") && !arguments.empty()) {
        ajouter(RoleFichier::Entree, arguments[0]);
        // Their summary goes there: appended to the input's own file (verify
        // fw.bin >>fw.bin), or read back as the input (/dev/stdout).
        fichiers.push_back({RoleFichier::Sortie, "/dev/stdout"});
    } else if (nom == "convert" && arguments.size() == 2) {
        ajouter(RoleFichier::Entree, arguments[0]);
        ajouter(RoleFichier::Sortie, arguments[1]);
    }
    // The image and the trace count as files in use only with --simulation; otherwise their
    // options cannot clash with the command's data.
    if (o.simulation) {
        fichiers.push_back({RoleFichier::Image, o.image});
        fichiers.push_back({RoleFichier::Trace, o.trace});
    }
    fichiers.push_back({RoleFichier::Compteur, o.compteurSerie});
    fichiers.push_back({RoleFichier::Journal, o.journal});
    auto confondus = ChercherFichiersConfondus(fichiers);
    if (confondus) {  // said by the names the user gave: only the data's '-' was renamed
        // The loop goes through pointers to the two members of the result, so the renaming changes
        // what is returned. The role is tested as well as the path: a log or a counter given as
        // /dev/stdout keeps the name the user typed.
        for (FichierNomme* f : {&confondus->Premier, &confondus->Second}) {
            if (f->Role == RoleFichier::Entree && f->Chemin == "/dev/stdin") {
                f->Chemin = "standard input";
            } else if (f->Role == RoleFichier::Sortie && f->Chemin == "/dev/stdout") {
                f->Chemin = "standard output";
            }
        }
    }
    return confondus;
}

// The log's word for how the command ended.
IssueCommande IssueDe(int sortie) {
    // The codes of an interruption have no case of their own and fall to the default. A new exit
    // code needs a case here, or the log will record it as an interruption.
    switch (sortie) {
        case SortieSucces:
            return IssueCommande::Reussie;
        case SortieDifference:
            return IssueCommande::Differente;
        case SortieUsage:
            return IssueCommande::Refusee;
        case SortiePeripherique:
            return IssueCommande::ErreurPeripherique;
        default:
            return IssueCommande::Interrompue;
    }
}

// --serial and --serial-counter go together, with write, verified; --serial-last
// with them, in the serial's form.
bool VerifierOptionsProduction(const std::string& nom, const Options& o, Serie& serie,
                               std::optional<std::uint64_t>& derniere) {
    // The qualification matters: the function called has the same name as this one in the
    // enclosing namespace. The braces fill its argument by position, so the order of the flags
    // must follow that type.
    const RefusOptionsProduction refus = valdorne::VerifierOptionsProduction(
        {!o.journal.empty(), o.serie.has_value(), !o.compteurSerie.empty(), o.verifier,
         o.derniereSerie.has_value()},
        nom == "read" || nom == "write" || nom == "verify", nom == "write");
    if (refus != RefusOptionsProduction::Aucun) {
        Erreur(textes::RefusOptionsProductionAnglais(refus, nom));
        return false;
    }
    // With no --serial, serie and derniere are left untouched, and Executer uses neither for a
    // serial since it tests avecSerie first.
    if (!o.serie) {
        return true;
    }
    const LectureSerie lue = LireSerie(*o.serie);
    if (lue.Refus != RefusSerie::Aucun) {
        Erreur(textes::SerieRefuseeAnglais(*o.serie, lue.Refus, lue.Valeur, 0));
        return false;
    }
    serie = lue.Valeur;
    if (o.derniereSerie) {
        // The last value is read in the serial's own form, so the serial must have been parsed
        // before it. It can be refused in two ways: as a text that can't be read, or as a value
        // outside the series.
        const LectureDerniere d = LireDerniere(*o.derniereSerie, serie);
        if (d.Refus != RefusValeur::Aucun || d.HorsSerie) {
            Erreur(textes::DerniereRefuseeAnglais(*o.derniereSerie, d, serie));
            return false;
        }
        derniere = d.Valeur;
    }
    return true;
}

// The command's line in the log, once it is open: a station that could not
// reach its chip (the adapter unplugged, a stop) is on record as well.
int AjouterLigne(const Options& o, const EntreeMemoire& type, Journal& journal, int sortie,
                 const std::string& serie, const std::string& crc32, bool compteurBloque) {
    LigneJournal ligne;
    ligne.Temps = std::time(nullptr);
    ligne.Type = std::string(type.Type);
    ligne.Port = o.simulation ? "simulation" : o.port;
    ligne.Serie = serie;
    ligne.Crc32 = crc32;
    ligne.Issue =
        textes::MotIssue(compteurBloque ? IssueCommande::CompteurBloque : IssueDe(sortie));
    EtatJournal e = journal.Ajouter(ligne);
    // The initializer closes the log whether or not the line went in, and the result of closing
    // counts only if adding had succeeded. The message therefore gives the first failure, and an
    // error that appears only at closing is still reported.
    if (const EtatJournal fermeture = journal.Fermer(); e.Refus == RefusJournal::Aucun) {
        e = fermeture;
    }
    if (e.Refus != RefusJournal::Aucun) {
        // The chip may have been touched by now: its line is said rather than lost.
        Erreur(textes::RefusJournalAnglais(e, o.journal) + "; " +
               textes::LigneNonJournaliseeAnglais(TexteLigneJournal(ligne)));
        // A lost log line turns a success into a failure but doesn't hide an earlier one: a device
        // error keeps its own code.
        return sortie == SortieSucces ? SortieUsage : sortie;
    }
    return sortie;
}

// One line in the log: the whole chip's CRC-32, read again unless the
// command read it all already.
int Journaliser(Execution& d, Journal& journal, int sortie, const std::string& serie,
                bool compteurBloque) {
    // The range read again is the whole chip, not the command's own, so the CRC-32 has the same
    // meaning on every line. After a stop, or if this read fails, the line is still written with
    // an empty CRC-32 and the command's result doesn't change.
    if (!d.contenuFinal && !interruption::Demandee()) {
        std::vector<std::uint8_t> lu;
        if (d.peripherique.Relire(d.etat, {0, d.type.Taille}, lu) == SortieSucces) {
            d.contenuFinal = std::move(lu);
        }
    }
    return AjouterLigne(d.o, d.type, journal, sortie, serie,
                        d.contenuFinal ? Crc32Hexa(*d.contenuFinal) : std::string(),
                        compteurBloque);
}

}  // namespace

bool EstCh341a(std::string_view port, std::string* quel) {
    constexpr std::string_view nom = "ch341a";
    // Accepts the bare name or the name, a colon and at least one more character: "ch341a:1-1"
    // gives "1-1", "ch341a" gives an empty text, and "ch341a:" with nothing after it is refused.
    // On a refusal, quel is not written.
    if (port == nom ||
        (port.size() > nom.size() + 1 && port.substr(0, nom.size() + 1) == "ch341a:")) {
        if (quel != nullptr) {
            *quel = std::string(port.size() > nom.size() ? port.substr(nom.size() + 1) : "");
        }
        return true;
    }
    return false;
}

bool LireNombre(const char* texte, long long minimum, long long maximum, long long& valeur) {
    const char* fin = texte + std::strlen(texte);
    long long v = 0;
    const auto [p, erreur] = std::from_chars(texte, fin, v);
    // The whole text must be the number: "12x", an empty text, a leading space or '+', and a value
    // too large for long long are all refused. A '-' is accepted, and the minimum then decides.
    // The caller's variable is written only on success.
    if (erreur != std::errc() || p != fin || fin == texte || v < minimum || v > maximum) {
        return false;
    }
    valeur = v;
    return true;
}

std::optional<int> LireNombreOctets(std::string_view texte) {
    int base = 10;
    // "0x" alone is too short to count as a prefix; it is then read in base 10, stops at the 'x'
    // and is refused.
    if (texte.size() > 2 && texte[0] == '0' && (texte[1] == 'x' || texte[1] == 'X')) {
        base = 16;
        texte.remove_prefix(2);
    }
    long long facteur = 1;
    // K is not a hexadecimal digit, so the suffix can't be mistaken for part of the number in
    // either base: "2K" is 2 * 1024 = 2048 and "0x10K" is 16 * 1024 = 16384, subject to the limit
    // below.
    if (!texte.empty() && (texte.back() == 'K' || texte.back() == 'k')) {
        facteur = 1024;
        texte.remove_suffix(1);
    }
    // Digits only: from_chars takes a sign, and "-0" is no more an address than "-1".
    if (texte.empty() || std::isxdigit(static_cast<unsigned char>(texte.front())) == 0) {
        return std::nullopt;
    }
    long long valeur = -1;
    const char* fin = texte.data() + texte.size();
    const auto [p, erreur] = std::from_chars(texte.data(), fin, valeur, base);
    // The limit is divided rather than the value multiplied, so a huge number followed by K is
    // refused before the product could overflow. What passes is at most TailleBuffer once
    // multiplied, which also keeps the cast to int exact.
    if (erreur != std::errc() || p != fin || valeur < 0 || valeur > TailleBuffer / facteur) {
        return std::nullopt;
    }
    return static_cast<int>(valeur * facteur);
}

// The order of the steps carries the guarantees: usage errors first, then the file and the range,
// then the counter, the log and at last the device. A check moved below the counter or the device
// would refuse a command that has already taken something. The options are a copy because the
// backup limit may be filled in on the way.
int Executer(const std::string& nom, const std::vector<std::string>& arguments, Options o) {
    const auto* commande = std::find_if(std::begin(Commandes), std::end(Commandes),
                                        [&](const Commande& c) { return c.Nom == nom; });
    if (commande == std::end(Commandes)) {
        Erreur("unknown command '" + nom + "' (see 'valdorne-cli --help')");
        return SortieUsage;
    }
    if (arguments.size() != commande->Arguments) {
        const auto n = commande->Arguments;
        Erreur("'" + nom + "' takes " + (n == 0 ? "no" : std::to_string(n)) + " argument" +
               (n == 1 ? "" : "s"));
        return SortieUsage;
    }
    if (o.json && !commande->Json) {
        Erreur("--json goes with types, detect, identify and verify, not with '" + nom + "'");
        return SortieUsage;
    }
    if (o.formatSortie && nom != "convert") {
        Erreur("--to goes with convert, not with '" + nom + "' (-f names " +
               (nom == "read" ? "read's output" : "the file's format") + ")");
        return SortieUsage;
    }
    if ((o.debut || o.longueur) && !commande->Plage) {
        Erreur("--offset and --length go with read, write and verify, not with '" + nom + "'");
        return SortieUsage;
    }
    // Checked ahead of the steps that open files, because a file opened for output could already
    // have damaged the input it shares.
    if (const auto confondus = FichiersConfondusDeLaCommande(nom, arguments, o)) {
        Erreur(textes::cli::TexteFichiersConfondus(*confondus));
        return SortieUsage;
    }
    Serie serie;
    std::optional<std::uint64_t> derniere;
    if (!VerifierOptionsProduction(nom, o, serie, derniere)) {
        return SortieUsage;
    }
    const bool avecSerie = o.serie.has_value();
    Canal canal;
    canal.silencieux = o.silencieux;
    canal.bavard = o.bavard;
    // types, convert and buses return before the block that settles the memory type and the
    // device. Only convert may look at the type, and it does so itself when one was given.
    if (nom == "types") {
        return Types(canal, o);
    }
    if (nom == "convert") {
        return Convertir(CheminDEntree(arguments[0]), CheminDeSortie(arguments[1]), o);
    }
    if (nom == "buses") {
        return ListerBus(canal, o);
    }
    // Said before the device is opened, as every usage error: nothing else is
    // printed, not even a --json document.
    if (nom == "detect" && EstCh341a(o.port)) {
        Erreur(
            "detect looks for the adapter on the parallel ports; a CH341A programmer needs no "
            "looking for ('buses' lists them, 'identify' tells the chip)");
        return SortieUsage;
    }
    if (nom == "detect" && !CheminBusI2c(o.port).empty()) {
        Erreur(
            "detect looks for the adapter on the parallel ports; on an I2C bus there is none "
            "to look for ('buses' lists the buses, 'identify' tells the chip)");
        return SortieUsage;
    }

    const int index = TypeChoisi(o);
    if (index < 0) {
        return SortieUsage;
    }
    const EntreeMemoire& type = CatalogueMemoires[static_cast<std::size_t>(index)];
    // A negative value means that no --address was given, and the checks are then skipped.
    if (o.adressePuce >= 0) {
        if (CheminBusI2c(o.port).empty() && !EstCh341a(o.port)) {
            Erreur(
                "--address goes with an I2C bus (-p i2c-N or -p ch341a): the parallel adapter "
                "grounds the "
                "chip's A0 to A2");
            return SortieUsage;
        }
        const auto bits = BitsBlocControle(type);
        if (!AdressePuceCompatible(o.adressePuce, bits)) {
            Erreur(
                o.type + ": " +
                textes::cli::Expliquer(ProblemeNoyau{.Cause = CauseNoyau::AdressePuceIncompatible,
                                                     .AdressePuce = o.adressePuce,
                                                     .BitsBloc = bits,
                                                     .TailleBloc = TailleBlocControle(type)}));
            return SortieUsage;
        }
    }
    auto etat = std::make_unique<EtatProgramme>();
    ChoisirTypeMemoire(*etat, index);
    etat->ModePage = o.modePage;
    etat->Bus.Lenteur = static_cast<int>(o.lenteur);
    etat->Bus.Rapide = o.busRapide;

    // When standard output carries the data, every word goes to standard error.
    const std::string fichier = arguments.empty() ? std::string()
                                : nom == "read"   ? CheminDeSortie(arguments[0])
                                                  : CheminDEntree(arguments[0]);
    // Must come before the first message sent through the canal, or that text would land in the
    // middle of the data.
    if (nom == "read" && EstFlux(fichier)) {
        canal.resultats = stderr;
    }

    // The file is read, checked and decoded, and the range chosen, before the
    // device is even opened.
    Image image;
    Plage plage{0, type.Taille};
    const bool versPuce = nom == "write" || nom == "verify";
    if (versPuce && !Charger(fichier, o.format, image)) {
        return interruption::Demandee() ? CodeInterruption() : SortieUsage;
    }
    if (commande->Plage && !ChoisirPlage(o, type, versPuce ? image.etendue : 0, plage)) {
        return SortieUsage;
    }
    if (versPuce) {
        if (!AccorderFichier(fichier, image, o, type, plage)) {
            return SortieUsage;
        }
        // The buffer is laid out by chip address: the file's first byte goes to plage.Debut, so
        // with --offset 0x0100 it lands at index 256. Programmer and Comparer get this buffer
        // through the state, along with the range.
        std::copy_n(image.octets.begin(), plage.Longueur(), etat->Buffer.begin() + plage.Debut);
    }
    if (avecSerie) {
        // Placed after the range is known, since the serial must fit in it, and before the counter
        // is taken, so that a serial with no room uses no number.
        if (const RefusSerie r = PlacerSerie(serie, type.Taille, plage.Debut, plage.Fin);
            r != RefusSerie::Aucun) {
            Erreur(textes::SerieRefuseeAnglais(*o.serie, r, serie, type.Taille));
            return SortieUsage;
        }
    }
    const FormatImage formatLu = FormatSortie(fichier, o.format);
    if (nom == "read" && !SortiePossible(fichier, formatLu)) {
        return SortieUsage;
    }
    // Before a read that may take minutes, not after it.
    if (const int e = nom == "read" && !EstFlux(fichier) ? EmpechementEcriture(fichier) : 0) {
        Erreur(textes::cli::NonEcrit(fichier, formatLu,
                                     {.Cause = CauseEcriture::Systeme, .Erreur = e}));
        return SortieUsage;
    }

    // The environment is consulted for a write that keeps a backup and was given no limit by
    // option. A bad value stops the command here, before the counter is taken or the chip reached.
    if (nom == "write" && o.sauvegarde && !o.limiteSauvegardes) {
        o.limiteSauvegardes = LimiteSauvegardesEnvironnement();
        if (!o.limiteSauvegardes) {
            const char* valeur = std::getenv(std::string(VariableLimiteSauvegardes).c_str());
            Erreur(std::string(VariableLimiteSauvegardes) + " takes a size such as 64M, not '" +
                   (valeur != nullptr ? valeur : "") + "'");
            return SortieUsage;
        }
    }
    // The counter is held from here until the chip is written and verified
    // (or not): another program waits for it, and never takes the same value.
    Compteur compteur;
    std::uint64_t valeurSerie = 0;
    std::string texteSerie;
    if (avecSerie) {
        canal.Etape(textes::EtapeCompteurAnglais(o.compteurSerie));
        // A station that waits for another says so rather than look hung.
        const EtatCompteur e = compteur.Prendre(o.compteurSerie, serie, derniere, [&] {
            if (!o.silencieux) {
                Erreur(textes::AttenteCompteurAnglais(o.compteurSerie));
            }
        });
        if (e.Refus != RefusCompteur::Aucun) {
            // Prendre may give up because a signal ended the wait; that is tested first, so the
            // user reads of an interruption and not of a faulty counter.
            if (interruption::Demandee()) {
                Erreur(textes::AttenteCompteurInterrompueAnglais(nom));
                return CodeInterruption();
            }
            Erreur(textes::RefusCompteurAnglais(e, o.compteurSerie, serie, compteur.Valeur()));
            return SortieUsage;
        }
        const auto octets = CoderSerie(serie, compteur.Valeur());  // fits: Prendre checked it
        // Written over the file's data, so it must follow the copy of the file into the buffer.
        // The verify compares with this same buffer and so checks the serial too.
        std::copy(octets->begin(), octets->end(), etat->Buffer.data() + serie.Adresse);
        valeurSerie = compteur.Valeur();
        texteSerie = TexteValeur(serie.Format, valeurSerie);
        canal.Etape(textes::EtapeSerieAnglais(serie, compteur.Valeur()));
    }
    // The log is opened before the chip is touched: one that cannot be opened
    // stops the command with nothing written and no number spent.
    Journal journal;
    if (!o.journal.empty()) {
        if (const EtatJournal e = journal.Ouvrir(o.journal); e.Refus != RefusJournal::Aucun) {
            Erreur(textes::RefusJournalAnglais(e, o.journal));
            return SortieUsage;
        }
    }
    // A stop asked before the device is touched: nothing to undo.
    if (interruption::Demandee()) {
        Erreur(nom + ": interrupted; nothing was done");
        const int code = CodeInterruption();
        // The serial is left empty on this line and on the one for a device that isn't ready: the
        // counter was taken but not stepped, so the next run gets the same value.
        return journal.Ouvert() ? AjouterLigne(o, type, journal, code, "", "", false) : code;
    }
    Peripherique peripherique(o, canal, nom != "detect");
    if (!peripherique.Pret()) {
        const int code = peripherique.CodeEchec();
        return journal.Ouvert() ? AjouterLigne(o, type, journal, code, "", "", false) : code;
    }
    ProgressionConsole progression(o.silencieux);
    Execution d{o, canal, *etat, type, plage, fichier, formatLu, peripherique, progression};
    int sortie = SortieSucces;
    if (nom == "detect") {
        sortie = Detecter(d);
    } else if (nom == "identify") {
        sortie = Identifier(d);
    } else if (nom == "read") {
        sortie = Lire(d);
    } else if (nom == "write") {
        sortie = Ecrire(d);
    } else {
        sortie = Verifier(d);
    }
    // Stepped as soon as the chip verified: a later failure (the trace, the
    // simulated chip's image) may leave a gap in the numbers, never a value given twice.
    bool compteurBloque = false;
    // Any other result, a difference found by the verify included, leaves the counter where it
    // was, and the value is offered again to the next write.
    if (avecSerie && sortie == SortieSucces) {
        const EtatCompteur e = compteur.Avancer();
        if (e.Refus != RefusCompteur::Aucun) {
            Erreur(textes::RefusCompteurAnglais(e, o.compteurSerie, serie, compteur.Valeur()));
            sortie = SortieUsage;
            compteurBloque = true;
        } else {
            canal.Bilan(textes::BilanSerieAnglais(serie, valeurSerie, compteur.Valeur(), derniere));
        }
    }
    // Released before the log, which may read the whole chip again: a station waiting for the
    // counter isn't held up by that.
    compteur.Rendre();
    if (journal.Ouvert()) {
        // The serial is logged when the chip carries it for certain: after a success, or when the
        // write was verified and only the counter failed to step. In that second case the recorded
        // value shows which number the counter may hand out again.
        sortie =
            Journaliser(d, journal, sortie,
                        sortie == SortieSucces || compteurBloque ? texteSerie : "", compteurBloque);
    }
    const bool interrompue = interruption::Demandee();
    // write is left out because Ecrire words an interrupted verify itself, and "was not written"
    // style wording must not be applied to a chip that may have been changed.
    if (interrompue && sortie != SortieSucces && nom != "write") {
        Erreur(nom + ": interrupted" +
               (nom == "read" ? "; " + NomSortie(fichier) + " was not written" : ""));
    }
    // The simulated chip's image and the trace are kept whatever happened,
    // an interrupted command's too.
    if (!peripherique.Terminer() && sortie == SortieSucces) {
        sortie = SortieUsage;
    }
    // Asked again because a signal may have arrived during Terminer. Once a stop was requested its
    // code is returned even if the work succeeded, so a calling script sees the interruption.
    if (interrompue || interruption::Demandee()) {
        if (sortie == SortieSucces) {  // the signal came once the work was done
            Erreur(nom + ": done, then interrupted");
        }
        return CodeInterruption();
    }
    return sortie;
}

}  // namespace valdorne::cli
