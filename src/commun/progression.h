// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a long command shows that it is moving: all it may ask of a screen. The
// window puts it on its progress bar and status line, the command line on
// standard error, a test in a recorder.

namespace valdorne {

class Progression {
  public:
    virtual ~Progression() = default;

    // The run starts, of `maximum` steps, none done yet: what the front end
    // shows while it runs appears now.
    virtual void Debut(int maximum) = 0;
    virtual void Position(int position) = 0;
};

// For a run nobody watches.
class SansProgression : public Progression {
  public:
    void Debut(int) override {}
    void Position(int) override {}
};

}  // namespace valdorne
