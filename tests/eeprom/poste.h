// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A workstation for the device commands: the simulated bench, the shared state
// with a chosen type, a recording screen, and what the world looked like when
// the message box opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "commun/etat_programme.h"
#include "eeprom/catalogue.h"
#include "support/banc_simule.h"
#include "support/ecran_enregistreur.h"

namespace valdorne::test {

// The boxes the device commands show, written out here independently of the code.
namespace messages {
inline const std::string Reussite = "La programmation s'est correctement déroulée...";
inline const std::string Absente =
    "Programmation impossible ou erronée: \nla mémoire EEPROM est absente, défectueuse ou mal "
    "insérée...\n\nSi le problème surgit en cours de programmation, vérifiez que\nle type de "
    "mémoire sélectionné correspond bien à l'EEPROM\nprésente physiquement...";
inline const std::string Interrompue =
    "Programmation interrompue : \nproblème de communication avec la mémoire EEPROM...";
inline const std::string LectureImpossible =
    "Lecture impossible :\nVérifiez que l'insertion de la mémoire est correcte.\n";
inline const std::string CommunicationImpossible = "Erreur de communication avec la mémoire...";
}  // namespace messages

inline void ChoisirType(EtatProgramme& etat, std::string_view type) {
    ChoisirTypeMemoire(etat, IndexTypeMemoire(type));
}

// One bus transaction as the recorder decoded it, from START to STOP.
struct Transaction {
    std::vector<EvenementBus> octets;
    bool startRepete = false;
    long long debut = 0;  // time of its START
};

inline std::vector<Transaction> Transactions(const EnregistreurBus& trace) {
    std::vector<Transaction> r;
    for (const auto& e : trace.Evenements()) {
        switch (e.sorte) {
            case EvenementBus::Sorte::Start:
                r.push_back({{}, false, e.temps});
                break;
            case EvenementBus::Sorte::StartRepete:
                r.back().startRepete = true;
                break;
            case EvenementBus::Sorte::Octet:
                r.back().octets.push_back(e);
                break;
            case EvenementBus::Sorte::Stop:
                break;
        }
    }
    return r;
}

inline std::vector<std::uint8_t> Octets(const Transaction& t) {
    std::vector<std::uint8_t> r;
    for (const auto& o : t.octets) {
        r.push_back(o.octet);
    }
    return r;
}

// A polling probe: START, 0xA0, STOP.
inline bool EstSonde(const Transaction& t) {
    return t.octets.size() == 1 && t.octets[0].octet == 0xA0 && !t.startRepete;
}

// The write transactions, without their polling probes. A probe looks like a
// write refused at its control byte: only its place after a write that went
// through tells them apart.
inline std::vector<Transaction> Ecritures(const EnregistreurBus& trace) {
    std::vector<Transaction> r;
    bool sondage = false;
    for (auto& t : Transactions(trace)) {
        if (sondage && EstSonde(t)) {
            sondage = !t.octets[0].acquitte;
            continue;
        }
        sondage = std::all_of(t.octets.begin(), t.octets.end(),
                              [](const EvenementBus& o) { return o.acquitte; });
        r.push_back(t);
    }
    return r;
}

struct Poste {
    // type: what the program believes; puce: what is in the socket ("" = empty).
    explicit Poste(std::string_view type, std::string_view puce,
                   std::uint16_t adresse = AdresseLPT1)
        : banc(puce, adresse) {
        ChoisirType(etat, type);
        etat.AdressePort = adresse;
        ecran.Suivre(etat.Buffer);
        ecran.aLOuvertureMessage = [this](const Evenement&) {
            const auto& ev = banc.trace.Evenements();
            aLOuverture.push_back(
                {banc.AuRepos(), ev.empty() || ev.back().sorte == EvenementBus::Sorte::Stop,
                 banc.ports.NombreAcces(), DernierePosition(), ecran.DernierStatut()});
        };
    }
    explicit Poste(std::string_view type) : Poste(type, type) {}

    // For whole-chip runs: a zero-length write cycle (one probe per write) and
    // only the decoded events kept.
    void Rapide() {
        banc.Puce().DureeCycleEcritureUs = 0;
        banc.trace.GarderAcces = false;
    }

    int DernierePosition() const {
        const auto p = ecran.Positions();
        return p.empty() ? -1 : p.back();
    }

    void RemplirAuHasard(unsigned graine) {
        std::mt19937 alea(graine);
        for (auto& o : etat.Buffer) {
            o = static_cast<std::uint8_t>(alea());
        }
    }

    // A whole-chip run where the chip holds the opposite of a random Buffer:
    // every byte after it is old, new or neither.
    void OpposerPuceEtBuffer(unsigned graine) {
        Rapide();
        RemplirAuHasard(graine);
        auto& contenu = banc.Puce().Contenu();
        for (std::size_t i = 0; i < contenu.size(); ++i) {
            contenu[i] = static_cast<std::uint8_t>(~etat.Buffer[i]);
        }
    }

    std::vector<std::uint8_t> DebutBuffer() const {
        return {etat.Buffer.begin(), etat.Buffer.begin() + etat.TailleMemoire()};
    }

    // The non-progress screen calls, in order, as short strings.
    std::vector<std::string> Deroulement() const {
        std::vector<std::string> r;
        for (const auto& e : ecran.evenements) {
            using S = Evenement::Sorte;
            switch (e.sorte) {
                case S::Statut:
                    r.push_back("statut[" + e.texte + "]" + (e.valeur ? "noir" : "repos"));
                    break;
                case S::ProgressionMaximum:
                    r.push_back("max " + std::to_string(e.valeur));
                    break;
                case S::Message:
                    r.push_back("message[" + e.titre + "]");
                    break;
                case S::Bip:
                    r.push_back("bip");
                    break;
                case S::BufferModifie:
                    r.push_back("afficher");
                    break;
                case S::FocusGrille:
                    r.push_back("focus");
                    break;
                default:
                    break;
            }
        }
        return r;
    }

    // The message box opened once, with the adapter off, the bus idle, and no
    // port access after it.
    void VerifierMessageUnique(std::string_view texte, std::string_view titre) {
        const auto messages = ecran.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, texte);
        EXPECT_EQ(messages[0].titre, titre);
        EXPECT_EQ(messages[0].valeur, static_cast<int>(Icone::Aucune));
        ASSERT_EQ(aLOuverture.size(), 1u);
        EXPECT_TRUE(aLOuverture[0].auRepos) << "adapter still powered when the box opened";
        EXPECT_TRUE(aLOuverture[0].busLibre) << "no STOP before the box opened";
        EXPECT_EQ(aLOuverture[0].acces, banc.ports.NombreAcces()) << "port touched after the box";
    }

    struct Instantane {
        bool auRepos;
        bool busLibre;
        long long acces;
        int position;
        std::string statut;
    };

    // The world when the (first) message opened; a blank one if none did.
    const Instantane& AuMessage() const {
        static const Instantane aucun{false, false, -1, -1, "(no message)"};
        return aLOuverture.empty() ? aucun : aLOuverture.front();
    }

    BancSimule banc;
    EtatProgramme etat;
    EcranEnregistreur ecran;
    std::vector<Instantane> aLOuverture;
};

}  // namespace valdorne::test
