// SPDX-License-Identifier: GPL-3.0-or-later
// valdorne-cli in scripts and pipes: standard input and output, the exit
// status of every case, English only, ranges, digests and JSON.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "lancer.h"

namespace {

using namespace valdorne::test;

// What a French word or any non-ASCII byte would look like in the output.
std::string NonAnglais(const std::string& texte) {
    // This pass runs before the word list, so a text with both an accent and a French word is
    // reported as "a non-ASCII byte". Any byte of a UTF-8 accented letter is enough to trigger it.
    for (const char c : texte) {
        // The cast matters where char is signed: 0xC3 would then be -61, below 0x80, and the
        // accent would go unnoticed.
        if (static_cast<unsigned char>(c) >= 0x80) {
            return "a non-ASCII byte";
        }
    }
    // The search is case-sensitive, which is why some words are listed in two spellings. Short
    // words carry a space on each side: a bare "le" would be found in "file" and a bare "ou" in
    // "out". The price is that a short word at the start of a line or before punctuation does not
    // match. A word added here must not occur in any English message the tests provoke.
    for (const char* mot :
         {"Erreur",      "erreur",        "fichier", "Lecture", "lecture",  "Programmation",
          "Comparaison", "Aucun",         "Chargez", "Ajoutez", "Utilisez", "Choisissez",
          "menu",        "Configuration", " le ",    " la ",    " les ",    " des ",
          " du ",        " est ",         " une ",   " pas ",   " sur ",    " avec ",
          " pour ",      " dans ",        " ou ",    " et ",    " sont "}) {
        // The first match in the order of the list wins, not the first in the text.
        if (texte.find(mot) != std::string::npos) {
            return std::string("'") + mot + "'";
        }
    }
    // Empty means nothing was found. Callers compare with "" instead of testing a bool, so that a
    // failed expectation prints the offending word.
    return "";
}

// Every case of the exit status, each run as a user runs it, and every word
// the program says on the way in English: usage and file errors, a chip of
// another type, a missing chip, each port problem a machine can give (on the
// kernel played by the tests' build), the differing memory, and success.
TEST_F(Cli, ChaqueCasASonCodeDeSortieEtSesMotsEnAnglais) {
    const auto d = Hasard(2048, 1);
    // 2048 bytes fill a 24C16 exactly. On a 24C02 driven as a 24C16, only the first 256 bytes find
    // a memory, which is why the forced write below expects a stop at 0x0100 after 256 / 16 = 16
    // pages.
    Ecrire(dossier / "d.bin", d);
    // 100 bytes end at file address 99 = 0x63, the same last address as petit.hex below. Placed at
    // --offset 0x10, both reach 0x10 + 0x63 = 0x73, while a range of 50 bytes ends at 0x10 + 49 =
    // 0x41.
    Ecrire(dossier / "petit.bin", Hasard(100, 2));
    // The record's checksum has to be right, or the file would be refused before its addresses are
    // looked at: 04 + 60 + 01 + 02 + 03 + 04 = 0x6E, and 0x100 - 0x6E = 0x92. At --offset 0x7C0
    // the last byte lands at 0x7C0 + 0x63 = 0x823, past the 24C16's last address 0x7FF.
    Ecrire(dossier / "petit.hex", Octets(":040060000102030492\n:00000001FF\n"));  // 0x60 to 0x63
    Ecrire(dossier / "grand.bin", Hasard(4096, 3));
    Ecrire(dossier / "notes.txt", Octets("Bonjour,\nles reglages du poste.\n"));
    Ecrire(dossier / "vide.bin", {});
    // The count 0x10 announces 16 data bytes, but the record breaks off after two more bytes.
    Ecrire(dossier / "faux.hex", Octets(":10000000FFFF\n"));
    Ecrire(dossier / "loin.hex", Octets(":020000040004F6\n:0100000001FE\n:00000001FF\n"));
    Ecrire(dossier / "big.bin", Hasard(32768, 4));
    // An assertion, because the rows that name "tube" mean nothing without a real FIFO there.
    // Nothing opens its other end during the test, so a program that waited on it would hang
    // instead of failing.
    ASSERT_EQ(::mkfifo((dossier / "tube").c_str(), 0644), 0);
    // resize_file needs an existing file, hence the single byte written first. Growing it then
    // gives one byte more than the 16 MiB named in the expected message, without building that
    // content in memory.
    Ecrire(dossier / "enorme.bin", {0});
    fs::resize_file(dossier / "enorme.bin", 16 * 1024 * 1024 + 1);
    // The trailing space lets a row append its own options and command directly. All rows built on
    // this share one puce.bin, so what one of them writes is what the next one finds.
    const std::string sim = "--simulation --image puce.bin ";
    const std::string essai = VALDORNE_CLI_ESSAI;
    struct Cas {
        // The default for the last value lets most rows stop after four; a row gives a fifth only
        // to send standard output elsewhere.
        Cas(std::string a, int c, std::string e, std::string n, std::string v = "")
            : arguments(std::move(a)),
              code(c),
              extrait(std::move(e)),
              noyau(std::move(n)),
              vers(std::move(v)) {}
        std::string arguments;
        // The exact exit status expected, not just zero or nonzero: 1 for a difference, 2 for
        // usage and files, 3 for the chip or the port.
        int code;
        // A fragment that must appear somewhere in what the program says. Empty matches any
        // output. For rows with a destination its beginning counts too: the loop below expects a
        // complaint about standard output exactly when this text starts with "standard output".
        std::string extrait;
        std::string noyau;  // the kernel the tests' build plays; empty: the real program
        std::string vers;   // where standard output goes; empty: a file of the test's
    };
    const std::string plein = "/dev/full";  // every write to it fails with ENOSPC
    // The order of the rows is part of the test, because puce.bin lives on from one to the next.
    // "verify d.bin" gives 1 before the row that writes d.bin and 0 after it. Between the two, the
    // row with --offset 0x7F0 --length 16 still gives 1: it compares the chip's last 16 bytes with
    // the first 16 of d.bin, since file address 0 stands for the start of the range. Moving a
    // write can change the status of later rows.
    const std::vector<Cas> cas = {
        // 2: bad usage
        {"", 2, "no command given", ""},
        {"--bogus types", 2, "unknown option '--bogus'", ""},
        {"--type", 2, "needs a value", ""},
        {"--mode fast types", 2, "--mode takes page or byte", ""},
        {"-f elf types", 2, "--format takes bin, hex or srec", ""},
        {"frobnicate", 2, "unknown command 'frobnicate'", ""},
        {"types extra", 2, "'types' takes no arguments", ""},
        {"read", 2, "'read' takes 1 argument", ""},
        {"-q -v types", 2, "-q and -v", ""},
        {"--json read x.bin", 2, "--json goes with types, detect, identify and verify", ""},
        {"--offset 16 identify", 2, "--offset and --length go with read, write and verify", ""},
        {"--offset 12Q read x.bin", 2, "--offset takes a number", ""},
        {"--length 262145 read x.bin", 2, "--length takes a number", ""},
        {sim + "--offset 0x800 read x.bin", 2, "--offset 0x0800 is past the end of the 2048 bytes",
         ""},
        {sim + "--offset 0x700 --length 0x200 read x.bin", 2,
         "--offset 0x0700 and --length 512 go past the end of the 2048", ""},
        {sim + "--length 0 read x.bin", 2, "--length 0: no byte", ""},
        {"-t 24C99 --simulation read x.bin", 2, "unknown memory type '24C99'", ""},
        {"--simulation=24C99 read x.bin", 2, "unknown memory type '24C99'", ""},
        {"--simulation --image - read x.bin", 2, "--image takes a file name", ""},
        {"--simulation --trace - read x.bin", 2, "--trace takes a file name", ""},
        {"--simulation=24C99 -t 24C16 read x.bin", 2,
         "unknown memory type '24C99' for --simulation", ""},
        {sim + "--length 4096 read x.bin", 2, "--length 4096 goes past the end of the 2048", ""},
        {"-p lpt9 read x.bin", 2, "--port takes lpt1, lpt2, lpt3", ""},
        // 2: standard output did not take what was printed there; a worse status stays.
        {"--json types", 2, "standard output: No space left on device", "", plein},
        {"types", 2, "standard output: No space left on device", "", plein},
        {"--help", 2, "standard output: No space left on device", "", plein},
        {sim + "verify d.bin", 2, "standard output: No space left on device", "", plein},
        {"-v --simulation detect", 2, "standard output: No space left on device", "", plein},
        {sim + "read -", 2, "standard output: No space left on device", "", plein},
        {"-q " + sim + "read x.bin", 0, "", "", plein},
        {"--simulation=none identify", 3, "no chip answers", "", plein},
        // 2: a file error
        {sim + "write absent.bin", 2, "absent.bin: no such file", ""},
        {sim + "write grand.bin", 2, "beyond the 2048 bytes of a 24C16 (--force", ""},
        {sim + "write notes.txt", 2, "not a memory image: it is text", ""},
        {sim + "write vide.bin", 2, "the file is empty: no data", ""},
        {sim + "verify faux.hex", 2, "line 1: no checksum", ""},
        {sim + "write loin.hex", 2, "line 2: the data goes past address 0x3FFFF", ""},
        {sim + "write -", 2, "standard input: the file is empty", ""},
        {sim + "write /dev/stdin", 2, "standard input: the file is empty", ""},
        {sim + "--offset 0x700 write d.bin", 2, "which from 0x0700 go past the end", ""},
        {sim + "--offset 0x100 --length 16 write petit.bin", 2, "beyond the 16 bytes from 0x0100",
         ""},
        // Chip addresses: a file's address 0 is the range's first byte, in every format.
        {sim + "--offset 0x10 --length 50 write petit.bin", 2,
         "petit.bin: holds data up to 0x0073, beyond the 50 bytes from 0x0010 to 0x0041", ""},
        {sim + "--offset 0x10 --length 50 write petit.hex", 2,
         "petit.hex: holds data up to 0x0073 (address 0x0063 in the file), beyond the 50 bytes "
         "from 0x0010 to 0x0041",
         ""},
        {sim + "--offset 0x7C0 write petit.hex", 2,
         "petit.hex: holds data up to 0x0823 (address 0x0063 in the file), past the end of the "
         "2048 bytes of a 24C16 (--force",
         ""},
        {sim + "read no/such/folder/x.bin", 2,
         "x.bin: cannot be written: No such file or directory", ""},
        // Inputs that are not files, said for what they are, none waited on.
        {sim + "write .", 2, ".: is a directory, not a file", ""},
        {sim + "write -f hex tube", 2, "tube: is a FIFO (named pipe), not a regular file", ""},
        {sim + "verify /dev/zero", 2, "/dev/zero: is a character device, not a regular", ""},
        {"convert tube b.hex", 2, "is a FIFO", ""},
        {"--to hex " + sim + "read -", 2, "--to goes with convert, not with 'read'", ""},
        {"--to ihex convert d.bin -", 2, "--to takes bin, hex or srec, not 'ihex'", ""},
        {sim + "read tube", 2, "tube: cannot be written: no process is reading from it", ""},
        // What the simulation cannot honour is refused, not ignored.
        {"--simulation -p lpt3 read x.bin", 2, "-p lpt3 does not go with it", ""},
        {"--simulation -p /dev/parport0 read x.bin", 2, "does not go with it", ""},
        {"--simulation --direct read x.bin", 2, "--direct drives real ports", ""},
        {"--direct -p i2c-1 read x.bin", 2,
         "--direct drives the parallel ports; it does not go "
         "with an I2C bus",
         ""},
        {"--direct -p /dev/parport0 read x.bin", 2, "/dev/parport0 goes through ppdev", ""},
        {"--image puce.bin read x.bin", 2, "--image is the simulated chip's content", ""},
        {"--trace t.vcd read x.bin", 2, "--trace records the simulated bus", ""},
        {"--simulation --image tube read x.bin", 2, "tube: is a FIFO (named pipe)", ""},
        {"--simulation --image . read x.bin", 2, ".: is a directory", ""},
        {"--simulation --image no/such/folder/puce.bin read x.bin", 2,
         "puce.bin: the image's folder no/such/folder does not exist", ""},
        {"--simulation --trace no/such/folder/t.vcd read x.bin", 2,
         "t.vcd: the trace could not be written: No such file or directory", ""},
        // The trace, written as files are saved: refused with its reason, none waited on.
        {"--simulation --trace tube read x.bin", 2,
         "tube: the trace could not be written: no process is reading from it", ""},
        {"--simulation --trace . read x.bin", 2,
         ".: the trace could not be written: Is a directory", ""},
        {"--simulation --trace /dev/full read x.bin", 2,
         "/dev/full: the trace could not be written: No space left on device", ""},
        {"--simulation --access-time 0 read x.bin", 2, "--access-time takes nanoseconds", ""},
        {"--simulation --access-time 1e3 read x.bin", 2, "--access-time takes nanoseconds", ""},
        {"--access-time 150 read x.bin", 2, "--access-time sets the simulated port's", ""},
        {"--simulation --slow 0 read x.bin", 2, "--slow takes a whole number", ""},
        {"--simulation --slow two read x.bin", 2, "--slow takes a whole number", ""},
        {"--slow 2 -p i2c-1 read x.bin", 2, "on an I2C bus the kernel sets the clock", ""},
        {"--fast-bus -p i2c-1 read x.bin", 2, "on an I2C bus the kernel sets the clock", ""},
        {"--fast-bus -p ch341a read x.bin", 2, "on a CH341A programmer --speed sets the clock", ""},
        {"--simulation --real-time -p ch341a read x.bin", 2,
         "--real-time paces the simulated parallel adapter; it does not go with -p ch341a", ""},
        {sim + "write enorme.bin", 2, "larger than any memory image file (16 MiB)", ""},
        {"-t 24C02 convert grand.bin x.bin", 2, "beyond the 256 bytes of a 24C02 (--force", ""},
        // 2: a chip that answers as another type than the selected one
        {"--simulation=24C02 -t 24C16 write d.bin", 2, "does not answer as a 24C16", ""},
        // 3: the chip, the adapter or the port failed
        {"--simulation=none read x.bin", 3, "the memory does not answer", ""},
        {"--simulation=none write d.bin", 3, "no chip answers at 0xA0 to 0xAE", ""},
        {"--simulation=none verify d.bin", 3, "the memory does not answer", ""},
        {"--simulation=none identify", 3, "no chip answers", ""},
        {"--simulation=24C02 -t 24C16 --force write d.bin", 3,
         "programming stopped at 0x0100: the memory stopped answering; the new content is in 16 "
         "pages (0x0000-0x00FF); the rest of the chip is as it was; its old content is in ",
         ""},
        {"--simulation=24C02 -t 24C16 --force --no-backup --mode byte --offset 0xFF --length 2 "
         "write d.bin",
         3,
         "stopped answering; the new content is in 1 byte (0x00FF); the rest of the chip is as it "
         "was; no backup was made",
         ""},
        {"detect", 3, "no adapter found on LPT1, LPT2 or LPT3", "libre"},
        {"read x.bin", 3, "the memory does not answer", "libre"},
        // No port at all: the ways on, in one sentence and no stacked prefix.
        {"read x.bin", 3,
         "valdorne-cli: this machine has no parallel port: try the program with --simulation, "
         "or use a kernel I2C bus (-p i2c-N; 'valdorne-cli buses' lists them) or a CH341A USB "
         "programmer (-p ch341a)",
         "sans-port"},
        {"detect", 3, "valdorne-cli: this machine has no parallel port: try the program with",
         "sans-port"},
        {"-p lpt2 identify", 3, "LPT2 (0x278) does not exist on this machine; choose", "lpt1-seul"},
        // A port named as the messages name it.
        {"-p LPT2 identify", 3, "LPT2 (0x278) does not exist on this machine; choose", "lpt1-seul"},
        {"-p /dev/parport7 read x.bin", 3, "the parallel ports of this machine are", "lpt1-seul"},
        {"read x.bin", 3, "add your account to group lp", "acces-refuse"},
        {"read x.bin", 3, "the ppdev module is probably not loaded", "sans-ppdev"},
        {"read x.bin", 3, "(/nulle-part/dev/parport0) is busy; free it", "occupe"},
        {"write d.bin", 3, "is held by \"lp\"", "occupe-par-lp"},
        {"verify d.bin", 3, "is held by another driver", "tenu"},
        {"-p /dev/parport5 read x.bin", 3, "no parallel port behind /dev/parport5",
         "sans-port-derriere"},
        {"read x.bin", 3, "cannot be opened: Input/output error", "ouverture-eio"},
        {"-p /dev/lp0 read x.bin", 3, "/dev/lp0 (LPT1) is not a parallel port", "pas-un-port"},
        {"read x.bin", 3, "LPT1 (/nulle-part/dev/parport0) stopped answering: Input/output error",
         "panne"},
        {"identify", 3, "stopped answering: Input/output error; the command was stopped", "panne"},
        {"detect", 3,
         "valdorne-cli: no adapter found: LPT1 (/nulle-part/dev/parport0) stopped answering: "
         "Input/output error",
         "panne"},
        {"detect", 3,
         "valdorne-cli: no adapter found: access to LPT1 (/nulle-part/dev/parport0) is denied; add "
         "your account to group lp",
         "acces-refuse"},
        {"read x.bin", 3, "the memory does not answer", "adaptateur"},
        {"read x.bin", 3, "cannot be claimed: Input/output error", "reclamation-eio"},
        {"--direct read x.bin", 3, "it needs root or the CAP_SYS_RAWIO", "direct-eperm"},
        {"--direct read x.bin", 3, "runs as root, but without the CAP_SYS_RAWIO",
         "direct-eperm-root"},
        {"--direct read x.bin", 3, "although the program has the CAP_SYS_RAWIO",
         "direct-eperm-root-rawio"},
        {"--direct read x.bin", 3, "the kernel is locked down (\"integrity\" mode",
         "direct-verrouille"},
        {"--direct read x.bin", 3, "this kernel offers no raw port I/O", "direct-enosys-x86"},
        {"--direct read x.bin", 3, "exists only on x86 processors", "direct-enosys-autre"},
        {"--direct -p lpt3 read x.bin", 3, "on LPT3 (0x3BC) failed: Input/output error",
         "direct-eio"},
        // On an I2C bus of the kernel (simulated)
        {"--simulation -p i2c-1 detect", 2, "on an I2C bus there is none to look for", ""},
        {"--simulation -p i2c-1 --address 0x52 -t 24C16 read x.bin", 2,
         "24C16: this memory type uses address bits A0, A1, A2", ""},
        {"--simulation -p i2c-1 --address 0x58 read x.bin", 2, "--address takes 0x50 to 0x57", ""},
        {"--simulation --address 0x52 read x.bin", 2, "--address goes with an I2C bus", ""},
        {"--simulation=24C02 -t 24C16 -p i2c-1 write d.bin", 2, "does not answer as a 24C16", ""},
        {"--simulation=none -p i2c-1 read x.bin", 3, "the memory does not answer", ""},
        {"--simulation=none -p i2c-1 identify", 3, "no chip answers at 0x50 to 0x57", ""},
        {"--simulation -p i2c-3 buses", 0, "/dev/i2c-3   allowed", ""},
        {"--simulation -p I2C-3 buses", 0, "/dev/i2c-3   allowed", ""},
        // 1: the memory differs
        {"--simulation=24C02 -t 24C16 verify d.bin", 1, "bytes differ out of 2048", ""},
        {sim + "verify d.bin", 1, "differ out of 2048", ""},
        // 0: done, and said in English with -v
        {"types", 0, "24C512", ""},
        {"-v --simulation detect", 0, "adapter found on LPT1 (0x378)", ""},
        {"-v -p lpt2 detect", 0, "adapter found on LPT1 (0x378)", "adaptateur"},
        {"-v " + sim + "write d.bin", 0, "verify: identical (2048 bytes)", ""},
        {"-v " + sim + "read x.bin", 0, "read: the 2048 bytes of a 24C16 into x.bin", ""},
        {sim + "-f hex read /dev/stdout", 0, "read: the 2048 bytes of a 24C16 into standard output",
         ""},
        {"-v " + sim + "--offset 0x7F0 --length 16 --force verify d.bin", 1,
         "bytes differ out of 16", ""},
        {"-v " + sim + "verify d.bin", 0, "verify: identical (2048 bytes)", ""},
        {"-v " + sim + "identify", 0, "type: 24C16", ""},
        {"-v --simulation=24C16 -t 24C02 --force write d.bin", 0, "writing anyway (--force)", ""},
        // A count of one names one page or byte.
        {"--simulation --no-backup --length 16 --force write d.bin", 0, "programmed 1 of 1 page\n",
         ""},
        {"--simulation --no-backup --mode byte --length 1 --force write d.bin", 0,
         "programmed 1 of 1 byte\n", ""},
        // One chip named, one type: its 32 KiB fit.
        {"--simulation=24C256 --image big-puce.bin write big.bin", 0, "identical (32768 bytes)",
         ""},
        {sim + "--offset 0x100 --length 256 write petit.hex", 0,
         "petit.hex: data up to 0x0163 (address 0x0063 in the file), padded with 0xFF to the 256 "
         "bytes from 0x0100",
         ""},
    };
    for (const Cas& c : cas) {
        // A system without /dev/full skips those rows instead of failing them.
        if (!c.vers.empty() && !fs::exists(c.vers)) {
            continue;
        }
        // Standard input is /dev/null, so a row that reads "-" meets the end of the data at once,
        // hence "the file is empty". With a kernel name, the tests' build runs instead and gets
        // the name through its environment. That second form does not pass vers, so a row gives
        // either a kernel or a destination, not both.
        const auto r =
            c.noyau.empty()
                ? Executer(c.arguments, "/dev/null", VALDORNE_CLI, "", c.vers)
                : Executer(c.arguments, "/dev/null", essai, "VALDORNE_ESSAI_NOYAU=" + c.noyau);
        // Labels a failure with its row, since all rows go through the same expectations: "[panne]
        // detect" or "types >/dev/full".
        const std::string appel = (c.noyau.empty() ? "" : "[" + c.noyau + "] ") + c.arguments +
                                  (c.vers.empty() ? "" : " >" + c.vers);
        // Expectations rather than assertions, so one wrong row does not hide the results of those
        // after it.
        EXPECT_EQ(r.code, c.code) << appel << "\n" << r.Tout();
        EXPECT_NE(r.Tout().find(c.extrait), std::string::npos) << appel << "\n" << r.Tout();
        EXPECT_EQ(NonAnglais(r.Tout()), "") << appel << "\n" << r.Tout();
        if (!c.vers.empty()) {  // said once, and only when something was lost
            const auto dite = r.erreur.find("standard output:");
            // Both sides must agree. The quiet read to a file prints nothing and the chip failure
            // has its own message, so neither may mention standard output, even though it is
            // /dev/full there too.
            EXPECT_EQ(dite != std::string::npos, c.extrait.find("standard output") == 0) << appel;
            // Looks for a second mention after the first. When there was none, dite is npos and
            // dite + 1 wraps to 0, so the whole text is searched again and the expectation still
            // holds.
            EXPECT_EQ(r.erreur.find("standard output:", dite + 1), std::string::npos) << appel;
        }
    }
}

// The test's check of English itself: it sees what it must refuse.
TEST(NonAnglais, VoitUnMotFrancaisOuUnAccent) {
    // An ordinary message must pass, or the check would reject correct output in the table above.
    EXPECT_EQ(NonAnglais("cannot use the port: no parallel port"), "");
    // The accent is written as its two UTF-8 bytes. The escape \xA9 ends there because the next
    // letter, m, is not a hexadecimal digit; a letter from a to f would be taken into it.
    EXPECT_NE(NonAnglais("Lecture de la m\xC3\xA9moire..."), "");
    // Pure ASCII, so only the word list can catch this one.
    EXPECT_NE(NonAnglais("line 1: Erreur : nombre inconnu"), "");
    // Caught by "menu": the list has "Choisissez" with a capital only, and "menu" comes before "
    // dans " and " le ".
    EXPECT_NE(NonAnglais("choisissez dans le menu"), "");
}

// The two lines of a script that every user of such tools writes.
TEST_F(Cli, LireVersUnTubeEtEcrireDepuisUnTube) {
    const auto image = Hasard(2048, 7);
    Ecrire(dossier / "image", image);
    // The simulated chip starts with the same bytes as the reference file, so the first read can
    // be compared directly.
    Ecrire(dossier / "puce.bin", image);
    const std::string cli = std::string(VALDORNE_CLI) + " --simulation --image puce.bin";
    // A pipeline's status is that of its last command, here cmp. A read that failed would still
    // show, because cmp would meet too few bytes and return nonzero.
    EXPECT_EQ(Shell(cli + " read - | cmp - image"), 0);
    // Another seed, so the chip's content has to change for the check after the write to succeed.
    const auto autre = Hasard(2048, 8);
    Ecrire(dossier / "autre", autre);
    EXPECT_EQ(Shell("cat autre | " + cli + " write -"), 0);
    // Read from the image file after the program has ended, which shows that the write was saved
    // there and not just acknowledged.
    EXPECT_EQ(Lire(dossier / "puce.bin"), autre);
    // The system's names of the two streams are the streams, as '-' is: a
    // pipe has no file behind its link.
    for (const std::string nom : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        // The chip holds "autre" since the write above, so that is now the reference.
        EXPECT_EQ(Shell(cli + " read " + nom + " | cmp - autre"), 0) << nom;
    }
    for (const std::string nom : {"/dev/stdin", "/dev/fd/0", "/proc/self/fd/0"}) {
        // "image" is the chip's former content, so 1 is the right answer: the data was read and
        // found different. A stream name that could not be opened as a file would give 2 instead.
        EXPECT_EQ(Shell("cat image | " + cli + " -q verify " + nom), 1) << nom;
    }

    // Standard output holds the data alone; every word goes to standard error.
    auto r = Executer("--simulation --image puce.bin read -");
    EXPECT_EQ(r.code, 0) << r.erreur;
    // Equality of the whole output, not a search: a single word of a message mixed into the data
    // would break it.
    EXPECT_EQ(Octets(r.sortie), autre);
    EXPECT_NE(r.erreur.find("read: the 2048 bytes of a 24C16 into standard output"),
              std::string::npos)
        << r.erreur;
    EXPECT_NE(r.erreur.find("SHA-256 "), std::string::npos) << r.erreur;
    // A text format on the pipe when -f names it; read back by its content.
    r = Executer("--simulation --image puce.bin -f srec read -");
    // The text read here becomes the input of the next command, so going on after a failure would
    // only add misleading errors.
    ASSERT_EQ(r.code, 0) << r.erreur;
    Ecrire(dossier / "lu.txt", Octets(r.sortie));
    // The second argument is the file given as standard input. No option names the input's format
    // and "-" has no extension, so the S-records must be recognised by what they contain.
    r = Executer("convert - -", P("lu.txt"));
    EXPECT_EQ(r.code, 0) << r.erreur;
    EXPECT_EQ(Octets(r.sortie), autre);
    // A successful convert into a pipe is silent, even on standard error.
    EXPECT_EQ(r.erreur, "");
    // --to names convert's output alone: binary in, HEX or S-record out on the pipe.
    for (const char* vers : {"hex", "srec"}) {
        r = Executer(std::string("convert --to ") + vers + " autre -");
        ASSERT_EQ(r.code, 0) << r.erreur;
        // An Intel HEX record starts with ':' and an S-record with 'S', so the first character
        // tells which format came out.
        EXPECT_EQ(r.sortie.front(), vers[0] == 'h' ? ':' : 'S') << vers;
        Ecrire(dossier / "lu.txt", Octets(r.sortie));
        r = Executer("convert - -", P("lu.txt"));
        // Without --to, the way back gives binary again, and the round trip must return the
        // original bytes.
        EXPECT_EQ(Octets(r.sortie), autre) << vers;
    }
    // verify and write take HEX on standard input by its content, too.
    ASSERT_EQ(Executer("-q convert autre autre.hex").code, 0);
    // The chip still holds "autre" from the piped write; the commands since then have only read
    // it. The file is HEX text, so status 0 means it was decoded before the comparison.
    r = Executer("--simulation --image puce.bin verify -", P("autre.hex"));
    EXPECT_EQ(r.code, 0) << r.Tout();
    // Here the words are on standard output: verify sends no data there, unlike "read -".
    EXPECT_NE(r.sortie.find("verify: identical (2048 bytes)"), std::string::npos) << r.Tout();
}

// Only the range is read, programmed or compared, and the file holds just it;
// every byte outside the range keeps its value. The cases cover the page
// geometries (1, 4, 16 bytes with block bits, 32 and 128 bytes with two
// address bytes), partial pages at both ends, the chip's last byte, and byte
// mode; a length comes from the file when --offset comes alone.
TEST_F(Cli, UnePlageSeuleEstLueEcriteEtComparee) {
    struct Cas {
        const char* type;
        int taille;
        // Start and length repeat in numbers what the options say, so the test can work out the
        // expected content without parsing them. The two must be kept in step by hand.
        int debut;
        int longueur;
        // Passed as written, so different spellings are tried: 0xFA is 250 and 2K is 2048.
        std::string options;
    };
    // 250 with 280 bytes covers 250 to 529 on a 24C16. With pages of 16 it starts at the eleventh
    // byte of the page at 240, ends at the second byte of the page at 528, and crosses the
    // 256-byte blocks at 256 and 512. Where --offset stands alone, the length is chosen to end on
    // the chip's last byte: 2048 - 0x7F3 = 13 and 65536 - 65000 = 536.
    const std::vector<Cas> cas = {
        {"24C00", 16, 3, 8, "--offset 3 --length 8"},
        {"24C02", 256, 5, 18, "--offset 5 --length 18"},
        {"24C02", 256, 5, 18, "--mode byte --offset 5 --length 18"},
        {"24C16", 2048, 250, 280, "--offset 250 --length 280"},
        {"24C16", 2048, 250, 280, "--mode byte --offset 0xFA --length 280"},
        {"24C16", 2048, 0x7F3, 13, "--offset 0x7F3"},
        {"24C64", 8192, 100, 1000, "--offset 100 --length 1000"},
        {"24C64", 8192, 0, 2048, "--length 2K"},
        {"24C512", 65536, 65000, 536, "--mode byte --offset 65000"},
    };
    // Raised before each use, so every row gets two fresh contents: 11 and 12 for the first, 13
    // and 14 for the second. Content left by an earlier row cannot pass for the right one.
    unsigned graine = 10;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.type) + " " + c.options);
        // The chip starts with random bytes rather than a uniform value, so that a stray write
        // outside the range is visible.
        const auto avant = Hasard(static_cast<std::size_t>(c.taille), ++graine);
        const auto morceau = Hasard(static_cast<std::size_t>(c.longueur), ++graine);
        Ecrire(dossier / "puce.bin", avant);
        Ecrire(dossier / "morceau.bin", morceau);
        // The same range options go to write, read and verify, which therefore have to agree on
        // what the range is.
        const std::string commun =
            std::string("--simulation=") + c.type + " --image puce.bin " + c.options + " ";
        auto r = Executer(commun + "write morceau.bin");
        ASSERT_EQ(r.code, 0) << r.Tout();
        // The count is that of the range, not of the chip: 13 bytes for the row with --offset
        // 0x7F3 alone.
        EXPECT_NE(r.sortie.find("verify: identical (" + std::to_string(c.longueur) + " bytes)"),
                  std::string::npos)
            << r.Tout();
        // The expected chip is the old content with the piece laid over it at debut; comparing all
        // of it checks the inside and the outside of the range at once.
        auto attendu = avant;
        std::copy(morceau.begin(), morceau.end(), attendu.begin() + c.debut);
        const auto apres = Lire(dossier / "puce.bin");
        // The sizes are compared first because the loop below indexes both vectors with the same
        // address.
        ASSERT_EQ(apres.size(), attendu.size());
        for (std::size_t a = 0; a < apres.size(); ++a) {
            // Stops at the first wrong address and names it, instead of dumping up to 65536 bytes.
            ASSERT_EQ(apres[a], attendu[a]) << "address " << a;
        }

        r = Executer(commun + "read lu.bin");
        ASSERT_EQ(r.code, 0) << r.Tout();
        // Equal to the piece itself: the file starts with the first byte of the range, with no
        // padding up to the chip's addresses.
        EXPECT_EQ(Lire(dossier / "lu.bin"), morceau);
        EXPECT_EQ(Executer(commun + "-q verify morceau.bin").code, 0);
        auto change = morceau;
        // Flipping one bit is sure to change the value, whatever the random byte was. Choosing the
        // last byte proves that the comparison goes to the very end of the range.
        change.back() ^= 0x01;
        Ecrire(dossier / "change.bin", change);
        r = Executer(commun + "verify change.bin");
        EXPECT_EQ(r.code, 1) << r.Tout();
        // "0x", four digits and the final zero take 7 characters; the highest address in the table
        // is 0xFFFF.
        char adresse[8];
        // The message must give the chip's address, not the position in the file: for 250 and 280
        // that is 529 = 0x0211, whereas the file's last byte is at 279 = 0x0117.
        std::snprintf(adresse, sizeof adresse, "0x%04X", c.debut + c.longueur - 1);
        EXPECT_NE(r.sortie.find(std::string(adresse) + ": expected"), std::string::npos)
            << r.Tout();
    }
}

// The digests are those of the bytes, as crc32 and sha256sum give them of the
// file: around SHA-256's block and padding boundaries, and of a whole chip.
TEST_F(Cli, LesEmpreintesSontCellesDesOutilsUsuels) {
    Ecrire(dossier / "puce.bin", Hasard(2048, 21));
    // SHA-256 adds at least 9 bytes of padding and length to the message. 55 + 9 = 64 still fits
    // one block, 56 needs a second, and 119 + 9 = 128 exactly fills two. 63, 64 and 65 surround
    // the block size itself.
    for (const int longueur : {1, 55, 56, 63, 64, 65, 119, 2048}) {
        SCOPED_TRACE(longueur);
        const std::string commun =
            "--simulation --image puce.bin --length " + std::to_string(longueur) + " ";
        const auto lue = Executer(commun + "read lu.bin");
        ASSERT_EQ(lue.code, 0) << lue.Tout();
        // Asserted, because without one of the tools the text files would hold no digest to
        // compare with.
        ASSERT_EQ(Shell("crc32 lu.bin > crc.txt && sha256sum lu.bin > sha.txt"), 0);
        // Keeps the 8 hexadecimal digits and drops whatever the tool prints after them; the next
        // line does the same with the 64 digits of SHA-256.
        const std::string crc = LireTexte(dossier / "crc.txt").substr(0, 8);
        const std::string sha = LireTexte(dossier / "sha.txt").substr(0, 64);
        // Searched as one piece, so the order of the two lines, the spacing after the labels and
        // the case of the digits are all checked.
        const std::string lignes = "CRC-32  " + crc + "\nSHA-256 " + sha + "\n";
        EXPECT_NE(lue.sortie.find(lignes), std::string::npos) << lue.sortie << crc << " " << sha;
        // The file just read must give the same digests when it is the one being verified.
        const auto comparee = Executer(commun + "verify lu.bin");
        EXPECT_NE(comparee.sortie.find(lignes), std::string::npos) << comparee.sortie;
    }
    // With -q, a successful read prints nothing at all, digests included.
    const auto r = Executer("-q --simulation --image puce.bin read lu.bin");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.Tout(), "");
}

// Each --json document parses, and holds the values.
TEST_F(Cli, LesDocumentsJsonSeLisentEtDisentLeVrai) {
    // The program text goes between single quotes in the shell, so it must not contain any; its
    // Python strings use double quotes. Each command run replaces sortie.txt, so this has to be
    // called right after the command whose document it examines.
    const auto python = [&](const std::string& programme) {
        // The document is in sortie.txt; what the program prints, in python.txt.
        const int code =
            Shell("python3 -c '" + programme + "' sortie.txt > python.txt 2> python-erreur.txt");
        // Python ends with a nonzero status when the JSON does not parse or a key is missing, so
        // this catches both, and the message shows Python's error next to the document.
        EXPECT_EQ(code, 0) << LireTexte(dossier / "python-erreur.txt")
                           << LireTexte(dossier / "sortie.txt");
        return LireTexte(dossier / "python.txt");
    };
    const std::string charger = "import json, sys; d = json.load(open(sys.argv[1])); ";

    ASSERT_EQ(Executer("--json types").code, 0);
    // The expected text is what Python prints for a list of tuples: the number of types, then the
    // one entry kept by the filter.
    EXPECT_EQ(python(charger +
                     "print(len(d[\"types\"]), [(t[\"type\"], t[\"size\"], t[\"address_bytes\"], "
                     "t[\"page_size\"]) for t in d[\"types\"] if t[\"type\"] == \"24C512\"])"),
              "14 [('24C512', 65536, 2, 128)]\n");

    ASSERT_EQ(Executer("--json --simulation detect").code, 0);
    // The address is a JSON number, so 0x378 comes out as 888. None is Python's form of null.
    EXPECT_EQ(python(charger + "print(d[\"adapter\"], d[\"address\"], d[\"reason\"])"),
              "LPT1 888 None\n");
    // A failure still produces a document: status 3 for scripts that look at the exit code, and
    // the null fields below for those that read the JSON.
    EXPECT_EQ(
        Executer("--json detect", "/dev/null", VALDORNE_CLI_ESSAI, "VALDORNE_ESSAI_NOYAU=libre")
            .code,
        3);
    // Indexing a missing key would raise an error in Python, so the keys must be there with null
    // as their value.
    EXPECT_EQ(python(charger + "print(d[\"adapter\"], d[\"address\"])"), "None None\n");

    Ecrire(dossier / "puce.bin", Hasard(256, 22));
    ASSERT_EQ(Executer("--json --simulation=24C02 --image puce.bin identify").code, 0);
    // Two type names come back because identification does not separate them, so "types" is a list
    // even when "identified" is true. 160 is 0xA0, the control byte's value and not the 7-bit
    // address 0x50.
    EXPECT_EQ(python(charger +
                     "print(d[\"identified\"], d[\"types\"], d[\"size\"], d[\"address_bytes\"], "
                     "d[\"control_addresses\"], d[\"reason\"])"),
              "True ['24C02', 'PCF8582'] 256 1 [160] None\n");
    // The 256-byte image belongs to the 24C02 above. With no file, the simulated 24C64 starts
    // blank, and the reason given for not identifying it mentions 0xFF.
    fs::remove(dossier / "puce.bin");
    // Not being able to name the type is still a success, status 0; the document says so through
    // "identified" and its null fields.
    ASSERT_EQ(Executer("--json --simulation=24C64 --image puce.bin identify").code, 0);
    EXPECT_EQ(python(charger + "print(d[\"identified\"], d[\"address_bytes\"], d[\"size\"], " +
                     "\"0xFF\" in d[\"reason\"])"),
              "False None None True\n");

    // verify: every differing address with the expected and the read value,
    // where the words show 16 of them.
    const auto ecrit = Hasard(2048, 23);
    Ecrire(dossier / "puce.bin", ecrit);
    auto fichier = ecrit;
    std::string attendu;
    // From 3 in steps of 51 the last address is 3 + 40 * 51 = 2043, which makes 41 differences,
    // well over the 16 that the words show.
    for (int a = 3; a < 2048; a += 51) {
        // XOR with a nonzero value changes any byte, so each chosen address is certain to differ.
        fichier[static_cast<std::size_t>(a)] ^= 0x5A;
        // "Expected" is the file's byte and "read" the chip's. The trailing space after each
        // triple matches the format string in the Python program below.
        attendu += std::to_string(a) + ":" + std::to_string(fichier[static_cast<std::size_t>(a)]) +
                   ":" + std::to_string(ecrit[static_cast<std::size_t>(a)]) + " ";
    }
    Ecrire(dossier / "fichier.bin", fichier);
    ASSERT_EQ(Executer("--json --simulation --image puce.bin verify fichier.bin").code, 1);
    // The first print checks the summary and the second rebuilds the whole list, so a missing,
    // repeated or misplaced address shows up.
    EXPECT_EQ(python(charger + "print(d[\"identical\"], d[\"count\"], d[\"length\"], d[\"type\"]); "
                               "print(\"\".join(\"%d:%d:%d \" % (x[\"address\"], x[\"expected\"], "
                               "x[\"read\"]) for x in d[\"differences\"]))"),
              "False 41 2048 24C16\n" + attendu + "\n");
    const auto mots = Executer("--simulation --image puce.bin verify fichier.bin");
    EXPECT_EQ(mots.code, 1);
    // 41 - 16 = 25 are left out. The text searched spans the line break, so the total must come
    // directly after that notice.
    EXPECT_NE(mots.sortie.find("... and 25 more (--json lists them all)\n41 bytes differ"),
              std::string::npos)
        << mots.sortie;
}

}  // namespace
