// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/format_image.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <vector>

#include "commun/texte_imprimable.h"

namespace valdorne {

namespace {

using Octets = std::span<const std::uint8_t>;

bool Blanc(std::uint8_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool ChiffreHexa(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Printable ASCII, tabs and line ends, or UTF-8 sequences of them: what an
// editor saves. Any other control character or an invalid sequence is binary.
bool TexteSeul(Octets o) {
    for (std::size_t i = 0; i < o.size();) {
        const std::uint8_t c = o[i];
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
                return false;
            }
            ++i;
            continue;
        }
        const int suite = c >= 0xC2 && c <= 0xDF   ? 1
                          : c >= 0xE0 && c <= 0xEF ? 2
                          : c >= 0xF0 && c <= 0xF4 ? 3
                                                   : -1;
        if (suite < 0 || o.size() - i <= static_cast<std::size_t>(suite)) {
            return false;
        }
        for (int k = 1; k <= suite; ++k) {
            if ((o[i + static_cast<std::size_t>(k)] & 0xC0) != 0x80) {
                return false;
            }
        }
        i += static_cast<std::size_t>(suite) + 1;
    }
    return true;
}

std::size_t ApresMarqueOrdre(Octets o) {
    return o.size() >= 3 && o[0] == 0xEF && o[1] == 0xBB && o[2] == 0xBF ? 3 : 0;
}

// Text saved as UTF-16 (a byte order mark, then ASCII characters two bytes
// each): no image format is written so, and read as binary it would be garbage.
bool TexteUtf16(Octets o) {
    if (o.size() < 4 || o.size() % 2 != 0 ||
        !((o[0] == 0xFF && o[1] == 0xFE) || (o[0] == 0xFE && o[1] == 0xFF))) {
        return false;
    }
    const bool petit = o[0] == 0xFF;
    for (std::size_t i = 2; i < o.size(); i += 2) {
        const std::uint8_t fort = petit ? o[i + 1] : o[i];
        const std::uint8_t c = petit ? o[i] : o[i + 1];
        if (fort != 0 || !(c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F))) {
            return false;
        }
    }
    return true;
}

// The text from its first non-blank line on, past a byte order mark.
struct Debut {
    std::size_t position = 0;
    int lignesSautees = 0;
};

Debut DebutTexte(Octets o) {
    Debut d;
    std::size_t i = ApresMarqueOrdre(o);
    d.position = i;
    for (; i < o.size() && Blanc(o[i]); ++i) {
        if (o[i] == '\n') {
            ++d.lignesSautees;
            d.position = i + 1;
        }
    }
    return d;
}

// The line that starts at position, without its line end and trailing blanks.
std::string_view LigneA(Octets o, std::size_t position) {
    const std::string_view tout(reinterpret_cast<const char*>(o.data()), o.size());
    std::string_view ligne = tout.substr(std::min(position, tout.size()));
    ligne = ligne.substr(0, ligne.find('\n'));
    while (!ligne.empty() && Blanc(static_cast<std::uint8_t>(ligne.back()))) {
        ligne.remove_suffix(1);
    }
    return ligne;
}

bool QueDesChiffres(std::string_view texte) {
    return std::all_of(texte.begin(), texte.end(), ChiffreHexa);
}

bool EnregistrementHexa(std::string_view ligne) {
    // ':', then count, address, type and checksum at least.
    return ligne.size() >= 11 && ligne[0] == ':' && QueDesChiffres(ligne.substr(1));
}

bool EnregistrementSrec(std::string_view ligne) {
    // 'S', the type digit, then count, a 16-bit address and checksum at least.
    return ligne.size() >= 10 && ligne[0] == 'S' && ligne[1] >= '0' && ligne[1] <= '9' &&
           QueDesChiffres(ligne.substr(2));
}

// Groups of hexadecimal digits separated by blanks, perhaps after an address
// and a colon: what a dump printed as text looks like.
bool VidageHexa(std::string_view ligne) {
    int groupes = 0;
    bool dansGroupe = false;
    for (const char c : ligne) {
        if (ChiffreHexa(c)) {
            groupes += dansGroupe ? 0 : 1;
            dansGroupe = true;
        } else if (c == ' ' || c == '\t' || c == ':') {
            dansGroupe = false;
        } else {
            return false;
        }
    }
    return groupes >= 4;
}

// The text without the blanks that indent its lines (pasted from a document,
// say): line numbers stay those of the file.
std::vector<std::uint8_t> SansRetraits(Octets o) {
    std::vector<std::uint8_t> texte;
    texte.reserve(o.size());
    bool debutLigne = true;
    for (const std::uint8_t c : o) {
        if (debutLigne && (c == ' ' || c == '\t')) {
            continue;
        }
        debutLigne = c == '\n';
        texte.push_back(c);
    }
    return texte;
}

bool Indente(Octets o) {
    if (!o.empty() && (o[0] == ' ' || o[0] == '\t')) {
        return true;
    }
    const auto* p = o.data();
    const auto* const fin = p + o.size();
    while ((p = static_cast<const std::uint8_t*>(
                std::memchr(p, '\n', static_cast<std::size_t>(fin - p)))) != nullptr) {
        if (++p < fin && (*p == ' ' || *p == '\t')) {
            return true;
        }
    }
    return false;
}

void Decrire(std::string_view ligne, NatureContenu& n) {
    std::size_t montre = std::min<std::size_t>(ligne.size(), 40);
    while (montre < ligne.size() && (static_cast<unsigned char>(ligne[montre]) & 0xC0) == 0x80) {
        --montre;  // not inside a UTF-8 sequence
    }
    // Shown as it would print: a crafted file must not drive the user's terminal.
    n.premiereLigne = TexteImprimable(ligne.substr(0, montre));
    if (ligne.size() > montre) {
        n.premiereLigne += "...";
    }
    if (ligne.empty()) {
        n.aspect = AspectTexte::Blancs;
    } else if (ligne[0] == ':') {
        n.aspect = AspectTexte::DeuxPoints;
    } else if (ligne[0] == 'S' && ligne.size() > 1 && ligne[1] >= '0' && ligne[1] <= '9') {
        n.aspect = AspectTexte::DebutSrec;
    } else if (VidageHexa(ligne)) {
        n.aspect = AspectTexte::Vidage;
    } else {
        n.aspect = AspectTexte::Texte;
    }
}

}  // namespace

NatureContenu ReconnaitreContenu(std::span<const std::uint8_t> contenu) {
    NatureContenu n;
    const Debut debut = DebutTexte(contenu);
    std::string_view ligne = LigneA(contenu, debut.position);
    // Blanks before the first character on its line.
    const auto premier = ligne.find_first_not_of(" \t");
    const std::string_view enTete =
        premier == std::string_view::npos ? std::string_view() : ligne.substr(premier);
    if (EnregistrementHexa(enTete)) {
        n.format = FormatImage::Hexa;
    } else if (EnregistrementSrec(enTete)) {
        n.format = FormatImage::Srec;
    } else if (TexteUtf16(contenu)) {
        n.texte = true;
        n.aspect = AspectTexte::Utf16;
    } else if (TexteSeul(contenu)) {
        n.texte = true;
        Decrire(enTete, n);
    }
    return n;
}

ChoixFormat ChoisirFormat(std::span<const std::uint8_t> contenu, std::string_view nom) {
    ChoixFormat c;
    c.Nature = ReconnaitreContenu(contenu);
    c.Format = c.Nature.format;
    if (c.Nature.texte) {
        c.Cause = ChoixFormat::Refus::Texte;
    } else if (c.Format == FormatImage::Binaire && !nom.empty()) {
        c.FormatNom = FormatSelonNom(nom);
        if (c.FormatNom != FormatImage::Binaire) {
            c.Cause = ChoixFormat::Refus::NommeEnTexte;
        }
    }
    return c;
}

FormatImage FormatSelonNom(std::string_view chemin) {
    std::string extension = std::filesystem::path(chemin).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* e : {".hex", ".ihx", ".ihex"}) {
        if (extension == e) {
            return FormatImage::Hexa;
        }
    }
    for (const char* e : {".srec", ".s19", ".s28", ".s37", ".mot"}) {
        if (extension == e) {
            return FormatImage::Srec;
        }
    }
    return FormatImage::Binaire;
}

DecodageImage DecoderImage(std::span<const std::uint8_t> contenu, FormatImage format,
                           ImageMemoire& image) {
    DecodageImage d;
    if (format == FormatImage::Binaire) {
        if (contenu.size() > image.size()) {
            d.Cause = DecodageImage::Refus::TropGrand;
            d.Capacite = image.size();
            return d;
        }
        std::copy(contenu.begin(), contenu.end(), image.begin());
        d.Etendue = static_cast<int>(contenu.size());
        return d;
    }
    const int capacite = static_cast<int>(image.size());
    // Most files indent nothing: then the text is read where it lies.
    std::vector<std::uint8_t> sansRetraits;
    if (Indente(contenu)) {
        sansRetraits = SansRetraits(contenu);
        contenu = sansRetraits;
    }
    if (format == FormatImage::Srec) {
        // The reader skips blank lines itself, so its line numbers are the file's.
        d.Srec = LireTexteSrec(contenu.subspan(ApresMarqueOrdre(contenu)), image.data(), capacite);
        d.Etendue = d.Srec.FinDonnees;
        if (!d.Srec.Reussie()) {
            d.Cause = DecodageImage::Refus::Srec;
        }
        return d;
    }
    // The HEX reader refuses any blank line: it starts at the first record.
    const Debut debut = DebutTexte(contenu);
    d.Hexa = LireTexteHexa(contenu.subspan(debut.position), image.data(), capacite);
    d.Etendue = d.Hexa.FinDonnees;
    if (!d.Hexa.Reussie()) {
        d.Cause = DecodageImage::Refus::Hexa;
        d.Hexa.Ligne += debut.lignesSautees;
        if (d.Hexa.LigneFin != 0) {
            d.Hexa.LigneFin += debut.lignesSautees;
        }
    }
    return d;
}

}  // namespace valdorne
