// SPDX-License-Identifier: GPL-3.0-or-later
// Faults injected wherever the chip can stop answering, for every memory type
// and every device command: at each acknowledge of each transaction the chip
// falls silent, or loses its supply just before it; its write cycle never ends.
// After each fault the command reports that failure, with the adapter off and
// the bus idle before the message; a failed read leaves the Buffer alone;
// nothing reaches the chip after the failing page or byte; and a page whose
// write cycle was still running at the power-down is left scrambled.
//
// Positions are drawn from a seeded generator, so every run checks the same
// cases; VALDORNE_GRAINE_PANNES=<n> draws another set, and a failure names the
// seed it ran with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/conduite_peripherique.h"
#include "eeprom/commandes.h"
#include "eeprom/ecriture.h"
#include "eeprom/poste.h"
#include "programmer_toute.h"

namespace valdorne {
namespace {

using test::EstSonde;
using namespace test::messages;
using test::Poste;
using test::Transactions;

enum class Commande {
    Lecture,
    ProgrammationPages,
    ProgrammationOctets,
    OctetSelectionne,
    Comparaison
};

const char* NomCommande(Commande c) {
    switch (c) {
        case Commande::Lecture:
            return "Lecture";
        case Commande::ProgrammationPages:
            return "ProgrammationPages";
        case Commande::ProgrammationOctets:
            return "ProgrammationOctets";
        case Commande::OctetSelectionne:
            return "OctetSelectionne";
        case Commande::Comparaison:
            return "Comparaison";
    }
    return "?";
}

bool Programme(Commande c) {
    return c == Commande::ProgrammationPages || c == Commande::ProgrammationOctets ||
           c == Commande::OctetSelectionne;
}

// Two byte runs alike, or where they first part (rather than 64 KiB printed).
template <typename A, typename B>
::testing::AssertionResult Pareils(const A& obtenu, const B& attendu) {
    if (obtenu.size() != attendu.size()) {
        return ::testing::AssertionFailure()
               << obtenu.size() << " bytes, expected " << attendu.size();
    }
    const auto ecart = std::mismatch(obtenu.begin(), obtenu.end(), attendu.begin());
    if (ecart.first == obtenu.end()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "byte " << (ecart.first - obtenu.begin()) << " is " << int{*ecart.first}
           << ", expected " << int{*ecart.second};
}

// What a byte the chip acknowledged was, in its command's run.
enum class Sorte { Controle, Adresse, AdresseBasse, Donnee, Sonde, ControleLecture };

const char* NomSorte(Sorte s) {
    switch (s) {
        case Sorte::Controle:
            return "control byte";
        case Sorte::Adresse:
            return "address byte";
        case Sorte::AdresseBasse:
            return "low address byte";
        case Sorte::Donnee:
            return "data byte";
        case Sorte::Sonde:
            return "polling probe";
        case Sorte::ControleLecture:
            return "read control byte";
    }
    return "?";
}

struct Acquittement {
    int unite;  // page or byte of a programming run, counted from 0; 0 otherwise
    Sorte sorte;
    int rang;         // data bytes: place in the page
    long long temps;  // ninth clock, in port accesses
};

unsigned Graine() {
    const char* texte = std::getenv("VALDORNE_GRAINE_PANNES");
    return texte != nullptr ? static_cast<unsigned>(std::strtoul(texte, nullptr, 10)) : 20240611U;
}

struct Scenario {
    const char* type;
    Commande commande;
};

// The world every case starts from, the same for the healthy run and each fault.
struct Depart {
    ImageMemoire buffer;
    std::vector<std::uint8_t> puce;
    int index;  // selected byte
};

Depart Preparer(const Scenario& s, unsigned graine) {
    std::mt19937 alea(graine);
    Depart d;
    for (auto& o : d.buffer) {
        o = static_cast<std::uint8_t>(alea());
    }
    const int taille = CatalogueMemoires[static_cast<std::size_t>(IndexTypeMemoire(s.type))].Taille;
    d.puce.resize(static_cast<std::size_t>(taille));
    if (s.commande == Commande::Comparaison) {
        // The memory holds the Buffer but for a few bytes.
        std::copy(d.buffer.begin(), d.buffer.begin() + taille, d.puce.begin());
        for (int i = 0; i < 5; ++i) {
            d.puce[alea() % d.puce.size()] ^= 0x5A;
        }
    } else {
        for (auto& o : d.puce) {
            o = static_cast<std::uint8_t>(alea());
        }
    }
    d.index = static_cast<int>(alea() % static_cast<unsigned>(taille));
    return d;
}

// One run of the command on a fresh bench, with the fast write cycle.
class Essai {
  public:
    Essai(const Scenario& s, const Depart& d) : scenario(s), poste(s.type) {
        poste.Rapide();
        poste.etat.Buffer = d.buffer;
        poste.etat.IndexSelection = d.index;
        poste.etat.ModePage = s.commande != Commande::ProgrammationOctets;
        poste.banc.Puce().Contenu() = d.puce;
        poste.ecran.evenements.clear();
    }

    void Executer() {
        auto& ports = poste.banc.ports;
        switch (scenario.commande) {
            case Commande::Lecture:
                conduite::LectureMemoire(poste.etat, ports, poste.ecran);
                break;
            case Commande::ProgrammationPages:
            case Commande::ProgrammationOctets:
                test::ProgrammerToute(poste.etat, ports, poste.ecran);
                break;
            case Commande::OctetSelectionne:
                conduite::ProgrammerMemoire(poste.etat, ports, poste.ecran,
                                            CibleProgrammation::OctetSelectionne);
                break;
            case Commande::Comparaison:
                conduite::Comparer(poste.etat, ports, poste.ecran);
                break;
        }
    }

    Scenario scenario;
    Poste poste;
};

// Every byte the chip acknowledged in a run, from the bus trace.
std::vector<Acquittement> Acquittements(const Poste& p) {
    const int adresses = MemoireChoisie(p.etat).OctetsAdresse;
    std::vector<Acquittement> r;
    int unite = -1;
    bool sondage = false;
    for (const auto& t : Transactions(p.banc.trace)) {
        const bool sonde = sondage && EstSonde(t);
        if (!sonde) {
            ++unite;
        }
        for (std::size_t b = 0; b < t.octets.size(); ++b) {
            const auto& o = t.octets[b];
            if (o.lecture || !o.acquitte) {
                continue;  // sent by the chip, or refused
            }
            const int i = static_cast<int>(b);
            Sorte sorte = Sorte::Donnee;
            if (sonde) {
                sorte = Sorte::Sonde;
            } else if (i == 0) {
                sorte = Sorte::Controle;
            } else if (i <= adresses) {
                sorte = adresses == 2 && i == 2 ? Sorte::AdresseBasse : Sorte::Adresse;
            } else if (o.octet == 0xA1 && t.startRepete && i == adresses + 1) {
                sorte = Sorte::ControleLecture;
            }
            r.push_back({unite, sorte, i - 1 - adresses, o.temps});
        }
        sondage = sonde ? !t.octets[0].acquitte
                        : std::all_of(t.octets.begin(), t.octets.end(),
                                      [](const EvenementBus& o) { return o.acquitte; });
    }
    return r;
}

// The bytes the chip sent in the read, with the ninth clock of each.
std::vector<long long> TempsOctetsLus(const Poste& p) {
    std::vector<long long> r;
    for (const auto& e : p.banc.trace.Evenements()) {
        if (e.sorte == EvenementBus::Sorte::Octet && e.lecture) {
            r.push_back(e.temps);
        }
    }
    return r;
}

// One fault and what it must come to.
struct Panne {
    std::string description;
    std::function<void(Poste&)> injecter;
    std::size_t premierRefuse;  // index of the first acknowledge withheld; size() = none
    int octetsFiables = -1;     // read and comparison: bytes read before the line went high
    int sondesParEcriture = 1;
    bool cycleInacheve = false;  // the failing write's cycle still runs at the power-down
};

class InjectionPannes : public ::testing::TestWithParam<Scenario> {
  protected:
    void SetUp() override {
        graine = Graine() + static_cast<unsigned>(IndexTypeMemoire(GetParam().type)) * 16 +
                 static_cast<unsigned>(GetParam().commande);
        depart = Preparer(GetParam(), graine);
        Essai sain(GetParam(), depart);
        sain.Executer();
        acquittements = Acquittements(sain.poste);
        tempsLus = TempsOctetsLus(sain.poste);
        taille = sain.poste.etat.TailleMemoire();
        const auto& memoire = MemoireChoisie(sain.poste.etat);
        const auto c = GetParam().commande;
        unite = c == Commande::ProgrammationPages ? memoire.TaillePage : 1;
        unites = c == Commande::ProgrammationPages || c == Commande::ProgrammationOctets
                     ? taille / unite
                     : 1;
        debut = c == Commande::OctetSelectionne ? depart.index : 0;
        // The healthy run itself: one acknowledge per byte sent, one probe per write.
        const auto parTransaction = static_cast<std::size_t>(1 + memoire.OctetsAdresse);
        if (Programme(GetParam().commande)) {
            EXPECT_EQ(acquittements.size(),
                      static_cast<std::size_t>(unites) *
                          (parTransaction + static_cast<std::size_t>(unite) + 1));
        } else {
            EXPECT_EQ(acquittements.size(), parTransaction + 1);
            EXPECT_EQ(tempsLus.size(), static_cast<std::size_t>(taille));
        }
    }

    // Where to make the chip fall silent, and whether to cut its supply there as
    // well. A run of at most 256 acknowledges: at every one. Otherwise, in the
    // first two pages or bytes, one drawn at random and the last:
    // every acknowledge but the data bytes, and of those the first, the last and
    // one drawn. A long run (more than 64 writes) is checked more sparsely far
    // from its start, where each case costs nearly a whole run: in the page or
    // byte drawn, its control byte, a data byte and its probe; in the last one,
    // its control byte and its probe, the supply cut before the probe only.
    struct Choix {
        std::size_t position;
        bool couper;
    };
    std::vector<Choix> PositionsChoisies(std::mt19937& alea) const {
        std::vector<Choix> r;
        if (acquittements.size() <= 256) {
            for (std::size_t k = 0; k < acquittements.size(); ++k) {
                r.push_back({k, true});
            }
            return r;
        }
        const bool longue = unites > 64;
        const int tiree =
            unites > 3 ? 2 + static_cast<int>(alea() % static_cast<unsigned>(unites - 3)) : 0;
        std::set<int> choisies{0, 1, tiree, unites - 1};
        for (const int u : choisies) {
            const bool derniere = longue && u == unites - 1;
            const bool eparse = longue && (derniere || u == tiree);
            std::vector<std::size_t> donnees;
            for (std::size_t k = 0; k < acquittements.size(); ++k) {
                const auto& a = acquittements[k];
                if (a.unite != u) {
                    continue;
                }
                if (a.sorte == Sorte::Donnee) {
                    donnees.push_back(k);
                } else if (!eparse || a.sorte == Sorte::Controle || a.sorte == Sorte::Sonde) {
                    r.push_back({k, !derniere || a.sorte == Sorte::Sonde});
                }
            }
            if (donnees.empty() || derniere) {
                continue;
            }
            const std::size_t hasard = donnees[alea() % donnees.size()];
            if (eparse) {
                r.push_back({hasard, true});
            } else {
                for (const std::size_t k : {donnees.front(), donnees.back(), hasard}) {
                    r.push_back({k, true});
                }
            }
        }
        std::sort(r.begin(), r.end(),
                  [](const Choix& a, const Choix& b) { return a.position < b.position; });
        r.erase(
            std::unique(r.begin(), r.end(),
                        [](const Choix& a, const Choix& b) { return a.position == b.position; }),
            r.end());
        return r;
    }

    std::string Position(std::size_t k) const {
        if (k >= acquittements.size()) {
            return "after the last acknowledge";
        }
        const auto& a = acquittements[k];
        std::string texte = "acknowledge " + std::to_string(k) + " (" + NomSorte(a.sorte);
        if (a.sorte == Sorte::Donnee) {
            texte += " " + std::to_string(a.rang);
        }
        if (Programme(GetParam().commande)) {
            texte += ", " + std::string(unite > 1 ? "page " : "byte ") + std::to_string(a.unite);
        }
        return texte + ")";
    }

    // The access half-way between acknowledge k - 1 and acknowledge k: the chip
    // loses its supply while the byte of acknowledge k is on the bus.
    long long AvantAcquittement(std::size_t k) const {
        const long long avant = k == 0 ? 0 : acquittements[k - 1].temps;
        return (avant + acquittements[k].temps) / 2;
    }

    std::vector<Panne> Pannes() const {
        std::mt19937 alea(graine);
        std::vector<Panne> r;
        const auto n = acquittements.size();
        for (const auto [k, couper] : PositionsChoisies(alea)) {
            r.push_back({"silent from " + Position(k),
                         // Not [k]: clang 14 cannot capture a structured binding.
                         [position = k](Poste& p) {
                             p.banc.Puce().pannes.MuetteApresAcquittements =
                                 static_cast<long long>(position);
                         },
                         k});
            if (!couper) {
                continue;
            }
            const long long coupure = AvantAcquittement(k);
            r.push_back(
                {"supply lost at access " + std::to_string(coupure) + ", before " + Position(k),
                 [coupure](Poste& p) { p.banc.ports.CouperAlimentationPuce(p.banc.base, coupure); },
                 k});
        }
        if (Programme(GetParam().commande)) {
            // Supply lost once the last probe was acknowledged: nothing is lost.
            const long long fin = acquittements.back().temps + 10;
            r.push_back(
                {"supply lost at access " + std::to_string(fin) + ", after the last acknowledge",
                 [fin](Poste& p) { p.banc.ports.CouperAlimentationPuce(p.banc.base, fin); }, n});
            // The first write's cycle never ends, or ends one probe too late.
            const auto premiereSonde = static_cast<std::size_t>(
                std::find_if(acquittements.begin(), acquittements.end(),
                             [](const Acquittement& a) { return a.sorte == Sorte::Sonde; }) -
                acquittements.begin());
            r.push_back({"write cycle that never ends",
                         [](Poste& p) { p.banc.Puce().pannes.CycleSansFin = true; }, premiereSonde,
                         -1, 1, true});
            r.push_back({"write cycle ending at probe 2501",
                         [](Poste& p) { p.banc.Puce().pannes.PremiereSondeAcquittee = 2501; },
                         premiereSonde, -1, 1, true});
            if (unites == 1 || taille <= 16) {
                Panne lente{"write cycles ending at probe 2500",
                            [](Poste& p) { p.banc.Puce().pannes.PremiereSondeAcquittee = 2500; },
                            n};
                lente.sondesParEcriture = 2500;
                r.push_back(lente);
            }
        } else {
            // Silent from the first data byte; supply lost between two data bytes.
            r.push_back({"silent from the first data byte",
                         [n](Poste& p) {
                             p.banc.Puce().pannes.MuetteApresAcquittements =
                                 static_cast<long long>(n);
                         },
                         n, 0});
            std::set<int> coupes{1, taille - 1};
            coupes.insert(1 + static_cast<int>(alea() % static_cast<unsigned>(taille - 1)));
            for (const int j : coupes) {
                const long long coupure = tempsLus[static_cast<std::size_t>(j - 1)] + 1;
                r.push_back({"supply lost at access " + std::to_string(coupure) +
                                 ", after data byte " + std::to_string(j - 1),
                             [coupure](Poste& p) {
                                 p.banc.ports.CouperAlimentationPuce(p.banc.base, coupure);
                             },
                             n, j});
            }
        }
        return r;
    }

    void Verifier(const Panne& panne) {
        Essai essai(GetParam(), depart);
        Poste& p = essai.poste;
        panne.injecter(p);
        essai.Executer();

        const bool echec = panne.premierRefuse < acquittements.size();
        // The adapter is off and the bus idle after every command, message or not.
        EXPECT_TRUE(p.banc.AuRepos());
        ASSERT_FALSE(p.banc.trace.Evenements().empty());
        EXPECT_EQ(p.banc.trace.Evenements().back().sorte, EvenementBus::Sorte::Stop);

        switch (GetParam().commande) {
            case Commande::Lecture: {
                if (echec) {
                    p.VerifierMessageUnique(LectureImpossible, "Attention, erreur de lecture !");
                    EXPECT_EQ(p.AuMessage().statut, "Lecture de la mémoire...");
                    EXPECT_TRUE(Pareils(p.etat.Buffer, depart.buffer))
                        << "a failed read changed the Buffer";
                    EXPECT_EQ(p.ecran.Compte(test::Evenement::Sorte::BufferModifie), 0);
                    break;
                }
                EXPECT_TRUE(p.ecran.Messages().empty());
                EXPECT_EQ(p.ecran.Compte(test::Evenement::Sorte::BufferModifie), 1);
                ImageMemoire attendu = depart.buffer;
                const int j = panne.octetsFiables < 0 ? taille : panne.octetsFiables;
                std::copy(depart.puce.begin(), depart.puce.begin() + j, attendu.begin());
                std::fill(attendu.begin() + j, attendu.begin() + taille, 0xFF);
                EXPECT_TRUE(Pareils(p.etat.Buffer, attendu));
                break;
            }
            case Commande::Comparaison: {
                std::string texte = CommunicationImpossible;
                if (!echec) {
                    const int j = panne.octetsFiables < 0 ? taille : panne.octetsFiables;
                    int differences = 0;
                    for (int i = 0; i < taille; ++i) {
                        const std::uint8_t lu =
                            i < j ? depart.puce[static_cast<std::size_t>(i)] : 0xFF;
                        differences += depart.buffer[static_cast<std::size_t>(i)] != lu ? 1 : 0;
                    }
                    texte = differences == 0 ? "Aucune différence entre le buffer et l'EEPROM..."
                                             : std::to_string(differences) +
                                                   " octet(s) différent(s) sur un total de " +
                                                   std::to_string(taille) + " !";
                }
                p.VerifierMessageUnique(texte, "Comparaison Buffer / Mémoire :");
                EXPECT_EQ(p.AuMessage().statut, "Comparaison terminée");
                EXPECT_TRUE(Pareils(p.etat.Buffer, depart.buffer));
                EXPECT_TRUE(Pareils(p.banc.Puce().Contenu(), depart.puce));
                break;
            }
            default:
                VerifierProgrammation(p, panne);
        }
    }

    void VerifierProgrammation(Poste& p, const Panne& panne) {
        const bool echec = panne.premierRefuse < acquittements.size();
        const std::string* texte = &Reussite;
        int unitesEcrites = unites;  // that reached the array
        int ecritures = unites;      // write transactions on the bus
        int derniere = unites - 1;   // the page or byte the run ended on
        bool cycleCoupe = false;     // the supply went while its write cycle ran
        if (echec) {
            const auto& a = acquittements[panne.premierRefuse];
            texte = a.sorte == Sorte::Controle ? &Absente : &Interrompue;
            derniere = a.unite;
            // A withheld probe acknowledge comes after the cycle ended, unless
            // the cycle never does.
            cycleCoupe = panne.cycleInacheve;
            unitesEcrites = a.unite + (a.sorte == Sorte::Sonde && !cycleCoupe ? 1 : 0);
            ecritures = a.unite + 1;
        }
        const bool pages = GetParam().commande == Commande::ProgrammationPages;
        p.VerifierMessageUnique(*texte, GetParam().commande == Commande::OctetSelectionne
                                            ? "Programmation d'un octet :"
                                            : "Programmation de la mémoire :");
        EXPECT_EQ(p.AuMessage().statut, "Programmation terminée");
        // The bar stays where the run stopped until the box is closed.
        int position = taille;
        if (echec) {
            const int pas = std::max(1, taille >= 64 ? taille / 64 : 1);
            position = GetParam().commande == Commande::OctetSelectionne ? 0
                       : pages                                           ? derniere * unite
                               : std::max(0, (derniere + 1) / pas * pas - 1);
        }
        EXPECT_EQ(p.AuMessage().position, position);
        EXPECT_TRUE(Pareils(p.etat.Buffer, depart.buffer));

        // Nothing on the bus after the failing write but its own polling.
        const auto toutes = Transactions(p.banc.trace);
        const auto ecrits = test::Ecritures(p.banc.trace);
        ASSERT_EQ(static_cast<int>(ecrits.size()), ecritures);
        if (echec && acquittements[panne.premierRefuse].sorte != Sorte::Sonde) {
            // The failing write is the last transaction and ends on its refused byte.
            EXPECT_EQ(toutes.back().debut, ecrits.back().debut);
            EXPECT_FALSE(ecrits.back().octets.back().acquitte);
        } else {
            // Each write went through and was polled; a failing one SondesMaximum times.
            const int sondes = echec ? (ecritures - 1) * panne.sondesParEcriture + SondesMaximum
                                     : ecritures * panne.sondesParEcriture;
            EXPECT_EQ(static_cast<int>(toutes.size()), ecritures + sondes);
        }

        // The chip: the pages or bytes before the failing one hold the Buffer,
        // the rest what they held; but a write whose cycle never ended was cut
        // short by the power-down, and its bytes are neither the old nor the new.
        std::vector<std::uint8_t> attendu = depart.puce;
        const int premier = debut;
        const int fin = premier + unitesEcrites * unite;
        std::copy(depart.buffer.begin() + premier, depart.buffer.begin() + fin,
                  attendu.begin() + premier);
        auto contenu = p.banc.Puce().Contenu();
        if (cycleCoupe) {
            for (int i = fin; i < fin + unite; ++i) {
                const auto a = static_cast<std::size_t>(i);
                EXPECT_NE(contenu[a], depart.puce[a]) << "address " << i << " kept its old byte";
                EXPECT_NE(contenu[a], depart.buffer[a]) << "address " << i << " got its new byte";
                contenu[a] = attendu[a];
            }
        }
        EXPECT_TRUE(Pareils(contenu, attendu)) << "in the chip";
    }

    unsigned graine = 0;
    Depart depart;
    std::vector<Acquittement> acquittements;
    std::vector<long long> tempsLus;
    int taille = 0;
    int unite = 1;   // bytes a write sends
    int unites = 1;  // writes a healthy run makes (1 for the read and the comparison)
    int debut = 0;   // address of the first write
};

TEST_P(InjectionPannes, ChaquePanneEstSignaleeAdaptateurCoupeSansRienPerdre) {
    const auto pannes = Pannes();
    for (const auto& panne : pannes) {
        SCOPED_TRACE(panne.description + " [seed " + std::to_string(Graine()) + "]");
        Verifier(panne);
        if (HasFatalFailure()) {
            return;
        }
    }
    RecordProperty("cas", static_cast<int>(pannes.size()));
}

std::vector<Scenario> Scenarios() {
    std::vector<Scenario> r;
    for (const auto& m : CatalogueMemoires) {
        for (const auto c :
             {Commande::Lecture, Commande::ProgrammationPages, Commande::ProgrammationOctets,
              Commande::OctetSelectionne, Commande::Comparaison}) {
            // The largest types have no byte-by-byte mode for the whole memory.
            if (c != Commande::ProgrammationOctets || !m.PageForcee) {
                r.push_back({m.Type.data(), c});
            }
        }
    }
    return r;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, InjectionPannes, ::testing::ValuesIn(Scenarios()),
                         [](const auto& s) {
                             return std::string(s.param.type) + "_" + NomCommande(s.param.commande);
                         });

}  // namespace
}  // namespace valdorne
