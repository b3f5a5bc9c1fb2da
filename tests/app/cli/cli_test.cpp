// SPDX-License-Identifier: GPL-3.0-or-later
// valdorne-cli as a user runs it: whole command lines against the simulated
// adapter, with small files made by the tests.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "eeprom/catalogue.h"
#include "lancer.h"
#include "simulation/enregistreur_bus.h"

namespace {

using namespace valdorne::test;

// Runs whole command lines through Lancer and judges them by exit code, printed text and the files
// left in the test's folder. Input files are written there first, and the simulated chip lives in
// an image file, usually puce.bin, so what one run programs is what the next run reads. Tests that
// need a known chip therefore rewrite or remove that image before a run. The codes expected are 0
// for done, 1 for a verify that finds a difference, 2 for a refused command, file or chip type,
// and 3 for a chip or bus that fails. Two helpers replay the VCD trace to count write transactions
// and power-ups.
TEST_F(Cli, EcrirePuisLireRendLesMemesOctetsPourChaqueType) {
    const std::vector<std::pair<std::string, std::size_t>> types = {
        {"PCF8582", 256},   {"24C00", 16},     {"24C01", 128},    {"24C02", 256},
        {"24C04", 512},     {"24C08", 1024},   {"24C16", 2048},   {"24C32", 4096},
        {"24C64", 8192},    {"24C128", 16384}, {"24C256", 32768}, {"24C512", 65536},
        {"24CM01", 131072}, {"24CM02", 262144}};
    for (const auto& [type, taille] : types) {
        const auto donnees = Motif(taille, static_cast<unsigned>(taille));
        Ecrire(dossier / "donnees.bin", donnees);
        // Without this the chip would start from the previous type's image. A larger image keeps
        // its extra bytes, so the 256 bytes left by the PCF8582 would still be there after the 16
        // bytes of the 24C00, and the comparison of the whole file would fail. Removing a file
        // that is not there is no error, which covers the first turn.
        fs::remove(dossier / "puce.bin");
        const std::string commun = "-q -t " + type + " --simulation --image " + P("puce.bin");
        auto ecriture = Lancer(commun + " write " + P("donnees.bin"));
        ASSERT_EQ(ecriture.code, 0) << type << ": " << ecriture.texte;
        EXPECT_EQ(Lire(dossier / "puce.bin"), donnees) << type;
        // Reading into a .hex file and converting it back puts the HEX writer and reader in the
        // round trip too. The 24CM01 and 24CM02 go past 0xFFFF, the highest address the 16-bit
        // field of one HEX record can hold, so they also exercise the extended addresses.
        auto lecture = Lancer(commun + " read " + P("relu.hex"));
        ASSERT_EQ(lecture.code, 0) << type << ": " << lecture.texte;
        ASSERT_EQ(Lancer("-q convert " + P("relu.hex") + " " + P("relu.bin")).code, 0);
        EXPECT_EQ(Lire(dossier / "relu.bin"), donnees) << type;
    }
}

// Without --image, the window's chip: its demo text the first time, then what
// the last run left, in the data folder.
TEST_F(Cli, SansImageLaPuceEstCelleDeLaFenetreEtGardeSonContenu) {
    // The data folder is the test's own "donnees", and the chip's type is part of the file name,
    // so each type keeps a separate content.
    const fs::path image = dossier / "donnees" / "valdorne" / "puce-24C02.bin";
    ASSERT_EQ(Lancer("-q --simulation=24C02 read " + P("premiere.bin")).code, 0);
    const auto premiere = Lire(dossier / "premiere.bin");
    ASSERT_EQ(premiere.size(), 256u);
    // The demo text is 33 bytes long because each accented letter is one Latin-1 byte, 0xE9. The
    // expected literal is cut in two after the second one: a hex escape takes every hex digit that
    // follows, so the "e" of the next piece would otherwise be read as part of it.
    const std::string debut(premiere.begin(), premiere.begin() + 33);
    EXPECT_EQ(debut,
              "Valdorne : m\xE9moire simul\xE9"
              "e 24C02.");
    // A read alone is enough to create the image file, with the very bytes that were read.
    EXPECT_EQ(Lire(image), premiere);

    const auto donnees = Motif(256, 7);
    Ecrire(dossier / "donnees.bin", donnees);
    // No -t is given: the type named after --simulation serves as the selected type as well. The
    // verify that follows is a separate run, so it can only see this write through the image saved
    // on disk.
    ASSERT_EQ(Lancer("-q --simulation=24C02 write " + P("donnees.bin")).code, 0);
    EXPECT_EQ(Lancer("-q --simulation=24C02 verify " + P("donnees.bin")).code, 0);
    EXPECT_EQ(Lire(image), donnees);
    // An empty socket has no file to keep.
    EXPECT_EQ(Lancer("-q --simulation=none -t 24C64 read " + P("vide.bin")).code, 3);
    EXPECT_FALSE(fs::exists(dossier / "donnees" / "valdorne" / "puce-24C64.bin"));
}

// One byte is changed in the file, not in the chip, and verify has to give its address, a count
// and exit code 1. The chip is a 24C16, the type used when neither -t nor --simulation names one,
// hence the 2048 bytes.
TEST_F(Cli, VerifyNommeLAdresseChangee) {
    auto donnees = Motif(2048, 3);
    Ecrire(dossier / "donnees.bin", donnees);
    ASSERT_EQ(
        Lancer("-q --simulation --image " + P("puce.bin") + " write " + P("donnees.bin")).code, 0);
    // Flipping all eight bits makes the byte differ whatever value the pattern put there.
    donnees[0x123] ^= 0xFF;
    Ecrire(dossier / "autre.bin", donnees);
    const auto r = Lancer("--simulation --image " + P("puce.bin") + " verify " + P("autre.bin"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.texte.find("0x0123"), std::string::npos) << r.texte;
    // The line break in front ties the count to the start of its line, so a message such as "11
    // byte..." could not match by its end. The singular wording is checked as well.
    EXPECT_NE(r.texte.find("\n1 byte differs out of 2048\n"), std::string::npos) << r.texte;
}

TEST_F(Cli, ConvertAllerRetourGardeToutesLesDonnees) {
    // 300 is no multiple of 16: it makes 18 full records of 16 bytes and a last one of 12 (0x0C)
    // at address 0x0120, which is 18 times 16.
    const auto donnees = Motif(300, 9);
    Ecrire(dossier / "a.bin", donnees);
    ASSERT_EQ(Lancer("-q convert " + P("a.bin") + " " + P("a.hex")).code, 0);
    ASSERT_EQ(Lancer("-q convert " + P("a.hex") + " " + P("b.bin")).code, 0);
    // The HEX holds the 300 bytes and no more (its last record is shorter): a
    // range written from it touches no byte the binary did not hold.
    EXPECT_EQ(Lire(dossier / "b.bin"), donnees);
    // A full record takes 45 characters: the colon, 2 for the length, 4 for the address, 2 for the
    // type, 32 for the data, 2 for the checksum and 2 for the line end. The short record must
    // therefore start at character 810, which also proves that no other record comes before the
    // data.
    EXPECT_EQ(LireTexte(dossier / "a.hex").find(":0C012000"), 18u * 45u)
        << LireTexte(dossier / "a.hex");
    // With a type, the image is exactly that type's size: data beyond it is
    // refused, as write refuses it, unless --force cuts it off.
    const auto r = Lancer("-q -t 24C02 convert " + P("a.hex") + " " + P("c.bin"));
    // The last of the 300 bytes is at 299, or 0x012B, while a 24C02 ends at 0x00FF.
    EXPECT_EQ(r.code, 2) << r.texte;
    EXPECT_NE(r.texte.find("holds data up to 0x012B, beyond the 256 bytes of a 24C02 (--force"),
              std::string::npos)
        << r.texte;
    // A refused conversion leaves no output file behind, not even a partial one.
    EXPECT_FALSE(fs::exists(dossier / "c.bin"));
    const auto coupe = Lancer("-t 24C02 --force convert " + P("a.hex") + " " + P("c.bin"));
    ASSERT_EQ(coupe.code, 0) << coupe.texte;
    EXPECT_NE(coupe.texte.find("warning: " + (dossier / "a.hex").string() +
                               ": data up to 0x012B, cut to the 256 bytes of a 24C02 (--force): "
                               "the rest of the file is left out\n"),
              std::string::npos)
        << coupe.texte;
    EXPECT_EQ(Lire(dossier / "c.bin"),
              std::vector<unsigned char>(donnees.begin(), donnees.begin() + 256));
    // A type larger than the data goes the other way: the 300 bytes are filled up to the 2048 of a
    // 24C16 and no --force is needed.
    ASSERT_EQ(Lancer("-q -t 24C16 convert " + P("a.hex") + " " + P("d.bin")).code, 0);
    EXPECT_EQ(Lire(dossier / "d.bin").size(), 2048u);
}

// The trace has to declare SCL under the VCD code "!" and SDA under the double quote.
// EcrituresDansLaTrace looks for those same codes in the value lines, so a change of code here has
// to be carried over there.
TEST_F(Cli, LaTraceCommenceParLaTransactionDeLecture) {
    ASSERT_EQ(
        Lancer("-q --simulation=24C02 -t 24C02 --trace " + P("t.vcd") + " read " + P("o.bin")).code,
        0);
    std::ifstream f(dossier / "t.vcd");
    std::string vcd((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(vcd.find("$var wire 1 ! SCL $end"), std::string::npos);
    EXPECT_NE(vcd.find("$var wire 1 \" SDA $end"), std::string::npos);
    // Reading 256 bytes takes 9 clocks each, so at least 4608 edges of SCL, and an edge costs 3
    // characters with its line end: some 13800 characters. A trace holding only its header, or cut
    // off early, stays under the limit.
    EXPECT_GT(vcd.size(), 10000u);
}

// With -v the program reports its own count of the bus timing, and the simulated chip reports the
// limits it saw broken. The first runs select the chip's real type and both agree; a later one
// selects a faster type and they must disagree.
TEST_F(Cli, BavardDitLeTempsDuBusEtCeQueLaPuceEnPense) {
    Ecrire(dossier / "d.bin", Motif(256, 4));
    // A standard-mode chip on a fast port: measured, stretched, nothing broken.
    const std::string pcf =
        "--simulation=PCF8582 -t PCF8582 --access-time 150 --image " + P("puce.bin");
    auto r = Lancer("-v " + pcf + " write " + P("d.bin"));
    ASSERT_EQ(r.code, 0) << r.texte;
    EXPECT_NE(r.texte.find("bus: 150 ns per access"), std::string::npos) << r.texte;
    // At 150 ns per access, 40 accesses hold SCL low for 6000 ns and 34 hold it high for 5100 ns.
    // The period is 11100 ns, about 90 kHz, and both phases are above the standard-mode minimums
    // of 4700 and 4000 ns.
    EXPECT_NE(r.texte.find("standard mode (100 kHz), in accesses: SCL low 40, SCL high 34"),
              std::string::npos)
        << r.texte;
    EXPECT_NE(r.texte.find("phases stretched to these"), std::string::npos) << r.texte;
    EXPECT_NE(r.texte.find("no timing limit broken"), std::string::npos) << r.texte;
    r = Lancer("-v --slow 3 " + pcf + " read " + P("relu.bin"));
    ASSERT_EQ(r.code, 0) << r.texte;
    EXPECT_NE(r.texte.find("times 3 (--slow)"), std::string::npos) << r.texte;
    // The pattern is built a second time with the same arguments and must come out the same; the
    // chip still holds what the write before this read put there.
    EXPECT_EQ(Lire(dossier / "relu.bin"), Motif(256, 4));

    // The same chip taken for a fast-mode 24C02: its datasheet is broken, and said.
    r = Lancer("-v --simulation=PCF8582 -t 24C02 --image " + P("puce.bin") + " read " +
               P("relu.bin"));
    // The type given by -t sets the timing the program aims at, while the simulated chip keeps the
    // limits of the PCF8582. The program thus finds its fast-mode count met, and the chip still
    // complains of 2000 ns where it needs 4700. A broken limit ends the run with code 3, as a bus
    // failure.
    EXPECT_EQ(r.code, 3) << r.texte;
    EXPECT_NE(r.texte.find("the bus as counted meets them"), std::string::npos) << r.texte;
    EXPECT_NE(r.texte.find("timing limit(s) broken"), std::string::npos) << r.texte;
    EXPECT_NE(r.texte.find("tSU:STA (START setup): 1 time(s), shortest 2000 ns, needs 4700 ns"),
              std::string::npos)
        << r.texte;
    // Without -v: nothing of it.
    r = Lancer(pcf + " read " + P("relu.bin"));
    EXPECT_EQ(r.code, 0) << r.texte;
    EXPECT_EQ(r.texte.find("bus:"), std::string::npos) << r.texte;
    EXPECT_EQ(r.texte.find("simulated chip"), std::string::npos) << r.texte;
}

// "types" needs no adapter and lists names with sizes; "detect" under --simulation must find the
// port at the usual address of LPT1.
TEST_F(Cli, TypesEtDetect) {
    auto r = Lancer("types");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.texte.find("24C512"), std::string::npos);
    EXPECT_NE(r.texte.find("65536"), std::string::npos);
    r = Lancer("--simulation detect");
    EXPECT_EQ(r.code, 0) << r.texte;
    EXPECT_NE(r.texte.find("LPT1 (0x378)"), std::string::npos) << r.texte;
}

// The write transactions in a VCD trace, as our own decoder sees its SCL and
// SDA: a START, a write control byte and more bytes, without a repeated START
// (a polling probe has one byte, a read a repeated START).
int EcrituresDansLaTrace(const fs::path& vcd) {
    std::ifstream f(vcd);
    valdorne::EnregistreurBus decodeur;
    decodeur.GarderAcces = false;
    std::string ligne;
    long long temps = 0;
    // Both lines start high, the idle level of an I2C bus. A START is SDA falling while SCL is
    // high, so starting from low levels could hide the first one or show a STOP that never was.
    bool scl = true, sda = true, changement = false;
    // Hands the decoder one sample per instant, with the changes of that instant taken together.
    // If SCL and SDA fell at the same time and were sent one by one, SDA first would look like a
    // START. An instant where neither line moved, such as one for the power wire alone, sends
    // nothing.
    auto envoyer = [&] {
        if (changement) {
            decodeur.Acces({temps, 0, 0, true}, scl, sda, true, true, temps);
            changement = false;
        }
    };
    while (std::getline(f, ligne)) {
        if (ligne.size() >= 2 && ligne[0] == '#') {
            // The values of an instant follow its "#" line, so they are complete only when the
            // next "#" comes. They must be sent before the time is replaced: with "#100", "0!",
            // "#200", the fall of SCL goes out here stamped 100.
            envoyer();
            temps = std::stoll(ligne.substr(1));
        } else if (ligne == "0!" || ligne == "1!") {
            scl = ligne[0] == '1';
            changement = true;
        } else if (ligne == "0\"" || ligne == "1\"") {
            sda = ligne[0] == '1';
            changement = true;
        }
    }
    // No "#" line follows the last instant, so its changes are still waiting when the file ends.
    envoyer();
    using S = valdorne::EvenementBus::Sorte;
    int ecritures = 0, octets = 0;
    bool repete = false, ecriture = false;
    // Closes the transaction that was running and clears the counters for the next one. It is
    // called at each START, before anything of the new transaction is counted. On the first START
    // nothing has been seen, ecriture is false, and nothing is added.
    auto finir = [&] {
        // The condition adds 0 or 1. A page write on a 24C16 has at least three bytes: control,
        // address and one data byte. A polling probe stops at one, and a transaction that only
        // sets the address stops at two, so neither is counted.
        ecritures += ecriture && !repete && octets > 2;
        octets = 0;
        repete = ecriture = false;
    };
    for (const auto& e : decodeur.Evenements()) {
        if (e.sorte == S::Start) {
            finir();
        } else if (e.sorte == S::StartRepete) {
            // The byte count goes on across a repeated START, so the second control byte of a read
            // is not taken for the first byte of a transaction.
            repete = true;
        } else if (e.sorte == S::Octet) {
            // Bit 0 of the control byte is the direction, 0 for a write: 0xA0 writes and 0xA1
            // reads. Only the first byte after a START is a control byte, so later bytes leave the
            // answer as it is.
            ecriture = octets == 0 ? (e.octet & 1) == 0 : ecriture;
            ++octets;
        }
    }
    // A transaction is closed by the START of the next one, and the last has none after it.
    finir();
    return ecritures;
}

// How many times the adapter powered the chip, in a VCD trace.
int MisesSousTension(const fs::path& vcd) {
    std::ifstream f(vcd);
    int n = 0;
    for (std::string ligne; std::getline(f, ligne);) {
        // The power wire has the code "#", and the line "1#" is its change to high. A time line
        // has its "#" in front of the number, so the two cannot be confused.
        n += ligne == "1#";
    }
    return n;
}

// The folder's files, without the lock file the backups are named under.
std::vector<fs::path> Fichiers(const fs::path& dossier) {
    std::vector<fs::path> r;
    std::error_code e;
    // With the error code given, a folder that does not exist yields an empty list instead of an
    // exception.
    for (const auto& f : fs::directory_iterator(dossier, e)) {
        if (f.path().filename() != ".verrou") {
            r.push_back(f.path());
        }
    }
    // The order of a directory listing is not specified; sorting gives the callers a stable one to
    // index.
    std::sort(r.begin(), r.end());
    return r;
}

// The backup doubles as the picture of the old content, which lets write skip the pages that
// already match. The test follows that through four runs: one page changed, nothing changed, every
// page forced, and single bytes. The trace confirms what the printed summary claims.
TEST_F(Cli, WriteSauvegardeLAncienContenuPuisNeProgrammeQueLaPageChangee) {
    const auto ancien = Motif(2048, 4);
    Ecrire(dossier / "puce.bin", ancien);
    auto nouveau = ancien;
    // The 24C16 counts 128 pages for 2048 bytes, so 16 bytes each, and 0x345 falls in the one that
    // starts at 0x340.
    nouveau[0x345] ^= 0x5A;  // page 0x340
    Ecrire(dossier / "nouveau.bin", nouveau);
    const std::string simulation = "--simulation --image " + P("puce.bin") + " ";

    const auto r = Lancer(simulation + "--trace " + P("une.vcd") + " write " + P("nouveau.bin"));
    ASSERT_EQ(r.code, 0) << r.texte;
    const auto sauvegardes = Fichiers(Sauvegardes());
    ASSERT_EQ(sauvegardes.size(), 1u);
    EXPECT_NE(r.texte.find("backup: " + sauvegardes[0].string() + "\n"), std::string::npos)
        << r.texte;
    EXPECT_NE(sauvegardes[0].filename().string().find("_24C16.bin"), std::string::npos);
    // The backup must hold what the chip had before the write, not the new content.
    EXPECT_EQ(Lire(sauvegardes[0]), ancien);
    EXPECT_NE(r.texte.find("programmed 1 of 128 pages"), std::string::npos) << r.texte;
    EXPECT_EQ(Lire(dossier / "puce.bin"), nouveau);
    EXPECT_EQ(EcrituresDansLaTrace(dossier / "une.vcd"), 1);
    // The type check and the backup read in one session, then the pages, then the verify.
    EXPECT_EQ(MisesSousTension(dossier / "une.vcd"), 3);

    // Again: the chip already holds it, and the summary says so, not "programmed".
    const auto encore =
        Lancer(simulation + "--trace " + P("aucune.vcd") + " write " + P("nouveau.bin"));
    ASSERT_EQ(encore.code, 0) << encore.texte;
    EXPECT_NE(encore.texte.find(
                  "write: the chip already held the 2048 bytes of a 24C16: verified, nothing "
                  "programmed\nverify: identical (2048 bytes)\n"),
              std::string::npos)
        << encore.texte;
    EXPECT_EQ(encore.texte.find("24C16 programmed"), std::string::npos) << encore.texte;
    EXPECT_EQ(encore.texte.find("programmed 0"), std::string::npos) << encore.texte;
    // Zero write transactions in the trace proves that nothing was sent to be programmed, which
    // the text alone could not show.
    EXPECT_EQ(EcrituresDansLaTrace(dossier / "aucune.vcd"), 0);

    // --all programs every page; a limit of 0 keeps only the newest backup.
    Ecrire(dossier / "puce.bin", ancien);
    const auto tout = Lancer(simulation + "--all --backup-limit 0 --trace " + P("toutes.vcd") +
                             " write " + P("nouveau.bin"));
    ASSERT_EQ(tout.code, 0) << tout.texte;
    EXPECT_NE(tout.texte.find("programmed 128 of 128 pages"), std::string::npos) << tout.texte;
    EXPECT_EQ(EcrituresDansLaTrace(dossier / "toutes.vcd"), 128);
    ASSERT_EQ(Fichiers(Sauvegardes()).size(), 1u);
    // The only file left is not the backup of the first run: that one was removed and the newest
    // was kept.
    EXPECT_NE(Fichiers(Sauvegardes())[0], sauvegardes[0]);

    // Byte by byte, only the byte that differs.
    Ecrire(dossier / "puce.bin", ancien);
    // The old content was put back first because the run with --all left the chip equal to the new
    // file, and there would be nothing to program. In byte mode the summary counts bytes, so the
    // total becomes 2048 instead of 128.
    const auto octet = Lancer(simulation + "--mode byte write " + P("nouveau.bin"));
    ASSERT_EQ(octet.code, 0) << octet.texte;
    EXPECT_NE(octet.texte.find("programmed 1 of 2048 bytes"), std::string::npos) << octet.texte;
    EXPECT_EQ(Lire(dossier / "puce.bin"), nouveau);
}

// The trace is saved at the end: one that cannot be stops the write before
// the chip is touched, instead of failing a write already done.
TEST_F(Cli, UneTraceImpossibleArreteLEcritureAvantLaPuce) {
    const auto ancien = Motif(2048, 4);
    Ecrire(dossier / "puce.bin", ancien);
    Ecrire(dossier / "nouveau.bin", Motif(2048, 5));
    // Three ways for a path to be unwritable: a folder that does not exist, an empty name that
    // leaves only the folder itself, and a regular file used as if it were a folder.
    for (const std::string trace : {"absent/t.vcd", "", "nouveau.bin/t.vcd"}) {
        const auto r = Lancer("--simulation --image " + P("puce.bin") + " --trace " + P(trace) +
                              " write " + P("nouveau.bin"));
        EXPECT_EQ(r.code, 2) << trace << "\n" << r.texte;
        EXPECT_NE(r.texte.find(": the trace could not be written: "), std::string::npos) << r.texte;
        EXPECT_NE(r.texte.find("; nothing was done\n"), std::string::npos) << r.texte;
        EXPECT_EQ(Lire(dossier / "puce.bin"), ancien) << trace;
        // Not even a backup was started, so the trace is checked ahead of the first read of the
        // chip as well as ahead of the write.
        EXPECT_FALSE(fs::exists(Sauvegardes())) << trace;
    }
}

// So is an output that read could not write: said before the chip is read.
TEST_F(Cli, UneSortieImpossibleEstDiteAvantLaLecture) {
    // A missing folder, then an empty name, which leaves the folder itself as the output.
    for (const std::string sortie : {"absent/x.bin", ""}) {
        const auto r =
            Lancer("-v --simulation=24C02 --image " + P("puce.bin") + " read " + P(sortie));
        EXPECT_EQ(r.code, 2) << r.texte;
        EXPECT_NE(r.texte.find(": cannot be written: "), std::string::npos) << r.texte;
        // This word announces the read; its absence shows that the output was tried first.
        EXPECT_EQ(r.texte.find("reading "), std::string::npos) << r.texte;
    }
}

// The fast bus has to satisfy two conditions at once: the data arrive intact, and the simulated
// chip finds no timing limit broken. Access times of 50, 150 and 1000 ns make the program work out
// its pauses for quick and slow ports alike.
TEST_F(Cli, LeBusRapideEcritEtRelitSansEnfreindreLeTempsDeLaPuce) {
    // A standard-mode chip and a fast-mode one on ports of every speed.
    for (const char* reglage :
         {"=PCF8582 --access-time 150", "=24C512 --access-time 50", "=24C512 --access-time 1000"}) {
        SCOPED_TRACE(reglage);
        fs::remove(dossier / "puce.bin");
        // Takes the type out of the setting: in "=PCF8582 --access-time 150" the space is at index
        // 8, so 7 characters are read from index 1. The setting starts with "=" because it is
        // glued to --simulation further down.
        const std::string type = std::string(reglage).substr(1, std::string(reglage).find(' ') - 1);
        const auto donnees = Motif(type == "PCF8582" ? 256 : 65536, 11);
        Ecrire(dossier / "donnees.bin", donnees);
        const std::string commun =
            std::string("-v --fast-bus --simulation") + reglage + " --image " + P("puce.bin");
        const auto r = Lancer(commun + " write " + P("donnees.bin"));
        ASSERT_EQ(r.code, 0) << r.texte;
        EXPECT_EQ(Lire(dossier / "puce.bin"), donnees);
        EXPECT_NE(r.texte.find("fast bus (--fast-bus)"), std::string::npos) << r.texte;
        EXPECT_NE(r.texte.find("no timing limit broken"), std::string::npos) << r.texte;
    }
}

// Only pages inside the range are counted and compared, and the bytes outside it must survive,
// even those that share a page with it. The expected image is the old one with a single byte
// flipped.
TEST_F(Cli, UneEcritureDePlageNeProgrammeQueSesPagesChangees) {
    const auto ancien = Motif(2048, 5);
    const std::string simulation = "--simulation --image " + P("puce.bin") + " ";
    // The totals follow from the 16-byte pages. 0x100 with 256 bytes covers 16 whole pages. 0x105
    // with 20 bytes runs to 0x118, so it touches the pages at 0x100 and 0x110 without filling
    // either, and the change at 0x10A is in the first.
    struct Cas {
        int debut, longueur, change;  // the range, and the one address that differs in it
        std::string programme;
        int ecritures;
    };
    // A whole page inside the range; a partial page at the range's start.
    for (const Cas& c : {Cas{0x100, 256, 0x145, "programmed 1 of 16 pages", 1},
                         Cas{0x105, 20, 0x10A, "programmed 1 of 2 pages", 1}}) {
        SCOPED_TRACE(c.programme);
        Ecrire(dossier / "puce.bin", ancien);
        // The range is cut out of the old content, so that apart from the byte flipped next it
        // matches the chip already.
        std::vector<unsigned char> plage(ancien.begin() + c.debut,
                                         ancien.begin() + c.debut + c.longueur);
        // The file starts at the range, so its index is relative: 0x10A less 0x105 is byte 5. The
        // expected image below uses the full address.
        plage[static_cast<std::size_t>(c.change - c.debut)] ^= 0xFF;
        Ecrire(dossier / "plage.bin", plage);
        const auto r = Lancer(simulation + "--offset " + std::to_string(c.debut) + " --length " +
                              std::to_string(c.longueur) + " --trace " + P("t.vcd") + " write " +
                              P("plage.bin"));
        ASSERT_EQ(r.code, 0) << r.texte;
        EXPECT_NE(r.texte.find(c.programme), std::string::npos) << r.texte;
        EXPECT_EQ(EcrituresDansLaTrace(dossier / "t.vcd"), c.ecritures);
        auto attendu = ancien;
        attendu[static_cast<std::size_t>(c.change)] ^= 0xFF;
        EXPECT_EQ(Lire(dossier / "puce.bin"), attendu);
    }
}

// Without the backup read there is nothing to compare the new content with, so each page is
// programmed: 64 pages for the 256 bytes of this 24C02, or 4 bytes a page.
TEST_F(Cli, SansSauvegardePasDeLectureEtToutEstProgramme) {
    Ecrire(dossier / "d.bin", Motif(256, 8));
    const auto r = Lancer("-t 24C02 --simulation --image " + P("puce.bin") + " --no-backup write " +
                          P("d.bin"));
    ASSERT_EQ(r.code, 0) << r.texte;
    EXPECT_EQ(r.texte.find("backup"), std::string::npos) << r.texte;
    EXPECT_NE(r.texte.find("programmed 64 of 64 pages"), std::string::npos) << r.texte;
    // The data folder itself was never created, since no backup was made and --image keeps the
    // chip's content elsewhere.
    EXPECT_FALSE(fs::exists(dossier / "donnees"));
}

// Write must stop before programming when it cannot keep the old content, first because the data
// folder is unusable, then because the limit on backups is not a number. Code 2 and an unchanged
// chip are expected both times.
TEST_F(Cli, UneSauvegardeImpossibleNeLaisseRienEcrire) {
    const auto ancien = Motif(2048, 6);
    Ecrire(dossier / "puce.bin", ancien);
    Ecrire(dossier / "d.bin", Motif(2048, 7));
    // A regular file put where the data folder should be makes it impossible to create anything
    // under it.
    Ecrire(dossier / "fichier", {1});
    ::setenv("XDG_DATA_HOME", (dossier / "fichier").c_str(), 1);  // not a folder
    const auto r = Lancer("--simulation --image " + P("puce.bin") + " write " + P("d.bin"));
    EXPECT_EQ(r.code, 2) << r.texte;
    EXPECT_NE(r.texte.find("the backup could not be saved"), std::string::npos) << r.texte;
    EXPECT_NE(r.texte.find("nothing was written"), std::string::npos) << r.texte;
    EXPECT_EQ(Lire(dossier / "puce.bin"), ancien);

    ::setenv("XDG_DATA_HOME", (dossier / "donnees").c_str(), 1);
    ::setenv("VALDORNE_BACKUP_LIMIT", "beaucoup", 1);
    // The data folder is valid again here, so only the word in VALDORNE_BACKUP_LIMIT can be the
    // cause. The variable belongs to the whole process and is removed right after the run, before
    // it can reach another one.
    const auto limite = Lancer("--simulation --image " + P("puce.bin") + " write " + P("d.bin"));
    ::unsetenv("VALDORNE_BACKUP_LIMIT");
    EXPECT_EQ(limite.code, 2) << limite.texte;
    EXPECT_NE(limite.texte.find("VALDORNE_BACKUP_LIMIT"), std::string::npos) << limite.texte;
    EXPECT_EQ(Lire(dossier / "puce.bin"), ancien);
}

// The simulated chip's image is the user's file: a 64 KiB image used with a
// 24C02 keeps its other bytes, and a file beside it named like a temporary
// one is nobody's business.
TEST_F(Cli, LImageDeLaPuceGardeSesOctetsEtSesVoisins) {
    const auto image = Motif(65536, 4);
    Ecrire(dossier / "puce.bin", image);
    // A neighbour with the image's name plus ".tmp" would be overwritten or deleted if saving went
    // through a temporary file of that fixed name; its one byte must still be there at the end.
    Ecrire(dossier / "puce.bin.tmp", {'v'});
    const auto donnees = Motif(256, 5);
    Ecrire(dossier / "d.bin", donnees);
    const auto r =
        Lancer("-q -t 24C02 --simulation --image " + P("puce.bin") + " write " + P("d.bin"));
    ASSERT_EQ(r.code, 0) << r.texte;
    // Only the first 256 bytes change; the other 65280 are expected as they were, and the file
    // keeps its length.
    auto attendu = image;
    std::copy(donnees.begin(), donnees.end(), attendu.begin());
    EXPECT_EQ(Lire(dossier / "puce.bin"), attendu);
    EXPECT_EQ(Lire(dossier / "puce.bin.tmp"), std::vector<unsigned char>{'v'});
}

// ---- Formats, files without data, the chip's type ----

int CatalogueTaille(const std::string& type) {
    // A name the catalogue does not have gives a negative index, turned into size 0 here before it
    // could be used to index the table.
    const int i = valdorne::IndexTypeMemoire(type);
    return i < 0 ? 0 : valdorne::CatalogueMemoires[static_cast<std::size_t>(i)].Taille;
}

// The format comes from the content whatever the name, and -f overrides it
// both ways; a text file is no image, nor a binary named as a text format.
TEST_F(Cli, LeContenuDitLeFormatEtMoinsFLeNomme) {
    const auto donnees = Hasard(2048, 1);
    Ecrire(dossier / "d.bin", donnees);
    ASSERT_EQ(Lancer("-q convert " + P("d.bin") + " " + P("d.srec")).code, 0);
    ASSERT_EQ(Lancer("-q convert " + P("d.bin") + " " + P("d.hex")).code, 0);
    ASSERT_EQ(Lire(dossier / "d.srec").front(), 'S');
    // The same HEX content under two names that do not say HEX, and raw data under a name that
    // does, so that name and content can be set against each other.
    fs::copy_file(dossier / "d.hex", dossier / "fw.eep");
    fs::copy_file(dossier / "d.hex", dossier / "fw.a43");
    fs::copy_file(dossier / "d.bin", dossier / "binaire.hex");
    const std::string notes = "Bonjour,\nles reglages du poste.\n";
    Ecrire(dossier / "notes.bin", Octets(notes));

    // One command line with the code, the chip content and the message it must lead to. An empty
    // extract matches any output, since an empty string is found at position 0.
    struct Cas {
        std::string arguments;
        int code;
        std::vector<unsigned char> puce;  // empty: no chip image may be made
        std::string extrait;
    };
    // With -f bin the text is taken as raw bytes, and the file is shorter than the chip, so the
    // rest of the 2048 bytes is expected as 0xFF.
    auto texte = Octets(notes);
    texte.resize(2048, 0xFF);
    const std::vector<Cas> cas = {
        {"write " + P("d.srec"), 0, donnees, ""},
        {"write " + P("fw.eep"), 0, donnees, ""},
        {"write " + P("notes.bin"), 2, {}, "not a memory image: it is text"},
        {"-f bin write " + P("notes.bin"), 0, texte, "padded with 0xFF"},
        {"-f hex write " + P("d.srec"), 2, {}, "line 1: not an Intel HEX record"},
        {"-f srec write " + P("fw.eep"), 2, {}, "line 1: not an S-record"},
        {"write " + P("binaire.hex"), 2, {}, "named as Intel HEX but holds binary data"},
        {"-f bin write " + P("binaire.hex"), 0, donnees, ""},
    };
    for (const auto& c : cas) {
        // Each case starts without an image; one left by an earlier case would make the check that
        // none was created fail.
        fs::remove(dossier / "puce.bin");
        const auto r = Lancer("--simulation --image " + P("puce.bin") + " " + c.arguments);
        EXPECT_EQ(r.code, c.code) << c.arguments << "\n" << r.texte;
        EXPECT_NE(r.texte.find(c.extrait), std::string::npos) << c.arguments << "\n" << r.texte;
        if (c.puce.empty()) {
            EXPECT_FALSE(fs::exists(dossier / "puce.bin")) << c.arguments;
        } else {
            EXPECT_EQ(Lire(dossier / "puce.bin"), c.puce) << c.arguments;
        }
    }
    // Convert reads HEX under any name and writes what the output's name says.
    ASSERT_EQ(Lancer("-q convert " + P("fw.a43") + " " + P("a.bin")).code, 0);
    EXPECT_EQ(Lire(dossier / "a.bin"), donnees);
    // The converted binary serves directly as the chip's image, being 2048 raw bytes. The read
    // then picks S-records from the extension of its output.
    ASSERT_EQ(Lancer("-q --simulation --image " + P("a.bin") + " read " + P("lu.s19")).code, 0);
    EXPECT_EQ(Lire(dossier / "lu.s19").front(), 'S');
    ASSERT_EQ(Lancer("-q convert " + P("lu.s19") + " " + P("relu.bin")).code, 0);
    EXPECT_EQ(Lire(dossier / "relu.bin"), donnees);
}

// Empty files and files whose records carry no byte are refused by write, verify and convert
// alike. The simulated chip saves its image when it is used, so the absence of that file shows
// that it was never reached.
TEST_F(Cli, UnFichierSansDonneesNAtteintJamaisLaPuce) {
    Ecrire(dossier / "vide.bin", {});
    Ecrire(dossier / "vide.hex", {});
    Ecrire(dossier / "fin.hex", Octets(":00000001FF\r\n"));
    // A well-formed data record of length 0 at address 0x0010, followed by the end record: the
    // syntax is right, yet there is no byte to write.
    Ecrire(dossier / "vide-de-donnees.hex", Octets(":00001000F0\n:00000001FF\n"));
    // A header, a count of zero data records and an end record, with no S1, S2 or S3 record
    // between them.
    Ecrire(dossier / "entete.s19", Octets("S0030000FC\nS5030000FC\nS9030000FC\n"));
    for (const char* fichier :
         {"vide.bin", "vide.hex", "fin.hex", "vide-de-donnees.hex", "entete.s19"}) {
        for (const std::string commande : {"write ", "verify ", "-t 24C02 convert "}) {
            // Convert is the only one of the three commands that takes an output file.
            const std::string sortie =
                commande.find("convert") != std::string::npos ? " " + P("x.bin") : "";
            const auto r = Lancer("--simulation --image " + P("puce.bin") + " --trace " +
                                  P("t.vcd") + " " + commande + P(fichier) + sortie);
            EXPECT_EQ(r.code, 2) << commande << fichier << "\n" << r.texte;
            EXPECT_NE(r.texte.find("no data"), std::string::npos) << r.texte;
            // Not even powered: no image saved back, no trace, no output.
            EXPECT_FALSE(fs::exists(dossier / "puce.bin")) << commande << fichier;
            EXPECT_FALSE(fs::exists(dossier / "t.vcd")) << commande << fichier;
            EXPECT_FALSE(fs::exists(dossier / "x.bin")) << commande << fichier;
        }
    }
}

// Two files joined end to end, or records that give one address two values:
// refused with the line before the chip is powered, whatever the command.
TEST_F(Cli, UnFichierJointOuContradictoireNAtteintJamaisLaPuce) {
    struct Cas {
        const char* fichier;
        std::string contenu;
        std::string erreur;
    };
    // Both conflicts are built alike. The first record puts 01 02 03 04 at 0x0000 or at 0x0010, so
    // its third byte, 0x03, sits at 0x0002 or 0x0012. The second record gives that same address
    // another value, 0x55 or 0xAA.
    const std::string deja = " already holds 0x03 from an earlier record, this one gives ";
    const std::vector<Cas> cas = {
        {"joints.hex", ":0400000001020304F2\n:00000001FF\n:0400040005060708DE\n:00000001FF\n",
         "line 3: text after the end record of line 2"},
        {"puis-srec.hex", "\r\n:0400000001020304F2\r\n:00000001FF\r\nS107001001020304DE\r\n",
         "line 4: text after the end record of line 3"},
        {"conflit.hex", ":0400000001020304F2\n:0100020055A8\n:00000001FF\n",
         "line 2: address 0x0002" + deja + "0x55"},
        {"une-ligne.hex", ":0400000001020304F2\n:0400040005060708DE:04000800090A0B0CCA\n",
         "line 2: text after the record's checksum (two records on one line?)"},
        {"joints.s19", "S107001001020304DE\nS9030000FC\n\nS107001001020304DE\nS9030000FC\n",
         "line 4: text after the end record of line 2"},
        {"conflit.s19", "S107001001020304DE\nS1040012AA3F\n",
         "line 2: address 0x0012" + deja + "0xAA"},
    };
    for (const Cas& c : cas) {
        Ecrire(dossier / c.fichier, Octets(c.contenu));
        for (const std::string commande : {"write ", "verify ", "-t 24C02 convert "}) {
            const std::string sortie =
                commande.find("convert") != std::string::npos ? " " + P("x.bin") : "";
            const auto r = Lancer("--simulation --image " + P("puce.bin") + " " + commande +
                                  P(c.fichier) + sortie);
            EXPECT_EQ(r.code, 2) << commande << c.fichier << "\n" << r.texte;
            EXPECT_NE(r.texte.find(std::string(c.fichier) + ": " + c.erreur), std::string::npos)
                << r.texte;
            EXPECT_FALSE(fs::exists(dossier / "puce.bin")) << commande << c.fichier;
            EXPECT_FALSE(fs::exists(dossier / "x.bin")) << commande << c.fichier;
        }
    }
    // Blank lines and a DOS end-of-file byte after the end record are no second file.
    Ecrire(dossier / "dos.hex", Octets(":0400000001020304F2\r\n:00000001FF\r\n\r\n\x1A"));
    const auto r = Lancer("-q -t 24C02 convert " + P("dos.hex") + " " + P("x.bin"));
    EXPECT_EQ(r.code, 0) << r.texte;
    // The type asks for a full 24C02 image, so the four bytes of the file are followed by 252 of
    // 0xFF.
    std::vector<unsigned char> attendu(256, 0xFF);
    // The temporary vector lives until the end of the whole statement, so its iterator stays valid
    // during the copy.
    std::copy_n(std::vector<unsigned char>{1, 2, 3, 4}.begin(), 4, attendu.begin());
    EXPECT_EQ(Lire(dossier / "x.bin"), attendu);
}

// A file's name goes into the messages as given, its control characters escaped.
TEST_F(Cli, UnNomDeFichierNePilotePasLeTerminal) {
    // A line break and an ESC sequence that clears a terminal, both legal in a POSIX file name.
    const std::string nom = "a\nb\x1b[2J.bin";
    auto r = Lancer("convert " + P("absent\x1b]0;titre\x07") + " " + P("x.bin"));
    EXPECT_EQ(r.code, 2) << r.texte;
    EXPECT_NE(r.texte.find("absent\\x1b]0;titre\\x07: no such file\n"), std::string::npos)
        << r.texte;
    r = Lancer("--simulation=24C02 --image " + P("puce.bin") + " read " + P(nom));
    EXPECT_EQ(r.code, 0) << r.texte;
    EXPECT_NE(r.texte.find("/a\\x0ab\\x1b[2J.bin\n"), std::string::npos) << r.texte;
    // The file was created under its raw name: escaping applies to what is printed and must not
    // change the path that is opened.
    EXPECT_EQ(Lire(dossier / nom).size(), 256u);
    r = Lancer("--bogus\x1b[2J");
    EXPECT_EQ(r.code, 2) << r.texte;
    EXPECT_NE(r.texte.find("unknown option '--bogus\\x1b[2J'"), std::string::npos) << r.texte;
    // The wording above could match while a raw ESC slipped through elsewhere, so the whole output
    // is searched for one.
    EXPECT_EQ(r.texte.find('\x1b'), std::string::npos);
}

// The chip in the socket against the selected type, before the first data byte.
TEST_F(Cli, LEcritureRefuseUnePuceDUnAutreType) {
    // The simulated chip, the type the command claims, and the explanation expected.
    struct Cas {
        const char* puce;
        const char* type;
        std::string extrait;
    };
    // The first two cases differ in control addresses: a 24C16 has eight blocks of 256 bytes and
    // answers at 0xA0, 0xA2 and so on up to 0xAE, where a 24C02 has only 0xA0. The last two differ
    // in the number of address bytes a chip takes.
    const std::vector<Cas> cas = {
        {"24C02", "24C16",
         "answers at 0xA0 where a 24C16 answers at 0xA0 to 0xAE; it looks like a "
         "24C00, 24C01, 24C02 or PCF8582"},
        {"24C16", "24C02",
         "answers at 0xA0 to 0xAE where a 24C02 answers at 0xA0; it looks like a 24C16"},
        {"24C02", "24C32", "takes one address byte where a 24C32 takes two"},
        {"24C64", "24C01", "takes two address bytes where a 24C01 takes one"},
    };
    for (const auto& c : cas) {
        const std::string taille = std::to_string(CatalogueTaille(c.puce));
        // Varied content matters here: a blank chip reads 0xFF at every address, which gives
        // nothing to tell one address byte from two.
        const auto avant = Hasard(static_cast<std::size_t>(CatalogueTaille(c.puce)), 5);
        Ecrire(dossier / "puce.bin", avant);
        // The file has the size of the selected type, so its length cannot be the reason for the
        // refusal.
        Ecrire(dossier / "d.bin", Hasard(static_cast<std::size_t>(CatalogueTaille(c.type)), 6));
        const std::string commun = std::string("--simulation=") + c.puce + " -t " + c.type +
                                   " --image " + P("puce.bin") + " ";
        auto r = Lancer(commun + "write " + P("d.bin"));
        // The chip answers plainly, as another type: the command needs changing.
        EXPECT_EQ(r.code, 2) << c.puce << " as " << c.type << "\n" << r.texte;
        EXPECT_NE(r.texte.find("does not answer as a " + std::string(c.type)), std::string::npos)
            << r.texte;
        EXPECT_NE(r.texte.find(c.extrait), std::string::npos) << r.texte;
        EXPECT_NE(r.texte.find("nothing was written"), std::string::npos) << r.texte;
        EXPECT_EQ(Lire(dossier / "puce.bin"), avant) << c.puce << " as " << c.type;
    }
    // --force goes on: a 24C16 written as a 24C02 takes the 256 bytes in its first block.
    const auto avant = Hasard(2048, 7);
    Ecrire(dossier / "puce.bin", avant);
    const auto donnees = Hasard(256, 8);
    Ecrire(dossier / "d.bin", donnees);
    const auto r = Lancer("--simulation=24C16 -t 24C02 --force --image " + P("puce.bin") +
                          " write " + P("d.bin"));
    EXPECT_EQ(r.code, 0) << r.texte;
    EXPECT_NE(r.texte.find("writing anyway (--force)"), std::string::npos) << r.texte;
    auto attendu = avant;
    std::copy(donnees.begin(), donnees.end(), attendu.begin());
    EXPECT_EQ(Lire(dossier / "puce.bin"), attendu);
}

// Each type is tried twice, once with varied content, where the name and size must be found, and
// once blank, where only the control addresses are left to go by. Identify must leave the chip's
// content alone in both cases.
TEST_F(Cli, IdentifyNommeChaqueTypeEtNeDevinePasUnePuceVierge) {
    for (const auto& [type, taille] :
         std::vector<std::pair<std::string, std::size_t>>{{"PCF8582", 256},
                                                          {"24C00", 16},
                                                          {"24C01", 128},
                                                          {"24C02", 256},
                                                          {"24C04", 512},
                                                          {"24C08", 1024},
                                                          {"24C16", 2048},
                                                          {"24C32", 4096},
                                                          {"24C64", 8192},
                                                          {"24C128", 16384},
                                                          {"24C256", 32768},
                                                          {"24C512", 65536},
                                                          {"24CM01", 131072},
                                                          {"24CM02", 262144}}) {
        // Both hold 256 bytes and identify cannot separate them, so it must give the two names
        // together.
        const bool paire = type == "24C02" || type == "PCF8582";
        const std::string nom = paire ? "24C02 or PCF8582" : type;
        const auto contenu = Hasard(taille, static_cast<unsigned>(taille));
        Ecrire(dossier / "puce.bin", contenu);
        auto r = Lancer("--simulation=" + type + " --image " + P("puce.bin") + " identify");
        EXPECT_EQ(r.code, 0) << type << "\n" << r.texte;
        // The line breaks on both sides make the match cover the whole line: a bare "24C02" would
        // not pass where the two names are expected, nor the reverse.
        EXPECT_NE(r.texte.find("\ntype: " + nom + "\n"), std::string::npos) << type << "\n"
                                                                            << r.texte;
        EXPECT_NE(r.texte.find("size: " + std::to_string(taille) + " bytes"), std::string::npos)
            << r.texte;
        EXPECT_EQ(Lire(dossier / "puce.bin"), contenu) << type;

        // Blank: only the block chips are named, by their control addresses,
        // where no chip of the other width answers at the same ones.
        fs::remove(dossier / "puce.bin");
        r = Lancer("--simulation=" + type + " --image " + P("puce.bin") + " identify");
        EXPECT_EQ(r.code, 0) << type << "\n" << r.texte;
        // The count of control addresses is the size divided by the block: 2 for a 24C04 (512 by
        // 256) and for a 24CM01 (131072 by 65536), 4 for a 24C08 and a 24CM02, and 8 for the 24C16
        // alone. The other types answer at a single address, so a blank one cannot be told.
        const std::string attendu =
            type == "24C16"                       ? "\ntype: 24C16\n"
            : type == "24C04" || type == "24CM01" ? "it may be a 24C04 or 24CM01\n"
            : type == "24C08" || type == "24CM02" ? "it may be a 24C08 or 24CM02\n"
                                                  : "\ntype: cannot tell: every byte read is 0xFF";
        EXPECT_NE(r.texte.find(attendu), std::string::npos) << type << "\n" << r.texte;
        // The simulated chip starts as all 0xFF when there is no image, and the file saved after
        // identify must show exactly that.
        EXPECT_EQ(Lire(dossier / "puce.bin"), std::vector<unsigned char>(taille, 0xFF)) << type;
    }
}

// Every pair of the catalogue where the chip answers as the type but is
// smaller: the backup read repeats, and the write refuses before its first
// data byte, naming the size seen and the likely type.
TEST_F(Cli, LEcritureRefuseUnePucePlusPetiteQueLeTypeQuiBoucle) {
    // The chip and the type of a pair take the same number of address bytes and answer at the
    // single address 0xA0, so the type check sees no difference. Three pairs take one address byte
    // and ten take two.
    const std::vector<std::pair<std::string, std::string>> paires = {
        {"24C00", "24C01"},  {"24C00", "24C02"},  {"24C01", "24C02"},   {"24C32", "24C64"},
        {"24C32", "24C128"}, {"24C32", "24C256"}, {"24C32", "24C512"},  {"24C64", "24C128"},
        {"24C64", "24C256"}, {"24C64", "24C512"}, {"24C128", "24C256"}, {"24C128", "24C512"},
        {"24C256", "24C512"}};
    for (const auto& [puce, type] : paires) {
        SCOPED_TRACE(puce + " as " + type);
        const auto taille = static_cast<std::size_t>(CatalogueTaille(puce));
        // Random content has no shorter period of its own, so the repeat found is the chip's size.
        // Read as a 24C64, a 24C32 ignores the extra address bit: 0x1000 gives the byte at 0x0000
        // and the 4096 bytes come twice.
        const auto avant = Hasard(taille, 11);
        Ecrire(dossier / "puce.bin", avant);
        Ecrire(dossier / "d.bin", Hasard(static_cast<std::size_t>(CatalogueTaille(type)), 12));
        const auto r = Lancer("--simulation=" + puce + " -t " + type + " --image " + P("puce.bin") +
                              " write " + P("d.bin"));
        EXPECT_EQ(r.code, 2) << r.texte;
        EXPECT_NE(
            r.texte.find("repeats every " + std::to_string(taille) + " bytes, less than the " +
                         std::to_string(CatalogueTaille(type)) + " of a " + type +
                         ": the chip is probably smaller (a " + puce + "?)"),
            std::string::npos)
            << r.texte;
        EXPECT_NE(r.texte.find("would wrap round onto its start; nothing was written"),
                  std::string::npos)
            << r.texte;
        EXPECT_EQ(Lire(dossier / "puce.bin"), avant);
    }
    // --force goes on; so does an image that repeats alike, which the smaller
    // chip ends holding all the same.
    const auto avant = Hasard(4096, 13);
    Ecrire(dossier / "puce.bin", avant);
    auto deuxFois = Hasard(4096, 14);
    deuxFois.insert(deuxFois.end(), deuxFois.begin(), deuxFois.end());
    Ecrire(dossier / "d.bin", deuxFois);
    const std::string commun = "--simulation=24C32 -t 24C64 --image " + P("puce.bin") + " ";
    auto r = Lancer(commun + "write " + P("d.bin"));
    EXPECT_EQ(r.code, 0) << r.texte;
    EXPECT_EQ(Lire(dossier / "puce.bin"),
              std::vector<unsigned char>(deuxFois.begin(), deuxFois.begin() + 4096));
    Ecrire(dossier / "puce.bin", avant);
    Ecrire(dossier / "d.bin", Hasard(8192, 15));
    r = Lancer(commun + "--force write " + P("d.bin"));
    EXPECT_NE(r.texte.find("the chip is probably smaller (a 24C32?); writing anyway (--force)"),
              std::string::npos)
        << r.texte;
    // Only a change is asked for, not an exact content: 8192 different bytes cannot fit in 4096,
    // and the upper half wraps over the lower.
    EXPECT_NE(Lire(dossier / "puce.bin"), avant);
}

// Reading the wrong size harms nothing, so it succeeds with a warning where write would refuse.
// The 256 bytes of the 24C02 come back eight times in the 2048 asked for.
TEST_F(Cli, LectureAvertitQuandLesDonneesSeRepetent) {
    Ecrire(dossier / "puce.bin", Hasard(256, 9));
    auto r =
        Lancer("-q --simulation=24C02 -t 24C16 --image " + P("puce.bin") + " read " + P("lu.bin"));
    EXPECT_EQ(r.code, 0) << r.texte;
    // The warning is printed even under -q, and it names both chips of 256 bytes.
    EXPECT_NE(r.texte.find("warning: the data read repeats every 256 bytes, less than the 2048 of "
                           "a 24C16: the chip is probably smaller (a 24C02 or PCF8582?); "
                           "'valdorne-cli identify' tells the type\n"),
              std::string::npos)
        << r.texte;
    Ecrire(dossier / "puce.bin", Hasard(2048, 9));
    r = Lancer("-q --simulation=24C16 --image " + P("puce.bin") + " read " + P("lu.bin"));
    EXPECT_EQ(r.code, 0) << r.texte;
    // A chip that matches the type must bring no warning at all: with -q the output is expected to
    // be empty.
    EXPECT_EQ(r.texte, "");
}

}  // namespace

// ---- A kernel I2C bus (-p i2c-N), simulated ----

TEST_F(Cli, SurUnBusI2cEcrireLireEtVerifierFontLAllerRetour) {
    // The type, its size and the option for its address. The 24C04 has two blocks of 256 bytes and
    // so takes two addresses, here 0x56 and 0x57; the one given is the first of them.
    struct Cas {
        std::string type;
        std::size_t taille;
        std::string adresse;  // --address, or nothing
    };
    for (const Cas& c : {Cas{"24C256", 32768, ""}, Cas{"24C04", 512, " --address 0x56"}}) {
        SCOPED_TRACE(c.type);
        const auto donnees = Motif(c.taille, 3);
        Ecrire(dossier / "d.bin", donnees);
        fs::remove(dossier / "puce.bin");
        const std::string commun = "-q -t " + c.type + " --simulation -p /dev/i2c-1" + c.adresse +
                                   " --image " + P("puce.bin");
        auto r = Lancer(commun + " write " + P("d.bin"));
        ASSERT_EQ(r.code, 0) << r.texte;
        EXPECT_EQ(Lire(dossier / "puce.bin"), donnees);
        r = Lancer(commun + " read " + P("lu.bin"));
        ASSERT_EQ(r.code, 0) << r.texte;
        EXPECT_EQ(Lire(dossier / "lu.bin"), donnees);
        EXPECT_EQ(Lancer(commun + " verify " + P("d.bin")).code, 0);

        auto change = donnees;
        // This is the last byte of the 24C04, in the second block, so finding it changed also
        // proves that the block at 0x57 is compared. On the 24C256 it is an ordinary address.
        change[0x1FF] ^= 0x01;
        Ecrire(dossier / "autre.bin", change);
        r = Lancer(commun + " verify " + P("autre.bin"));
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.texte.find("0x01FF"), std::string::npos) << r.texte;
    }
}

// Options and commands of the parallel port are refused on an I2C bus with advice that fits the
// bus, and --address is refused on the parallel port in turn. Wrong arguments give code 2, and a
// chip that does not answer while reading gives 3.
TEST_F(Cli, SurUnBusI2cCeQuiNeVautQueSurLePortParalleleEstRefuse) {
    struct Cas {
        std::string arguments;
        int code;
        std::string extrait;
        std::string absent;  // what must not be said (the parallel port's words); empty: none
    };
    const std::string x = P("x.bin");
    // Addresses on this bus are the 7-bit ones, 0x50 to 0x57, and not the control bytes, which are
    // twice as large: 0x54 here would be 0xA8 there. That is why the last case forbids "0xA". A
    // type with several blocks uses the low address bits for them, so a 24C04 cannot start at
    // 0x51, nor a 24CM02, whose four blocks need A0 and A1.
    const std::vector<Cas> cas = {
        {"--simulation -p i2c-1 detect", 2, "on an I2C bus there is none to look for",
         "LPT1, LPT2 or LPT3"},
        // A usage error under --json: words on standard error, no document.
        {"--json --simulation -p i2c-1 detect", 2, "on an I2C bus there is none to look for", "{"},
        {"--simulation --address 0x52 read " + x, 2, "--address goes with an I2C bus", ""},
        {"--simulation -p i2c-1 --address 0x58 read " + x, 2, "0x50 to 0x57", ""},
        {"--simulation -p i2c-1 --address 0x52 -t 24C16 read " + x, 2,
         "24C16: this memory type uses address bits A0, A1, A2", ""},
        {"--simulation -p i2c-1 --address 0x51 -t 24C04 read " + x, 2,
         "24C04: this memory type uses address bit A0 for its 256-byte blocks", ""},
        {"--simulation -p i2c-1 --address 0x51 -t 24CM02 read " + x, 2,
         "24CM02: this memory type uses address bits A0, A1 for its 64 KiB blocks", ""},
        {"--simulation -p i2c-x read " + x, 2, "an I2C bus (i2c-N)", ""},
        {"--simulation -p i2c-3 buses", 0, "/dev/i2c-3   allowed", ""},
        {"-q --simulation=24C02 -t 24C16 -p i2c-1 write " + P("d.bin"), 2, "does not answer", ""},
        // Its second block is not there: refused, not read round as on the parallel port.
        {"-q --simulation=24C02 -t 24C16 -p i2c-1 read " + x, 3, "does not answer", ""},
        // No chip: the advice is the bus's, never the parallel adapter's.
        {"--simulation=none -p i2c-1 -t 24C02 read " + x, 3,
         "check the chip's wiring and power, and that it is on /dev/i2c-1 at 0x50 (--address); "
         "'valdorne-cli identify' looks for it, 'valdorne-cli buses' lists the buses",
         "detect"},
        {"--simulation=none -p i2c-1 --address 0x56 -t 24C04 verify " + P("d256.bin"), 3,
         "on /dev/i2c-1 at 0x56 and 0x57 (--address)", "detect"},
        {"--simulation=none -p i2c-1 --address 0x54 -t 24C02 --no-backup write " + P("d256.bin"), 3,
         "no chip answers at 0x50 to 0x57: it is missing", "0xA"},
    };
    // The table above only holds paths; the files have to exist before the loop runs the first
    // command that reads them.
    Ecrire(dossier / "d.bin", Motif(2048, 1));
    Ecrire(dossier / "d256.bin", Motif(256, 1));
    for (const auto& c : cas) {
        const auto r = Lancer(c.arguments);
        EXPECT_EQ(r.code, c.code) << c.arguments << "\n" << r.texte;
        EXPECT_NE(r.texte.find(c.extrait), std::string::npos) << c.arguments << "\n" << r.texte;
        // An empty string is found in any text, so testing for its absence would always fail.
        if (!c.absent.empty()) {
            EXPECT_EQ(r.texte.find(c.absent), std::string::npos) << c.arguments << "\n" << r.texte;
        }
    }
}

// Covers the programmer's names, its clock and the address rules it shares with the I2C bus. The
// simulated one answers to 1-1 and to 001:002; any other name tried gives code 3 as not plugged
// in, while a malformed name gives code 2.
TEST_F(Cli, SurUnCh341aSimuleLesOptionsEtLesCommandes) {
    struct Cas {
        std::string arguments;
        int code;
        std::string extrait;
    };
    const std::string x = P("x.bin");
    // The clock is judged against the type: 400 kHz for a 24C02, 100 for a PCF8582. With --force
    // the command goes on, the chip fails at 750 and the code turns from 2 to 3. The PCF8582 write
    // names x.bin, left at 32768 bytes by the 24C256 reads before it, yet the answer expected is
    // about the clock.
    const std::vector<Cas> cas = {
        {"--simulation -p ch341a:1-3. read " + x, 2, "-p ch341a takes the programmer's bus"},
        {"--simulation -p ch341a --speed 200 read " + x, 2, "--speed takes 20, 100, 400 or 750"},
        {"--simulation --speed 100 read " + x, 2, "it goes with -p ch341a"},
        {"--simulation -p ch341a --slow 2 read " + x, 2, "--speed sets the clock"},
        {"--simulation -p ch341a detect", 2, "a CH341A programmer needs no looking for"},
        {"--simulation -p ch341a --address 0x52 -t 24C16 read " + x, 2,
         "24C16: this memory type uses address bits A0, A1, A2"},
        {"--simulation -p ch341a buses", 0, "ch341a:1-1   allowed"},
        // Only the programmer plugged answers to its names; another is not there.
        {"--simulation=24C02 -p ch341a:1-1 read " + x, 0, "the 256 bytes of a 24C02"},
        {"--simulation=24C02 -p ch341a:001:002 read " + x, 0, "the 256 bytes of a 24C02"},
        {"--simulation=24C02 -p ch341a:2-1 read " + x, 3, "1-1"},
        {"--simulation=24C02 -p ch341a:001:009 read " + x, 3, "001:009"},
        {"--simulation=none -p ch341a -t 24C02 read " + x, 3,
         "that it is on the CH341A programmer 1-1 at 0x50 (--address)"},
        {"-v --simulation=24C256 -p ch341a --speed 100 read " + x, 0, "clock 100 kHz"},
        {"-v --simulation=24C256 -p ch341a read " + x, 0, "clock 400 kHz"},
        {"--simulation=24C256 -p ch341a identify", 0, "control addresses answering: 0xA0"},
        // A clock beyond the type's timing class is refused before any traffic, unless forced.
        {"--simulation=24C02 -p ch341a --speed 750 read " + x, 2,
         "--speed 750 is beyond the 400 kHz a 24C02 is made for"},
        {"--simulation=PCF8582 -p ch341a --speed 400 write " + x, 2,
         "give 100 or less (--force clocks it anyway)"},
        // Forced, the chip meets that clock and fails as a real one may.
        {"-v --simulation=24C02 -p ch341a --speed 750 --force read " + x, 3, "clock 750 kHz"},
        {"--simulation=24C02 -p ch341a --speed 750 --force read " + x, 3,
         "warning: --speed 750 is beyond the 400 kHz a 24C02 is made for"},
        {"--simulation=24C02 -p ch341a --speed 750 identify", 3,
         "beyond the 400 kHz the fastest of these chips is made for"},
        {"-v --simulation=PCF8582 -p ch341a --speed 100 read " + x, 0, "clock 100 kHz"},
    };
    for (const auto& c : cas) {
        const auto r = Lancer(c.arguments);
        EXPECT_EQ(r.code, c.code) << c.arguments << "\n" << r.texte;
        EXPECT_NE(r.texte.find(c.extrait), std::string::npos) << c.arguments << "\n" << r.texte;
    }
}

namespace {

using namespace valdorne::test;

// A range across a 64 KiB boundary of a 24CM01: the control byte's block bit
// changes between its two pages, and only the range changes.
TEST_F(Cli, PlageQuiTraverseUneFrontiereDe64Kio) {
    const auto puce = Hasard(131072, 21);
    Ecrire(dossier / "puce.bin", puce);
    const auto morceau = Hasard(0x20, 22);
    Ecrire(dossier / "morceau.bin", morceau);
    // 0x20 bytes from 0xFFF0 end at 0x1000F: 16 bytes lie under the boundary and 16 above it.
    const std::string commun =
        "-q --simulation=24CM01 --image " + P("puce.bin") + " --offset 0xFFF0 --length 0x20 ";
    auto r = Lancer(commun + "write " + P("morceau.bin"));
    ASSERT_EQ(r.code, 0) << r.texte;
    auto attendu = puce;
    // Had the block bit not changed, the upper 16 bytes would have gone to address 0 of the first
    // block; comparing the whole image catches that as well as a missing half.
    std::copy(morceau.begin(), morceau.end(), attendu.begin() + 0xFFF0);
    EXPECT_EQ(Lire(dossier / "puce.bin"), attendu);
    r = Lancer(commun + "read " + P("relu.hex"));
    ASSERT_EQ(r.code, 0) << r.texte;
    ASSERT_EQ(Lancer("-q convert " + P("relu.hex") + " " + P("relu.bin")).code, 0);
    // The converted file holds the 32 bytes of the range and nothing in front of them for the
    // 0xFFF0 addresses skipped.
    EXPECT_EQ(Lire(dossier / "relu.bin"), morceau);
    r = Lancer("--simulation=24CM01 --image " + P("puce.bin") + " --offset 0xFFF0 verify " +
               P("morceau.bin"));
    EXPECT_EQ(r.code, 0) << r.texte;
    // No --length was given this time, so the length comes from the file.
    EXPECT_NE(r.texte.find("verify: identical (32 bytes)"), std::string::npos) << r.texte;
}

}  // namespace
