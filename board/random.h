// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zv {

// A uniform generator that can be reseeded from a number.
class Random
{
public:
    virtual ~Random() = default;
    virtual void randomize(double seed) = 0;
    // Uniform in [0, 1).
    virtual double rnd() = 0;
};

} // namespace zv
