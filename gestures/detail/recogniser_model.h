// SPDX-License-Identifier: MIT
// Everything the recogniser learnt from example strokes: the limits of the line test, the
// closure limit, and the classifiers of closed outlines and of open strokes.
#pragma once

#include <span>

#include "gestures/catalogue.h"
#include "gestures/detail/shape_network.h"
#include "gestures/detail/straight_stroke.h"
#include "gestures/detail/stroke_inputs.h"

namespace gestures::detail {

// The classifiers of closed outlines and of open strokes, learnt together to tell one set of
// gestures apart from each other and from every other shape.
struct ShapeNetworks {
    ShapeNetwork<kClosedInputCount> closed;
    ShapeNetwork<kOpenInputCount> open;

    [[nodiscard]] bool learnt() const { return !closed.labels.empty() || !open.labels.empty(); }
};

struct RecogniserModel {
    // Learnt from straight strokes, and from the rejected shapes that look most like them.
    LineLimits line;
    // Set by hand: a stroke whose path is shorter than this many pixels is a click or a tremor,
    // not a gesture.
    double minPathPixels = 30;
    // Set by hand: a classifier's answer is taken only when it gives it better than even odds
    // against all other classes together.
    double minProbability = 0.5;
    // Set by hand: how far beyond the box of inputs its class was learnt from (in widths of that
    // box) a stroke may lie and still get a fully confident answer. The allowance shrinks to
    // nothing as the answer's probability falls to the minimum: a new person's stroke that is
    // plainly a triangle may lie a little outside what the training people drew, while a
    // scribble that the network scores half-heartedly gets no benefit of the doubt.
    double boxTolerance = 0.15;
    // Learnt from the closed shapes: a stroke whose ends stay further apart than this share of
    // its outline's length is judged as an open stroke, and so can never be a circle, square or
    // triangle, however round or square it looks.
    double maxClosedGap = 0.15;
    // Learnt with it: a stroke whose ends stay further apart than maxClosedGap, but not further
    // than this, nearly closes. A circle stopped short and a question mark both do; the closed
    // classifier learnt from such strokes too, and is believed only when it is sure.
    double maxNearlyClosedGap = 0.3;
    // Set by hand: a stroke nearly closes only when its outline leaves out no more than this
    // share of the path. A circle stopped short leaves nothing out; a question mark's loop
    // nearly closes too, but leaves its tail out (17-30 % of the path). With the set whose
    // people drew question marks left out, its question marks passed for circles without it.
    double maxNearlyClosedLeftOut = 0.05;
    // Set by hand: how sure the closed classifier must be of a gesture for a stroke that only
    // nearly closes; below it the stroke is judged as an open stroke. On recording sets left
    // out, 0.7 to 0.9 do alike; the higher keeps more question marks out.
    double minNearlyClosedProbability = 0.9;
    // Set by hand: how sure the open classifier must be of a check for a stroke that passes the
    // line test. On recording sets left out, with squeezed checks learnt, any answer above the
    // minimum took some hooked lines for checks; 0.9 gave back flat checks to the line. With
    // checks also learnt tilted by 30 degrees, 0.75 took a line rising 12 degrees with a hook
    // for a check (p 0.80) in one of four draws of set E left out; at 0.85 no line is a check,
    // and no check of any set left out a line. With every stroke also learnt with a side bowed,
    // a left stroke drawn backwards that begins with a tick and rises 10 degrees was a check at
    // p 0.85; at 0.9 it is a line, and of the sets left out one check fewer is a check (C
    // rotated, one answer in four draws).
    double minCheckOverLineProbability = 0.9;
    // Set by hand: how sure the open classifier must be of its gesture for a stroke that closes
    // but whose outline is no closed gesture. Out and back along a line the pen comes back to
    // where it began, and the outline, a sliver, says nothing of which way it went; the open
    // classifier, which also learnt every stroke that closes, does. As sure as a stroke that
    // nearly closes must be of its closed gesture.
    double minOpenOverClosedProbability = 0.9;
    // Learnt to answer every standard gesture.
    ShapeNetworks everyGesture;
    // Learnt to answer only the main window's eight gestures, every other shape none of them,
    // and from no program's stroke of another gesture: judges the strokes for a control that
    // registers none but those. A long L drawn by a program, tilted towards a check, took set G's
    // tilted checks away from the networks that learnt every gesture, though with the eight
    // registered it is no answer either way (docs/recognition.md: how it decides).
    ShapeNetworks mainWindow;
};

// Whether every one of the `registered` gestures is one of the main window's eight, so that the
// main window's networks judge the strokes for them.
[[nodiscard]] bool onlyMainWindowGestures(std::span<const GestureId> registered);

// The networks that judge the strokes for the `registered` gestures: the main window's own
// where the model has them and only its gestures are registered, else those of every gesture.
[[nodiscard]] const ShapeNetworks& networksFor(const RecogniserModel& model,
                                               std::span<const GestureId> registered);

// Whether a classifier's verdict lies within the box its class was learnt from, or no further
// outside it than its certainty allows.
[[nodiscard]] inline bool withinAllowance(const ShapeVerdict& v, const RecogniserModel& model) {
    const double confidence = (v.probability - model.minProbability) / (1.0 - model.minProbability);
    return v.outside == 0 || v.outside <= model.boxTolerance * confidence;
}

// The model learnt from all development strokes, shipped with the program.
[[nodiscard]] const RecogniserModel& trainedModel();

}  // namespace gestures::detail
