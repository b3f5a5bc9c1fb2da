// SPDX-License-Identifier: GPL-3.0-or-later
// The window's words for a wrapped read, the go-to dialog and the I2C bus.
#include "textes/indications.h"

#include <gtest/gtest.h>

namespace valdorne::textes::fenetre {
namespace {

const EntreeMemoire& Type(const char* nom) {
    return CatalogueMemoires[static_cast<std::size_t>(IndexTypeMemoire(nom))];
}

TEST(Indications, RepetitionNommeLesPucesDeCetteTaille) {
    const RepetitionLecture deux{256, {0, 3}};  // PCF8582, 24C02
    EXPECT_EQ(StatutRepetition(deux), "Répété tous les 256 o");
    EXPECT_EQ(Repetition(deux, Type("24C04")),
              "Les données lues se répètent tous les 256 octets, moins que les 512 d'une "
              "24C04 : la puce est peut-être plus petite (une PCF8582 ou une 24C02 ?).");
    const RepetitionLecture aucune{64, {}};  // no chip holds 64 bytes
    EXPECT_EQ(StatutRepetition(aucune), "Répété tous les 64 o");
    EXPECT_EQ(Repetition(aucune, Type("24C512")).find('('), std::string::npos)
        << "no chip of that size, none named";
}

TEST(Indications, AdresseEtBus) {
    EXPECT_EQ(IndicationAdresse(RefusAdresse::HorsMemoire, 65536),
              "Hors de la mémoire : ses adresses vont de $0000 à $FFFF.");
    EXPECT_EQ(IndicationAdresse(RefusAdresse::Aucun, 16),
              IndicationAdresse(RefusAdresse::Vide, 16));
    EXPECT_EQ(BusI2cUtilise("/dev/i2c-3", 0x57), "Bus /dev/i2c-3, adresse $57");
    EXPECT_EQ(BusI2cUtilise("/dev/i2c-1", 0x50), "Bus /dev/i2c-1, adresse $50");
}

}  // namespace
}  // namespace valdorne::textes::fenetre
