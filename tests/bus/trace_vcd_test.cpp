// The bus trace of a whole 24C16 read, exported as VCD, as a third-party I2C
// decoder sees it (sigrok-cli, when installed) and as our own decoder sees it.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/banc_simule.h"

namespace valdorne {
namespace {

using test::BancSimule;

void LireTout(BancSimule& banc, int taille) {
    auto& l = banc.lien;
    l.AlimenterProgrammateur();
    l.I2cStart();
    l.I2cEnvoyerOctet(0xA0);
    l.I2cEnvoyerOctet(0x00);
    l.I2cStart();
    l.I2cEnvoyerOctet(0xA1);
    for (int i = 0; i < taille; ++i) {
        l.I2cLireOctet(i + 1 < taille ? 1 : 0);
    }
    l.I2cStop();
    l.CouperProgrammateur();
}

class TraceLecture24C16 : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 2048; ++i) {
            banc.Puce().Contenu()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
        }
        banc.trace.GarderAcces = false;
        LireTout(banc, 2048);
    }
    BancSimule banc{"24C16"};
};

TEST_F(TraceLecture24C16, NotreDecodeurVoitLaTransaction) {
    using S = EvenementBus::Sorte;
    const auto& ev = banc.trace.Evenements();
    ASSERT_EQ(ev.size(), 1u + 2u + 1u + 1u + 2048u + 1u);
    EXPECT_EQ(ev[0].sorte, S::Start);
    EXPECT_EQ(ev[1].octet, 0xA0);
    EXPECT_TRUE(ev[1].acquitte);
    EXPECT_EQ(ev[2].octet, 0x00);
    EXPECT_EQ(ev[3].sorte, S::StartRepete);
    EXPECT_EQ(ev[4].octet, 0xA1);
    for (int i = 0; i < 2048; ++i) {
        const auto& e = ev[5 + static_cast<std::size_t>(i)];
        ASSERT_TRUE(e.lecture);
        ASSERT_EQ(e.octet, static_cast<std::uint8_t>(i * 7)) << i;
        ASSERT_EQ(e.acquitte, i < 2047) << i;
    }
    EXPECT_EQ(ev.back().sorte, S::Stop);
}

TEST_F(TraceLecture24C16, UnDecodeurExterneLitLeVcd) {
    const std::string chemin = std::string(VALDORNE_DOSSIER_BUILD) + "/lecture_24C16.vcd";
    ASSERT_TRUE(banc.trace.ExporterVcd(chemin));
    if (std::system("command -v sigrok-cli >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "sigrok-cli is not installed";
    }
    const std::string commande = "sigrok-cli -i '" + chemin +
                                 "' -P i2c:scl=SCL:sda=SDA -A i2c=address-read:address-write:"
                                 "data-read:data-write:start:repeat-start:stop:ack:nack 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> tube(popen(commande.c_str(), "r"), pclose);
    ASSERT_TRUE(tube);
    std::vector<std::string> lignes;
    std::array<char, 256> tampon{};
    while (fgets(tampon.data(), tampon.size(), tube.get())) {
        std::string ligne(tampon.data());
        while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) {
            ligne.pop_back();
        }
        // "i2c-1: Address write: 50" -> "Address write: 50"
        const auto deuxPoints = ligne.find(": ");
        lignes.push_back(deuxPoints == std::string::npos ? ligne : ligne.substr(deuxPoints + 2));
    }
    ASSERT_GE(lignes.size(), 10u) << (lignes.empty() ? "" : lignes[0]);
    std::vector<std::string> attendu = {
        "Start",        "Write", "Address write: 50", "ACK", "Data write: 00", "ACK",
        "Start repeat", "Read",  "Address read: 50",  "ACK"};
    for (int i = 0; i < 2048; ++i) {
        char octet[8];
        std::snprintf(octet, sizeof octet, "%02X", static_cast<std::uint8_t>(i * 7));
        attendu.push_back(std::string("Data read: ") + octet);
        attendu.push_back(i < 2047 ? "ACK" : "NACK");
    }
    attendu.push_back("Stop");
    EXPECT_EQ(lignes, attendu);
}

}  // namespace
}  // namespace valdorne
