// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/interruption.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace valdorne::interruption {

namespace {

std::atomic<int> recu{0};
std::atomic<bool> arret{false};
static_assert(std::atomic<int>::is_always_lock_free, "the handler writes it");
int tube[2] = {-1, -1};

extern "C" void Gestionnaire(int signal) {
    const int erreur = errno;  // write() may change it under the interrupted code
    int attendu = 0;
    recu.compare_exchange_strong(attendu, signal);
    if (tube[1] >= 0) {
        const char octet = 1;
        // The pipe is non-blocking, so when it is full this write fails at once instead of hanging
        // the interrupted code.
        [[maybe_unused]] const auto n = ::write(tube[1], &octet, 1);
    }
    errno = erreur;
}

}  // namespace

void Installer() {
    if (tube[0] < 0 && ::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0) {
        tube[0] = tube[1] = -1;
    }
    struct sigaction action {};
    action.sa_handler = Gestionnaire;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
        ::sigaction(s, &action, nullptr);
    }
    // A reader that leaves (`| head -c1`) must not kill a command between its
    // pages: the write fails with EPIPE instead, and the output is said broken
    // once the chip, the image and the trace are seen to.
    struct sigaction ignorer {};
    ignorer.sa_handler = SIG_IGN;
    sigemptyset(&ignorer.sa_mask);
    ::sigaction(SIGPIPE, &ignorer, nullptr);
}

int Signal() {
    return recu.load();
}

void DemanderArret() {
    arret.store(true);
}

void OublierArret() {
    arret.store(false);
}

bool ArretDemande() {
    return arret.load();
}

int CodeSortie(int signal) {
    return 128 + signal;
}

int DescripteurReveil() {
    return tube[0];
}

void Simuler(int signal) {
    // Unlike the handler, this replaces a signal already noted. Bytes already in the pipe stay
    // there, even after 0.
    recu.store(signal);
    if (signal != 0 && tube[1] >= 0) {
        const char octet = 1;
        [[maybe_unused]] const auto n = ::write(tube[1], &octet, 1);
    }
}

}  // namespace valdorne::interruption
