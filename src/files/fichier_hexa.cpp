// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichier_hexa.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "commun/ecriture_sure.h"
#include "commun/etat_programme.h"
#include "commun/lecture_sure.h"
#include "files/adresses_ecrites.h"
#include "files/chiffres_hexa.h"

namespace valdorne {

namespace {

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

// A line (from debut on) that changes nothing: blanks, line ends and DOS
// end-of-file bytes only.
bool LigneNeutre(const Ligne& ligne, int debut = 0) {
    for (int i = debut; i < ligne.longueur; ++i) {
        const char c = ligne.texte[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1A') {
            return false;
        }
    }
    return true;
}

// The nine checks on every line of the source, up to the end record or the
// end of the source, then the lines after the end record.
template <class Source>
LectureHexa LireHexa(Source& source, std::uint8_t* destination, int capacite) {
    LectureHexa lecture;
    Ligne ligne;
    const auto echec = [&](RefusHexa refus) {
        lecture.Refus = refus;
        lecture.Ligne = ligne.numero;
        return lecture;
    };
    AdressesEcrites ecrites(std::max(capacite, 0));

    // Set by the extended address records; applies to the data records after them.
    std::int64_t base = 0;
    std::uint8_t donnees[MaxDonneesEnregistrement];
    while (ligne.Lire(source)) {
        if (lecture.LigneFin != 0) {
            if (!LigneNeutre(ligne)) {
                return echec(RefusHexa::ApresFin);
            }
            continue;
        }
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
                    ++lecture.OctetsLus;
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
        if (!type || illisibles || (total & 0xFFU) != 0) {
            return echec(RefusHexa::Somme);
        }
        // Ending the file at a type this reader does not know would drop every
        // record after it unseen.
        if (*type > DemarrageLineaire) {
            lecture.Type = *type;
            return echec(RefusHexa::TypeInconnu);
        }
        // A second record joined to the line would otherwise be dropped unseen.
        if (!LigneNeutre(ligne, 11 + 2 * n)) {
            return echec(RefusHexa::ApresSomme);
        }

        if (estDonnees) {
            if (n > 0) {
                if (const int a = ecrites.Marquer(debut, n, destination, donnees); a >= 0) {
                    lecture.Adresse = a;
                    lecture.Avant = destination[a];
                    lecture.Apres = donnees[a - debut];
                    return echec(RefusHexa::Contradiction);
                }
                std::memcpy(destination + debut, donnees, static_cast<std::size_t>(n));
                lecture.FinDonnees = std::max(lecture.FinDonnees, static_cast<int>(debut + n));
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
                // The end record: what follows must be nothing, not a second file.
                lecture.LigneFin = ligne.numero;
                continue;
        }
    }
    return lecture;
}

}  // namespace

LectureFichierHexa LireFichierHexa(const std::string& chemin, std::uint8_t* destination,
                                   int capacite) {
    LectureFichierHexa lecture;
    Entree entree = LireEntree(chemin, PlafondFichierHexa);
    lecture.Obstacle = entree.Obstacle;
    lecture.Erreur = entree.Erreur;
    lecture.TropGrand = entree.Lue() && entree.Tronquee;
    if (entree.Lue() && !entree.Tronquee) {
        lecture.Texte = LireTexteHexa(entree.Octets, destination, capacite);
    }
    return lecture;
}

LectureHexa LireTexteHexa(std::span<const std::uint8_t> texte, std::uint8_t* destination,
                          int capacite) {
    SourceMemoire source{texte.data(), texte.data() + texte.size()};
    return LireHexa(source, destination, capacite);
}

namespace {

// Up to the largest memory; a longer record than the reader takes would make
// a file it refuses.
bool Ecrivable(int nombre, int longueurEnregistrement, const std::uint8_t* source) {
    return nombre >= 0 && nombre <= TailleBuffer && longueurEnregistrement >= 1 &&
           longueurEnregistrement <= MaxDonneesEnregistrement && (nombre == 0 || source != nullptr);
}

}  // namespace

bool EcrireHexa(std::FILE* f, int nombre, int longueurEnregistrement, const std::uint8_t* source) {
    if (!Ecrivable(nombre, longueurEnregistrement, source)) {
        return false;
    }
    char ligne[1 + 2 + 4 + 2 + 2 * MaxDonneesEnregistrement + 2 + 2];
    for (int a = 0; a < nombre;) {
        // Past 64 KiB an extended linear address record names each 64 KiB
        // block before its first data record, and no record crosses a block.
        if (a > 0 && (a & 0xFFFF) == 0) {
            const auto haut = static_cast<unsigned>(a >> 16);
            char* p = ligne;
            *p++ = ':';
            p = AjouterHexa(p, 2);
            p = AjouterHexa(p, 0);
            p = AjouterHexa(p, 0);
            p = AjouterHexa(p, AdresseLineaire);
            p = AjouterHexa(p, haut >> 8);
            p = AjouterHexa(p, haut & 0xFF);
            p = AjouterHexa(
                p, (256 - (2 + AdresseLineaire + (haut >> 8) + (haut & 0xFF)) % 256) % 256);
            *p++ = '\r';
            *p++ = '\n';
            const auto taille = static_cast<std::size_t>(p - ligne);
            if (std::fwrite(ligne, 1, taille, f) != taille) {
                return false;
            }
        }
        const int k = std::min({longueurEnregistrement, nombre - a, 0x10000 - (a & 0xFFFF)});
        const int bas = a & 0xFFFF;
        unsigned somme = static_cast<unsigned>(k + (bas >> 8) + (bas & 0xFF));
        char* p = ligne;
        *p++ = ':';
        p = AjouterHexa(p, static_cast<unsigned>(k));
        p = AjouterHexa(p, static_cast<unsigned>(bas >> 8));
        p = AjouterHexa(p, static_cast<unsigned>(bas & 0xFF));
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
        a += k;
    }
    static constexpr char fin[] = ":00000001FF\r\n";
    return std::fwrite(fin, 1, sizeof fin - 1, f) == sizeof fin - 1;
}

bool EcrireFichierHexa(int nombre, int longueurEnregistrement, const std::string& chemin,
                       const std::uint8_t* source, EchecEcriture* echec) {
    if (!Ecrivable(nombre, longueurEnregistrement, source)) {
        if (echec) {
            *echec = {};
        }
        return false;  // before any file is made
    }
    return EcrireFichierEntier(
        chemin, [&](std::FILE* f) { return EcrireHexa(f, nombre, longueurEnregistrement, source); },
        echec);
}

}  // namespace valdorne
