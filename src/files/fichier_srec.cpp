// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fichier_srec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "commun/ecriture_sure.h"
#include "files/chiffres_hexa.h"

namespace valdorne {

namespace {

constexpr int MaxOctetsEnregistrement = 255;  // after the count byte
constexpr int MaxDonneesS1 = MaxOctetsEnregistrement - 3;

std::string Hexa(long long valeur, int chiffres) {
    char texte[24];
    std::snprintf(texte, sizeof texte, "0x%0*llX", chiffres, valeur);
    return texte;
}

// "1 byte", "3 bytes".
std::string Compte(long long n, const char* nom) {
    return std::to_string(n) + " " + nom + (n == 1 ? "" : "s");
}

// A character as the message shows it: itself when printable, else its code.
std::string Caractere(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) {
        return std::string("'") + c + "'";
    }
    return "byte " + Hexa(u, 2);
}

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

char* AjouterHexa(char* p, unsigned octet) {
    static constexpr char chiffres[] = "0123456789ABCDEF";
    *p++ = chiffres[(octet >> 4) & 0x0F];
    *p++ = chiffres[octet & 0x0F];
    return p;
}

}  // namespace

bool LireTexteSrec(std::span<const std::uint8_t> texte, std::uint8_t* destination, int capacite,
                   std::string& message, int& octets, int* finDonnees) {
    octets = 0;
    if (finDonnees) {
        *finDonnees = 0;
    }
    const std::string_view tout(reinterpret_cast<const char*>(texte.data()), texte.size());
    int numero = 0;
    int ligneFin = 0;  // line of the end record
    long long enregistrementsDonnees = 0;
    std::uint8_t octetsLigne[1 + MaxOctetsEnregistrement];
    const auto echec = [&](const std::string& texteMessage) {
        message = "line " + std::to_string(numero) + ": " + texteMessage;
        return false;
    };

    for (std::size_t debut = 0; debut < tout.size();) {
        const std::size_t fin = std::min(tout.find('\n', debut), tout.size());
        std::string_view ligne = tout.substr(debut, fin - debut);
        debut = fin + 1;
        ++numero;
        while (!ligne.empty() &&
               (ligne.back() == '\r' || ligne.back() == ' ' || ligne.back() == '\t')) {
            ligne.remove_suffix(1);
        }
        if (ligne.empty()) {
            continue;
        }
        if (ligneFin != 0) {
            return echec("text after the end record of line " + std::to_string(ligneFin));
        }
        if (ligne.size() < 2 || ligne[0] != 'S' || ligne[1] < '0' || ligne[1] > '9') {
            return echec("not an S-record (a record starts with S and its type digit)");
        }
        const int type = ligne[1] - '0';
        if (type == 4) {
            return echec("S4 is not a record type");
        }
        const std::string_view chiffres = ligne.substr(2);
        // The bytes and the digits' check in one pass; the check is done again
        // one digit at a time only to name a wrong one. A line longer than any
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
                return echec(Caractere(chiffres[i]) + " at column " + std::to_string(i + 3) +
                             " is not a hexadecimal digit");
            }
        }
        if (chiffres.size() < 2) {
            return echec("no byte count");
        }
        if (chiffres.size() % 2 != 0) {
            return echec("odd number of hexadecimal digits");
        }
        const int compte = octetsLigne[0];
        const auto presents = chiffres.size() / 2 - 1;
        if (presents != static_cast<std::size_t>(compte)) {
            return echec("the byte count says " + Compte(compte, "byte") + ", the line holds " +
                         std::to_string(presents));
        }
        const int largeur = OctetsAdresse(type);
        if (compte < largeur + 1) {
            return echec("too short for an S" + std::to_string(type) +
                         " record: " + Compte(compte, "byte") +
                         " where its address and checksum take " + std::to_string(largeur + 1));
        }
        unsigned somme = 0;
        for (int i = 0; i < compte; ++i) {
            somme += octetsLigne[i];
        }
        const unsigned attendue = ~somme & 0xFFU;
        if (octetsLigne[compte] != attendue) {
            return echec("checksum " + Hexa(octetsLigne[compte], 2) + ", the record's bytes give " +
                         Hexa(attendue, 2));
        }
        long long adresse = 0;
        for (int i = 1; i <= largeur; ++i) {
            adresse = adresse * 256 + octetsLigne[i];
        }
        const std::uint8_t* donnees = octetsLigne + 1 + largeur;
        const int nombre = compte - largeur - 1;
        const auto nom = [type] { return std::string(1, 'S').append(std::to_string(type)); };

        switch (type) {
            case 0:
                continue;  // the header: a name or a comment
            case 1:
            case 2:
            case 3:
                if (adresse + nombre > capacite) {
                    return echec("data at " + Hexa(adresse, 4) + "-" +
                                 Hexa(adresse + std::max(nombre, 1) - 1, 4) +
                                 " goes past address " + Hexa(capacite - 1, 4));
                }
                ++enregistrementsDonnees;
                if (nombre > 0) {
                    std::memcpy(destination + adresse, donnees, static_cast<std::size_t>(nombre));
                    octets += nombre;
                    if (finDonnees && adresse + nombre > *finDonnees) {
                        *finDonnees = static_cast<int>(adresse + nombre);
                    }
                }
                continue;
            case 5:
            case 6:
                if (nombre != 0) {
                    return echec("an " + nom() + " record holds a count, no data");
                }
                if (adresse != enregistrementsDonnees) {
                    return echec("the " + nom() + " record counts " +
                                 Compte(adresse, "data record") + ", the file holds " +
                                 std::to_string(enregistrementsDonnees) + " before it");
                }
                continue;
            default:  // 7, 8, 9
                if (nombre != 0) {
                    return echec("an " + nom() + " record holds an address, no data");
                }
                ligneFin = numero;
                continue;
        }
    }
    // No end record is no error: some tools end with the S5 count instead.
    message.clear();
    return true;
}

namespace {

bool Ecrivable(int nombre, int longueurEnregistrement, const std::uint8_t* source) {
    return nombre >= 0 && nombre <= 65536 && longueurEnregistrement >= 1 &&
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
    char ligne[2 + 2 + 4 + 2 * MaxDonneesS1 + 2 + 2];
    for (int a = 0; a < nombre; a += longueurEnregistrement) {
        const int k = std::min(longueurEnregistrement, nombre - a);
        const unsigned compte = static_cast<unsigned>(k + 3);
        unsigned somme = compte + static_cast<unsigned>(a >> 8) + static_cast<unsigned>(a & 0xFF);
        char* p = ligne;
        *p++ = 'S';
        *p++ = '1';
        p = AjouterHexa(p, compte);
        p = AjouterHexa(p, static_cast<unsigned>(a >> 8));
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
    }
    static constexpr char fin[] = "S9030000FC\r\n";
    return std::fwrite(fin, 1, sizeof fin - 1, f) == sizeof fin - 1;
}

bool EcrireFichierSrec(int nombre, int longueurEnregistrement, const std::string& chemin,
                       const std::uint8_t* source, std::string* raison) {
    if (!Ecrivable(nombre, longueurEnregistrement, source)) {
        if (raison) {
            *raison = "nothing that S1 records can hold";
        }
        return false;  // before any file is made
    }
    return EcrireFichierEntier(
        chemin, [&](std::FILE* f) { return EcrireSrec(f, nombre, longueurEnregistrement, source); },
        raison);
}

}  // namespace valdorne
