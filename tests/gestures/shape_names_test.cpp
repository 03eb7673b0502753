// SPDX-License-Identifier: MIT
// The names of the shapes a network's outputs learnt from: carried into the generated model as
// string literals that say exactly the name, whatever a stroke file's comment held, and given by
// an explanation when a stroke is turned away as one of them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gestures/detail/stroke_judgement.h"
#include "gestures/main_window_gestures.h"
#include "tests/gestures/fixed_answer_network.h"
#include "tools/judgement_text.h"
#include "tools/model_source_writer.h"

namespace {

using gestures::detail::RecogniserModel;
using gestures::detail::ShapeNetwork;

// A network whose second output, a shape that is no gesture, wins at p 0.99 whatever it is
// shown, its outputs named `shapes`.
template <std::size_t Inputs>
ShapeNetwork<Inputs> rejecting(std::vector<std::string> shapes) {
    ShapeNetwork<Inputs> net = gestures::testing::fixedAnswer<Inputs>(gestures::sgiCheck, 0.01);
    net.shapes = std::move(shapes);
    return net;
}

// What the generated source sets `target` to ("m.mainWindow.open.shapes"): the text between its
// braces, its line breaks and their indents taken out.
std::string settingOf(const std::string& source, const std::string& target) {
    const std::size_t begin = source.find(target + " = {");
    if (begin == std::string::npos) {
        return "missing";
    }
    const std::size_t from = begin + target.size() + 4;
    std::string value = source.substr(from, source.find("};", from) - from);
    for (std::size_t at; (at = value.find('\n')) != std::string::npos;) {
        value.erase(at, value.find_first_not_of(' ', at + 1) - at);
    }
    return value;
}

TEST(ShapeNames, areWrittenAsLiteralsThatSayExactlyTheName) {
    RecogniserModel model;
    // A comment in a stroke file may hold a quote, a backslash, a comment's end, question
    // marks that once made a trigraph, a tab and a byte that is no character.
    model.mainWindow.open =
        rejecting<gestures::detail::kOpenInputCount>({"sgiCheck",
                                                      "open say \"hi\" \\ */ ?\?= \t\x7f"
                                                      "7"});
    std::ostringstream source;
    tools::writeModelSource(source, model, {});
    EXPECT_EQ(settingOf(source.str(), "m.mainWindow.open.shapes"),
              "\"sgiCheck\", \"open say \\\"hi\\\" \\\\ */ \\?\\?= \\011\\1777\",");
    // A network learnt without names writes an empty list.
    EXPECT_EQ(settingOf(source.str(), "m.mainWindow.closed.shapes"), "");
}

// A zig-zag, which ends far from its start, and a square, which closes.
const gestures::Stroke kZigZag = {{100, 100, 0},  {140, 160, 10}, {180, 100, 20},
                                  {220, 160, 30}, {260, 100, 40}, {300, 160, 50}};
const gestures::Stroke kSquare = {
    {100, 100, 0}, {200, 100, 10}, {200, 200, 20}, {100, 200, 30}, {100, 102, 40}};

RecogniserModel modelOf(std::vector<std::string> closedShapes,
                        std::vector<std::string> openShapes) {
    RecogniserModel model;
    model.maxClosedGap = 0.1;
    model.maxNearlyClosedGap = 0.3;
    model.mainWindow.closed =
        rejecting<gestures::detail::kClosedInputCount>(std::move(closedShapes));
    model.mainWindow.open = rejecting<gestures::detail::kOpenInputCount>(std::move(openShapes));
    return model;
}

std::string explained(const gestures::Stroke& stroke, const RecogniserModel& model) {
    return tools::describeJudgement(
        gestures::detail::judgeStroke(stroke, gestures::kMainWindowGestures, model), model);
}

TEST(ShapeNames, aStrokeTurnedAwayIsNamedAfterTheShapeThatWon) {
    const RecogniserModel named =
        modelOf({"sgiCheck", "closed house"}, {"sgiCheck", "open zig_zag"});
    EXPECT_NE(explained(kZigZag, named)
                  .find("turned away: most like a shape that is no gesture, open zig_zag (p 0.99)"),
              std::string::npos)
        << explained(kZigZag, named);
    // A stroke that closes is turned away by the closed network, and named by it.
    EXPECT_NE(explained(kSquare, named)
                  .find("turned away: most like a shape that is no gesture, closed house (p 0.99)"),
              std::string::npos)
        << explained(kSquare, named);
    // Without names (a model built by hand) the explanation says what it can.
    const RecogniserModel unnamed = modelOf({}, {});
    EXPECT_NE(explained(kZigZag, unnamed)
                  .find("turned away: most like a shape that is no gesture (p 0.99)"),
              std::string::npos)
        << explained(kZigZag, unnamed);
}

}  // namespace
