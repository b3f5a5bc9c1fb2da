// SPDX-License-Identifier: GPL-3.0-or-later
// Every port problem has both wordings: the window's French, on its lines,
// and the command line's English, one line of plain ASCII, every fact named.

#include "textes/ports.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace valdorne {
namespace {

TEST(TextesPorts, ChaqueCauseADeuxFormulationsCompletes) {
    ProblemePort p;
    p.Lpt = 2;
    p.Base = 0x278;
    p.Peripherique = "/dev/parport1";
    p.Ports = "/dev/parport0";
    p.Occupant = "lp";
    p.Verrouillage = "integrity";
    p.Erreur = EIO;
    EXPECT_EQ(textes::fenetre::Expliquer(p), "");
    EXPECT_EQ(textes::cli::Expliquer(p), "");
    for (int i = 1; i < NombreCausesProbleme; ++i) {
        p.Cause = static_cast<CauseProbleme>(i);
        const std::string francais = textes::fenetre::Expliquer(p);
        const std::string anglais = textes::cli::Expliquer(p);
        SCOPED_TRACE(anglais);
        EXPECT_FALSE(francais.empty());
        ASSERT_FALSE(anglais.empty());
        EXPECT_NE(francais, anglais);
        for (const std::string* texte : {&francais, &anglais}) {
            EXPECT_EQ(texte->find('{'), std::string::npos) << "a fact left unnamed: " << *texte;
        }
        EXPECT_NE(anglais.back(), '.') << "a clause after \"cannot use the port: \"";
        for (const char c : anglais) {
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not one line of ASCII";
        }
        EXPECT_EQ(anglais.find("menu"), std::string::npos);
    }
    // A list of ports as many as it names; one alone as one.
    p.Cause = CauseProbleme::PeripheriqueInconnu;
    EXPECT_EQ(textes::cli::Expliquer(p),
              "/dev/parport1 (LPT2) does not exist; the only parallel port of this machine is "
              "/dev/parport0 (-p takes it)");
    p.Ports = "/dev/parport0, /dev/parport2";
    EXPECT_EQ(textes::cli::Expliquer(p),
              "/dev/parport1 (LPT2) does not exist; the parallel ports of this machine are "
              "/dev/parport0, /dev/parport2 (-p takes one of them)");
    // The facts as each side writes them.
    p.Cause = CauseProbleme::DirectImpossible;
    EXPECT_EQ(textes::cli::Expliquer(p),
              "raw port I/O on LPT2 (0x278) failed: Input/output error; without --direct the port "
              "is used through ppdev (/dev/parportN), which needs only group lp");
    EXPECT_EQ(textes::fenetre::Expliquer(p).rfind("L'accès direct au port LPT2 ($278) est "
                                                  "impossible : ",
                                                  0),
              0u);
}

}  // namespace
}  // namespace valdorne
