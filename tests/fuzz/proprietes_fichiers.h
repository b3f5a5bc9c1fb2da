// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Properties of the file readers, checked on any input: the fuzz targets call
// them on what libFuzzer makes, and a GoogleTest calls them on every file of
// the seed corpora, so a finding once added to a corpus stays checked.
// Each check returns an empty string when every property holds, or what broke.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commun/etat_programme.h"
#include "eeprom/catalogue.h"
#include "files/configuration.h"
#include "files/fichier_hexa.h"
#include "files/fichier_srec.h"
#include "files/format_image.h"
#include "files/image_binaire.h"

namespace valdorne::fuzz {

using Octets = std::span<const std::uint8_t>;

// A scratch folder for the input files, in memory when the system has one.
class DossierTravail {
  public:
    DossierTravail() {
        std::error_code e;
        const std::filesystem::path racine = std::filesystem::is_directory("/dev/shm", e)
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        std::string modele = (racine / "valdorne-fuzz-XXXXXX").string();
        if (::mkdtemp(modele.data()) != nullptr) {
            chemin_ = modele;
        }
    }
    ~DossierTravail() {
        std::error_code e;
        std::filesystem::remove_all(chemin_, e);
    }
    DossierTravail(const DossierTravail&) = delete;
    DossierTravail& operator=(const DossierTravail&) = delete;

    bool Pret() const { return !chemin_.empty(); }
    std::string operator/(std::string_view nom) const { return chemin_ + "/" + std::string(nom); }

  private:
    std::string chemin_;
};

inline bool Deposer(const std::string& chemin, Octets contenu) {
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    // An empty input may come with no storage at all: fwrite wants a real pointer.
    const bool ok =
        contenu.empty() || std::fwrite(contenu.data(), 1, contenu.size(), f) == contenu.size();
    return std::fclose(f) == 0 && ok;
}

// What the buffer holds before a load: varied from one address to the next, so
// a byte stored at the wrong place shows.
inline const ImageMemoire& Fond() {
    static const ImageMemoire fond = [] {
        ImageMemoire f{};
        for (std::size_t i = 0; i < f.size(); ++i) {
            const auto x = static_cast<std::uint32_t>(i) * 2654435761U;
            f[i] = static_cast<std::uint8_t>((x >> 24) ^ 0x5A);
        }
        return f;
    }();
    return fond;
}

// The first place where two runs of bytes differ, as a line of text.
inline std::string PremiereDifference(const std::uint8_t* obtenu, const std::uint8_t* attendu,
                                      std::size_t taille, const std::string& ou) {
    if (std::memcmp(obtenu, attendu, taille) == 0) {
        return "";
    }
    std::size_t i = 0;
    while (obtenu[i] == attendu[i]) {
        ++i;
    }
    return "byte " + std::to_string(i) + " is " + std::to_string(obtenu[i]) + ", expected " +
           std::to_string(attendu[i]) + ou + "\n";
}

// ---- Intel HEX --------------------------------------------------------------

// The reader's outcome worked out by another route: the whole text is split
// into lines first, every field is taken from the line as a string, and the
// accepted records are listed rather than stored.
struct ModeleHexa {
    struct Enregistrement {
        long long adresse;
        std::vector<std::uint8_t> octets;
    };
    bool reussite = true;
    std::optional<RefusHexa> refus;
    std::vector<Enregistrement> acceptes;
    int paires = 0;      // well-formed data pairs of the data records examined
    int pairesLues = 0;  // every data pair of those records, well formed or not
};

inline ModeleHexa ModelerLectureHexa(Octets contenu, long long capacite) {
    // Text mode: CR LF is one line end.
    std::string texte;
    for (std::size_t i = 0; i < contenu.size(); ++i) {
        if (contenu[i] == '\r' && i + 1 < contenu.size() && contenu[i + 1] == '\n') {
            continue;
        }
        texte.push_back(static_cast<char>(contenu[i]));
    }
    // At most 79 characters a line, its end included.
    std::vector<std::string> lignes;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find('\n', debut);
        const std::size_t longueur = std::min<std::size_t>(
            79, fin == std::string::npos ? texte.size() - debut : fin - debut + 1);
        lignes.push_back(texte.substr(debut, longueur));
        debut += longueur;
    }

    const auto chiffre = [](char c) -> int {
        const std::string_view chiffres = "0123456789ABCDEF";
        const auto p = chiffres.find(static_cast<char>(c >= 'a' && c <= 'f' ? c - 32 : c));
        return p == std::string_view::npos ? -1 : static_cast<int>(p);
    };
    ModeleHexa m;
    const auto echec = [&m](RefusHexa refus) {
        m.reussite = false;
        m.refus = refus;
        return m;
    };
    long long base = 0;
    bool fin = false;
    std::vector<int> valeurs(static_cast<std::size_t>(std::max(capacite, 0LL)), -1);
    for (const std::string& ligne : lignes) {
        if (fin) {
            // After the end record: blanks and DOS end-of-file bytes only.
            if (ligne.find_first_not_of(" \t\r\n\x1A") != std::string::npos) {
                return echec(RefusHexa::ApresFin);
            }
            continue;
        }
        const auto octet = [&](std::size_t p) -> std::optional<int> {
            if (p + 1 >= ligne.size() || chiffre(ligne[p]) < 0 || chiffre(ligne[p + 1]) < 0) {
                return std::nullopt;
            }
            return chiffre(ligne[p]) * 16 + chiffre(ligne[p + 1]);
        };
        if (ligne[0] != ':') {
            return echec(RefusHexa::Format);
        }
        const auto n = octet(1);
        if (!n) {
            return echec(RefusHexa::Nombre);
        }
        if (*n > 32) {
            return echec(RefusHexa::TropLong);
        }
        const auto haut = octet(3);
        const auto bas = octet(5);
        if (!haut || !bas) {
            return echec(RefusHexa::Adresse);
        }
        const auto type = octet(7);
        const bool donnees = !type || *type == 0;  // an unreadable type goes on as data
        const long long adresse = (donnees ? base : 0) + *haut * 256 + *bas;
        if (adresse + *n > capacite) {
            return echec(RefusHexa::Capacite);
        }
        const auto somme = octet(9 + 2 * static_cast<std::size_t>(*n));
        if (!somme) {
            return echec(RefusHexa::SommeAbsente);
        }
        std::vector<std::uint8_t> champ;
        bool illisible = false;
        int total = *n + *haut + *bas + *somme + type.value_or(0);
        for (int i = 0; i < *n; ++i) {
            const auto o = octet(9 + 2 * static_cast<std::size_t>(i));
            illisible = illisible || !o;
            if (o) {
                champ.push_back(static_cast<std::uint8_t>(*o));
                total += *o;
            }
        }
        if (donnees) {
            m.paires += static_cast<int>(champ.size());
            m.pairesLues += *n;
        }
        const bool adressage = type && *type >= 2 && *type <= 5;
        if ((donnees || adressage) && illisible) {
            return echec(RefusHexa::Donnees);
        }
        if (!type || illisible || total % 256 != 0) {
            return echec(RefusHexa::Somme);
        }
        if (*type > 5) {
            return echec(RefusHexa::TypeInconnu);
        }
        // Blanks only after the checksum, up to the line's end.
        if (ligne.size() > 11 + 2 * static_cast<std::size_t>(*n) &&
            ligne.find_first_not_of(" \t\r\n\x1A", 11 + 2 * static_cast<std::size_t>(*n)) !=
                std::string::npos) {
            return echec(RefusHexa::ApresSomme);
        }
        if (donnees) {
            for (std::size_t i = 0; i < champ.size(); ++i) {
                const int avant = valeurs[static_cast<std::size_t>(adresse) + i];
                if (avant >= 0 && avant != champ[i]) {
                    return echec(RefusHexa::Contradiction);
                }
            }
            for (std::size_t i = 0; i < champ.size(); ++i) {
                valeurs[static_cast<std::size_t>(adresse) + i] = champ[i];
            }
            m.acceptes.push_back({adresse, champ});
        } else if (*type == 2 || *type == 4) {
            if (*n != 2) {
                return echec(RefusHexa::Format);
            }
            base = (champ[0] * 256LL + champ[1]) * (*type == 2 ? 16 : 65536);
        } else if (*type == 1) {
            fin = true;  // the end record
        }
    }
    return m;
}

// Loads the file at chemin into a destination of exactly `capacite` bytes (so
// a write past it is caught) and compares the outcome with the model.
inline std::string ComparerLectureHexa(const std::string& chemin, Octets contenu, int capacite) {
    const auto taille = static_cast<std::size_t>(capacite);
    std::vector<std::uint8_t> destination(Fond().begin(), Fond().begin() + capacite);
    const LectureFichierHexa lecture = LireFichierHexa(chemin, destination.data(), capacite);
    const bool reussite = lecture.Reussie();
    const int octetsLus = lecture.Texte.OctetsLus;
    const ModeleHexa m = ModelerLectureHexa(contenu, capacite);

    std::ostringstream erreurs;
    const std::string ou = " (capacity " + std::to_string(capacite) + ")";
    const auto cause = [](const std::optional<RefusHexa>& r) {
        return r ? static_cast<int>(*r) : -1;
    };
    if (reussite != m.reussite || lecture.Texte.Refus != m.refus) {
        erreurs << "outcome " << reussite << " cause " << cause(lecture.Texte.Refus)
                << ", expected " << m.reussite << " cause " << cause(m.refus) << ou << "\n";
    }
    if (octetsLus > m.pairesLues) {
        erreurs << "OctetsLus " << octetsLus << " exceeds the " << m.pairesLues
                << " data pairs read" << ou << "\n";
    }
    if (octetsLus != m.paires) {
        erreurs << "OctetsLus " << octetsLus << ", expected " << m.paires << ou << "\n";
    }

    // What the buffer must hold: its old bytes wherever no accepted record writes.
    std::vector<std::uint8_t> attendu(Fond().begin(), Fond().begin() + capacite);
    for (const auto& e : m.acceptes) {
        std::copy(e.octets.begin(), e.octets.end(),
                  attendu.begin() + static_cast<std::ptrdiff_t>(e.adresse));
    }
    erreurs << PremiereDifference(destination.data(), attendu.data(), taille, ou);
    // The open command redraws the grid only when OctetsLus > 0.
    const bool change = std::memcmp(destination.data(), Fond().data(), taille) != 0;
    if (change && octetsLus <= 0) {
        erreurs << "the buffer changed but OctetsLus is " << octetsLus << ou << "\n";
    }
    return erreurs.str();
}

// Saves the bytes with the writer, then reads the file back over the old
// buffer: the writer's files are always accepted and give back the same bytes.
inline std::string VerifierAllerRetourHexa(const DossierTravail& dossier, Octets source,
                                           int longueurEnregistrement) {
    const int nombre = static_cast<int>(std::min<std::size_t>(source.size(), TailleBuffer));
    const std::string chemin = dossier / "ecrit.hex";
    std::remove(chemin.c_str());
    if (!EcrireFichierHexa(nombre, longueurEnregistrement, chemin, source.data())) {
        // Refusing is allowed only for what the reader could not take back.
        if (longueurEnregistrement >= 1 && longueurEnregistrement <= 32) {
            return "the writer refused " + std::to_string(nombre) + " bytes in records of " +
                   std::to_string(longueurEnregistrement) + "\n";
        }
        return std::filesystem::exists(chemin) ? "a refused save left a file\n" : "";
    }
    std::vector<std::uint8_t> relu(Fond().begin(), Fond().end());
    const LectureFichierHexa lecture = LireFichierHexa(chemin, relu.data(), TailleBuffer);
    const int octetsLus = lecture.Texte.OctetsLus;
    if (!lecture.Reussie()) {
        return "a file the writer made (records of " + std::to_string(longueurEnregistrement) +
               ") is refused at line " + std::to_string(lecture.Texte.Ligne) + "\n";
    }
    std::ostringstream erreurs;
    if (octetsLus != nombre) {
        erreurs << "read back " << octetsLus << " bytes of " << nombre << "\n";
    }
    std::vector<std::uint8_t> attendu(Fond().begin(), Fond().end());
    std::copy(source.begin(), source.begin() + nombre, attendu.begin());
    erreurs << PremiereDifference(relu.data(), attendu.data(), relu.size(),
                                  " after the round trip");
    return erreurs.str();
}

inline std::string VerifierLectureHexa(const DossierTravail& dossier, Octets contenu) {
    const std::string chemin = dossier / "entree.hex";
    if (!Deposer(chemin, contenu)) {
        return "cannot write the input file\n";
    }
    // The whole buffer, as the open command passes it, and a small destination
    // whose end the records can reach.
    std::string erreurs = ComparerLectureHexa(chemin, contenu, TailleBuffer);
    erreurs += ComparerLectureHexa(chemin, contenu, 300);
    // The same bytes as an image to save: the first one picks the record length,
    // over the whole range the writer's interface takes.
    if (!contenu.empty()) {
        erreurs += VerifierAllerRetourHexa(dossier, contenu.subspan(1), 1 + contenu[0] % 255);
    }
    return erreurs;
}

// ---- Motorola S-record ------------------------------------------------------

// The reader's outcome by another route: the text split into lines as strings,
// each record decoded whole, the checksum taken as the sum of every byte.
struct ModeleSrec {
    bool reussite = true;
    int ligneEchec = 0;
    std::vector<ModeleHexa::Enregistrement> acceptes;
};

inline ModeleSrec ModelerLectureSrec(Octets contenu, long long capacite) {
    const std::string texte(contenu.begin(), contenu.end());
    std::vector<std::string> lignes;
    std::istringstream flux(texte);
    for (std::string l; std::getline(flux, l);) {
        lignes.push_back(l);
    }
    ModeleSrec m;
    const auto echec = [&m](int ligne) {
        m.reussite = false;
        m.ligneEchec = ligne;
        return m;
    };
    bool finie = false;
    long long donnees = 0;
    std::vector<int> valeurs(static_cast<std::size_t>(std::max(capacite, 0LL)), -1);
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        const int numero = static_cast<int>(k) + 1;
        std::string l = lignes[k];
        l.erase(l.find_last_not_of("\r \t\x1A") + 1);
        if (l.empty()) {
            continue;
        }
        if (finie || l.size() < 2 || l[0] != 'S' ||
            !std::isdigit(static_cast<unsigned char>(l[1])) || l[1] == '4') {
            return echec(numero);
        }
        const std::string chiffres = l.substr(2);
        if (chiffres.size() < 2 || chiffres.size() % 2 != 0 ||
            chiffres.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
            return echec(numero);
        }
        std::vector<int> o;
        for (std::size_t i = 0; i < chiffres.size(); i += 2) {
            o.push_back(std::stoi(chiffres.substr(i, 2), nullptr, 16));
        }
        const int type = l[1] - '0';
        const int largeur = type == 2 || type == 6 || type == 8 ? 3
                            : type == 3 || type == 7            ? 4
                                                                : 2;
        int somme = 0;
        for (const int x : o) {
            somme += x;
        }
        if (o[0] != static_cast<int>(o.size()) - 1 || o[0] < largeur + 1 || somme % 256 != 0xFF) {
            return echec(numero);
        }
        long long adresse = 0;
        for (int i = 1; i <= largeur; ++i) {
            adresse = adresse * 256 + o[static_cast<std::size_t>(i)];
        }
        const std::vector<std::uint8_t> champ(o.begin() + 1 + largeur, o.end() - 1);
        if (type >= 1 && type <= 3) {
            if (adresse + static_cast<long long>(champ.size()) > capacite) {
                return echec(numero);
            }
            for (std::size_t i = 0; i < champ.size(); ++i) {
                const auto a = static_cast<std::size_t>(adresse) + i;
                if (valeurs[a] >= 0 && valeurs[a] != champ[i]) {
                    return echec(numero);  // a second value for one address
                }
            }
            for (std::size_t i = 0; i < champ.size(); ++i) {
                valeurs[static_cast<std::size_t>(adresse) + i] = champ[i];
            }
            m.acceptes.push_back({adresse, champ});
            ++donnees;
        } else if (type == 5 || type == 6) {
            if (!champ.empty() || adresse != donnees) {
                return echec(numero);
            }
        } else if (type >= 7) {
            if (!champ.empty()) {
                return echec(numero);
            }
            finie = true;
        }
    }
    return m;
}

inline std::string ComparerLectureSrec(Octets contenu, int capacite) {
    const auto taille = static_cast<std::size_t>(capacite);
    std::vector<std::uint8_t> destination(Fond().begin(), Fond().begin() + capacite);
    const LectureSrec l = LireTexteSrec(contenu, destination.data(), capacite);
    const bool reussite = l.Reussie();
    const int octets = l.Octets;
    const int fin = l.FinDonnees;
    const ModeleSrec m = ModelerLectureSrec(contenu, capacite);

    std::ostringstream erreurs;
    const std::string ou = " (capacity " + std::to_string(capacite) + ")";
    if (reussite != m.reussite || (!reussite && l.Ligne != m.ligneEchec)) {
        erreurs << "outcome " << reussite << " at line " << l.Ligne << ", expected " << m.reussite
                << " at line " << m.ligneEchec << ou << "\n";
    }
    std::vector<std::uint8_t> attendu(Fond().begin(), Fond().begin() + capacite);
    int attendus = 0;
    int attendueFin = 0;
    for (const auto& e : m.acceptes) {
        std::copy(e.octets.begin(), e.octets.end(),
                  attendu.begin() + static_cast<std::ptrdiff_t>(e.adresse));
        attendus += static_cast<int>(e.octets.size());
        if (!e.octets.empty()) {
            attendueFin = std::max(attendueFin,
                                   static_cast<int>(e.adresse) + static_cast<int>(e.octets.size()));
        }
    }
    if (octets != attendus || fin != attendueFin) {
        erreurs << "bytes " << octets << " up to " << fin << ", expected " << attendus << " up to "
                << attendueFin << ou << "\n";
    }
    erreurs << PremiereDifference(destination.data(), attendu.data(), taille, ou);
    return erreurs.str();
}

// The writer's files read back, whatever the bytes and the record length.
inline std::string VerifierAllerRetourSrec(const DossierTravail& dossier, Octets source,
                                           int longueurEnregistrement) {
    const int nombre = static_cast<int>(std::min<std::size_t>(source.size(), TailleBuffer));
    const std::string chemin = dossier / "ecrit.srec";
    std::remove(chemin.c_str());
    if (!EcrireFichierSrec(nombre, longueurEnregistrement, chemin, source.data())) {
        return "the writer refused " + std::to_string(nombre) + " bytes in records of " +
               std::to_string(longueurEnregistrement) + "\n";
    }
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    std::vector<std::uint8_t> texte;
    for (int c; f != nullptr && (c = std::fgetc(f)) != EOF;) {
        texte.push_back(static_cast<std::uint8_t>(c));
    }
    if (f != nullptr) {
        std::fclose(f);
    }
    std::vector<std::uint8_t> relu(Fond().begin(), Fond().end());
    if (const LectureSrec l = LireTexteSrec(texte, relu.data(), TailleBuffer); !l.Reussie()) {
        return "a file the writer made is refused at line " + std::to_string(l.Ligne) + "\n";
    }
    std::vector<std::uint8_t> attendu(Fond().begin(), Fond().end());
    std::copy(source.begin(), source.begin() + nombre, attendu.begin());
    return PremiereDifference(relu.data(), attendu.data(), relu.size(), " after the round trip");
}

inline std::string VerifierLectureSrec(const DossierTravail& dossier, Octets contenu) {
    std::string erreurs = ComparerLectureSrec(contenu, TailleBuffer);
    erreurs += ComparerLectureSrec(contenu, 300);
    // The content rule on the same bytes: text that is no image is never a format.
    const NatureContenu nature = ReconnaitreContenu(contenu);
    if (nature.texte &&
        (nature.format != FormatImage::Binaire || nature.aspect == AspectTexte::Aucun)) {
        erreurs += "text refused as an image, yet given a format or no description\n";
    }
    if (!contenu.empty()) {
        erreurs += VerifierAllerRetourSrec(dossier, contenu.subspan(1), 1 + contenu[0] % 252);
    }
    return erreurs;
}

// ---- Settings file ----------------------------------------------------------

inline std::string VerifierDansLesBornes(const Configuration& c, const std::string& ou) {
    std::ostringstream erreurs;
    if (c.AdressePort != AdresseLPT1 && c.AdressePort != AdresseLPT2 &&
        c.AdressePort != AdresseLPT3) {
        erreurs << ou << ": port " << c.AdressePort << "\n";
    }
    if (c.TypeMemoire < 0 || c.TypeMemoire >= NombreTypesMemoire) {
        erreurs << ou << ": memory type " << c.TypeMemoire << "\n";
    }
    if (c.JeuCaracteres != JeuCarac::Ansi && c.JeuCaracteres != JeuCarac::Oem) {
        erreurs << ou << ": character set " << static_cast<int>(c.JeuCaracteres) << "\n";
    }
    if (c.Gauche < -200 || c.Gauche > 1600 || c.Haut < -20 || c.Haut > 1200) {
        erreurs << ou << ": position " << c.Gauche << ", " << c.Haut << "\n";
    }
    return erreurs.str();
}

// Each field by its own rule, read straight from the bytes.
inline Configuration ModelerConfiguration(Octets o) {
    Configuration c;
    c.AdressePort = o[0] == '2' ? AdresseLPT2 : o[0] == '3' ? AdresseLPT3 : AdresseLPT1;
    c.TypeMemoire = o[1] >= 'A' && o[1] <= 'N' ? o[1] - 'A' : 6;
    c.ModePage = o[2] != '0';
    c.JeuCaracteres = o[3] == '0' ? JeuCarac::Oem : JeuCarac::Ansi;
    const auto entier = [&](std::size_t p) {
        std::int64_t v = o[p] | o[p + 1] << 8 | o[p + 2] << 16 | std::int64_t{o[p + 3]} << 24;
        return v >= 0x80000000LL ? v - 0x100000000LL : v;
    };
    const std::int64_t gauche = entier(4);
    const std::int64_t haut = entier(8);
    c.Gauche = gauche < -200 || gauche > 1600 ? 0 : static_cast<std::int32_t>(gauche);
    c.Haut = haut < -20 || haut > 1200 ? 0 : static_cast<std::int32_t>(haut);
    return c;
}

inline std::string VerifierConfiguration(const DossierTravail& dossier, Octets contenu) {
    const std::string chemin = dossier / "D2A-DAR.CFG";
    if (!Deposer(chemin, contenu)) {
        return "cannot write the input file\n";
    }
    std::string erreurs;
    const Configuration lue = LireConfiguration(chemin);
    erreurs += VerifierDansLesBornes(lue, "read from the file");
    const Configuration attendue =
        contenu.size() == TailleConfiguration ? ModelerConfiguration(contenu) : Configuration{};
    if (!(lue == attendue)) {
        erreurs += "the file of " + std::to_string(contenu.size()) +
                   " bytes does not give the expected settings\n";
    }

    // The decoder alone, on the first twelve bytes of any longer input.
    if (contenu.size() >= TailleConfiguration) {
        std::array<std::uint8_t, TailleConfiguration> douze{};
        std::copy_n(contenu.begin(), TailleConfiguration, douze.begin());
        const Configuration d = DecoderConfiguration(douze);
        erreurs += VerifierDansLesBornes(d, "decoded");
        if (!(d == ModelerConfiguration(contenu))) {
            erreurs += "the decoder differs from the field rules\n";
        }
        // What is written at exit comes back the same at the next start.
        if (!(DecoderConfiguration(CoderConfiguration(d)) == d)) {
            erreurs += "encoding the decoded settings does not give them back\n";
        }
        EtatProgramme etat;
        AppliquerConfiguration(d, etat);
        if (etat.TailleMemoire() != MemoireChoisie(etat).Taille || etat.IndexSelection < 0 ||
            etat.IndexSelection >= etat.TailleMemoire()) {
            erreurs += "applied settings leave the shared state inconsistent\n";
        }
    }
    return erreurs;
}

// ---- Binary image -----------------------------------------------------------

inline std::string VerifierImageBinaire(const DossierTravail& dossier, Octets contenu) {
    const std::string chemin = dossier / "entree.bin";
    if (!Deposer(chemin, contenu)) {
        return "cannot write the input file\n";
    }
    ImageMemoire buffer = Fond();
    const int n = ChargerImageBinaire(chemin, buffer).Octets;
    const auto attendus = std::min<std::size_t>(contenu.size(), TailleBuffer);
    std::ostringstream erreurs;
    if (n < 0 || static_cast<std::size_t>(n) != attendus) {
        erreurs << "loaded " << n << " bytes of a " << contenu.size() << "-byte file\n";
        return erreurs.str();
    }
    ImageMemoire attendu = Fond();
    std::copy(contenu.begin(), contenu.begin() + static_cast<std::ptrdiff_t>(attendus),
              attendu.begin());
    erreurs << PremiereDifference(buffer.data(), attendu.data(), buffer.size(), "");
    if (!erreurs.str().empty()) {
        return erreurs.str();
    }
    // Saved again at the size of a memory type, the file holds those bytes.
    const int taille = CatalogueMemoires[contenu.size() % NombreTypesMemoire].Taille;
    const std::string copie = dossier / "copie.bin";
    if (!SauverImageBinaire(copie, buffer.data(), taille)) {
        return "saving " + std::to_string(taille) + " bytes failed\n";
    }
    ImageMemoire relu;
    relu.fill(0);
    if (ChargerImageBinaire(copie, relu).Octets != taille ||
        !std::equal(relu.begin(), relu.begin() + taille, buffer.begin())) {
        erreurs << "the saved image of " << taille << " bytes does not read back\n";
    }
    return erreurs.str();
}

}  // namespace valdorne::fuzz
