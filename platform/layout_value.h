// SPDX-License-Identifier: MIT
// One property value of a layout description, read as the type the property needs.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/colors.h"
#include "platform/gesture_event_info.h"
#include "platform/tset.h"

class TComponent;

// Thrown when a value's text does not fit the property; the form turns it into an Exception
// that names the component and the property.
struct LayoutValueError {};

// What a value may refer to besides itself: the other components of the form and the
// handlers it publishes.
class LayoutContext {
public:
    virtual ~LayoutContext() = default;
    [[nodiscard]] virtual TComponent* FindLayoutComponent(std::string_view name) const = 0;
    // The handler of that name bound to the form; empty when there is none.
    [[nodiscard]] virtual TGestureEvent GestureHandler(std::string_view name) const = 0;
};

class LayoutValue {
public:
    LayoutValue(std::string_view text, const LayoutContext& context)
        : text_(text), context_(context) {}

    [[nodiscard]] std::string_view text() const { return text_; }

    [[nodiscard]] QString toText() const;
    [[nodiscard]] int toInt() const;
    [[nodiscard]] int toInt(int lowest, int highest) const;
    [[nodiscard]] bool toBool() const;  // "True" or "False"
    [[nodiscard]] TColor toColor() const;
    // "[a, b]" -> {"a", "b"}; "[]" -> {}. Blanks around the words do not count.
    [[nodiscard]] std::vector<std::string_view> toSetWords() const;
    // One of the given words; throws for any other text.
    template <class T, std::size_t N>
    [[nodiscard]] T toEnum(const std::array<std::pair<std::string_view, T>, N>& names) const {
        return lookUp(text_, names);
    }
    template <class T, std::size_t N>
    [[nodiscard]] TSet<T> toSet(const std::array<std::pair<std::string_view, T>, N>& names) const {
        TSet<T> result;
        for (std::string_view word : toSetWords()) {
            result.insert(lookUp(word, names));
        }
        return result;
    }
    // The form's component of that name, which must be of class T.
    template <class T>
    [[nodiscard]] T* toComponent() const {
        auto* component = dynamic_cast<T*>(context_.FindLayoutComponent(text_));
        if (component == nullptr) {
            throw LayoutValueError{};
        }
        return component;
    }
    [[nodiscard]] TGestureEvent toGestureHandler() const;
    [[nodiscard]] const LayoutContext& context() const { return context_; }

private:
    template <class T, std::size_t N>
    static T lookUp(std::string_view word,
                    const std::array<std::pair<std::string_view, T>, N>& names) {
        for (const auto& [name, member] : names) {
            if (name == word) {
                return member;
            }
        }
        throw LayoutValueError{};
    }

    std::string_view text_;
    const LayoutContext& context_;
};

// Splits "a, b ,c" at the commas into trimmed words; an empty or blank text gives none.
[[nodiscard]] std::vector<std::string_view> splitLayoutWords(std::string_view text);
