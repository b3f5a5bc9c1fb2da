// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/production.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>

#include "commun/ecriture_sure.h"
#include "commun/interruption.h"

namespace valdorne {

namespace {

constexpr std::uint64_t MaximumMac = (std::uint64_t{1} << 48) - 1;
constexpr std::uint64_t Maximum64 = std::numeric_limits<std::uint64_t>::max();

std::string_view SansBlancs(std::string_view t) {
    while (!t.empty() &&
           (t.back() == '\n' || t.back() == '\r' || t.back() == ' ' || t.back() == '\t')) {
        t.remove_suffix(1);
    }
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) {
        t.remove_prefix(1);
    }
    return t;
}

// Decimal, or hexadecimal after 0x; the whole text or nothing. A number
// too large for 64 bits is told apart: the user wrote a number, just not one
// a counter can hold.
LectureValeur LireNombre(std::string_view t) {
    LectureValeur r;
    int base = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    r.Hexadecimal = base == 16;
    if (t.empty() || t.front() == '+' || t.front() == '-') {
        r.Refus = RefusValeur::Forme;
        return r;
    }
    const auto [p, erreur] = std::from_chars(t.data(), t.data() + t.size(), r.Valeur, base);
    if (p != t.data() + t.size()) {
        r.Refus = RefusValeur::Forme;
    } else if (erreur == std::errc::result_out_of_range) {
        r.Refus = RefusValeur::TropGrande;
    } else if (erreur != std::errc()) {
        r.Refus = RefusValeur::Forme;
    }
    return r;
}

std::optional<std::uint64_t> LireEntier(std::string_view t) {
    const LectureValeur l = LireNombre(t);
    return l.Refus == RefusValeur::Aucun ? std::optional(l.Valeur) : std::nullopt;
}

// Six pairs of hexadecimal digits apart by ':' or by '-', the same five times:
// 00:11-22:33:44:55 is more likely a typing slip than an address.
LectureValeur LireMac(std::string_view t) {
    LectureValeur r;
    r.Refus = RefusValeur::Forme;
    if (t.size() != 17) {
        return r;
    }
    const char separateur = t[2];
    bool meles = false;
    for (int i = 0; i < 6; ++i) {
        const std::string_view paire = t.substr(static_cast<std::size_t>(3 * i), 2);
        if (i < 5) {
            const char s = t[static_cast<std::size_t>(3 * i + 2)];
            if (s != ':' && s != '-') {
                return r;
            }
            meles = meles || s != separateur;
        }
        unsigned octet = 0;
        const auto [p, erreur] = std::from_chars(paire.data(), paire.data() + 2, octet, 16);
        if (erreur != std::errc() || p != paire.data() + 2) {
            return r;
        }
        r.Valeur = (r.Valeur << 8) | octet;
    }
    r.Refus = meles ? RefusValeur::SeparateursMeles : RefusValeur::Aucun;
    return r;
}

// The counter file's next text, in the form its value was read in: the base,
// the leading zeros (0042 steps to 0043) and the line end.
std::string TexteCompteur(FormatSerie format, std::uint64_t valeur, bool hexadecimal,
                          std::size_t chiffres, bool crlf) {
    const std::string fin = crlf ? "\r\n" : "\n";
    if (format == FormatSerie::Mac) {
        return TexteValeur(format, valeur) + fin;
    }
    std::string texte =
        TexteValeur(hexadecimal ? FormatSerie::Hexadecimal : FormatSerie::Decimal, valeur);
    const std::size_t prefixe = hexadecimal ? 2 : 0;
    if (texte.size() - prefixe < chiffres) {
        texte.insert(prefixe, chiffres - (texte.size() - prefixe), '0');
    }
    return texte + fin;
}

// The lock, waited for as long as another holds it; the counter's not past a
// stop asked (the handlers restart a plain blocking flock): EINTR then. The
// log's line is written whatever: a stopped command is logged too.
// quandTenu, when given, is told once that another holds it.
int Verrouiller(int fd, bool interruptible, const std::function<void()>& quandTenu = {}) {
    for (bool dit = false;; dit = true) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return 0;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return errno;
        }
        if (!dit && quandTenu) {
            quandTenu();
        }
        if (interruptible && interruption::Demandee()) {
            return EINTR;
        }
        // The wake-up pipe ends the wait at once when a signal comes.
        pollfd reveil{interruptible ? interruption::DescripteurReveil() : -1, POLLIN, 0};
        ::poll(&reveil, reveil.fd >= 0 ? 1 : 0, 20);
    }
}

std::string ChampCsv(std::string_view champ) {
    if (champ.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(champ);
    }
    std::string r = "\"";
    for (const char c : champ) {
        r += c;
        if (c == '"') {
            r += '"';
        }
    }
    return r + "\"";
}

}  // namespace

LectureSerie LireSerie(std::string_view texte) {
    LectureSerie r;
    const auto premier = texte.find(':');
    const auto second = premier == std::string_view::npos ? premier : texte.find(':', premier + 1);
    if (second == std::string_view::npos || texte.find(':', second + 1) != std::string_view::npos) {
        r.Refus = RefusSerie::Forme;
        return r;
    }
    const auto adresse = LireEntier(texte.substr(0, premier));
    if (!adresse || *adresse > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        r.Refus = RefusSerie::Adresse;
        return r;
    }
    const auto longueur = LireEntier(texte.substr(premier + 1, second - premier - 1));
    if (!longueur || *longueur < 1 || *longueur > LongueurSerieMaximum) {
        r.Refus = RefusSerie::Longueur;
        return r;
    }
    const std::string_view format = texte.substr(second + 1);
    r.Valeur.Adresse = static_cast<int>(*adresse);
    r.Valeur.Longueur = static_cast<int>(*longueur);
    if (format == "be") {
        r.Valeur.Format = FormatSerie::GrosBoutiste;
    } else if (format == "le") {
        r.Valeur.Format = FormatSerie::PetitBoutiste;
    } else if (format == "dec") {
        r.Valeur.Format = FormatSerie::Decimal;
    } else if (format == "hex") {
        r.Valeur.Format = FormatSerie::Hexadecimal;
    } else if (format == "mac") {
        r.Valeur.Format = FormatSerie::Mac;
    } else {
        r.Refus = RefusSerie::Format;
        return r;
    }
    const bool binaire = r.Valeur.Format == FormatSerie::GrosBoutiste ||
                         r.Valeur.Format == FormatSerie::PetitBoutiste;
    if ((binaire && r.Valeur.Longueur > 8) ||
        (r.Valeur.Format == FormatSerie::Mac && r.Valeur.Longueur != 6)) {
        r.Refus = RefusSerie::LongueurFormat;
    }
    return r;
}

RefusOptionsProduction VerifierOptionsProduction(const OptionsProduction& o, bool lectureOuEcriture,
                                                 bool ecriture) {
    if (o.Journal && !lectureOuEcriture) {
        return RefusOptionsProduction::JournalSansContenu;
    }
    if (!o.Serie && !o.Compteur) {
        return o.Derniere ? RefusOptionsProduction::DerniereSansSerie
                          : RefusOptionsProduction::Aucun;
    }
    if (!ecriture) {
        return RefusOptionsProduction::SerieSansEcriture;
    }
    if (!o.Compteur) {
        return RefusOptionsProduction::SerieSansCompteur;
    }
    if (!o.Serie) {
        return RefusOptionsProduction::CompteurSansSerie;
    }
    return o.Verification ? RefusOptionsProduction::Aucun
                          : RefusOptionsProduction::SerieSansVerification;
}

RefusSerie PlacerSerie(const Serie& serie, int tailleMemoire, int debutPlage, int finPlage) {
    const long long fin = static_cast<long long>(serie.Adresse) + serie.Longueur;
    if (fin > tailleMemoire) {
        return RefusSerie::HorsMemoire;
    }
    if (serie.Adresse < debutPlage || fin > finPlage) {
        return RefusSerie::HorsPlage;
    }
    return RefusSerie::Aucun;
}

std::uint64_t ValeurMaximale(const Serie& serie) {
    const int n = serie.Longueur;
    switch (serie.Format) {
        case FormatSerie::Mac:
            return MaximumMac;
        case FormatSerie::GrosBoutiste:
        case FormatSerie::PetitBoutiste:
            return n >= 8 ? Maximum64 : (std::uint64_t{1} << (8 * n)) - 1;
        case FormatSerie::Hexadecimal:
            return n >= 16 ? Maximum64 : (std::uint64_t{1} << (4 * n)) - 1;
        case FormatSerie::Decimal:
            break;
    }
    if (n >= 20) {
        return Maximum64;
    }
    std::uint64_t m = 1;
    for (int i = 0; i < n; ++i) {
        m *= 10;
    }
    return m - 1;
}

std::uint64_t DerniereValeurPossible(const Serie& serie) {
    const std::uint64_t maximum = ValeurMaximale(serie);
    return maximum == (serie.Format == FormatSerie::Mac ? MaximumMac : Maximum64) ? maximum - 1
                                                                                  : maximum;
}

std::optional<std::vector<std::uint8_t>> CoderSerie(const Serie& serie, std::uint64_t valeur) {
    if (valeur > ValeurMaximale(serie)) {
        return std::nullopt;
    }
    const auto n = static_cast<std::size_t>(serie.Longueur);
    std::vector<std::uint8_t> octets(n);
    switch (serie.Format) {
        case FormatSerie::GrosBoutiste:
        case FormatSerie::Mac:
            for (std::size_t i = 0; i < n; ++i) {
                octets[i] = static_cast<std::uint8_t>(valeur >> (8 * (n - 1 - i)));
            }
            break;
        case FormatSerie::PetitBoutiste:
            for (std::size_t i = 0; i < n; ++i) {
                octets[i] = static_cast<std::uint8_t>(valeur >> (8 * i));
            }
            break;
        case FormatSerie::Decimal:
        case FormatSerie::Hexadecimal: {
            const unsigned base = serie.Format == FormatSerie::Decimal ? 10 : 16;
            for (std::size_t i = n; i-- > 0;) {
                octets[i] = static_cast<std::uint8_t>("0123456789ABCDEF"[valeur % base]);
                valeur /= base;
            }
            break;
        }
    }
    return octets;
}

std::string TexteValeur(FormatSerie format, std::uint64_t valeur) {
    char texte[24];
    if (format == FormatSerie::Mac) {
        std::snprintf(texte, sizeof texte, "%02X:%02X:%02X:%02X:%02X:%02X",
                      static_cast<unsigned>((valeur >> 40) & 0xFF),
                      static_cast<unsigned>((valeur >> 32) & 0xFF),
                      static_cast<unsigned>((valeur >> 24) & 0xFF),
                      static_cast<unsigned>((valeur >> 16) & 0xFF),
                      static_cast<unsigned>((valeur >> 8) & 0xFF),
                      static_cast<unsigned>(valeur & 0xFF));
    } else if (format == FormatSerie::Hexadecimal) {
        std::snprintf(texte, sizeof texte, "0x%llX", static_cast<unsigned long long>(valeur));
    } else {
        std::snprintf(texte, sizeof texte, "%llu", static_cast<unsigned long long>(valeur));
    }
    return texte;
}

LectureValeur LireValeur(std::string_view texte, FormatSerie format) {
    return format == FormatSerie::Mac ? LireMac(texte) : LireNombre(texte);
}

LectureDerniere LireDerniere(std::string_view texte, const Serie& serie) {
    const LectureValeur l = LireValeur(texte, serie.Format);
    LectureDerniere r{l.Valeur, l.Refus, false};
    r.HorsSerie = l.Refus == RefusValeur::Aucun && l.Valeur > ValeurMaximale(serie);
    return r;
}

// ---- Counter -------------------------------------------------------------------

Compteur::~Compteur() {
    Rendre();
}

void Compteur::Rendre() {
    if (descripteur_ >= 0) {
        ::close(descripteur_);  // the lock goes with it
        descripteur_ = -1;
    }
}

EtatCompteur Compteur::Prendre(const std::string& chemin, const Serie& serie,
                               std::optional<std::uint64_t> derniere,
                               const std::function<void()>& quandTenu) {
    Rendre();
    chemin_ = chemin;
    format_ = serie.Format;
    EtatCompteur e;
    const auto pasFichier = [](unsigned mode) {
        EtatCompteur r;
        r.Refus = RefusCompteur::PasFichier;
        r.Nature = NatureDuMode(mode);
        return r;
    };
    // Looked at before it is opened: opening a device may already do something.
    if (struct stat avant{}; ::stat(chemin.c_str(), &avant) == 0 && !S_ISREG(avant.st_mode)) {
        return pasFichier(avant.st_mode);
    }
    // The holder before us may have replaced the file (the safe writer renames
    // a new one over it): the lock we got is then on a file nobody reads, and
    // the value is taken again from the new one.
    bool attendu = false;
    for (;;) {
        // O_NONBLOCK in case the name was swapped for a FIFO meanwhile.
        const int fd = ::open(chemin.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            return {RefusCompteur::Ouverture, errno, {}};
        }
        struct stat tenu {};
        struct stat nomme {};
        if (::fstat(fd, &tenu) != 0) {
            const int erreur = errno;
            ::close(fd);
            return {RefusCompteur::Ouverture, erreur, {}};
        }
        if (!S_ISREG(tenu.st_mode)) {
            ::close(fd);
            return pasFichier(tenu.st_mode);
        }
        // Said once, however many times the file was replaced under us.
        const auto signaler = [&] {
            if (quandTenu && !attendu) {
                attendu = true;
                quandTenu();
            }
        };
        if (const int erreur = Verrouiller(fd, true, signaler); erreur != 0) {
            ::close(fd);
            return {RefusCompteur::Verrou, erreur, {}};
        }
        if (::stat(chemin.c_str(), &nomme) == 0 && nomme.st_ino == tenu.st_ino &&
            nomme.st_dev == tenu.st_dev) {
            descripteur_ = fd;
            break;
        }
        ::close(fd);
    }
    char texte[TailleCompteurMaximale];
    const ssize_t lus = ::pread(descripteur_, texte, sizeof texte, 0);
    if (lus < 0) {
        e = {RefusCompteur::Lecture, errno, {}};
        Rendre();
        return e;
    }
    if (lus == static_cast<ssize_t>(sizeof texte)) {
        struct stat etat {};
        e.Refus = RefusCompteur::Contenu;
        e.Taille = ::fstat(descripteur_, &etat) == 0 ? etat.st_size : lus;
        Rendre();
        return e;
    }
    const std::string_view brut(texte, static_cast<std::size_t>(lus));
    const std::string_view contenu = SansBlancs(brut);
    crlf_ = brut.ends_with("\r\n");
    const LectureValeur lue = LireValeur(contenu, format_);
    if (lue.Refus != RefusValeur::Aucun) {
        e.Refus = lue.Refus == RefusValeur::TropGrande         ? RefusCompteur::TropGrand
                  : lue.Refus == RefusValeur::SeparateursMeles ? RefusCompteur::MacMelee
                                                               : RefusCompteur::Contenu;
        e.Texte = std::string(contenu);
        Rendre();
        return e;
    }
    valeur_ = lue.Valeur;
    hexadecimal_ = lue.Hexadecimal;
    chiffres_ = format_ == FormatSerie::Mac ? 0 : contenu.size() - (hexadecimal_ ? 2 : 0);
    if (derniere && valeur_ > *derniere) {
        Rendre();
        e.Refus = RefusCompteur::HorsBloc;
        e.Derniere = *derniere;
        return e;
    }
    if (valeur_ > DerniereValeurPossible(serie)) {
        Rendre();
        return {RefusCompteur::Epuise, 0, {}};
    }
    return e;
}

EtatCompteur Compteur::Avancer() {
    EtatCompteur e;
    if (descripteur_ < 0) {
        return {RefusCompteur::Verrou, EBADF, {}};
    }
    const std::string texte = TexteCompteur(format_, valeur_ + 1, hexadecimal_, chiffres_, crlf_);
    EchecEcriture echec;
    if (!EcrireFichierEntier(
            chemin_,
            [&](std::FILE* f) {
                return std::fwrite(texte.data(), 1, texte.size(), f) == texte.size();
            },
            &echec)) {
        e = {RefusCompteur::Ecriture, 0, echec};
    } else {
        ++valeur_;
    }
    Rendre();
    return e;
}

// ---- Log -------------------------------------------------------------------------

std::string EnteteJournal() {
    return "time,type,port,serial,crc32,result\r\n";
}

std::string TexteLigneJournal(const LigneJournal& l) {
    std::tm tm{};
    ::gmtime_r(&l.Temps, &tm);
    char temps[32];
    std::strftime(temps, sizeof temps, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return std::string(temps) + "," + ChampCsv(l.Type) + "," + ChampCsv(l.Port) + "," +
           ChampCsv(l.Serie) + "," + ChampCsv(l.Crc32) + "," + ChampCsv(l.Issue) + "\r\n";
}

Journal::~Journal() {
    Fermer();
}

EtatJournal Journal::Ouvrir(const std::string& chemin) {
    Fermer();
    // O_NONBLOCK: a FIFO without a reader refuses (ENXIO) instead of holding
    // the command forever, past any Ctrl+C; the writes block again after.
    const int fd = ::open(chemin.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) {
        return {RefusJournal::Ouverture, errno};
    }
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux < 0 || ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) != 0) {
        const int erreur = errno;
        ::close(fd);
        return {RefusJournal::Ouverture, erreur};
    }
    descripteur_ = fd;
    return {};
}

EtatJournal Journal::Ajouter(const LigneJournal& ligne) {
    if (descripteur_ < 0) {
        return {RefusJournal::Ecriture, EBADF};
    }
    const int fd = descripteur_;
    struct stat etat {};
    if (const int erreur = Verrouiller(fd, false); erreur != 0) {
        return {RefusJournal::Verrou, erreur};
    }
    EtatJournal e;
    if (::fstat(fd, &etat) != 0) {
        e = {RefusJournal::Ecriture, errno};
    } else {
        // One write: two programs appending to one log never mix their lines.
        const std::string texte =
            (S_ISREG(etat.st_mode) && etat.st_size == 0 ? EnteteJournal() : std::string()) +
            TexteLigneJournal(ligne);
        std::size_t fait = 0;
        while (fait < texte.size()) {
            const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                e = {RefusJournal::Ecriture, n < 0 ? errno : EIO};
                break;
            }
            fait += static_cast<std::size_t>(n);
        }
        if (e.Refus == RefusJournal::Aucun && ::fsync(fd) != 0 && errno != EINVAL) {
            e = {RefusJournal::Ecriture, errno};
        }
        // Half a line (a disk that filled up during the write) would have the next
        // station's line glued to it: the file goes back to where it was, which
        // the lock kept still. The refusal is said whether that works or not.
        if (e.Refus != RefusJournal::Aucun && fait > 0 && S_ISREG(etat.st_mode)) {
            [[maybe_unused]] const int repris = ::ftruncate(fd, etat.st_size);
        }
    }
    ::flock(fd, LOCK_UN);
    return e;
}

EtatJournal Journal::Fermer() {
    if (descripteur_ < 0) {
        return {};
    }
    const int fd = descripteur_;
    descripteur_ = -1;
    if (::close(fd) != 0) {
        return {RefusJournal::Ecriture, errno};
    }
    return {};
}

EtatJournal AjouterAuJournal(const std::string& chemin, const LigneJournal& ligne) {
    Journal journal;
    EtatJournal e = journal.Ouvrir(chemin);
    if (e.Refus == RefusJournal::Aucun) {
        e = journal.Ajouter(ligne);
    }
    const EtatJournal fermeture = journal.Fermer();
    return e.Refus == RefusJournal::Aucun ? fermeture : e;
}

}  // namespace valdorne
