// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichier_srec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "commun/ecriture_sure.h"
#include "commun/etat_programme.h"
#include "files/adresses_ecrites.h"
#include "files/chiffres_hexa.h"

namespace valdorne {

namespace {

// Turns S-record text into bytes in a memory buffer, and bytes back into such text. Reading goes
// line by line: trim, check the digits, the count and the checksum, decode into octetsLigne, then
// act on the type, so a record's data reaches the destination only once that record has passed its
// checks. The count of data records and the line of the end record carry over from line to line.
// Writing goes through one stream function, which the file version wraps in EcrireFichierEntier.
constexpr int MaxOctetsEnregistrement = 255;  // after the count byte
// The count also covers two address bytes and the checksum, so 255 - 3 = 252 data bytes fit.
constexpr int MaxDonneesS1 = MaxOctetsEnregistrement - 3;

// Address bytes of each record type (S4 does not exist).
constexpr int OctetsAdresse(int type) {
    switch (type) {
        case 2:
        case 6:
        case 8:
            return 3;
        case 3:
        case 7:
            return 4;
        default:
            return 2;
    }
}

// Writes two digits and returns the position after them, so that calls chain; no terminator is
// added, and the caller provides the room.
char* AjouterHexa(char* p, unsigned octet) {
    static constexpr char chiffres[] = "0123456789ABCDEF";
    *p++ = chiffres[(octet >> 4) & 0x0F];
    *p++ = chiffres[octet & 0x0F];
    return p;
}

}  // namespace

LectureSrec LireTexteSrec(std::span<const std::uint8_t> texte, std::uint8_t* destination,
                          int capacite) {
    LectureSrec lecture;
    const std::string_view tout(reinterpret_cast<const char*>(texte.data()), texte.size());
    int numero = 0;
    std::uint8_t octetsLigne[1 + MaxOctetsEnregistrement];
    // Which addresses were given a value, so that a second one is seen.
    AdressesEcrites ecrites(std::max(capacite, 0));
    const auto echec = [&](RefusSrec refus) {
        lecture.Refus = refus;
        lecture.Ligne = numero;
        return lecture;
    };

    for (std::size_t debut = 0; debut < tout.size();) {
        const std::size_t fin = std::min(tout.find('\n', debut), tout.size());
        std::string_view ligne = tout.substr(debut, fin - debut);
        debut = fin + 1;
        ++numero;
        while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' ' ||
                                  ligne.back() == '\t' || ligne.back() == '\x1A')) {
            ligne.remove_suffix(1);
        }
        if (ligne.empty()) {
            continue;
        }
        if (lecture.LigneFin != 0) {
            return echec(RefusSrec::ApresFin);
        }
        if (ligne.size() < 2 || ligne[0] != 'S' || ligne[1] < '0' || ligne[1] > '9') {
            return echec(RefusSrec::PasEnregistrement);
        }
        const int type = ligne[1] - '0';
        lecture.Type = type;
        if (type == 4) {
            return echec(RefusSrec::TypeS4);
        }
        const std::string_view chiffres = ligne.substr(2);
        // The bytes and the digits' check in one pass; the check is done again
        // one digit at a time only to find a wrong one. A line longer than any
        // record fails on its count below, from its first bytes.
        const std::size_t paires =
            std::min<std::size_t>(chiffres.size() / 2, 1 + MaxOctetsEnregistrement);
        int chiffresFaux = chiffres.size() / 2 > paires ? -1 : 0;
        for (std::size_t i = 0; i < paires; ++i) {
            const int fort = ValeurChiffreHexa(chiffres[2 * i]);
            const int faible = ValeurChiffreHexa(chiffres[2 * i + 1]);
            chiffresFaux |= fort | faible;
            octetsLigne[i] = static_cast<std::uint8_t>(fort * 16 + faible);
        }
        if (chiffres.size() % 2 != 0) {
            chiffresFaux |= ValeurChiffreHexa(chiffres.back());
        }
        for (std::size_t i = 0; chiffresFaux < 0 && i < chiffres.size(); ++i) {
            if (ValeurChiffreHexa(chiffres[i]) < 0) {
                lecture.Caractere = chiffres[i];
                lecture.Colonne = static_cast<int>(i) + 3;
                return echec(RefusSrec::ChiffreInvalide);
            }
        }
        if (chiffres.size() < 2) {
            return echec(RefusSrec::SansCompte);
        }
        if (chiffres.size() % 2 != 0) {
            return echec(RefusSrec::ChiffresImpairs);
        }
        const int compte = octetsLigne[0];
        const auto presents = chiffres.size() / 2 - 1;
        lecture.Compte = compte;
        if (presents != static_cast<std::size_t>(compte)) {
            lecture.Presents = static_cast<int>(presents);
            return echec(RefusSrec::CompteFaux);
        }
        const int largeur = OctetsAdresse(type);
        if (compte < largeur + 1) {
            lecture.Largeur = largeur;
            return echec(RefusSrec::TropCourt);
        }
        unsigned somme = 0;
        for (int i = 0; i < compte; ++i) {
            somme += octetsLigne[i];
        }
        const unsigned attendue = ~somme & 0xFFU;
        if (octetsLigne[compte] != attendue) {
            lecture.SommeLue = octetsLigne[compte];
            lecture.SommeAttendue = static_cast<int>(attendue);
            return echec(RefusSrec::Somme);
        }
        long long adresse = 0;
        for (int i = 1; i <= largeur; ++i) {
            adresse = adresse * 256 + octetsLigne[i];
        }
        const std::uint8_t* donnees = octetsLigne + 1 + largeur;
        const int nombre = compte - largeur - 1;

        switch (type) {
            case 0:
                continue;  // the header: a name or a comment
            case 1:
            case 2:
            case 3:
                if (adresse + nombre > capacite) {
                    lecture.Adresse = adresse;
                    lecture.Nombre = nombre;
                    lecture.Capacite = capacite;
                    return echec(RefusSrec::HorsCapacite);
                }
                if (const int a = ecrites.Marquer(adresse, nombre, destination, donnees); a >= 0) {
                    lecture.Adresse = a;
                    lecture.Avant = destination[a];
                    lecture.Apres = donnees[a - adresse];
                    return echec(RefusSrec::Contradiction);
                }
                ++lecture.Enregistrements;
                if (nombre > 0) {
                    std::memcpy(destination + adresse, donnees, static_cast<std::size_t>(nombre));
                    lecture.Octets += nombre;
                    lecture.FinDonnees =
                        std::max(lecture.FinDonnees, static_cast<int>(adresse + nombre));
                }
                continue;
            case 5:
            case 6:
                if (nombre != 0) {
                    return echec(RefusSrec::CompteAvecDonnees);
                }
                if (adresse != lecture.Enregistrements) {
                    lecture.Adresse = adresse;
                    return echec(RefusSrec::CompteEnregistrements);
                }
                continue;
            default:  // 7, 8, 9
                if (nombre != 0) {
                    return echec(RefusSrec::FinAvecDonnees);
                }
                lecture.LigneFin = numero;
                continue;
        }
    }
    // No end record is no error: some tools end with the S5 count instead.
    return lecture;
}

namespace {

bool Ecrivable(int nombre, int longueurEnregistrement, const std::uint8_t* source) {
    return nombre >= 0 && nombre <= TailleBuffer && longueurEnregistrement >= 1 &&
           longueurEnregistrement <= MaxDonneesS1 && (nombre == 0 || source != nullptr);
}

}  // namespace

bool EcrireSrec(std::FILE* f, int nombre, int longueurEnregistrement, const std::uint8_t* source) {
    if (!Ecrivable(nombre, longueurEnregistrement, source)) {
        return false;
    }
    static constexpr char entete[] = "S0030000FC\r\n";
    if (std::fwrite(entete, 1, sizeof entete - 1, f) != sizeof entete - 1) {
        return false;
    }
    char ligne[2 + 2 + 6 + 2 * MaxDonneesS1 + 2 + 2];
    for (int a = 0; a < nombre;) {
        // S1 below 64 KiB, S2 (three address bytes) from there on; no record
        // crosses the boundary.
        const bool s2 = a >= 0x10000;
        const int k =
            std::min(longueurEnregistrement, s2 ? nombre - a : std::min(nombre, 0x10000) - a);
        const unsigned compte = static_cast<unsigned>(k + (s2 ? 4 : 3));
        unsigned somme = compte + static_cast<unsigned>((a >> 16) & 0xFF) +
                         static_cast<unsigned>((a >> 8) & 0xFF) + static_cast<unsigned>(a & 0xFF);
        char* p = ligne;
        *p++ = 'S';
        *p++ = s2 ? '2' : '1';
        p = AjouterHexa(p, compte);
        if (s2) {
            p = AjouterHexa(p, static_cast<unsigned>(a >> 16));
        }
        p = AjouterHexa(p, static_cast<unsigned>((a >> 8) & 0xFF));
        p = AjouterHexa(p, static_cast<unsigned>(a & 0xFF));
        for (int i = 0; i < k; ++i) {
            p = AjouterHexa(p, source[a + i]);
            somme += source[a + i];
        }
        p = AjouterHexa(p, ~somme & 0xFFU);
        *p++ = '\r';
        *p++ = '\n';
        const auto taille = static_cast<std::size_t>(p - ligne);
        if (std::fwrite(ligne, 1, taille, f) != taille) {
            return false;
        }
        a += k;
    }
    // The end record of the widest data records: S8 goes with S2.
    static constexpr char fin16[] = "S9030000FC\r\n";
    static constexpr char fin24[] = "S804000000FB\r\n";
    const std::string_view fin = nombre > 0x10000 ? fin24 : fin16;
    return std::fwrite(fin.data(), 1, fin.size(), f) == fin.size();
}

bool EcrireFichierSrec(int nombre, int longueurEnregistrement, const std::string& chemin,
                       const std::uint8_t* source, EchecEcriture* echec) {
    if (!Ecrivable(nombre, longueurEnregistrement, source)) {
        if (echec) {
            *echec = {};
        }
        return false;  // before any file is made
    }
    return EcrireFichierEntier(
        chemin, [&](std::FILE* f) { return EcrireSrec(f, nombre, longueurEnregistrement, source); },
        echec);
}

}  // namespace valdorne
