// SPDX-License-Identifier: MIT
// A window's layout description as data: the window's own properties and, for each of its
// components, a name, a class and properties. Every value is written as text, the way a person
// reads it ("24", "clSilver", "[igZoom, igPan]"); the form checks it when it applies it.
#pragma once

#include <string_view>
#include <vector>

struct LayoutProperty {
    std::string_view name;
    std::string_view value;
};

struct LayoutComponent {
    std::string_view name;
    std::string_view className;
    std::vector<LayoutProperty> properties;
};

struct LayoutDescription {
    std::string_view name;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutComponent> components;  // created in this order, then given properties
};
