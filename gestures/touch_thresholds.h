// SPDX-License-Identifier: MIT
// The thresholds fingers on a touch screen are judged by, in client pixels and milliseconds:
// the touch-screen recogniser's taps, and the zoom, pan and rotate of a pair of fingers
// (PairGestures, which the touchpad recogniser feeds as well). On their own, so that the pair
// reads them without depending on the touch-screen recogniser that is built on it.
//
// A finger pad is 8 to 10 mm wide; its reported centre wanders by a few pixels while the finger
// rests, and by more as it rolls.
#pragma once

namespace gestures {

// How far a finger may wander from where it touched down and still count as not moved (taps).
// About 2.5 mm at 96 dpi: more than a resting finger's wobble, less than any deliberate move.
inline constexpr double kTouchSlop = 10;
// A tap lasts from the first finger down to the last finger up at most this long. Deliberate
// taps take 100 to 200 ms; longer contacts read as a press that is held.
inline constexpr double kTapMaxDuration = 300;
// Two fingers meant to land (or lift) together do so within about 50 ms of each other; a
// finger that lands later than this after the first is a second, separate action.
inline constexpr double kTogetherWindow = 100;
// Zoom begins once the distance between the fingers has changed by this much: twice the slop,
// because both fingers wobble and their wobbles add up in the distance.
inline constexpr double kZoomStartDistance = 2 * kTouchSlop;
// Pan begins once the point between the fingers has travelled this far. Averaging two fingers
// does not add their wobble, so 1.5 slops suffice to keep resting fingers still.
inline constexpr double kPanStartDistance = 1.5 * kTouchSlop;
// Rotate begins once each finger has travelled this far along its circle around the centre
// (angle times half the distance). An arc length rather than an angle because the same wobble
// is a large angle for fingers close together and a tiny one for fingers far apart.
inline constexpr double kRotateStartArc = 1.5 * kTouchSlop;
// Coordinates beyond this are not on any screen; such points are ignored like NaN, which also
// keeps every sum and distance finite.
inline constexpr double kMaxCoordinate = 1e6;

}  // namespace gestures
