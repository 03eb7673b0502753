// SPDX-License-Identifier: MIT
// What each standard gesture is: its number and identifier, the form of its stroke, the gesture
// it counts as where it is not registered itself, what it is drawn backwards, and which shapes
// of the development recordings are it. The catalogue's names, the straight-stroke test, the
// training, the evaluation tools and the gallery all read a gesture from this one table; adding
// a gesture starts here (README: adding a gesture).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "gestures/catalogue.h"

namespace gestures {

enum class StrokeForm {
    None,      // sgiNoGesture, which is never an answer
    Straight,  // judged by the straight-stroke test, by its direction
    Open,      // judged by the open classifier
    Closed,    // comes back to its start: judged by its closed outline
};

struct StandardGesture {
    GestureId id = sgiNoGesture;
    std::string_view identifier;
    StrokeForm form = StrokeForm::None;
    // The gesture a stroke of this one is answered as where this one is not registered but that
    // one is (a circle drawn twice round is a circle); itself when there is none.
    GestureId family = sgiNoGesture;
    // What the stroke is drawn backwards: itself for the shapes drawn either way round, the
    // opposite way for a straight stroke, sgiNoGesture where backwards is no gesture (a check
    // drawn backwards is a v's first leg with a long tail).
    GestureId backwards = sgiNoGesture;
    // For a straight stroke, its direction in degrees, y downwards: 0 right, 90 down, 180 left,
    // -90 up.
    double directionDegrees = 0;
    // The shapes of the development recordings (by their names there) that are this gesture:
    // the recogniser learns it from them, and a gesture with none (and no straight stroke) is
    // not yet recognised. Straight strokes are learnt from the synthetic line file instead.
    std::span<const std::string_view> recordedShapes;
    // What a person draws, in a sentence: the gallery's caption.
    std::string_view definition;
};

namespace detail {
inline constexpr std::array<std::string_view, 1> kCheckShapes = {"check"};
inline constexpr std::array<std::string_view, 1> kCircleShapes = {"circle"};
inline constexpr std::array<std::string_view, 1> kSquareShapes = {"rectangle"};
inline constexpr std::array<std::string_view, 1> kTriangleShapes = {"triangle"};
}  // namespace detail

// Index = gesture number.
inline constexpr std::array<StandardGesture, kLastStandardGesture + 1> kStandardGestures = {{
    {sgiNoGesture,
     "sgiNoGesture",
     StrokeForm::None,
     sgiNoGesture,
     sgiNoGesture,
     0,
     {},
     "no gesture: never an answer"},
    {sgiLeft,
     "sgiLeft",
     StrokeForm::Straight,
     sgiLeft,
     sgiRight,
     180,
     {},
     "a straight stroke to the left"},
    {sgiRight,
     "sgiRight",
     StrokeForm::Straight,
     sgiRight,
     sgiLeft,
     0,
     {},
     "a straight stroke to the right"},
    {sgiUp, "sgiUp", StrokeForm::Straight, sgiUp, sgiDown, -90, {}, "a straight stroke up"},
    {sgiDown, "sgiDown", StrokeForm::Straight, sgiDown, sgiUp, 90, {}, "a straight stroke down"},
    {sgiUpLeft,
     "sgiUpLeft",
     StrokeForm::Open,
     sgiUpLeft,
     sgiRightDown,
     0,
     {},
     "two straight legs at about a right angle: up, then left"},
    {sgiUpRight,
     "sgiUpRight",
     StrokeForm::Open,
     sgiUpRight,
     sgiLeftDown,
     0,
     {},
     "two straight legs at about a right angle: up, then right"},
    {sgiDownLeft,
     "sgiDownLeft",
     StrokeForm::Open,
     sgiDownLeft,
     sgiRightUp,
     0,
     {},
     "two straight legs at about a right angle: down, then left"},
    {sgiDownRight,
     "sgiDownRight",
     StrokeForm::Open,
     sgiDownRight,
     sgiLeftUp,
     0,
     {},
     "two straight legs at about a right angle: down, then right"},
    {sgiLeftUp,
     "sgiLeftUp",
     StrokeForm::Open,
     sgiLeftUp,
     sgiDownRight,
     0,
     {},
     "two straight legs at about a right angle: left, then up"},
    {sgiLeftDown,
     "sgiLeftDown",
     StrokeForm::Open,
     sgiLeftDown,
     sgiUpRight,
     0,
     {},
     "two straight legs at about a right angle: left, then down"},
    {sgiRightUp,
     "sgiRightUp",
     StrokeForm::Open,
     sgiRightUp,
     sgiDownLeft,
     0,
     {},
     "two straight legs at about a right angle: right, then up"},
    {sgiRightDown,
     "sgiRightDown",
     StrokeForm::Open,
     sgiRightDown,
     sgiUpLeft,
     0,
     {},
     "two straight legs at about a right angle: right, then down"},
    {sgiUpDown,
     "sgiUpDown",
     StrokeForm::Open,
     sgiUpDown,
     sgiUpDown,
     0,
     {},
     "up along a straight line and back down it"},
    {sgiDownUp,
     "sgiDownUp",
     StrokeForm::Open,
     sgiDownUp,
     sgiDownUp,
     0,
     {},
     "down along a straight line and back up it"},
    {sgiLeftRight,
     "sgiLeftRight",
     StrokeForm::Open,
     sgiLeftRight,
     sgiLeftRight,
     0,
     {},
     "left along a straight line and back right along it"},
    {sgiRightLeft,
     "sgiRightLeft",
     StrokeForm::Open,
     sgiRightLeft,
     sgiRightLeft,
     0,
     {},
     "right along a straight line and back left along it"},
    // Drawn backwards the long leg comes first, which is no standard gesture.
    {sgiUpLeftLong,
     "sgiUpLeftLong",
     StrokeForm::Open,
     sgiUpLeft,
     sgiNoGesture,
     0,
     {},
     "up, then left at about a right angle, the second leg at least twice as long"},
    {sgiUpRightLong,
     "sgiUpRightLong",
     StrokeForm::Open,
     sgiUpRight,
     sgiNoGesture,
     0,
     {},
     "up, then right at about a right angle, the second leg at least twice as long"},
    {sgiDownLeftLong,
     "sgiDownLeftLong",
     StrokeForm::Open,
     sgiDownLeft,
     sgiNoGesture,
     0,
     {},
     "down, then left at about a right angle, the second leg at least twice as long"},
    {sgiDownRightLong,
     "sgiDownRightLong",
     StrokeForm::Open,
     sgiDownRight,
     sgiNoGesture,
     0,
     {},
     "down, then right at about a right angle, the second leg at least twice as long"},
    {sgiScratchout,
     "sgiScratchout",
     StrokeForm::Open,
     sgiScratchout,
     sgiScratchout,
     0,
     {},
     "back and forth at least four times, as one strikes something out"},
    {sgiTriangle, "sgiTriangle", StrokeForm::Closed, sgiTriangle, sgiTriangle, 0,
     detail::kTriangleShapes, "a triangle, from any corner, either way round"},
    {sgiSquare, "sgiSquare", StrokeForm::Closed, sgiSquare, sgiSquare, 0, detail::kSquareShapes,
     "a square or an upright rectangle, from any corner, either way round"},
    {sgiCheck, "sgiCheck", StrokeForm::Open, sgiCheck, sgiNoGesture, 0, detail::kCheckShapes,
     "a check mark: a short leg down to the right, then a long one up to the right"},
    {sgiCurlicue,
     "sgiCurlicue",
     StrokeForm::Open,
     sgiCurlicue,
     sgiCurlicue,
     0,
     {},
     "a stroke that makes one loop on its way, a pigtail"},
    {sgiDoubleCurlicue,
     "sgiDoubleCurlicue",
     StrokeForm::Open,
     sgiDoubleCurlicue,
     sgiDoubleCurlicue,
     0,
     {},
     "a stroke that makes two loops on its way"},
    {sgiCircle, "sgiCircle", StrokeForm::Closed, sgiCircle, sgiCircle, 0, detail::kCircleShapes,
     "a circle or an upright ellipse, from any point, either way round"},
    {sgiDoubleCircle,
     "sgiDoubleCircle",
     StrokeForm::Closed,
     sgiCircle,
     sgiDoubleCircle,
     0,
     {},
     "a circle drawn twice round"},
    {sgiSemiCircleLeft,
     "sgiSemiCircleLeft",
     StrokeForm::Open,
     sgiSemiCircleLeft,
     sgiSemiCircleLeft,
     0,
     {},
     "half a circle bulging to the left, like (, either way round"},
    {sgiSemiCircleRight,
     "sgiSemiCircleRight",
     StrokeForm::Open,
     sgiSemiCircleRight,
     sgiSemiCircleRight,
     0,
     {},
     "half a circle bulging to the right, like ), either way round"},
    {sgiChevronUp,
     "sgiChevronUp",
     StrokeForm::Open,
     sgiChevronUp,
     sgiChevronUp,
     0,
     {},
     "two straight legs meeting at a point at the top, like ^, either way round"},
    {sgiChevronDown,
     "sgiChevronDown",
     StrokeForm::Open,
     sgiChevronDown,
     sgiChevronDown,
     0,
     {},
     "two straight legs meeting at a point at the bottom, like v, either way round"},
    {sgiChevronLeft,
     "sgiChevronLeft",
     StrokeForm::Open,
     sgiChevronLeft,
     sgiChevronLeft,
     0,
     {},
     "two straight legs meeting at a point on the left, like <, either way round"},
    {sgiChevronRight,
     "sgiChevronRight",
     StrokeForm::Open,
     sgiChevronRight,
     sgiChevronRight,
     0,
     {},
     "two straight legs meeting at a point on the right, like >, either way round"},
}};

// The entry of a standard gesture number; nothing for any other number.
[[nodiscard]] constexpr const StandardGesture* standardGesture(int id) noexcept {
    if (id < kFirstStandardGesture || id > kLastStandardGesture) {
        return nullptr;
    }
    return &kStandardGestures[static_cast<std::size_t>(id)];
}

// What a stroke that is `gesture` answers among the registered gestures: the gesture itself
// when it is registered, else its family's gesture when that is, else nothing.
[[nodiscard]] std::optional<GestureId> answerAmong(GestureId gesture,
                                                   std::span<const GestureId> registered) noexcept;

// The gesture whose recorded shapes include `shape`; nothing for a shape that is no gesture.
[[nodiscard]] std::optional<GestureId> gestureRecordedAs(std::string_view shape) noexcept;

}  // namespace gestures
