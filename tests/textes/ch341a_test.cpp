// SPDX-License-Identifier: GPL-3.0-or-later
// The words on the CH341A programmer's failures: every cause has them in both
// languages, and each names the facts a user acts on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textes/ch341a.h"

namespace valdorne {
namespace {

TEST(TextesCh341a, ChaqueCauseADesMotsQuiNommentSesFaits) {
    struct Cas {
        CauseCh341a cause;
        std::vector<std::string> anglais;  // what the English words must name
        std::vector<std::string> francais;
    };
    const Cas cas[] = {
        {CauseCh341a::AucunProgrammateur, {"1a86:5512", "1a86:5523"}, {"1a86:5512", "I2C/SPI"}},
        {CauseCh341a::ProgrammateurAbsent, {"2-1", "1-3, 1-4"}, {"2-1", "1-3, 1-4"}},
        {CauseCh341a::AccesRefuse,
         {"/dev/bus/usb/001/004", "60-valdorne-ch341a.rules", "plugdev"},
         {"/dev/bus/usb/001/004", "60-valdorne-ch341a.rules", "plugdev"}},
        {CauseCh341a::PiloteNoyau,
         {"pilote-x", "2-1:1.0", "/sys/bus/usb/drivers/pilote-x/unbind", "modprobe -r pilote-x"},
         {"pilote-x", "2-1:1.0", "/sys/bus/usb/drivers/pilote-x/unbind"}},
        {CauseCh341a::Occupe, {"2-1", "another program"}, {"2-1", "autre programme"}},
        {CauseCh341a::Debranche, {"2-1", "went away"}, {"2-1", "disparu"}},
        {CauseCh341a::SansReponse, {"2-1", "time-out"}, {"2-1", "délai"}},
        {CauseCh341a::ReponseIncomplete, {"2-1", "5 of the 6", "lsusb -v"}, {"2-1", "5 des 6"}},
        {CauseCh341a::ReponseTropLongue, {"2-1", "more than the 6"}, {"2-1", "plus que les 6"}},
        {CauseCh341a::EtatInattendu, {"2-1", "0x81"}, {"2-1", "0x81"}},
        {CauseCh341a::HorlogeTropRapide,
         {"--speed 750", "400 kHz", "--force"},
         {"--speed 750", "400 kHz", "--force"}},
        {CauseCh341a::ErreurUsb, {"2-1", "Input/output error"}, {"2-1"}},
        {CauseCh341a::BibliothequeUsb, {"libusb"}, {"libusb"}},
        {CauseCh341a::AdressePuce, {"0x52", "0x50"}, {"0x52", "0x50"}},
    };
    for (const Cas& c : cas) {
        EchecCh341a e;
        e.Cause = c.cause;
        e.Nom = "2-1";
        e.Noeud = "/dev/bus/usb/001/004";
        e.Pilote = "pilote-x";
        e.Interface = "2-1:1.0";
        e.Presents = {"1-3", "1-4"};
        e.Erreur = EIO;
        e.AdressePuce = 0x52;
        e.BitsBloc = 0x0E;
        e.Attendus = 6;
        e.Recus = 5;
        e.Etat = 0x81;
        e.KHz = 750;
        e.KHzMaximum = 400;
        const std::string en = textes::EchecCh341aAnglais(e);
        const std::string fr = textes::EchecCh341aFrancais(e);
        SCOPED_TRACE(en);
        EXPECT_FALSE(en.empty());
        EXPECT_FALSE(fr.empty());
        EXPECT_NE(en, fr);
        for (const auto& mot : c.anglais) {
            EXPECT_NE(en.find(mot), std::string::npos) << mot;
        }
        for (const auto& mot : c.francais) {
            EXPECT_NE(fr.find(mot), std::string::npos) << mot << " in " << fr;
        }
    }
    EXPECT_EQ(textes::EchecCh341aAnglais({}), "");
    EXPECT_EQ(textes::LegendeCh341a("1-3"), "CH341A 1-3");
    EXPECT_EQ(textes::LegendeCh341a("1-3", "pilote-x"), "CH341A 1-3 (pilote pilote-x détaché)");
    EXPECT_EQ(textes::PiloteDetacheAnglais("1-3", "?").rfind("a kernel driver was detached", 0),
              0u);
}

}  // namespace
}  // namespace valdorne
