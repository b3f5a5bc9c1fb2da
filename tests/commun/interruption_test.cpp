// SPDX-License-Identifier: GPL-3.0-or-later
// The signal handlers: a note and a byte in the pipe, nothing else.

#include "commun/interruption.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

namespace valdorne {
namespace {

bool Lisible(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
}

void Vider(int fd) {
    char tampon[64];
    while (::read(fd, tampon, sizeof tampon) > 0) {
    }
}

TEST(Interruption, ChaqueSignalEstNoteEtReveilleLaBoucle) {
    interruption::Installer();
    interruption::Installer();  // twice changes nothing
    const int reveil = interruption::DescripteurReveil();
    ASSERT_GE(reveil, 0);
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
        interruption::Simuler(0);
        Vider(reveil);
        ASSERT_FALSE(interruption::Demandee());
        ASSERT_EQ(::raise(s), 0);  // the process goes on: the handler only takes note
        EXPECT_EQ(interruption::Signal(), s);
        EXPECT_TRUE(Lisible(reveil));
        EXPECT_EQ(interruption::CodeSortie(s), 128 + s);
    }
    // The first signal is the one that counts.
    interruption::Simuler(0);
    ::raise(SIGTERM);
    ::raise(SIGINT);
    EXPECT_EQ(interruption::Signal(), SIGTERM);
    interruption::Simuler(0);
    Vider(reveil);
}

}  // namespace
}  // namespace valdorne
