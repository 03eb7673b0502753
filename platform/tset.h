// SPDX-License-Identifier: MIT
// A set of the members of a small enumeration, such as the interactive gestures of a control.
#pragma once

#include <cstdint>
#include <initializer_list>

template <class Enum>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<Enum> members) {
        for (Enum member : members) {
            insert(member);
        }
    }

    [[nodiscard]] constexpr bool contains(Enum member) const { return (bits_ & bit(member)) != 0; }
    [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }
    constexpr void insert(Enum member) { bits_ |= bit(member); }
    constexpr void erase(Enum member) { bits_ &= ~bit(member); }

    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr std::uint32_t bit(Enum member) {
        return std::uint32_t{1} << static_cast<unsigned>(member);
    }

    std::uint32_t bits_ = 0;
};
