// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/identification.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace valdorne {

namespace {

// The types of one address byte that answer at 0xA0 alone: their size shows
// only in their content, which repeats every size bytes.
constexpr bool SansBloc(const EntreeMemoire& e) {
    return e.OctetsAdresse == 1 && BitsBlocControle(e) == 0;
}

constexpr int PlusGrandSansBloc() {
    int taille = 0;
    for (const EntreeMemoire& e : CatalogueMemoires) {
        taille = SansBloc(e) && e.Taille > taille ? e.Taille : taille;
    }
    return taille;
}

bool TailleSansBloc(int taille) {
    return std::any_of(CatalogueMemoires.begin(), CatalogueMemoires.end(),
                       [&](const EntreeMemoire& e) { return SansBloc(e) && e.Taille == taille; });
}

// The smallest chip: a finer repeat is content, not a wrap.
constexpr int PlusPetiteTaille() {
    int taille = CatalogueMemoires[0].Taille;
    for (const EntreeMemoire& e : CatalogueMemoires) {
        taille = e.Taille < taille ? e.Taille : taille;
    }
    return taille;
}

// Twice the largest of those chips: its content shows twice.
constexpr int LongueurSequence = 2 * PlusGrandSansBloc();
constexpr int LongueurFenetre = 64;  // enough bytes that random content never matches by chance

// START, 0xA0, two address bytes, repeated START, 0xA1, n bytes, STOP. A byte
// refused midway was not taken, so the STOP that follows has nothing to write.
bool LireDepuis(BusI2c& bus, int adresse, std::uint8_t* destination, int n) {
    const AdresseI2c a = DecouperAdresse(adresse, 2);
    return bus.LireSequentiel(a.Controle, a.Mot(), {destination, static_cast<std::size_t>(n)}, {})
        .Acquittee();
}

std::uint8_t SonderControles(BusI2c& bus) {
    std::uint8_t controles = 0;
    for (int b = 0; b < 8; ++b) {
        if (bus.Sonder(static_cast<std::uint8_t>(ControleEcriture | (b << 1)))) {
            controles = static_cast<std::uint8_t>(controles | (1 << b));
        }
    }
    return controles;
}

// Blocks of 256 bytes when the answers are 0xA0 and the addresses right after
// it, as the block chips give them; 0 for any other set.
int NombreBlocs(std::uint8_t controles) {
    for (const int blocs : {1, 2, 4, 8}) {
        if (controles == (1 << blocs) - 1) {
            return blocs;
        }
    }
    return 0;
}

bool Uniforme(const std::uint8_t* octets, int n) {
    return std::all_of(octets, octets + n, [&](std::uint8_t o) { return o == octets[0]; });
}

// The two reads that tell the width; sequence receives the first (from address
// 0 on a two-byte chip), of longueur bytes. False when one was refused, or
// when the second matches neither width (the content changed between them).
bool SonderLargeur(BusI2c& bus, std::uint8_t* sequence, int longueur, Identification& id) {
    std::array<std::uint8_t, LongueurFenetre> deux{};
    if (!LireDepuis(bus, 0x0000, sequence, longueur) ||
        !LireDepuis(bus, 0x0002, deux.data(), LongueurFenetre)) {
        id.Raison = Indecision::LectureRefusee;
        return false;
    }
    const bool memePlace = std::memcmp(sequence, deux.data(), LongueurFenetre) == 0;
    const bool deuxPlusLoin = std::memcmp(sequence + 2, deux.data(), LongueurFenetre) == 0;
    if (!memePlace && !deuxPlusLoin) {
        id.Raison = Indecision::ReponsesInattendues;
        return false;
    }
    id.Largeur = memePlace == deuxPlusLoin ? LargeurAdresse::Inconnue
                 : memePlace               ? LargeurAdresse::UnOctet
                                           : LargeurAdresse::DeuxOctets;
    return true;
}

void ListerTypes(Identification& id) {
    id.Types.clear();
    for (int i = 0; i < NombreTypesMemoire; ++i) {
        const EntreeMemoire& e = CatalogueMemoires[static_cast<std::size_t>(i)];
        const bool largeur = id.Largeur == LargeurAdresse::Inconnue ||
                             (e.OctetsAdresse == 1) == (id.Largeur == LargeurAdresse::UnOctet);
        // A chip smaller than the content's period would have repeated sooner.
        const bool taille =
            id.Taille != 0 ? e.Taille == id.Taille
                           : id.Raison != Indecision::ContenuRepetitif || e.Taille >= id.Periode;
        if (ControlesAttendus(e) == id.Controles && largeur && taille) {
            id.Types.push_back(i);
        }
    }
}

// Undecided content: all one byte, or a pattern shorter than any size left.
void ContenuIndecis(Identification& id, const std::uint8_t* octets, int n) {
    if (Uniforme(octets, n)) {
        id.Raison = Indecision::ContenuUniforme;
        id.ValeurUniforme = octets[0];
    } else {
        id.Raison = Indecision::ContenuRepetitif;
        id.Periode = PeriodeContenu(octets, n);
    }
}

// A two-byte chip: the smallest size at which address 0 comes back, provided
// that half of it does not read the same already.
void TailleDeuxOctets(BusI2c& bus, Identification& id, const std::uint8_t* sequence) {
    constexpr std::array<int, 5> Adresses{0x0800, 0x1000, 0x2000, 0x4000, 0x8000};
    std::array<bool, Adresses.size()> miroir{};
    for (std::size_t i = 0; i < Adresses.size(); ++i) {
        std::array<std::uint8_t, LongueurFenetre> fenetre{};
        if (!LireDepuis(bus, Adresses[i], fenetre.data(), LongueurFenetre)) {
            id.Raison = Indecision::LectureRefusee;
            return;
        }
        miroir[i] = std::memcmp(fenetre.data(), sequence, LongueurFenetre) == 0;
    }
    std::size_t i = 1;  // 0x0800 is no size: only the half of 0x1000
    while (i < Adresses.size() && !miroir[i]) {
        ++i;
    }
    if (miroir[i - 1]) {
        ContenuIndecis(id, sequence, LongueurSequence);
        if (id.Raison == Indecision::ContenuRepetitif) {
            id.Periode = Adresses[i - 1];
        }
        return;
    }
    id.Taille = i < Adresses.size() ? Adresses[i] : 0x10000;
}

// Control addresses, then the width; leaves the first read in sequence.
bool SonderAdressage(BusI2c& bus, Identification& id, std::uint8_t* sequence, int longueur) {
    id.Controles = SonderControles(bus);
    const int blocs = NombreBlocs(id.Controles);
    if (blocs == 0) {
        id.Raison = id.Controles == 0 ? Indecision::PasDeReponse : Indecision::ReponsesInattendues;
        return false;
    }
    if (!SonderLargeur(bus, sequence, longueur, id)) {
        return false;
    }
    // Block bits in the control byte: one address byte up to 2 KiB, two past
    // 64 KiB. Where content does not show the width, the control addresses
    // may: when every type that answers at them has the same width.
    if (blocs > 1 && id.Largeur == LargeurAdresse::Inconnue) {
        int un = 0, deux = 0;
        for (const EntreeMemoire& e : CatalogueMemoires) {
            if (ControlesAttendus(e) == id.Controles) {
                ++(e.OctetsAdresse == 1 ? un : deux);
            }
        }
        if ((un == 0) != (deux == 0)) {
            id.Largeur = un > 0 ? LargeurAdresse::UnOctet : LargeurAdresse::DeuxOctets;
        }
    }
    return true;
}

}  // namespace

std::uint8_t ControlesAttendus(const EntreeMemoire& type) {
    // One control address per block the control byte names (the block bits
    // of OctetControleEcriture): 256 bytes of a one-byte chip, 64 KiB of a
    // two-byte one; the others answer at 0xA0 alone.
    const int blocs = 1 << std::popcount(static_cast<unsigned>(BitsBlocControle(type)));
    return static_cast<std::uint8_t>((1 << blocs) - 1);
}

int PeriodeContenu(const std::uint8_t* octets, int taille) {
    for (int p = 1; p < taille; p *= 2) {
        if (std::memcmp(octets, octets + p, static_cast<std::size_t>(taille - p)) == 0) {
            return p;
        }
    }
    return taille;
}

std::optional<RepetitionLecture> RepetitionDeLecture(const std::uint8_t* octets,
                                                     const EntreeMemoire& type) {
    const int periode = PeriodeContenu(octets, type.Taille);
    if (periode < PlusPetiteTaille() || periode >= type.Taille) {
        return std::nullopt;
    }
    RepetitionLecture r{periode, {}};
    for (int i = 0; i < NombreTypesMemoire; ++i) {
        if (CatalogueMemoires[static_cast<std::size_t>(i)].Taille == periode) {
            r.Types.push_back(i);
        }
    }
    return r;
}

std::optional<RepetitionLecture> EcritureQuiBoucle(const std::uint8_t* lu,
                                                   const std::uint8_t* voulu,
                                                   const EntreeMemoire& type) {
    auto r = RepetitionDeLecture(lu, type);
    if (r && std::memcmp(voulu, voulu + r->Periode,
                         static_cast<std::size_t>(type.Taille - r->Periode)) == 0) {
        return std::nullopt;
    }
    return r;
}

Identification IdentifierPuce(BusI2c& bus) {
    Identification id;
    std::array<std::uint8_t, LongueurSequence> sequence{};
    if (SonderAdressage(bus, id, sequence.data(), LongueurSequence)) {
        const int blocs = NombreBlocs(id.Controles);
        if (blocs > 1 && id.Largeur != LargeurAdresse::Inconnue) {
            id.Taille = blocs * (id.Largeur == LargeurAdresse::UnOctet ? 256 : 65536);
            id.TailleParBlocs = true;
        } else if (blocs > 1 && Uniforme(sequence.data(), LongueurSequence)) {
            ContenuIndecis(id, sequence.data(), LongueurSequence);
        } else if (blocs > 1) {
            id.Raison = Indecision::DebutRepetitif;
            id.Periode = PeriodeContenu(sequence.data(), LongueurFenetre);
        } else if (id.Largeur == LargeurAdresse::UnOctet) {
            const int p = PeriodeContenu(sequence.data(), LongueurSequence);
            if (TailleSansBloc(p)) {
                id.Taille = p;
            } else if (p == LongueurSequence) {
                id.Raison = Indecision::ReponsesInattendues;  // more than 256 bytes at 0xA0 alone
            } else {
                ContenuIndecis(id, sequence.data(), LongueurSequence);
            }
        } else if (id.Largeur == LargeurAdresse::DeuxOctets) {
            TailleDeuxOctets(bus, id, sequence.data());
        } else if (Uniforme(sequence.data(), LongueurSequence)) {
            ContenuIndecis(id, sequence.data(), LongueurSequence);
        } else {
            id.Raison = Indecision::DebutRepetitif;
            id.Periode = PeriodeContenu(sequence.data(), LongueurFenetre);
        }
    }
    if (id.Raison != Indecision::PasDeReponse) {
        ListerTypes(id);
    }
    if (id.Raison == Indecision::Aucune && id.Types.empty()) {
        id.Raison = Indecision::ReponsesInattendues;
    }
    return id;
}

Concordance VerifierTypePuce(BusI2c& bus, const EntreeMemoire& type) {
    Concordance c;
    std::array<std::uint8_t, LongueurFenetre + 2> debut{};
    SonderAdressage(bus, c.Vu, debut.data(), static_cast<int>(debut.size()));
    const bool largeur = c.Vu.Largeur == LargeurAdresse::Inconnue ||
                         (type.OctetsAdresse == 1) == (c.Vu.Largeur == LargeurAdresse::UnOctet);
    // A read refused or reads that contradict each other: a chip that does not
    // answer steadily is no chip to write either.
    c.Conforme = c.Vu.Controles == ControlesAttendus(type) && largeur &&
                 c.Vu.Raison != Indecision::LectureRefusee &&
                 c.Vu.Raison != Indecision::ReponsesInattendues;
    ListerTypes(c.Vu);
    return c;
}

}  // namespace valdorne
