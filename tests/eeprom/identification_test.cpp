// SPDX-License-Identifier: GPL-3.0-or-later
// Telling the chip in the socket without writing: on the simulated chip of
// every type, with random and with blank content, and the check that comes
// before a write. Every run must leave the chip as it was, and its bus trace
// must hold no write.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "eeprom/ecriture.h"
#include "eeprom/identification.h"
#include "support/banc_simule.h"

namespace valdorne {
namespace {

using test::BancSimule;

// The first place where the trace could have written: a STOP that ends a write
// transaction after a byte past its control byte. Empty when there is none.
std::string EcritureDansLaTrace(const EnregistreurBus& trace) {
    bool ecriture = false;
    int octets = 0;  // of the current part, since its START or repeated START
    for (const auto& e : trace.Evenements()) {
        switch (e.sorte) {
            case EvenementBus::Sorte::Start:
            case EvenementBus::Sorte::StartRepete:
                octets = 0;
                break;
            case EvenementBus::Sorte::Octet:
                if (octets++ == 0) {
                    ecriture = (e.octet & 1) == 0;
                }
                break;
            case EvenementBus::Sorte::Stop:
                if (ecriture && octets > 1) {
                    return "STOP after " + std::to_string(octets) + " bytes of a write, at " +
                           std::to_string(e.temps);
                }
                octets = 0;
                break;
        }
    }
    return "";
}

// Runs f on a bench holding a chip of `type`, filled by `remplir`, and checks
// that nothing was written and the adapter is off afterwards.
// An empty type is an empty socket.
template <class Remplir, class Sonde>
auto SurLaPuce(std::string_view type, Remplir remplir, Sonde sonde) {
    BancSimule banc(type);
    std::vector<std::uint8_t> avant;
    if (!type.empty()) {
        remplir(banc.Puce().Contenu());
        avant = banc.Puce().Contenu();
    }
    banc.bus.Alimenter();
    auto resultat = sonde(banc.bus);
    EXPECT_TRUE(banc.ports.Scl(banc.base) && banc.ports.Sda(banc.base)) << "bus not left idle";
    banc.bus.Couper();
    EXPECT_EQ(EcritureDansLaTrace(banc.trace), "") << type;
    if (!type.empty()) {
        EXPECT_EQ(banc.Puce().Stats().CyclesEcriture, 0) << type;
        EXPECT_EQ(banc.Puce().Contenu(), avant) << type;
    }
    EXPECT_TRUE(banc.AuRepos()) << type;
    return resultat;
}

void Hasard(std::vector<std::uint8_t>& contenu, unsigned graine = 1) {
    std::mt19937 gen(graine);
    for (auto& o : contenu) {
        o = static_cast<std::uint8_t>(gen());
    }
}

void Vierge(std::vector<std::uint8_t>&) {}

std::vector<std::string> Noms(const std::vector<int>& types) {
    std::vector<std::string> noms;
    for (const int t : types) {
        noms.emplace_back(CatalogueMemoires[static_cast<std::size_t>(t)].Type);
    }
    return noms;
}

// The control addresses each chip answers at, its A2..A0 pins grounded:
// 0xA0 alone but for the block chips.
std::uint8_t Controles(std::string_view type) {
    if (type == "24C04" || type == "24CM01") {
        return 0x03;
    }
    return type == "24C08" || type == "24CM02" ? 0x0F : type == "24C16" ? 0xFF : 0x01;
}

// Blank block chips that answer where a chip of the other width does too.
const std::vector<std::vector<std::string>> PairesDeBlocs = {{"24C04", "24CM01"},
                                                             {"24C08", "24CM02"}};

const std::vector<std::string> SeulementA0 = {"PCF8582", "24C00",  "24C01",  "24C02", "24C32",
                                              "24C64",   "24C128", "24C256", "24C512"};

// The trace check itself sees a one-byte write.
TEST(Identification, LaVerificationDeLaTraceVoitUneEcriture) {
    BancSimule banc("24C02");
    EtatProgramme etat;
    ChoisirTypeMemoire(etat, IndexTypeMemoire("24C02"));
    banc.bus.Alimenter();
    ASSERT_EQ(EcrireOctet(banc.bus, etat, 5, 0x42), ResultatEcriture::Reussie);
    EXPECT_NE(EcritureDansLaTrace(banc.trace), "");
}

TEST(Identification, ChaqueTypeAuContenuAleatoireNomme) {
    for (const auto& e : CatalogueMemoires) {
        const auto id = SurLaPuce(
            e.Type, [](auto& c) { Hasard(c); }, IdentifierPuce);
        SCOPED_TRACE(std::string(e.Type));
        EXPECT_TRUE(id.Conclue()) << static_cast<int>(id.Raison);
        EXPECT_EQ(id.Taille, e.Taille);
        EXPECT_EQ(id.Largeur,
                  e.OctetsAdresse == 1 ? LargeurAdresse::UnOctet : LargeurAdresse::DeuxOctets);
        EXPECT_EQ(id.Controles, Controles(e.Type));
        const bool paire = e.Type == "24C02" || e.Type == "PCF8582";
        const std::vector<std::string> attendus =
            paire ? std::vector<std::string>{"PCF8582", "24C02"}
                  : std::vector<std::string>{std::string(e.Type)};
        EXPECT_EQ(Noms(id.Types), attendus);
    }
}

// Blank, only the block chips are told, by their control addresses, and only
// where no chip of the other width answers at the same ones: a blank 24C04
// and a blank 24CM01 look the same on the bus.
TEST(Identification, PuceViergeIndecise) {
    for (const auto& e : CatalogueMemoires) {
        const auto id = SurLaPuce(e.Type, Vierge, IdentifierPuce);
        SCOPED_TRACE(std::string(e.Type));
        const auto paire = std::find_if(
            PairesDeBlocs.begin(), PairesDeBlocs.end(),
            [&](const auto& p) { return std::find(p.begin(), p.end(), e.Type) != p.end(); });
        if (paire != PairesDeBlocs.end()) {
            EXPECT_FALSE(id.Conclue());
            EXPECT_EQ(id.Raison, Indecision::ContenuUniforme);
            EXPECT_EQ(id.Largeur, LargeurAdresse::Inconnue);
            EXPECT_EQ(Noms(id.Types), *paire);
        } else if (Controles(e.Type) != 0x01) {
            EXPECT_TRUE(id.Conclue());
            EXPECT_TRUE(id.TailleParBlocs);
            EXPECT_EQ(Noms(id.Types), std::vector<std::string>{std::string(e.Type)});
        } else {
            EXPECT_FALSE(id.Conclue());
            EXPECT_EQ(id.Raison, Indecision::ContenuUniforme);
            EXPECT_EQ(id.ValeurUniforme, 0xFF);
            EXPECT_EQ(id.Taille, 0);
            EXPECT_EQ(Noms(id.Types), SeulementA0);
        }
    }
}

// Content that hides part of the answer, or none of it.
TEST(Identification, ContenusTrompeurs) {
    // A 32-byte pattern on a 24C02: it could be a 24C01 as well.
    auto id = SurLaPuce(
        "24C02",
        [](auto& c) {
            Hasard(c);
            for (std::size_t i = 32; i < c.size(); ++i) {
                c[i] = c[i % 32];
            }
        },
        IdentifierPuce);
    EXPECT_EQ(id.Raison, Indecision::ContenuRepetitif);
    EXPECT_EQ(id.Periode, 32);
    EXPECT_EQ(Noms(id.Types), (std::vector<std::string>{"PCF8582", "24C01", "24C02"}));

    // Zeros at the start of a 24C32: the width does not show.
    id = SurLaPuce(
        "24C32",
        [](auto& c) {
            Hasard(c);
            std::fill(c.begin(), c.begin() + 100, 0x00);
        },
        IdentifierPuce);
    EXPECT_EQ(id.Raison, Indecision::DebutRepetitif);
    EXPECT_EQ(id.Periode, 1);

    // A 24C64 blank but for its first bytes: the mirror of address 0 still shows.
    id = SurLaPuce(
        "24C64",
        [](auto& c) {
            std::vector<std::uint8_t> debut(80);
            Hasard(debut);
            std::copy(debut.begin(), debut.end(), c.begin());
        },
        IdentifierPuce);
    EXPECT_TRUE(id.Conclue());
    EXPECT_EQ(Noms(id.Types), std::vector<std::string>{"24C64"});

    // Two copies of 4 KiB in a 24C64: it reads as a 24C32, as a 24C32 would.
    id = SurLaPuce(
        "24C64",
        [](auto& c) {
            Hasard(c);
            std::copy(c.begin(), c.begin() + 4096, c.begin() + 4096);
        },
        IdentifierPuce);
    EXPECT_EQ(Noms(id.Types), std::vector<std::string>{"24C32"});
}

TEST(Identification, SocleVide) {
    const auto id = SurLaPuce("", Vierge, IdentifierPuce);
    EXPECT_EQ(id.Raison, Indecision::PasDeReponse);
    EXPECT_EQ(id.Controles, 0);
    EXPECT_TRUE(id.Types.empty());
}

TEST(Identification, PeriodeContenu) {
    std::vector<std::uint8_t> v(256);
    Hasard(v);
    EXPECT_EQ(PeriodeContenu(v.data(), 256), 256);
    std::copy_n(v.begin(), 128, v.begin() + 128);
    EXPECT_EQ(PeriodeContenu(v.data(), 256), 128);
    std::fill(v.begin(), v.end(), 0xFF);
    EXPECT_EQ(PeriodeContenu(v.data(), 256), 1);
    v[255] = 0;  // one byte off at the very end
    EXPECT_EQ(PeriodeContenu(v.data(), 256), 256);
}

// A whole read of a type: repeating by a chip's size is a wrap, finer
// repeats and one byte off are content.
TEST(Identification, RepetitionDeLecture) {
    struct Cas {
        const char* type;
        int periode;     // the read's bytes repeat every periode bytes
        int changement;  // -1, or a byte set apart from the pattern
        int attendue;    // 0: nothing said
        std::vector<std::string> types;
    };
    const Cas cas[] = {
        {"24C64", 2048, -1, 2048, {"24C16"}},
        {"24C512", 16384, -1, 16384, {"24C128"}},
        {"24C04", 256, -1, 256, {"24C02", "PCF8582"}},
        {"24C64", 8192, -1, 0, {}},    // no repeat
        {"24C64", 8, -1, 0, {}},       // too fine for any chip
        {"24C64", 1, -1, 0, {}},       // a blank chip
        {"24C64", 2048, 8191, 0, {}},  // the last byte breaks it
        {"24C64", 4096, -1, 4096, {"24C32"}},
    };
    for (const Cas& c : cas) {
        const EntreeMemoire& type =
            CatalogueMemoires[static_cast<std::size_t>(IndexTypeMemoire(c.type))];
        std::vector<std::uint8_t> motif(static_cast<std::size_t>(c.periode));
        Hasard(motif);
        std::vector<std::uint8_t> lu(static_cast<std::size_t>(type.Taille));
        for (std::size_t i = 0; i < lu.size(); ++i) {
            lu[i] = motif[i % motif.size()];
        }
        if (c.changement >= 0) {
            lu[static_cast<std::size_t>(c.changement)] ^= 0x5A;
        }
        const auto r = RepetitionDeLecture(lu.data(), type);
        const std::string quoi = std::string(c.type) + " every " + std::to_string(c.periode);
        if (c.attendue == 0) {
            EXPECT_FALSE(r.has_value()) << quoi;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << quoi;
        EXPECT_EQ(r->Periode, c.attendue) << quoi;
        auto noms = Noms(r->Types);
        std::sort(noms.begin(), noms.end());
        EXPECT_EQ(noms, c.types) << quoi;
    }
}

struct CasConcordance {
    const char* choisi;
    const char* puce;
    bool vierge;
    bool conforme;
};

class ConcordanceType : public ::testing::TestWithParam<CasConcordance> {};

TEST_P(ConcordanceType, AvantLEcriture) {
    const auto& c = GetParam();
    const EntreeMemoire& choisi =
        CatalogueMemoires[static_cast<std::size_t>(IndexTypeMemoire(c.choisi))];
    const auto r = SurLaPuce(
        c.puce,
        [&](auto& contenu) {
            if (!c.vierge) {
                Hasard(contenu, 3);
            }
        },
        [&](BusI2c& bus) { return VerifierTypePuce(bus, choisi); });
    EXPECT_EQ(r.Conforme, c.conforme);
    // What answered is named either way: never the chosen type when it differs.
    const auto noms = Noms(r.Vu.Types);
    EXPECT_EQ(std::find(noms.begin(), noms.end(), c.choisi) != noms.end(), c.conforme);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Types, ConcordanceType, ::testing::Values(
    CasConcordance{"24C16", "24C16", false, true},
    CasConcordance{"24C16", "24C16", true,  true},
    CasConcordance{"24C16", "24C02", false, false},  // 0xA2..0xAE do not answer
    CasConcordance{"24C16", "24C02", true,  false},
    CasConcordance{"24C16", "24C04", false, false},
    CasConcordance{"24C02", "24C16", false, false},  // answers where a 24C02 never does
    CasConcordance{"24C02", "24C32", false, false},  // two address bytes
    CasConcordance{"24C32", "24C02", false, false},
    CasConcordance{"24C32", "24C02", true,  true},   // blank: the width cannot show
    CasConcordance{"24C64", "24C32", false, true},   // the size is not looked for
    CasConcordance{"PCF8582", "24C02", false, true},
    CasConcordance{"24C512", "", true, false}));
// clang-format on

}  // namespace
}  // namespace valdorne
