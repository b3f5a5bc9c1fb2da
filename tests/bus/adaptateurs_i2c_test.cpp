// SPDX-License-Identifier: GPL-3.0-or-later
// What sysfs says about the machine's I2C adapters, read from a tree of the test's.

#include "bus/adaptateurs_i2c.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/noyau_i2c_factice.h"

namespace valdorne {
namespace {

TEST(AdaptateursI2c, UnHoteSmbusDePcSeReconnaitASonNom) {
    struct Cas {
        const char* nom;
        bool hote;
    };
    // The word SMBus alone does not decide, nor does its place: "SiS96x SMBus adapter" is a host
    // though it begins otherwise, and "USB SMBus bridge" is not one.
    const Cas cas[] = {
        {"SMBus I801 adapter at efa0", true},
        {"SMBus PIIX4 adapter port 0 at 0b00", true},
        {"SMBus PIIX4 adapter port 2 at 0b00", true},
        {"SMBus nForce2 adapter at 4d00", true},
        {"SMBus AMD756 adapter at 50e0", true},
        {"SMBus2 AMD8111 adapter at 6f00", true},
        {"SMBus Via Pro adapter at 0400", true},
        {"SiS96x SMBus adapter at 0x0c00", true},
        {"SMBus ALI1535 adapter at 8000", true},
        {"SMBus iSMT adapter at ffffc90000d9e000", true},
        // Not a chipset's host: a bridge that speaks SMBus, and plain I2C buses.
        {"USB SMBus bridge on hidraw0", false},
        {"USB-I2C bridge on bus 1", false},
        {"SoC I2C adapter", false},
        {"gmbus dpc", false},
        {"", false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(EstHoteSmbusPc(c.nom), c.hote) << c.nom;
    }
}

TEST(AdaptateursI2c, ListeLesAdaptateursParNumeroAvecLeurNomEtLeurPeripherique) {
    test::ArbreSys sys;
    sys.Adaptateur(10, "bridge ten");
    sys.Adaptateur(2, "SMBus I801 adapter at efa0");
    // An adapter without a device node is still listed, with Peripherique false, so the caller can
    // tell it from one that does not exist.
    sys.Adaptateur(3, "no device node", false);
    sys.Client(2, 0x50, "ee1004");  // a chip, not an adapter
    const auto a = AdaptateursI2c(sys.Racine());
    ASSERT_EQ(a.size(), 3u);
    // Sorted by number, whatever the order of creation: 2, 3, 10. Sorting the names as text would
    // put 10 first.
    EXPECT_EQ(a[0].Numero, 2);
    EXPECT_EQ(a[0].Nom, "SMBus I801 adapter at efa0");
    EXPECT_TRUE(a[0].Peripherique);
    EXPECT_EQ(a[1].Numero, 3);
    EXPECT_FALSE(a[1].Peripherique);
    EXPECT_EQ(a[2].Numero, 10);
    EXPECT_EQ(NomAdaptateurI2c(sys.Racine(), 10), "bridge ten");
    // A tree that does not exist gives an empty list, not an error.
    EXPECT_TRUE(AdaptateursI2c(sys.Racine() + "/absent").empty());
}

TEST(AdaptateursI2c, LePiloteLieEstCeluiDuLienDriver) {
    test::ArbreSys sys;
    sys.Client(2, 0x50, "ee1004");
    // The chip has its folder but no driver bound to it, unlike 0x52, which has no folder at all.
    // Both give the same answer.
    sys.Client(2, 0x51, "");
    EXPECT_EQ(PiloteLie(sys.Racine(), 2, 0x50), "ee1004");
    EXPECT_EQ(PiloteLie(sys.Racine(), 2, 0x51), "") << "known to the kernel, but no driver";
    EXPECT_EQ(PiloteLie(sys.Racine(), 2, 0x52), "");
    EXPECT_EQ(PiloteLie(sys.Racine(), 3, 0x50), "") << "another bus";
    // The bus is written in decimal and the address in four lowercase hex digits: 12 and 0x5A make
    // 12-005a.
    EXPECT_EQ(DossierClientI2c("/sys", 12, 0x5A), "/sys/bus/i2c/devices/12-005a");
}

// A graphics card's display bus is told by the name its driver gives it, or,
// whatever the name, by the display controller it hangs from; a USB-I2C
// bridge by the USB device above it.
TEST(AdaptateursI2c, UnBusDEcranSeReconnaitASonNomOuASonParent) {
    using P = test::ArbreSys::Parent;
    struct Cas {
        const char* nom;
        std::optional<P> parent;
        const char* classe;
        ParentAdaptateur attendu;
        bool affichage;
    };
    const Cas cas[] = {
        {"NVIDIA i2c adapter 1 at 1:00.0", std::nullopt, "", ParentAdaptateur::Inconnu, true},
        {"i915 gmbus dpb", std::nullopt, "", ParentAdaptateur::Inconnu, true},
        {"AMDGPU DM i2c hw bus 0", std::nullopt, "", ParentAdaptateur::Inconnu, true},
        {"Radeon i2c bit bus 0x90", std::nullopt, "", ParentAdaptateur::Inconnu, true},
        {"nvkm-0000:01:00.0-bus-0005", std::nullopt, "", ParentAdaptateur::Inconnu, true},
        {"DPDDC-B", std::nullopt, "", ParentAdaptateur::Inconnu, true},
        // Named as nothing in particular: the parent decides.
        {"card0-DP-1 bus", P::Pci, "0x030000", ParentAdaptateur::Affichage, true},
        {"card0-DP-1 bus", P::Pci, "0x038000", ParentAdaptateur::Affichage, true},
        {"Synopsys DesignWare I2C adapter", P::Pci, "0x0c8000", ParentAdaptateur::AutrePci, false},
        {"i2c-tiny-usb at bus 001 device 004", P::Usb, "", ParentAdaptateur::Usb, false},
        {"SoC I2C adapter", std::nullopt, "", ParentAdaptateur::Inconnu, false},
    };
    for (const Cas& c : cas) {
        test::ArbreSys sys;
        sys.Adaptateur(4, c.nom);
        if (c.parent) {
            sys.Rattacher(4, *c.parent, c.classe);
        }
        EXPECT_EQ(ParentAdaptateurI2c(sys.Racine(), 4), c.attendu) << c.nom;
        EXPECT_EQ(EstBusAffichage(sys.Racine(), 4, NomAdaptateurI2c(sys.Racine(), 4)), c.affichage)
            << c.nom;
    }
}

// A name from sysfs is shown as the user's terminal can take it.
TEST(AdaptateursI2c, UnNomIllisibleEstMontreEchappe) {
    test::ArbreSys sys;
    sys.Adaptateur(5, "bridge \x1b[31m\xe2\x80\xae");
    EXPECT_EQ(NomAdaptateurI2c(sys.Racine(), 5), "bridge \\x1b[31m\\u202e");
    EXPECT_EQ(AdaptateursI2c(sys.Racine()).at(0).Nom, "bridge \\x1b[31m\\u202e");
}

}  // namespace
}  // namespace valdorne
