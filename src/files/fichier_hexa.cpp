// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichier_hexa.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "commun/ecriture_sure.h"
#include "commun/lecture_sure.h"
#include "files/chiffres_hexa.h"

namespace valdorne {

namespace {

// The eight checks' messages: the window's box texts, and the command line's
// words (which follow "line N: ").
enum class RefusHexa { Format, Nombre, TropLong, Adresse, Capacite, SommeAbsente, Donnees, Somme };

struct TexteRefus {
    RefusHexa Refus;
    const char* Francais;
    const char* Anglais;
};

// clang-format off
constexpr TexteRefus TextesRefus[] = {
    {RefusHexa::Format, "Erreur : le fichier n'est pas au format HEXA de chez Intel !",
     "not an Intel HEX record"},
    {RefusHexa::Nombre, "Erreur : nombre d'octets de l'échantillon inconnu !",
     "the byte count is not two hexadecimal digits"},
    {RefusHexa::TropLong, "Erreur : trop de données sur une même ligne (maxi : 32o) !",
     "more than 32 data bytes in one record"},
    {RefusHexa::Adresse, "Erreur : adresse de l'échantillon incorrecte !",
     "the address is not four hexadecimal digits"},
    {RefusHexa::Capacite, "Erreur : le nombre de données dépasse la capacité du Buffer !",
     "the data goes past address 0xFFFF, the end of the largest memory"},
    {RefusHexa::SommeAbsente, "Erreur : absence de la somme de controle !",
     "no checksum at the end of the record"},
    {RefusHexa::Donnees, "Erreur : certaines données sont invalides (non HEXA) !",
     "a data byte is not two hexadecimal digits"},
    {RefusHexa::Somme, "Erreur : mauvaise valeur de la somme de contrôle !",
     "wrong checksum"},
};
// clang-format on

constexpr bool RefusDansLOrdre() {
    for (int i = 0; i < static_cast<int>(std::size(TextesRefus)); ++i) {
        if (static_cast<int>(TextesRefus[i].Refus) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RefusDansLOrdre(), "one text per refusal, in the order of the refusals");

const char* TexteDuRefus(RefusHexa refus, Langue langue) {
    const TexteRefus& t = TextesRefus[static_cast<int>(refus)];
    return langue == Langue::Francais ? t.Francais : t.Anglais;
}

constexpr char MessageTropGrand[] =
    "Erreur : le fichier est trop grand pour un fichier HEXA (plus de 64 Mio) !";

constexpr int MaxDonneesEnregistrement = 32;

enum TypeEnregistrement : std::uint8_t {
    Donnees = 0x00,
    Fin = 0x01,
    AdresseSegment = 0x02,
    DemarrageSegment = 0x03,
    AdresseLineaire = 0x04,
    DemarrageLineaire = 0x05,
};

// Where the reader takes its characters from: bytes in memory (a file is read
// whole first, through the input opener).
struct SourceMemoire {
    const std::uint8_t* p;
    const std::uint8_t* fin;
    bool Erreur() const { return false; }
};

// One line as a text-mode read of at most 79 characters gives it: the line end
// stays at the end when it fits, and a position past the end holds nothing.
struct Ligne {
    static constexpr int Taille = 80;
    // The line's characters: in the source itself when it is whole there, else
    // in tampon. A CR before the line's LF may stay in them: neither is a digit.
    const char* texte = tampon;
    char tampon[Taille];
    int longueur = 0;
    int numero = 0;       // of the text line this piece starts in, from 1
    int finsDeLigne = 0;  // line ends read so far

    Ligne() = default;
    Ligne(const Ligne&) = delete;
    Ligne& operator=(const Ligne&) = delete;

    // Reads the next line; false at the end of the file. CR LF reads as LF.
    bool Lire(SourceMemoire& source) {
        numero = finsDeLigne + 1;
        const std::uint8_t* p = source.p;
        const std::uint8_t* const fin = source.fin;
        const auto reste = static_cast<std::size_t>(fin - p);
        const auto* lf = static_cast<const std::uint8_t*>(
            std::memchr(p, '\n', std::min<std::size_t>(reste, Taille)));
        if (lf != nullptr) {
            const auto avecLf = static_cast<int>(lf - p) + 1;
            const bool cr = lf > p && lf[-1] == '\r';
            if (avecLf - (cr ? 1 : 0) <= Taille - 1) {
                texte = reinterpret_cast<const char*>(p);
                longueur = avecLf;
                ++finsDeLigne;
                source.p = lf + 1;
                return true;
            }
        }
        texte = tampon;
        longueur = 0;
        while (longueur < Taille - 1 && p < fin) {
            char c = static_cast<char>(*p++);
            if (c == '\r' && p < fin && *p == '\n') {
                c = '\n';
                ++p;
            }
            tampon[longueur++] = c;
            if (c == '\n') {
                ++finsDeLigne;
                break;
            }
        }
        source.p = p;
        return longueur > 0;
    }

    std::optional<std::uint8_t> Octet(int position) const {
        if (position + 1 >= longueur) {
            return std::nullopt;
        }
        const int h = ValeurChiffreHexa(texte[position]);
        const int l = ValeurChiffreHexa(texte[position + 1]);
        if ((h | l) < 0) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(h * 16 + l);
    }
};

char* AjouterHexa(char* p, unsigned octet) {
    static constexpr char chiffres[] = "0123456789ABCDEF";
    *p++ = chiffres[(octet >> 4) & 0x0F];
    *p++ = chiffres[octet & 0x0F];
    return p;
}

}  // namespace

std::optional<std::uint8_t> LireOctetHexa(char fort, char faible) {
    const int h = ValeurChiffreHexa(fort);
    const int l = ValeurChiffreHexa(faible);
    if (h < 0 || l < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(h * 16 + l);
}

namespace {

enum class IssueLecture { Reussie, Refusee, ErreurLecture };

// The eight checks on every line of the source, up to the end record or the
// end of the source. ligne receives the number of the failing text line.
template <class Source>
IssueLecture LireHexa(Source& source, std::uint8_t* destination, int capacite, std::string& message,
                      int& OctetsLus, int* finDonnees, int* ligneEchec, Langue langue) {
    OctetsLus = 0;
    if (finDonnees) {
        *finDonnees = 0;
    }
    if (ligneEchec) {
        *ligneEchec = 0;
    }
    Ligne ligne;
    const auto echec = [&](RefusHexa refus) {
        message = TexteDuRefus(refus, langue);
        if (ligneEchec) {
            *ligneEchec = ligne.numero;
        }
        return IssueLecture::Refusee;
    };

    // Set by the extended address records; applies to the data records after them.
    std::int64_t base = 0;
    std::uint8_t donnees[MaxDonneesEnregistrement];
    while (ligne.Lire(source)) {
        if (ligne.texte[0] != ':') {
            return echec(RefusHexa::Format);
        }
        const auto nombre = ligne.Octet(1);
        if (!nombre) {
            return echec(RefusHexa::Nombre);
        }
        const int n = *nombre;
        if (n > MaxDonneesEnregistrement) {
            return echec(RefusHexa::TropLong);
        }
        const auto fort = ligne.Octet(3);
        const auto faible = ligne.Octet(5);
        if (!fort || !faible) {
            return echec(RefusHexa::Adresse);
        }
        const int adresse = *fort * 256 + *faible;
        // A type that is not two digits is taken for a data record; its sum
        // cannot be verified, so it never gets stored.
        const auto type = ligne.Octet(7);
        const bool estDonnees = !type || *type == Donnees;
        const std::int64_t debut = estDonnees ? base + adresse : adresse;
        if (debut + n > capacite) {
            return echec(RefusHexa::Capacite);
        }
        const auto somme = ligne.Octet(9 + 2 * n);
        if (!somme) {
            return echec(RefusHexa::SommeAbsente);
        }

        unsigned total = static_cast<unsigned>(n + *fort + *faible + *somme) + (type ? *type : 0U);
        bool illisibles = false;
        for (int i = 0; i < n; ++i) {
            const auto octet = ligne.Octet(9 + 2 * i);
            if (octet) {
                donnees[i] = *octet;
                total += *octet;
                if (estDonnees) {
                    ++OctetsLus;
                }
            } else {
                illisibles = true;
            }
        }
        const bool donneesExigees =
            estDonnees || (*type >= AdresseSegment && *type <= DemarrageLineaire);
        if (donneesExigees && illisibles) {
            return echec(RefusHexa::Donnees);
        }
        // A type this reader does not know fails as an unreadable one does:
        // ending the file there would drop every record after it unseen.
        if (!type || illisibles || (total & 0xFFU) != 0 || *type > DemarrageLineaire) {
            return echec(RefusHexa::Somme);
        }

        if (estDonnees) {
            if (n > 0) {
                std::memcpy(destination + debut, donnees, static_cast<std::size_t>(n));
                if (finDonnees && debut + n > *finDonnees) {
                    *finDonnees = static_cast<int>(debut + n);
                }
            }
            continue;
        }
        switch (*type) {
            case AdresseSegment:
            case AdresseLineaire: {
                if (n != 2) {
                    return echec(RefusHexa::Format);
                }
                const std::int64_t valeur = donnees[0] * 256 + donnees[1];
                base = *type == AdresseSegment ? valeur * 16 : valeur * 65536;
                continue;
            }
            case DemarrageSegment:
            case DemarrageLineaire:
                continue;  // a start address means nothing to a memory image
            default:
                message.clear();  // the end record
                return IssueLecture::Reussie;
        }
    }
    // A read error is not the end of the file: what follows was never seen.
    if (source.Erreur()) {
        return IssueLecture::ErreurLecture;
    }
    message.clear();
    return IssueLecture::Reussie;
}

}  // namespace

bool LireFichierHexa(const std::string& chemin, std::uint8_t* destination, int capacite,
                     std::string& message, int& OctetsLus, int* finDonnees) {
    OctetsLus = 0;
    if (finDonnees) {
        *finDonnees = 0;
    }
    const Entree entree = LireEntree(chemin, PlafondFichierHexa);
    switch (entree.Obstacle) {
        case ObstacleEntree::Aucun:
            break;
        case ObstacleEntree::Introuvable:
        case ObstacleEntree::Illisible:
            message = "Le fichier " + chemin + " est introuvable !";
            return false;
        default:
            message = "Erreur : " + chemin + " " + RaisonEntree(entree, Langue::Francais) + " !";
            return false;
    }
    if (entree.Tronquee) {
        message = MessageTropGrand;
        return false;
    }
    return LireTexteHexa(entree.Octets, destination, capacite, message, OctetsLus, finDonnees);
}

bool LireTexteHexa(std::span<const std::uint8_t> texte, std::uint8_t* destination, int capacite,
                   std::string& message, int& OctetsLus, int* finDonnees, int* ligne,
                   Langue langue) {
    SourceMemoire source{texte.data(), texte.data() + texte.size()};
    return LireHexa(source, destination, capacite, message, OctetsLus, finDonnees, ligne, langue) ==
           IssueLecture::Reussie;
}

namespace {

// No extended address records are written, so every address must fit 16 bits;
// a longer record than the reader takes would make a file it refuses.
bool Ecrivable(int nombre, int longueurEnregistrement, const std::uint8_t* source) {
    return nombre >= 0 && nombre <= 65536 && longueurEnregistrement >= 1 &&
           longueurEnregistrement <= MaxDonneesEnregistrement && (nombre == 0 || source != nullptr);
}

}  // namespace

bool EcrireHexa(std::FILE* f, int nombre, int longueurEnregistrement, const std::uint8_t* source) {
    if (!Ecrivable(nombre, longueurEnregistrement, source)) {
        return false;
    }
    char ligne[1 + 2 + 4 + 2 + 2 * MaxDonneesEnregistrement + 2 + 2];
    for (int a = 0; a < nombre; a += longueurEnregistrement) {
        const int k = std::min(longueurEnregistrement, nombre - a);
        unsigned somme = static_cast<unsigned>(k + (a >> 8) + (a & 0xFF));
        char* p = ligne;
        *p++ = ':';
        p = AjouterHexa(p, static_cast<unsigned>(k));
        p = AjouterHexa(p, static_cast<unsigned>(a >> 8));
        p = AjouterHexa(p, static_cast<unsigned>(a & 0xFF));
        p = AjouterHexa(p, Donnees);
        for (int i = 0; i < k; ++i) {
            p = AjouterHexa(p, source[a + i]);
            somme += source[a + i];
        }
        p = AjouterHexa(p, (256 - somme % 256) % 256);
        *p++ = '\r';
        *p++ = '\n';
        const auto taille = static_cast<std::size_t>(p - ligne);
        if (std::fwrite(ligne, 1, taille, f) != taille) {
            return false;
        }
    }
    static constexpr char fin[] = ":00000001FF\r\n";
    return std::fwrite(fin, 1, sizeof fin - 1, f) == sizeof fin - 1;
}

bool EcrireFichierHexa(int nombre, int longueurEnregistrement, const std::string& chemin,
                       const std::uint8_t* source, std::string* raison) {
    if (!Ecrivable(nombre, longueurEnregistrement, source)) {
        if (raison) {
            *raison = "nothing that 16-bit records can hold";
        }
        return false;  // before any file is made
    }
    return EcrireFichierEntier(
        chemin, [&](std::FILE* f) { return EcrireHexa(f, nombre, longueurEnregistrement, source); },
        raison);
}

}  // namespace valdorne
