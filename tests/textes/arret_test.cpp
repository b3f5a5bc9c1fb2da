// SPDX-License-Identifier: GPL-3.0-or-later
// The window's words while a command runs, after a stop, and on the walk
// through the differences, written out here as the window shows them.

#include "textes/arret.h"

#include <gtest/gtest.h>

#include <string>

namespace valdorne::textes::fenetre {
namespace {

TEST(MotsArret, LaBarreLeTempsRestantLArretEtLesDifferences) {
    // enCours: the write whose cycle outlasted the wait, or that a stop let finish.
    const auto bilan = [](int aProgrammer, int programmes, int echec, Plage enCours = {}) {
        BilanPlages b;
        b.OctetsAProgrammer = aProgrammer;
        b.OctetsProgrammes = programmes;
        b.AdresseEchec = echec;
        b.EnCours = enCours;
        return b;
    };
    const BilanPlages rien = bilan(65536, 0, -1);
    const BilanPlages entamee = bilan(65536, 8192, 0x2005, {0x2005, 0x2006});
    const BilanPlages entreDeux = bilan(2048, 1, -1);
    BilanPlages finie = bilan(65536, 8320, -1);
    finie.FinieALArret = {0x2000, 0x2080};
    const struct {
        std::string obtenu, attendu;
    } cas[] = {
        {TexteBarre(0, -1), "0 %"},
        {TexteBarre(42, 6), "42 % — 6 s restantes"},
        {TexteBarre(99, 1), "99 % — 1 s restante"},
        {TexteBarre(99, 0), "99 % — 0 s restante"},
        {TexteArretProgrammation(rien, true, 128),
         "Programmation arrêtée avant la première écriture :\nla mémoire est inchangée."},
        {TexteArretProgrammation(entamee, true, 128),
         "Programmation arrêtée après 8\u202f192 octets sur 65\u202f536 :\nla mémoire est en "
         "partie "
         "écrite;\nla page $2000 était en cours d'écriture et peut ne contenir\nni ses anciens ni "
         "ses nouveaux octets."},
        {TexteArretProgrammation(entamee, false, 1),
         "Programmation arrêtée après 8\u202f192 octets sur 65\u202f536 :\nla mémoire est en "
         "partie "
         "écrite;\nl'octet $2005 était en cours d'écriture et peut ne contenir\nni son ancienne ni "
         "sa nouvelle valeur."},
        {TexteArretProgrammation(finie, true, 128),
         "Programmation arrêtée après 8\u202f320 octets sur 65\u202f536 :\nla mémoire est en "
         "partie écrite;\nla page $2000, en cours d'écriture, a été terminée."},
        {TexteArretProgrammation(entreDeux, true, 16),
         "Programmation arrêtée après 1 octet sur 2\u202f048 :\nla mémoire est en partie écrite."},
        {TexteDifference(2, 3, 0x1A0, 4), "Différence 2 / 3 : $01A0"},
        {TexteDifference(1, 1, 0x1F00A, 5), "Différence 1 / 1 : $1F00A"},
        {TexteDifference(12, 300, 0x7, 5), "Différence 12 / 300 : $00007"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.obtenu, c.attendu);
    }
}

}  // namespace
}  // namespace valdorne::textes::fenetre
