// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a memory type: the one place where the type, its size and the
// buffer's working size change together.
#include <gtest/gtest.h>

#include "eeprom/catalogue.h"

namespace valdorne {
namespace {

TEST(ChoisirTypeMemoire, LaTailleEtLeBufferSuiventLEntree) {
    EtatProgramme etat;
    EXPECT_EQ(etat.Buffer.Taille(), etat.TailleMemoire());
    etat.Buffer.Ecrire(TailleBuffer - 1, 0x12);
    for (int i = 0; i < NombreTypesMemoire; ++i) {
        ChoisirTypeMemoire(etat, i);
        const EntreeMemoire& e = CatalogueMemoires[static_cast<std::size_t>(i)];
        EXPECT_EQ(etat.TypeMemoire, i) << e.Type;
        EXPECT_EQ(etat.TailleMemoire(), e.Taille) << e.Type;
        EXPECT_EQ(etat.Buffer.Taille(), e.Taille) << e.Type;
    }
    EXPECT_EQ(etat.Buffer[TailleBuffer - 1], 0x12) << "bytes beyond any size are kept";
    for (int horsCatalogue : {-1, NombreTypesMemoire}) {
        ChoisirTypeMemoire(etat, horsCatalogue);
        EXPECT_EQ(etat.TypeMemoire, NombreTypesMemoire - 1);
        EXPECT_EQ(etat.Buffer.Taille(), CatalogueMemoires.back().Taille);
    }
}

}  // namespace
}  // namespace valdorne
