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
    // the recogniser learns it from them. Straight strokes are learnt from the synthetic line
    // file instead, and a gesture drawn as another one drawn more than once round from that one.
    std::span<const std::string_view> recordedShapes;
    // What a person draws, in a sentence: the gallery's caption.
    std::string_view definition;
    // For a closed gesture, what it is when drawn more than once round (the recogniser judges
    // the first lap's outline and counts the laps); sgiNoGesture for the gesture itself.
    GestureId lapped = sgiNoGesture;
};

namespace detail {
// Recorded by people (the $1 protocol's and the other development recordings' names), and
// drawn by tools/synthetic_strokes.py for the gestures no recording holds enough of (its names).
inline constexpr std::array<std::string_view, 1> kUpLeftShapes = {"l_up_left"};
inline constexpr std::array<std::string_view, 1> kUpRightShapes = {"l_up_right"};
inline constexpr std::array<std::string_view, 1> kDownLeftShapes = {"l_down_left"};
inline constexpr std::array<std::string_view, 2> kDownRightShapes = {"l_down_right",
                                                                     "L_down_right"};
inline constexpr std::array<std::string_view, 1> kLeftUpShapes = {"l_left_up"};
inline constexpr std::array<std::string_view, 2> kLeftDownShapes = {"l_left_down", "L_left_down"};
inline constexpr std::array<std::string_view, 1> kRightUpShapes = {"l_right_up"};
inline constexpr std::array<std::string_view, 2> kRightDownShapes = {"l_right_down",
                                                                     "L_right_down"};
inline constexpr std::array<std::string_view, 1> kUpDownShapes = {"out_back_up_down"};
inline constexpr std::array<std::string_view, 1> kDownUpShapes = {"out_back_down_up"};
inline constexpr std::array<std::string_view, 1> kLeftRightShapes = {"out_back_left_right"};
inline constexpr std::array<std::string_view, 1> kRightLeftShapes = {"out_back_right_left"};
inline constexpr std::array<std::string_view, 1> kUpLeftLongShapes = {"l_up_left_long"};
inline constexpr std::array<std::string_view, 1> kUpRightLongShapes = {"l_up_right_long"};
inline constexpr std::array<std::string_view, 1> kDownLeftLongShapes = {"l_down_left_long"};
inline constexpr std::array<std::string_view, 1> kDownRightLongShapes = {"l_down_right_long"};
inline constexpr std::array<std::string_view, 3> kScratchoutShapes = {"zig_zag", "scratchout",
                                                                      "scratchout_synth"};
inline constexpr std::array<std::string_view, 1> kTriangleShapes = {"triangle"};
inline constexpr std::array<std::string_view, 1> kSquareShapes = {"rectangle"};
inline constexpr std::array<std::string_view, 1> kCheckShapes = {"check"};
inline constexpr std::array<std::string_view, 2> kCurlicueShapes = {"pigtail", "curlicue_synth"};
inline constexpr std::array<std::string_view, 2> kDoubleCurlicueShapes = {"double_curlicue",
                                                                          "double_curlicue_synth"};
inline constexpr std::array<std::string_view, 1> kCircleShapes = {"circle"};
inline constexpr std::array<std::string_view, 2> kSemiCircleLeftShapes = {"semicircle_left",
                                                                          "semicircle_left_synth"};
inline constexpr std::array<std::string_view, 2> kSemiCircleRightShapes = {
    "semicircle_right", "semicircle_right_synth"};
inline constexpr std::array<std::string_view, 2> kChevronUpShapes = {"caret", "chevron_up"};
inline constexpr std::array<std::string_view, 2> kChevronDownShapes = {"v", "chevron_down"};
inline constexpr std::array<std::string_view, 1> kChevronLeftShapes = {"chevron_left"};
inline constexpr std::array<std::string_view, 1> kChevronRightShapes = {"chevron_right"};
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
    {sgiUpLeft, "sgiUpLeft", StrokeForm::Open, sgiUpLeft, sgiRightDown, 0, detail::kUpLeftShapes,
     "two straight legs at about a right angle: up, then left"},
    {sgiUpRight, "sgiUpRight", StrokeForm::Open, sgiUpRight, sgiLeftDown, 0, detail::kUpRightShapes,
     "two straight legs at about a right angle: up, then right"},
    {sgiDownLeft, "sgiDownLeft", StrokeForm::Open, sgiDownLeft, sgiRightUp, 0,
     detail::kDownLeftShapes, "two straight legs at about a right angle: down, then left"},
    {sgiDownRight, "sgiDownRight", StrokeForm::Open, sgiDownRight, sgiLeftUp, 0,
     detail::kDownRightShapes, "two straight legs at about a right angle: down, then right"},
    {sgiLeftUp, "sgiLeftUp", StrokeForm::Open, sgiLeftUp, sgiDownRight, 0, detail::kLeftUpShapes,
     "two straight legs at about a right angle: left, then up"},
    {sgiLeftDown, "sgiLeftDown", StrokeForm::Open, sgiLeftDown, sgiUpRight, 0,
     detail::kLeftDownShapes, "two straight legs at about a right angle: left, then down"},
    {sgiRightUp, "sgiRightUp", StrokeForm::Open, sgiRightUp, sgiDownLeft, 0, detail::kRightUpShapes,
     "two straight legs at about a right angle: right, then up"},
    {sgiRightDown, "sgiRightDown", StrokeForm::Open, sgiRightDown, sgiUpLeft, 0,
     detail::kRightDownShapes, "two straight legs at about a right angle: right, then down"},
    {sgiUpDown, "sgiUpDown", StrokeForm::Open, sgiUpDown, sgiUpDown, 0, detail::kUpDownShapes,
     "up along a straight line and back down it"},
    {sgiDownUp, "sgiDownUp", StrokeForm::Open, sgiDownUp, sgiDownUp, 0, detail::kDownUpShapes,
     "down along a straight line and back up it"},
    {sgiLeftRight, "sgiLeftRight", StrokeForm::Open, sgiLeftRight, sgiLeftRight, 0,
     detail::kLeftRightShapes, "left along a straight line and back right along it"},
    {sgiRightLeft, "sgiRightLeft", StrokeForm::Open, sgiRightLeft, sgiRightLeft, 0,
     detail::kRightLeftShapes, "right along a straight line and back left along it"},
    // Drawn backwards the long leg comes first, which is no standard gesture.
    {sgiUpLeftLong, "sgiUpLeftLong", StrokeForm::Open, sgiUpLeft, sgiNoGesture, 0,
     detail::kUpLeftLongShapes,
     "up, then left at about a right angle, the second leg at least twice as long"},
    {sgiUpRightLong, "sgiUpRightLong", StrokeForm::Open, sgiUpRight, sgiNoGesture, 0,
     detail::kUpRightLongShapes,
     "up, then right at about a right angle, the second leg at least twice as long"},
    {sgiDownLeftLong, "sgiDownLeftLong", StrokeForm::Open, sgiDownLeft, sgiNoGesture, 0,
     detail::kDownLeftLongShapes,
     "down, then left at about a right angle, the second leg at least twice as long"},
    {sgiDownRightLong, "sgiDownRightLong", StrokeForm::Open, sgiDownRight, sgiNoGesture, 0,
     detail::kDownRightLongShapes,
     "down, then right at about a right angle, the second leg at least twice as long"},
    {sgiScratchout, "sgiScratchout", StrokeForm::Open, sgiScratchout, sgiScratchout, 0,
     detail::kScratchoutShapes, "back and forth at least four times, as one strikes something out"},
    {sgiTriangle, "sgiTriangle", StrokeForm::Closed, sgiTriangle, sgiTriangle, 0,
     detail::kTriangleShapes, "a triangle, from any corner, either way round"},
    {sgiSquare, "sgiSquare", StrokeForm::Closed, sgiSquare, sgiSquare, 0, detail::kSquareShapes,
     "a square or an upright rectangle, from any corner, either way round"},
    {sgiCheck, "sgiCheck", StrokeForm::Open, sgiCheck, sgiNoGesture, 0, detail::kCheckShapes,
     "a check mark: a short leg down to the right, then a long one up to the right"},
    {sgiCurlicue, "sgiCurlicue", StrokeForm::Open, sgiCurlicue, sgiCurlicue, 0,
     detail::kCurlicueShapes, "a stroke that makes one loop on its way, a pigtail"},
    {sgiDoubleCurlicue, "sgiDoubleCurlicue", StrokeForm::Open, sgiDoubleCurlicue, sgiDoubleCurlicue,
     0, detail::kDoubleCurlicueShapes, "a stroke that makes two loops on its way"},
    {sgiCircle, "sgiCircle", StrokeForm::Closed, sgiCircle, sgiCircle, 0, detail::kCircleShapes,
     "a circle or an upright ellipse, from any point, either way round", sgiDoubleCircle},
    {sgiDoubleCircle,
     "sgiDoubleCircle",
     StrokeForm::Closed,
     sgiCircle,
     sgiDoubleCircle,
     0,
     {},
     "a circle drawn twice round"},
    {sgiSemiCircleLeft, "sgiSemiCircleLeft", StrokeForm::Open, sgiSemiCircleLeft, sgiSemiCircleLeft,
     0, detail::kSemiCircleLeftShapes,
     "half a circle bulging to the left, like (, either way round"},
    {sgiSemiCircleRight, "sgiSemiCircleRight", StrokeForm::Open, sgiSemiCircleRight,
     sgiSemiCircleRight, 0, detail::kSemiCircleRightShapes,
     "half a circle bulging to the right, like ), either way round"},
    {sgiChevronUp, "sgiChevronUp", StrokeForm::Open, sgiChevronUp, sgiChevronUp, 0,
     detail::kChevronUpShapes,
     "two straight legs meeting at a point at the top, like ^, either way round"},
    {sgiChevronDown, "sgiChevronDown", StrokeForm::Open, sgiChevronDown, sgiChevronDown, 0,
     detail::kChevronDownShapes,
     "two straight legs meeting at a point at the bottom, like v, either way round"},
    {sgiChevronLeft, "sgiChevronLeft", StrokeForm::Open, sgiChevronLeft, sgiChevronLeft, 0,
     detail::kChevronLeftShapes,
     "two straight legs meeting at a point on the left, like <, either way round"},
    {sgiChevronRight, "sgiChevronRight", StrokeForm::Open, sgiChevronRight, sgiChevronRight, 0,
     detail::kChevronRightShapes,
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

// Whether a gesture's identifier names the directions of its legs (the L's, their long forms,
// out and back: numbers 5 to 20), so that the stroke turned by much becomes another one.
[[nodiscard]] constexpr bool namedByLegDirections(GestureId gesture) noexcept {
    return gesture >= sgiUpLeft && gesture <= sgiDownRightLong;
}

// What a stroke the closed classifier takes for `gesture` is when drawn more than once round.
[[nodiscard]] constexpr GestureId lappedGesture(GestureId gesture) noexcept {
    const StandardGesture* g = standardGesture(gesture);
    return g && g->lapped != sgiNoGesture ? g->lapped : gesture;
}

// The gesture whose recorded shapes include `shape`; nothing for a shape that is no gesture.
[[nodiscard]] std::optional<GestureId> gestureRecordedAs(std::string_view shape) noexcept;

}  // namespace gestures
