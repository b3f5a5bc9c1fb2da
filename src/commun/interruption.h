// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stopping on SIGINT, SIGTERM and SIGHUP. The handler only notes the signal
// and writes one byte to a pipe; everything else happens outside it. A device
// command sees the note at its next byte and stops there (STOP, a write cycle
// under way polled to its end, the adapter powered down, the port released,
// nothing shown); the window's event loop
// hears the pipe; the command line looks at the note between its steps.
// The window's user may stop a command the same way without the program
// going (DemanderArret).

namespace valdorne::interruption {

// Installs the handlers (SA_RESTART: a file being written is written to its
// end) and the pipe, and ignores SIGPIPE (a closed pipe is a write's EPIPE).
// Harmless when called again.
void Installer();

// The signal received, 0 if none. The first one counts: the program is going.
int Signal();

// A stop the window's user asked (Escape, Arrêter): the device command under
// way ends at its next byte exactly as for a signal, and no other starts, but
// the program goes on. The window forgets it once the command has returned.
void DemanderArret();
void OublierArret();
bool ArretDemande();

// What the device commands look at: a signal, or the user's stop.
inline bool Demandee() {
    return Signal() != 0 || ArretDemande();
}

// The exit status a program ends with after that signal (128 + its number).
int CodeSortie(int signal);

// The pipe's reading end: readable once a signal has come. -1 before Installer.
int DescripteurReveil();

// As if the signal had come (the tests' way in); 0 forgets it.
void Simuler(int signal);

}  // namespace valdorne::interruption
