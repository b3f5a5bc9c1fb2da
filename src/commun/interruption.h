// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stopping on SIGINT, SIGTERM and SIGHUP. The handler only notes the signal
// and writes one byte to a pipe; everything else happens outside it. A device
// command sees the note at its next byte and stops there (STOP, the adapter
// powered down, the port released, nothing shown); the window's event loop
// hears the pipe; the command line looks at the note between its steps.

namespace valdorne::interruption {

// Installs the handlers (SA_RESTART: a file being written is written to its
// end) and the pipe, and ignores SIGPIPE (a closed pipe is a write's EPIPE).
// Harmless when called again.
void Installer();

// The signal received, 0 if none. The first one counts.
int Signal();
inline bool Demandee() {
    return Signal() != 0;
}

// The exit status a program ends with after that signal (128 + its number).
int CodeSortie(int signal);

// The pipe's reading end: readable once a signal has come. -1 before Installer.
int DescripteurReveil();

// As if the signal had come (the tests' way in); 0 forgets it.
void Simuler(int signal);

}  // namespace valdorne::interruption
