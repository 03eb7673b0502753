// SPDX-License-Identifier: MIT
// A point in whole pixels, as the gesture event record carries it.
#pragma once

#include <cstdint>

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};
