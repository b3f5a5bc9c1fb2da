// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a long command shows that it is moving: all it may ask of a screen. The
// window puts it on its progress bar and status line, the command line on
// standard error, a test in a recorder.

namespace valdorne {

// The parts of a command that reads the chip before it writes.
enum class PhaseCommande { Lecture, Ecriture };

class Progression {
  public:
    virtual ~Progression() = default;

    // The run starts, of `maximum` steps, none done yet: what the front end
    // shows while it runs appears now.
    virtual void Debut(int maximum) = 0;
    virtual void Position(int position) = 0;
    // A command in parts begins one, of `maximum` steps, none done yet: the
    // front end may name it and count from 0 again. Others never call it.
    virtual void Phase(PhaseCommande /*phase*/, int /*maximum*/) {}
};

// For a run nobody watches.
class SansProgression : public Progression {
  public:
    void Debut(int) override {}
    void Position(int) override {}
};

}  // namespace valdorne
