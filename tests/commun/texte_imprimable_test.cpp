// SPDX-License-Identifier: GPL-3.0-or-later
// Text from a file, shown to the user: what prints stays, what would drive the
// terminal or turn the line round is written as an escape.

#include "commun/texte_imprimable.h"

#include <gtest/gtest.h>

#include <string>

namespace valdorne {
namespace {

TEST(TexteImprimable, LesControlesEtLesCaracteresDeFormatSontEchappes) {
    struct Cas {
        std::string entree;
        std::string attendu;
    };
    const Cas cas[] = {
        {"Bonjour, les reglages", "Bonjour, les reglages"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa7", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa7"},
        {"", ""},
        // C0, the escape sequences they start, DEL.
        {"\x1b[2J\x1b]0;titre\x07", "\\x1b[2J\\x1b]0;titre\\x07"},
        {"a\rb\tc\x7f", "a\\x0db\\x09c\\x7f"},
        // C1: CSI as one character (U+009B), NEL.
        {"\xc2\x9b"
         "31m \xc2\x85",
         "\\u009b31m \\u0085"},
        // Bidirectional overrides and isolates, zero widths, BOM, separators, tags.
        {"gnp.\xe2\x80\xae"
         "exe",
         "gnp.\\u202eexe"},
        {"\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"},
        {"a\xe2\x80\x8b"
         "b\xef\xbb\xbf"
         "c\xc2\xad",
         "a\\u200bb\\ufeffc\\u00ad"},
        {"\xe2\x80\xa8", "\\u2028"},
        {"\xf3\xa0\x80\x81", "\\U000e0001"},
        // Bytes that are no UTF-8: alone, truncated, overlong, a surrogate.
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe2\x80", "\\xe2\\x80"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        // A backslash of the file cannot pass for an escape.
        {"C:\\x1b", "C:\\\\x1b"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TexteImprimable(c.entree), c.attendu) << c.attendu;
    }
}

// A whole message: a name put in it as given is escaped, a part already
// escaped stays as it is, and line ends only pass when asked for.
TEST(TexteImprimable, UnMessageEntierGardeSesBarresEtSesLignesSiDemande) {
    const std::string nom = "a\nb\x1b[31m.bin";
    const std::string message = nom + ": its first line: \"" + TexteImprimable("\x1b\\") + "\"";
    const std::string attendu = "a\\x0ab\\x1b[31m.bin: its first line: \"\\x1b\\\\\"";
    EXPECT_EQ(MessageImprimable(message), attendu);
    EXPECT_EQ(MessageImprimable("one\ntwo\xe2\x80\xae", true), "one\ntwo\\u202e");
    EXPECT_EQ(MessageImprimable("one\ntwo"), "one\\x0atwo");
}

}  // namespace
}  // namespace valdorne
