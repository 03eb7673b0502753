// SPDX-License-Identifier: MIT
// A point in 16-bit pixels, as the gesture event record carries a vector.
#pragma once

#include <cstdint>

// Trivial on purpose: it shares a place with Distance in the event record.
struct TSmallPoint {
    std::int16_t x;
    std::int16_t y;

    friend bool operator==(const TSmallPoint&, const TSmallPoint&) = default;
};
