// SPDX-License-Identifier: GPL-3.0-or-later
// Production runs as a line runs them: the same image into chip after chip,
// each with the counter's next serial number, and one log line per chip.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lancer.h"

namespace {

using namespace valdorne::test;

class Production : public Cli {
  protected:
    std::string EcrireAvecSerie(const std::string& serie, const std::string& plus = "") {
        return "--simulation=24C16 --image " + P("puce.bin") + " --no-backup " + plus + " write " +
               P("image.bin") + " --serial " + serie + " --serial-counter " + P("compteur") +
               " --log " + P("journal.csv");
    }
    std::vector<std::string> LignesJournal() {
        std::vector<std::string> lignes;
        std::istringstream texte(LireTexte(dossier / "journal.csv"));
        for (std::string l; std::getline(texte, l);) {
            lignes.push_back(l);
        }
        return lignes;
    }
};

TEST_F(Production, DeuxPucesDeuxNumerosLeResteIntact) {
    const auto image = Hasard(2048, 4);
    Ecrire(dossier / "image.bin", image);
    Ecrire(dossier / "compteur", Octets("1000\n"));
    const std::vector<std::vector<unsigned char>> attendus = {{0x00, 0x00, 0x03, 0xE8},
                                                              {0x00, 0x00, 0x03, 0xE9}};
    for (const auto& attendu : attendus) {
        const auto r = Lancer(EcrireAvecSerie("0x10:4:be"));
        ASSERT_EQ(r.code, 0) << r.texte;
        const auto puce = Lire(dossier / "puce.bin");
        ASSERT_EQ(puce.size(), image.size());
        EXPECT_EQ(std::vector<unsigned char>(puce.begin() + 0x10, puce.begin() + 0x14), attendu);
        auto reste = puce;
        std::copy(image.begin() + 0x10, image.begin() + 0x14, reste.begin() + 0x10);
        EXPECT_EQ(reste, image) << "only the serial's bytes differ from the image";
    }
    EXPECT_EQ(LireTexte(dossier / "compteur"), "1002\n");

    // A header and one line per chip, each with its serial, the chip's CRC-32 and "ok".
    const auto lignes = LignesJournal();
    ASSERT_EQ(lignes.size(), 3u) << LireTexte(dossier / "journal.csv");
    EXPECT_EQ(lignes[0], "time,type,port,serial,crc32,result\r");
    const auto crc =
        Lancer("--simulation=24C16 --image " + P("puce.bin") + " read " + P("relu.bin"));
    for (int i = 1; i <= 2; ++i) {
        const std::string& l = lignes[static_cast<std::size_t>(i)];
        EXPECT_EQ(l.size(), 20 + std::string(",24C16,simulation,1000,12345678,ok\r").size()) << l;
        EXPECT_EQ(l[4], '-');
        EXPECT_EQ(l[10], 'T');
        EXPECT_EQ(l[19], 'Z');
        EXPECT_EQ(l.substr(20, 23), ",24C16,simulation,100" + std::to_string(i - 1) + ",");
        EXPECT_TRUE(l.ends_with(",ok\r")) << l;
    }
    EXPECT_NE(crc.texte.find(lignes[2].substr(43, 8)), std::string::npos)
        << "the last line's CRC-32 is the chip's: " << crc.texte;
}

TEST_F(Production, UneEcritureRateeOuInterrompueLaisseLeCompteur) {
    Ecrire(dossier / "image.bin", Hasard(2048, 5));
    Ecrire(dossier / "compteur", Octets("1000\n"));
    // No chip in the socket: nothing is written, the number is not spent.
    auto r = Lancer("--simulation=none -t 24C16 --no-backup write " + P("image.bin") +
                    " --serial 0x10:4:be --serial-counter " + P("compteur") + " --log " +
                    P("journal.csv"));
    EXPECT_EQ(r.code, 3) << r.texte;
    EXPECT_EQ(LireTexte(dossier / "compteur"), "1000\n");
    // No programmer where it is looked for: the station's failed attempt is logged too.
    r = Lancer("--simulation=24C16 -p ch341a:9-9 --no-backup write " + P("image.bin") +
               " --serial 0x10:4:be --serial-counter " + P("compteur") + " --log " +
               P("journal.csv"));
    EXPECT_EQ(r.code, 3) << r.texte;
    EXPECT_EQ(LireTexte(dossier / "compteur"), "1000\n");
    // Stopped halfway through the chip, at a real adapter's pace.
    const std::string commande = "cd " + P("") + " && timeout -s INT 0.4 " + VALDORNE_CLI +
                                 " --real-time " + EcrireAvecSerie("0x10:4:be") +
                                 " >/dev/null 2>&1";
    EXPECT_EQ(CodeDe(std::system(commande.c_str())), 124);
    EXPECT_EQ(LireTexte(dossier / "compteur"), "1000\n");
    // The next chip takes the number neither of them spent.
    r = Lancer(EcrireAvecSerie("0x10:4:be"));
    ASSERT_EQ(r.code, 0) << r.texte;
    EXPECT_EQ(LireTexte(dossier / "compteur"), "1001\n");
    const auto lignes = LignesJournal();
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_TRUE(lignes[1].ends_with(",24C16,simulation,,,device-error\r")) << lignes[1];
    EXPECT_TRUE(lignes[2].ends_with(",24C16,simulation,,,device-error\r")) << lignes[2];
    EXPECT_TRUE(lignes[3].ends_with(",24C16,simulation,,,interrupted\r")) << lignes[3];
    EXPECT_TRUE(lignes[4].substr(20).starts_with(",24C16,simulation,1000,")) << lignes[4];
}

TEST_F(Production, FormatsDeNumero) {
    struct Cas {
        const char* serie;
        const char* compteur;
        std::vector<unsigned char> octets;
        const char* suivant;
    };
    const Cas cas[] = {
        {"0x20:4:le", "1000\n", {0xE8, 0x03, 0x00, 0x00}, "1001\n"},
        {"0x20:2:be", "0099\r\n", {0x00, 0x63}, "0100\r\n"},  // as it was written
        {"0x20:6:dec", "42", {'0', '0', '0', '0', '4', '2'}, "43\n"},
        {"0x20:4:hex", "0x3e8\n", {'0', '3', 'E', '8'}, "0x3E9\n"},
        {"0x20:6:mac", "02:00:00:00:00:ff\n", {0x02, 0, 0, 0, 0, 0xFF}, "02:00:00:00:01:00\n"},
        {"0x7FA:6:mac",
         "02-1a-2b-3c-4d-5e",
         {0x02, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E},
         "02:1A:2B:3C:4D:5F\n"},
    };
    Ecrire(dossier / "image.bin", std::vector<unsigned char>(2048, 0x00));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.serie);
        Ecrire(dossier / "compteur", Octets(c.compteur));
        const auto r = Lancer(EcrireAvecSerie(c.serie));
        ASSERT_EQ(r.code, 0) << r.texte;
        const auto puce = Lire(dossier / "puce.bin");
        const std::string serie = c.serie;
        const auto adresse = std::stoul(serie.substr(0, serie.find(':')), nullptr, 0);
        EXPECT_EQ(std::vector<unsigned char>(puce.begin() + static_cast<long>(adresse),
                                             puce.begin() + static_cast<long>(adresse) +
                                                 static_cast<long>(c.octets.size())),
                  c.octets);
        EXPECT_EQ(LireTexte(dossier / "compteur"), c.suivant);
    }
}

// Every refusal before the chip is touched: exit 2, its words, the counter and
// the chip as they were.
TEST_F(Production, RefusClairs) {
    struct Cas {
        std::string options;
        const char* compteur;
        const char* extrait;
    };
    const std::string image = " write " + P("image.bin");
    const std::string compteur = " --serial-counter " + P("compteur");
    const Cas cas[] = {
        {image + " --serial 0x10:4" + compteur, "7", "takes ADDR:LEN:FORMAT"},
        {image + " --serial 0x10:4:bcd" + compteur, "7", "FORMAT is be, le"},
        {image + " --serial 0x10:0:be" + compteur, "7", "LEN is not a length from 1 to 32"},
        {image + " --serial 0x10:9:le" + compteur, "7", "a binary serial takes 1 to 8 bytes"},
        {image + " --serial 0x10:4:mac" + compteur, "7", "a MAC address takes 6 bytes, not 4"},
        {image + " --serial 0x7FE:4:be" + compteur, "7",
         "bytes 0x07FE to 0x0801 go past the end of the memory"},
        {image + " --serial 0x10:1:be" + compteur, "256",
         "the counter's value 256 does not fit 1 byte of be (at most 255)"},
        {image + " --serial 0x10:3:dec" + compteur, "1000", "does not fit 3 bytes of dec"},
        {image + " --serial 0x10:4:be" + compteur, "12a",
         "holds '12a', which is not a number (decimal, or hexadecimal after 0x)"},
        {image + " --serial 0x10:4:be" + compteur, "\r\n", "the counter file is empty"},
        {image + " --serial 0x10:6:mac" + compteur, "1000", "which is not a MAC address"},
        {image + " --serial 0x10:6:mac" + compteur, "FF:FF:FF:FF:FF:FF",
         "FF:FF:FF:FF:FF:FF is the largest the file can hold"},
        {image + " --serial 0x10:8:be" + compteur, "18446744073709551616",
         "the counter's value '18446744073709551616' is too large for a counter (at most "
         "18446744073709551614)"},
        {image + " --serial 0x10:6:mac" + compteur, "00:11-22:33:44:55",
         "the counter's MAC address '00:11-22:33:44:55' mixes ':' and '-'"},
        {image + " --serial 0x10:4:be --serial-counter " + P(""), "7",
         "the counter is a directory, not a file"},
        {image + " --serial 0x10:4:be --serial-counter " + P("tube"), "7",
         "the counter is a FIFO (named pipe), not a regular file"},
        // The block's end, and a last value that is none.
        {image + " --serial 0x10:4:be --serial-last 1010" + compteur, "1011",
         "compteur: the counter's value 1011 is past the block's last, 1010 (--serial-last)"},
        {image + " --serial 0x10:6:mac --serial-last 02:00:00:00:00:0F" + compteur,
         "02:00:00:00:00:10", "is past the block's last, 02:00:00:00:00:0F"},
        {image + " --serial 0x10:2:be --serial-last 70000" + compteur, "7",
         "--serial-last '70000' does not fit 2 bytes of be (at most 65535)"},
        {image + " --serial 0x10:4:be --serial-last 10x" + compteur, "7",
         "--serial-last '10x' is not a number"},
        {image + " --serial 0x10:6:mac --serial-last 02:00-00:00:00:0F" + compteur,
         "02:00:00:00:00:01", "--serial-last '02:00-00:00:00:0F' mixes ':' and '-'"},
        {image + " --serial-last 1010", "7", "--serial-last is the last value of --serial's block"},
        {image + " --serial 0x10:4:be", "7", "--serial needs --serial-counter FILE"},
        {image + compteur, "7", "--serial-counter needs --serial"},
        {image + " --no-verify --serial 0x10:4:be" + compteur, "7", "not with --no-verify"},
        {" read " + P("lu.bin") + " --serial 0x10:4:be" + compteur, "7",
         "go with write, not with 'read'"},
        {" identify --log " + P("journal.csv"), "7", "--log goes with read, write and verify"},
        {" --offset 0x100 --length 0x100 --force" + image + " --serial 0x10:4:be" + compteur, "7",
         "lie outside the range written"},
        {image + " --serial 0x10:4:be --serial-counter " + P("absent"), "7",
         "absent: cannot open the counter file"},
        {image + " --serial 0x10:4:be --serial-counter " + P("image.bin"), "7",
         "is both the input and the serial counter (--serial-counter)"},
        {image + " --serial 0x10:4:be" + compteur + " --log " + P("compteur"), "7",
         "is both the serial counter (--serial-counter) and the log (--log)"},
        {image + " --log " + P("puce.bin"), "7",
         "is both the simulated chip's image (--image) and the log (--log)"},
        // The two files kept across runs are never the streams.
        {image + " --serial 0x10:4:be" + compteur + " --log -", "7",
         "--log needs a file, not standard output"},
        {image + " --serial 0x10:4:be --serial-counter -", "7",
         "--serial-counter needs a file, not standard input or output"},
        // A log that cannot take the line is known before the chip is written.
        {image + " --serial 0x10:4:be" + compteur + " --log " + P("absent/journal.csv"), "7",
         "absent/journal.csv: cannot open the log: No such file or directory"},
        {image + " --serial 0x10:4:be" + compteur + " --log " + P("tube"), "7",
         "tube: cannot open the log: it is a FIFO that no program reads"},
    };
    ASSERT_EQ(::mkfifo((dossier / "tube").c_str(), 0600), 0) << "a FIFO that nobody reads";
    Ecrire(dossier / "image.bin", Hasard(2048, 6));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.options);
        Ecrire(dossier / "compteur", Octets(c.compteur));
        const auto r = Lancer("--simulation=24C16 --image " + P("puce.bin") + c.options);
        EXPECT_EQ(r.code, 2) << r.texte;
        EXPECT_NE(r.texte.find(c.extrait), std::string::npos) << r.texte;
        EXPECT_EQ(LireTexte(dossier / "compteur"), c.compteur);
        EXPECT_FALSE(fs::exists(dossier / "puce.bin")) << "the chip was touched";
        EXPECT_FALSE(fs::exists(dossier / "journal.csv"));
    }
}

// Six stations on one counter and one log, with two boards more than the block
// has left: each value goes to one chip, the last is said, the two boards
// past the end are refused untouched, and the log holds the four chips.
TEST_F(Production, SixPostesAuBoutDuBloc) {
    Ecrire(dossier / "image.bin", Hasard(2048, 10));
    Ecrire(dossier / "compteur", Octets("1000\n"));
    std::string ligne = "{ ";  // one list: the folder is every station's
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        ligne += std::string("(") + Limite + VALDORNE_CLI + " --simulation=24C16 --image puce" + n +
                 ".bin --no-backup write image.bin --serial 0x10:4:be --serial-counter compteur "
                 "--serial-last 1003 --log journal.csv >sortie" +
                 n + ".txt 2>&1; echo $? >code" + n + ") & ";
    }
    ASSERT_EQ(Shell(ligne + "wait; }"), 0);
    std::multiset<int> ecrits;
    int refuses = 0;
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        const std::string sortie = LireTexte(dossier / ("sortie" + n + ".txt"));
        const std::string code = LireTexte(dossier / ("code" + n));
        SCOPED_TRACE(sortie);
        if (code == "2\n") {
            ++refuses;
            EXPECT_NE(sortie.find("compteur: the counter's value 1004 is past the block's last, "
                                  "1003 (--serial-last)"),
                      std::string::npos);
            EXPECT_FALSE(fs::exists(dossier / ("puce" + n + ".bin"))) << "a refused chip touched";
            continue;
        }
        ASSERT_EQ(code, "0\n");
        const auto puce = Lire(dossier / ("puce" + n + ".bin"));
        ASSERT_EQ(puce.size(), 2048u);
        const int valeur = puce[0x12] << 8 | puce[0x13];
        ecrits.insert(valeur);
        if (valeur == 1003) {
            EXPECT_NE(sortie.find("it was the block's last (1003)"), std::string::npos);
        } else if (valeur == 1002) {
            EXPECT_NE(sortie.find("next 1003; 1 value left in the block (last 1003)"),
                      std::string::npos);
        }
    }
    EXPECT_EQ(refuses, 2);
    EXPECT_EQ(ecrits, (std::multiset<int>{1000, 1001, 1002, 1003})) << "each value once";
    EXPECT_EQ(LireTexte(dossier / "compteur"), "1004\n");
    const auto lignes = LignesJournal();
    ASSERT_EQ(lignes.size(), 5u) << LireTexte(dossier / "journal.csv");
    std::multiset<std::string> journalises;
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        EXPECT_TRUE(lignes[i].ends_with(",ok\r")) << lignes[i];
        journalises.insert(lignes[i].substr(38, 4));
    }
    EXPECT_EQ(journalises, (std::multiset<std::string>{"1000", "1001", "1002", "1003"}));
}

// A log that refuses the line once the chip is written (a full disk): the
// command fails, and the line it could not add is said so that it is not lost.
TEST_F(Production, UnJournalPleinDitLaLignePerdue) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    Ecrire(dossier / "image.bin", Hasard(2048, 11));
    Ecrire(dossier / "compteur", Octets("5\n"));
    const auto r = Lancer("--simulation=24C16 --image " + P("puce.bin") + " --no-backup write " +
                          P("image.bin") + " --serial 0x10:4:be --serial-counter " + P("compteur") +
                          " --log /dev/full");
    EXPECT_EQ(r.code, 2) << r.texte;
    EXPECT_NE(r.texte.find("/dev/full: cannot write to the log: No space left on device; the "
                           "chip's line is not in the log: 20"),
              std::string::npos)
        << r.texte;
    EXPECT_NE(r.texte.find("Z,24C16,simulation,5,"), std::string::npos) << r.texte;
    // The chip holds 5, verified: the counter has moved on.
    EXPECT_EQ(Lire(dossier / "puce.bin")[0x13], 5);
    EXPECT_EQ(LireTexte(dossier / "compteur"), "6\n");
}

// A counter another program holds: the write waits for it, then takes the
// value that program left.
TEST_F(Production, LeCompteurTenuFaitAttendre) {
    Ecrire(dossier / "image.bin", Hasard(2048, 7));
    Ecrire(dossier / "compteur", Octets("5\n"));
    // Not inherited by the program: its copy would hold the lock for it.
    const int fd = ::open((dossier / "compteur").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    std::thread autre([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The other program steps the counter its own way (in place) and lets go.
        ASSERT_EQ(::pwrite(fd, "9\n", 2, 0), 2);
        ::close(fd);
    });
    const auto debut = std::chrono::steady_clock::now();
    const auto r = Lancer(EcrireAvecSerie("0x10:1:be"));
    const auto attente = std::chrono::steady_clock::now() - debut;
    autre.join();
    ASSERT_EQ(r.code, 0) << r.texte;
    EXPECT_GE(attente, std::chrono::milliseconds(250));
    EXPECT_NE(r.texte.find("/compteur: another program holds the counter; waiting for it"),
              std::string::npos)
        << "said once, not left to look hung: " << r.texte;
    EXPECT_EQ(Lire(dossier / "puce.bin")[0x10], 9);
    EXPECT_EQ(LireTexte(dossier / "compteur"), "10\n");
}

// Ctrl+C while another program holds the counter: the wait ends at once,
// nothing is written and the counter is as it was.
TEST_F(Production, InterrompuEnAttendantLeCompteur) {
    Ecrire(dossier / "image.bin", Hasard(2048, 9));
    Ecrire(dossier / "compteur", Octets("5\n"));
    const int fd = ::open((dossier / "compteur").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const auto debut = std::chrono::steady_clock::now();
    const std::string commande = "cd " + P("") + " && timeout -s INT 0.3 " + VALDORNE_CLI + " " +
                                 EcrireAvecSerie("0x10:1:be") + " > sortie.txt 2>&1";
    const int code = CodeDe(std::system(commande.c_str()));
    const auto duree = std::chrono::steady_clock::now() - debut;
    ::close(fd);
    EXPECT_EQ(code, 124) << LireTexte(dossier / "sortie.txt");
    EXPECT_LT(duree, std::chrono::seconds(2));
    EXPECT_NE(LireTexte(dossier / "sortie.txt")
                  .find("interrupted while waiting for the counter; nothing was done"),
              std::string::npos)
        << LireTexte(dossier / "sortie.txt");
    EXPECT_EQ(LireTexte(dossier / "compteur"), "5\n");
    EXPECT_FALSE(fs::exists(dossier / "puce.bin"));
}

// Past 64 KiB: the window's largest chip takes an image and a MAC at its top.
TEST_F(Production, VingtQuatreCM02) {
    const auto image = Hasard(262144, 8);
    Ecrire(dossier / "image.bin", image);
    Ecrire(dossier / "compteur", Octets("02:00:00:00:00:01\n"));
    const auto r = Lancer("--simulation=24CM02 --image " + P("puce.bin") + " write " +
                          P("image.bin") + " --serial 0x3FFFA:6:mac --serial-counter " +
                          P("compteur") + " --log " + P("journal.csv"));
    ASSERT_EQ(r.code, 0) << r.texte;
    const auto puce = Lire(dossier / "puce.bin");
    ASSERT_EQ(puce.size(), 262144u);
    EXPECT_EQ(std::vector<unsigned char>(puce.end() - 6, puce.end()),
              (std::vector<unsigned char>{0x02, 0, 0, 0, 0, 0x01}));
    EXPECT_TRUE(std::equal(image.begin(), image.end() - 6, puce.begin()));
    EXPECT_EQ(LireTexte(dossier / "compteur"), "02:00:00:00:00:02\n");
    EXPECT_NE(LireTexte(dossier / "journal.csv").find(",24CM02,simulation,02:00:00:00:00:01,"),
              std::string::npos);
}

}  // namespace
