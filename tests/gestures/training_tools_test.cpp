// SPDX-License-Identifier: MIT
// The training pipeline: the network learner on small synthetic sets, networks joined into one,
// the hook, the longer first leg and the bowed side training adds to strokes, the
// nearest-template peer loo-eval can score instead of the networks, gesture-train
// replacing its output only when it succeeds, and the tools' command lines read strictly.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gestures/catalogue.h"
#include "gestures/main_window_gestures.h"
#include "gestures/standard_gestures.h"
#include "gestures/vec2.h"
#include "tests/gestures/temp_folder_test.h"
#include "tools/dev_data.h"
#include "tools/nearest_template.h"
#include "tools/network_training.h"
#include "tools/scoring_variants.h"
#include "tools/stroke_file.h"
#include "tools/stroke_transforms.h"

namespace {

namespace fs = std::filesystem;

// A hook before a stroke: its length the share of the stroke's path asked for, turning through
// the degrees asked for (positive clockwise on the screen) and running into the stroke along the
// way the stroke leaves its start, the stroke itself untouched after it.
TEST(HookedStroke, runsIntoTheStrokeAfterTurningAsAsked) {
    // Down and to the right, with a kink further on that must not change the leaving direction.
    gestures::Stroke stroke;
    for (int i = 0; i <= 30; ++i) {
        stroke.push_back({100.0 + 3 * i, 50.0 + 4 * i, 10.0 * i});
    }
    stroke.push_back({200, 160, 310});
    const double path = 150 + std::hypot(10.0, 10.0);
    for (const double degrees : {90.0, -90.0, 150.0}) {
        const gestures::Stroke out = tools::hookedStroke(stroke, 0.1, degrees);
        ASSERT_GT(out.size(), stroke.size());
        const std::size_t hookPoints = out.size() - stroke.size();
        EXPECT_EQ(
            gestures::Stroke(out.begin() + static_cast<std::ptrdiff_t>(hookPoints), out.end()),
            stroke);
        std::vector<gestures::Vec2> hook;
        double length = 0;
        for (std::size_t i = 0; i <= hookPoints; ++i) {
            hook.push_back({out[i].x, out[i].y});
            if (i > 0) {
                length += std::hypot(out[i].x - out[i - 1].x, out[i].y - out[i - 1].y);
            }
        }
        EXPECT_NEAR(length, 0.1 * path, 1e-9) << degrees;
        // turnAngle is within 0.005 radians of the true angle at each of the hook's turns.
        const double allowed = 0.005 * static_cast<double>(hookPoints) * 180 / std::numbers::pi;
        EXPECT_NEAR(gestures::pathTurning(hook) * 180 / std::numbers::pi, degrees, allowed);
        const gestures::Vec2 last = hook[hookPoints] - hook[hookPoints - 1];
        EXPECT_NEAR(gestures::turnAngle(last, {3, 4}), 0, 1e-12) << degrees;
    }
    // Nothing to hook onto: a stroke with no length comes back as it was.
    const gestures::Stroke dot = {{5, 5, 0}, {5, 5, 10}};
    EXPECT_EQ(tools::hookedStroke(dot, 0.1, 90), dot);
}

// A check's first leg drawn longer: everything before the corner moved away from it by the
// factor, the corner and the second leg untouched, whichever way the check is turned.
TEST(FirstLegScaledStroke, movesOnlyTheFirstLegAwayFromTheCorner) {
    gestures::Stroke check;
    for (int i = 0; i <= 10; ++i) {  // down and right to the corner at (30, 40)
        check.push_back({3.0 * i, 4.0 * i, 10.0 * i});
    }
    for (int i = 1; i <= 20; ++i) {  // up and right, twice as long
        check.push_back({30.0 + 4.0 * i, 40.0 - 4.0 * i, 100.0 + 10.0 * i});
    }
    for (const double degrees : {0.0, 90.0, -150.0}) {
        const gestures::Stroke turned = tools::rotatedStroke(check, degrees);
        ASSERT_EQ(tools::farthestFromChord(turned), 10u) << degrees;
        const gestures::Stroke out = tools::firstLegScaledStroke(turned, 1.5);
        ASSERT_EQ(out.size(), turned.size());
        const gestures::StrokePoint& corner = turned[10];
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double f = i < 10 ? 1.5 : 1.0;
            EXPECT_NEAR(out[i].x, corner.x + f * (turned[i].x - corner.x), 1e-9) << degrees;
            EXPECT_NEAR(out[i].y, corner.y + f * (turned[i].y - corner.y), 1e-9) << degrees;
            EXPECT_EQ(out[i].t, turned[i].t);
        }
    }
}

// A square with one side bowed out: that side's middle pushed out by the share of the box asked
// for, the opposite side and the four corners where they were, whichever side it is.
TEST(BowedStroke, pushesOutOneSideAndKeepsTheCornersAndTheOppositeSide) {
    // A 100 x 60 box from (10, 20), counter-clockwise from the top left, a point every 5 pixels.
    gestures::Stroke square;
    const auto walk = [&square](double x0, double y0, double dx, double dy, int steps) {
        for (int i = 0; i < steps; ++i) {
            square.push_back({x0 + dx * i, y0 + dy * i, 10.0 * static_cast<double>(square.size())});
        }
    };
    walk(10, 20, 0, 5, 12);    // left side, down
    walk(10, 80, 5, 0, 20);    // bottom, right
    walk(110, 80, 0, -5, 12);  // right side, up
    walk(110, 20, -5, 0, 21);  // top, left, back to the start
    const std::size_t leftMiddle = 6;
    const std::size_t bottomMiddle = 22;
    const std::size_t rightMiddle = 38;
    const std::size_t topMiddle = 54;
    const std::vector<std::size_t> corners = {0, 12, 32, 44, 64};
    struct Case {
        tools::BoxSide side;
        std::size_t bowed;
        std::size_t kept;
        double dx;
        double dy;
    };
    const std::vector<Case> cases = {
        {tools::BoxSide::Right, rightMiddle, leftMiddle, 0.2 * 100, 0},
        {tools::BoxSide::Left, leftMiddle, rightMiddle, -0.2 * 100, 0},
        {tools::BoxSide::Bottom, bottomMiddle, topMiddle, 0, 0.2 * 60},
        {tools::BoxSide::Top, topMiddle, bottomMiddle, 0, -0.2 * 60},
    };
    for (const Case& c : cases) {
        const gestures::Stroke out = tools::bowedStroke(square, c.side, 0.2);
        ASSERT_EQ(out.size(), square.size());
        const auto side = static_cast<int>(c.side);
        EXPECT_NEAR(out[c.bowed].x - square[c.bowed].x, c.dx, 1e-9) << side;
        EXPECT_NEAR(out[c.bowed].y - square[c.bowed].y, c.dy, 1e-9) << side;
        EXPECT_NEAR(out[c.kept].x, square[c.kept].x, 1e-9) << side;
        EXPECT_NEAR(out[c.kept].y, square[c.kept].y, 1e-9) << side;
        for (const std::size_t i : corners) {
            EXPECT_NEAR(out[i].x, square[i].x, 1e-9) << side << " corner " << i;
            EXPECT_NEAR(out[i].y, square[i].y, 1e-9) << side << " corner " << i;
        }
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].t, square[i].t);
        }
    }
    // A stroke with no width or no height has no box to bow.
    const gestures::Stroke flat = {{5, 5, 0}, {50, 5, 10}};
    EXPECT_EQ(tools::bowedStroke(flat, tools::BoxSide::Top, 0.3), flat);
}

// A square run on past its start: the square as its outline (up to where it comes back to its
// start, closed there), then its first side drawn again for the share of its outline asked for,
// turned about the start so that it crosses the first side there, later in time than the square.
TEST(OvershotStroke, drawsTheFirstSideAgainTurnedAboutTheStart) {
    // A 100 x 60 box from (10, 20), counter-clockwise from the top left, a point every 5 pixels,
    // 320 pixels round.
    gestures::Stroke square;
    const auto walk = [&square](double x0, double y0, double dx, double dy, int steps) {
        for (int i = 0; i < steps; ++i) {
            square.push_back({x0 + dx * i, y0 + dy * i, 10.0 * static_cast<double>(square.size())});
        }
    };
    walk(10, 20, 0, 5, 12);
    walk(10, 80, 5, 0, 20);
    walk(110, 80, 0, -5, 12);
    walk(110, 20, -5, 0, 21);
    const gestures::Stroke outline = tools::startShiftedStroke(square, 0);
    struct Case {
        double degrees;
        // Where the first point run on lies: the square's second point turned about its first.
        double x;
        double y;
    };
    // y grows downwards: a clockwise turn on the screen takes "down" to "left".
    const std::vector<Case> cases = {{0, 10, 25}, {90, 5, 20}, {-90, 15, 20}};
    for (const Case& c : cases) {
        const gestures::Stroke out = tools::overshotStroke(square, 0.2, c.degrees);
        ASSERT_GT(out.size(), outline.size()) << c.degrees;
        EXPECT_TRUE(std::equal(outline.begin(), outline.end(), out.begin())) << c.degrees;
        // 0.2 of 320 pixels is 64: the whole left side (60) and one step more.
        EXPECT_EQ(out.size() - outline.size(), 13u) << c.degrees;
        EXPECT_NEAR(out[outline.size()].x, c.x, 1e-9) << c.degrees;
        EXPECT_NEAR(out[outline.size()].y, c.y, 1e-9) << c.degrees;
        for (std::size_t i = outline.size(); i < out.size(); ++i) {
            EXPECT_GT(out[i].t, out[i - 1].t) << c.degrees << " point " << i;
        }
    }
}

tools::LabelledStroke labelled(std::optional<gestures::GestureId> expected, const char* shape,
                               gestures::Stroke points) {
    return {expected, shape, "P1", "P", std::move(points)};
}

// Each point moved and scaled alike, as a stroke drawn elsewhere and larger.
gestures::Stroke movedAndScaled(const gestures::Stroke& stroke, double dx, double dy,
                                double scale) {
    gestures::Stroke out;
    for (const gestures::StrokePoint& p : stroke) {
        out.push_back({dx + scale * p.x, dy + scale * p.y, p.t});
    }
    return out;
}

// A stroke is answered with the label of the template it is nearest to wherever it was drawn
// and at any size, while its direction and its aspect tell templates apart: a right stroke from
// a left one, a check from its reverse and from a v, a wide v from a narrow one.
TEST(NearestTemplate, answersWithTheNearestTemplateKeepingDirectionAndAspect) {
    const gestures::Stroke check = {{0, 8, 0}, {5, 14, 10}, {20, 0, 20}};
    const gestures::Stroke v = {{0, 0, 0}, {10, 14, 10}, {20, 0, 20}};
    const gestures::Stroke narrowV = {{0, 0, 0}, {3, 14, 10}, {6, 0, 20}};
    const gestures::Stroke right = {{0, 0, 0}, {10, 0, 10}, {20, 0, 20}};
    const std::vector<tools::LabelledStroke> templates = {
        labelled(gestures::sgiCheck, "check", check),
        labelled(std::nullopt, "reversed check", tools::reversedStroke(check)),
        labelled(std::nullopt, "v", v),
        labelled(std::nullopt, "narrow v", narrowV),
        labelled(gestures::sgiRight, "right", right),
        labelled(gestures::sgiLeft, "left", tools::reversedStroke(right)),
    };
    const tools::NearestTemplate nearest(templates);
    struct Row {
        const char* what;
        gestures::Stroke stroke;
        const char* shape;
    };
    const Row rows[] = {
        {"a check drawn elsewhere, three times as large", movedAndScaled(check, 200, -40, 3),
         "check"},
        {"a check drawn backwards", tools::reversedStroke(movedAndScaled(check, 7, 7, 2)),
         "reversed check"},
        {"a v a tenth its size", movedAndScaled(v, 50, 50, 0.1), "v"},
        {"a narrow v", movedAndScaled(narrowV, -30, 10, 5), "narrow v"},
        {"a right stroke", movedAndScaled(right, 0, 300, 4), "right"},
        {"a left stroke", tools::reversedStroke(movedAndScaled(right, 0, 300, 4)), "left"},
    };
    for (const Row& row : rows) {
        const auto match = nearest.nearest(row.stroke);
        ASSERT_TRUE(match) << row.what;
        EXPECT_EQ(match->shape, row.shape) << row.what;
        EXPECT_EQ(match->person, "P1") << row.what;
    }
    // Drawn elsewhere and larger, a stroke lies on its template.
    const auto same = nearest.nearest(movedAndScaled(check, 200, -40, 3));
    ASSERT_TRUE(same);
    EXPECT_EQ(same->expected, gestures::sgiCheck);
    EXPECT_NEAR(same->distance, 0, 1e-9);
}

TEST(NearestTemplate, answersNothingForAStrokeWithoutLengthOrWithoutTemplates) {
    const std::vector<tools::LabelledStroke> templates = {
        labelled(gestures::sgiRight, "right", {{0, 0, 0}, {20, 0, 10}}),
        labelled(std::nullopt, "dot", {{5, 5, 0}, {5, 5, 10}}),
    };
    const tools::NearestTemplate nearest(templates);
    EXPECT_FALSE(nearest.nearest(gestures::Stroke{{3, 3, 0}, {3, 3, 10}}));
    // The dot was no template: a stroke with length is nearest the line.
    const auto match = nearest.nearest(gestures::Stroke{{0, 0, 0}, {0, 9, 10}});
    ASSERT_TRUE(match);
    EXPECT_EQ(match->shape, "right");
    EXPECT_FALSE(tools::NearestTemplate({}).nearest(gestures::Stroke{{0, 0, 0}, {20, 0, 10}}));
}

// Two classes in four inputs, apart along the first two and noise in the others: any working
// learner separates them.
std::vector<tools::NetworkSample> separableSet() {
    std::vector<tools::NetworkSample> samples;
    std::uint32_t state = 7;
    auto noise = [&state]() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) - 0.5;
    };
    for (int i = 0; i < 200; ++i) {
        const std::size_t k = static_cast<std::size_t>(i % 2);
        const double side = k == 0 ? -1.0 : 1.0;
        samples.push_back({{side + 0.6 * noise(), -side + 0.6 * noise(), noise(), noise()}, k});
    }
    return samples;
}

gestures::detail::ShapeNetwork<4> learnt(std::uint32_t seed) {
    tools::NetworkSettings settings;
    settings.seed = seed;
    // The development data gives some 100,000 samples an epoch; this set needs more passes.
    settings.epochs = 300;
    return tools::shapeNetwork<4>(tools::trainNetwork(
        separableSet(), {gestures::sgiCircle, gestures::detail::kRejectLabel}, settings));
}

TEST(NetworkTraining, learnsASeparableSet) {
    const auto net = learnt(1);
    std::size_t right = 0;
    const auto samples = separableSet();
    for (const auto& s : samples) {
        const std::array<double, 4> in{s.inputs[0], s.inputs[1], s.inputs[2], s.inputs[3]};
        const gestures::detail::ShapeVerdict v = net.classify(in);
        right += v.output == s.output && v.probability > 0.9 ? 1 : 0;
    }
    EXPECT_EQ(right, samples.size());
}

TEST(NetworkTraining, theSameSeedGivesTheSameWeightsAndAnotherDifferentOnes) {
    const auto a = learnt(1);
    const auto b = learnt(1);
    const auto c = learnt(2);
    EXPECT_EQ(a.hiddenWeights, b.hiddenWeights);
    EXPECT_EQ(a.outputWeights, b.outputWeights);
    EXPECT_EQ(a.outputBias, b.outputBias);
    EXPECT_NE(a.hiddenWeights, c.hiddenWeights);
}

// The recogniser sums its hidden units and its outputs several at a time; each must still round
// exactly as training's one-at-a-time sum does, or the shipped model would answer differently
// from the one that was measured. The learnt network gets five more outputs, weighted by a
// made-up sequence, so that its outputs fill a block and leave some over.
TEST(NetworkTraining, theRecogniserRoundsAsTrainingDoes) {
    auto net = learnt(3);
    std::uint32_t state = 11;
    for (int extra = 0; extra < 5; ++extra) {
        net.labels.push_back(gestures::detail::kRejectLabel);
        for (std::size_t j = 0; j < gestures::detail::kHiddenUnits; ++j) {
            state = state * 1664525u + 1013904223u;
            net.outputWeights.push_back(static_cast<double>(state >> 8) / (1u << 20) - 8.0);
        }
        net.outputBias.push_back(0.1 * extra - 0.3);
        net.lowest.push_back(net.lowest.front());
        net.highest.push_back(net.highest.front());
    }
    const auto samples = separableSet();
    for (std::size_t s = 0; s < 20; ++s) {
        const std::array<double, 4> in{samples[s].inputs[0], samples[s].inputs[1],
                                       samples[s].inputs[2], samples[s].inputs[3]};
        std::array<double, 4> x;
        for (std::size_t i = 0; i < 4; ++i) {
            x[i] = (in[i] - net.inputMean[i]) * net.inputScale[i];
        }
        std::array<double, gestures::detail::kHiddenUnits> h;
        for (std::size_t j = 0; j < h.size(); ++j) {
            h[j] = std::max(gestures::detail::weighted(
                                net.hiddenBias[j], net.hiddenWeights.data() + 4 * j, x.data(), 4),
                            0.0);
        }
        std::vector<double> p(net.labels.size());
        double total = 0;
        for (std::size_t k = 0; k < p.size(); ++k) {
            p[k] = gestures::detail::weighted(
                net.outputBias[k], net.outputWeights.data() + k * h.size(), h.data(), h.size());
        }
        const double top = *std::max_element(p.begin(), p.end());
        for (double& v : p) {
            v = std::exp(v - top);
            total += v;
        }
        for (double& v : p) {
            v /= total;
        }
        EXPECT_EQ(net.probabilities(in), p) << s;
    }
}

// The scores of a network as training leaves it, of any size, before the softmax.
std::vector<double> scoresOf(const tools::TrainedNetwork& net, const std::vector<double>& x) {
    std::vector<double> h(net.hidden);
    for (std::size_t j = 0; j < net.hidden; ++j) {
        h[j] = net.hiddenBias[j];
        for (std::size_t i = 0; i < x.size(); ++i) {
            h[j] += net.hiddenWeights[j * x.size() + i] * x[i];
        }
        h[j] = std::max(h[j], 0.0);
    }
    std::vector<double> score(net.labels.size());
    for (std::size_t k = 0; k < score.size(); ++k) {
        score[k] = net.outputBias[k];
        for (std::size_t j = 0; j < net.hidden; ++j) {
            score[k] += net.outputWeights[k * net.hidden + j] * h[j];
        }
    }
    return score;
}

// Joined networks score every input as the mean of their scores, members of different sizes
// alike.
TEST(NetworkTraining, aJoinedNetworkScoresTheMeanOfItsMembers) {
    tools::TrainedNetwork a;
    a.labels = {gestures::sgiCircle, gestures::detail::kRejectLabel};
    a.hidden = 2;
    a.hiddenWeights = {1, -2, 0.5, 3};
    a.hiddenBias = {0.1, -0.4};
    a.outputWeights = {2, -1, -3, 0.25};
    a.outputBias = {0.5, -0.5};
    tools::TrainedNetwork b = a;
    b.hidden = 3;
    b.hiddenWeights = {-1, 1, 2, 2, 0.3, -0.7};
    b.hiddenBias = {0, 0.2, 0.9};
    b.outputWeights = {1, 4, -2, -1, 0.5, 3};
    b.outputBias = {-1, 2};
    const std::vector<tools::TrainedNetwork> members{a, b};
    const tools::TrainedNetwork joined = tools::ensembleOf(members);
    ASSERT_EQ(joined.hidden, 5u);
    for (const std::vector<double>& x :
         std::vector<std::vector<double>>{{0, 0}, {1, 2}, {-2, 0.5}, {3, -1}}) {
        const std::vector<double> sa = scoresOf(a, x);
        const std::vector<double> sb = scoresOf(b, x);
        const std::vector<double> sj = scoresOf(joined, x);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(sj[k], (sa[k] + sb[k]) / 2, 1e-12) << x[0] << "," << x[1];
        }
    }
}

// Squeezed, an open gesture may become another (an L its long form): loo-eval does not score
// one squeezed where the registered gestures answer it, but does where they do not, as a shape
// to turn away like any other (a v, with the window's eight). Closed gestures and shapes that
// are no gesture are always scored squeezed.
TEST(ScoringVariants, squeezesAStrokeUnlessTheRegisteredGesturesAnswerItAsAnOpenGesture) {
    const std::vector<gestures::GestureId> eight(gestures::kMainWindowGestures.begin(),
                                                 gestures::kMainWindowGestures.end());
    std::vector<gestures::GestureId> all;
    for (const gestures::StandardGesture& g : gestures::kStandardGestures) {
        if (g.form != gestures::StrokeForm::None) {
            all.push_back(g.id);
        }
    }
    const std::vector<gestures::GestureId> anL{gestures::sgiDownRight};
    struct Row {
        std::optional<gestures::GestureId> gesture;
        const std::vector<gestures::GestureId>* registered;
        std::size_t copies;
    };
    const Row rows[] = {
        {gestures::sgiChevronDown, &eight, 2},
        {gestures::sgiChevronDown, &all, 0},
        {gestures::sgiCheck, &eight, 0},
        {gestures::sgiDownRight, &eight, 2},
        {gestures::sgiDownRight, &all, 0},
        // Answered as its family's L where only that is registered.
        {gestures::sgiDownRightLong, &anL, 0},
        {gestures::sgiCircle, &eight, 2},
        {gestures::sgiCircle, &all, 2},
        {std::nullopt, &eight, 2},
    };
    const gestures::Stroke v = {{0, 0, 0}, {20, 40, 10}, {40, 0, 20}};
    for (const Row& row : rows) {
        const std::vector<tools::Variant> ways = tools::scoringVariants(*row.registered);
        const auto squeezed = std::find_if(ways.begin(), ways.end(), [](const tools::Variant& w) {
            return std::string(w.name) == "squeezed";
        });
        ASSERT_NE(squeezed, ways.end());
        tools::LabelledStroke s;
        s.expected = row.gesture;
        s.points = v;
        const std::vector<tools::Copy> copies = squeezed->copies(s);
        EXPECT_EQ(copies.size(), row.copies)
            << tools::labelOf(row.gesture) << " with " << row.registered->size() << " registered";
        for (const tools::Copy& c : copies) {
            EXPECT_EQ(c.expected, row.gesture);
        }
    }
}

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class TrainingToolsTest : public TempFolderTest {
protected:
    ToolRun run(const std::string& command) {
        const int status = std::system(
            (command + " >" + (dir / "out").string() + " 2>" + (dir / "err").string()).c_str());
        ToolRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = contents(dir / "out");
        r.err = contents(dir / "err");
        return r;
    }
    static std::string contents(const fs::path& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// A malformed, out-of-range or non-finite value stops a tool with exit code 2 and a message that
// names the option, before it reads any data (the files named here do not exist).
TEST_F(TrainingToolsTest, aBadOptionValueIsAnErrorNamingTheOption) {
    struct Row {
        const char* tool;
        const char* options;
        const char* named;
    };
    const Row rows[] = {
        {GS_LOO_EVAL, "--require-recall abc", "--require-recall: 'abc'"},
        {GS_LOO_EVAL, "--require-mean-recall 1.5", "--require-mean-recall: '1.5'"},
        {GS_LOO_EVAL, "--require-line-recall nan", "--require-line-recall: 'nan'"},
        {GS_LOO_EVAL, "--allow-accepted 0.1x", "--allow-accepted: '0.1x'"},
        {GS_LOO_EVAL, "--epochs -5", "--epochs: '-5'"},
        {GS_LOO_EVAL, "--epochs 0", "--epochs: '0'"},
        {GS_LOO_EVAL, "--rate inf", "--rate: 'inf'"},
        {GS_LOO_EVAL, "--by sideways", "--by: 'sideways'"},
        {GS_LOO_EVAL, "--min-probability 1", "--min-probability: '1'"},
        {GS_LOO_EVAL, "--seeds 0", "--seeds: '0'"},
        {GS_LOO_EVAL, "--nearest-template --seeds 2", "--seeds: a nearest-template run"},
        {GS_LOO_EVAL, "--gestures sgiCircle,sgiNope", "--gestures: 'sgiNope' is no standard"},
        {GS_LOO_EVAL, "--gestures sgiCircle,", "--gestures: '' is no standard"},
        {GS_LOO_EVAL, "--gestures sgiNoGesture", "--gestures: 'sgiNoGesture' is no standard"},
        {GS_LOO_EVAL, "--gestures ALL", "--gestures: 'ALL' is no standard"},
        {GS_LOO_EVAL, "--test-only A,,B", "--test-only: 'A,,B' names an empty set"},
        {GS_GESTURE_TRAIN, "--test-only ''", "--test-only: '' names an empty set"},
        {GS_GESTURE_TRAIN, "--every-gesture-open-only S,",
         "--every-gesture-open-only: 'S,' names an empty set"},
        {GS_LOO_EVAL, "--synthetic", "--synthetic needs a value"},
        {GS_GESTURE_TRAIN, "--epochs 2.5", "--epochs: '2.5'"},
        {GS_GESTURE_TRAIN, "--seed 4294967296", "--seed: '4294967296'"},
        {GS_GESTURE_TRAIN, "--decay ''", "--decay: ''"},
        {GS_GESTURE_TRAIN, "--box-tolerance -0.1", "--box-tolerance: '-0.1'"},
        {GS_GESTURE_TRAIN, "--lines", "--lines needs a value"},
        {GS_GESTURE_TRAIN, "--epoch 5", "unknown option --epoch"},
    };
    for (const Row& row : rows) {
        const std::string missing = (dir / "missing.strokes").string();
        const std::string command =
            std::string(row.tool) + " --lines " + missing + " " + missing + " " + row.options;
        const ToolRun r = run(command);
        EXPECT_EQ(r.exitCode, 2) << command;
        EXPECT_NE(r.err.find(row.named), std::string::npos) << command << "\n" << r.err;
        EXPECT_EQ(r.err.find("missing.strokes"), std::string::npos)
            << command << ": read data before rejecting the option\n"
            << r.err;
    }
}

// A group to leave out that the data does not have is an error naming it and the groups there
// are, not a run that scores nothing and so meets every floor.
TEST_F(TrainingToolsTest, leavingOutAGroupTheDataLacksIsAnError) {
    const fs::path lines = write("lines.strokes", "sgiRight 0,0 10,0 20,0 30,0 40,0\n");
    const fs::path human = write("human.strokes",
                                 "# person A01\n# shape circle\nsgiCircle 0,0 10,0 10,10 0,10\n"
                                 "# person B02\n# shape circle\nsgiCircle 0,0 10,0 10,10 0,10\n");
    const std::string command = std::string(GS_LOO_EVAL) + " --lines " + lines.string() + " " +
                                human.string() + " --epochs 1";
    const ToolRun set = run(command + " --only NOSUCH");
    EXPECT_EQ(set.exitCode, 2);
    EXPECT_NE(set.err.find("--only: no set 'NOSUCH' in the data; it has A B"), std::string::npos)
        << set.err;
    const ToolRun person = run(command + " --by person --only A");
    EXPECT_EQ(person.exitCode, 2);
    EXPECT_NE(person.err.find("--only: no person 'A' in the data; it has A01 B02"),
              std::string::npos)
        << person.err;
    // One unknown group in a list is as much an error as one alone.
    const ToolRun list = run(command + " --only A,NOSUCH");
    EXPECT_EQ(list.exitCode, 2);
    EXPECT_NE(list.err.find("--only: no set 'NOSUCH'"), std::string::npos) << list.err;
    // A list leaves out each of its groups in turn, and no other.
    const ToolRun both = run(command + " --only B,A");
    EXPECT_EQ(both.exitCode, 0) << both.err;
    EXPECT_NE(both.out.find("\nA "), std::string::npos) << both.out;
    EXPECT_NE(both.out.find("\nB "), std::string::npos) << both.out;
    const ToolRun one = run(command + " --only B");
    EXPECT_EQ(one.out.find("\nA "), std::string::npos) << one.out;
}

// The model is written beside its target and renamed over it only when complete: a run that
// fails leaves the old model as it was.
TEST_F(TrainingToolsTest, aFailedTrainingRunLeavesTheModelUntouched) {
    const fs::path model = write("model.cpp", "// the model before\n");
    const fs::path lines = write("lines.strokes", "sgiRight 0,0 10,0 20,0 30,0 40,0\n");
    const fs::path broken =
        write("human.strokes", "# person A01\n# shape circle\nsgiCircle 1,2 x\n");
    const ToolRun r = run(std::string(GS_GESTURE_TRAIN) + " --output " + model.string() +
                          " --lines " + lines.string() + " " + broken.string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("human.strokes:3:"), std::string::npos) << r.err;
    std::ifstream in(model);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "// the model before\n");
    EXPECT_FALSE(fs::exists(dir / "model.cpp.partial"));
}

// A network with more outputs than the recogniser evaluates would answer nothing for every
// stroke: training with more shapes than that is an error naming the network, and the model is
// left as it was.
TEST_F(TrainingToolsTest, moreShapesThanTheRecogniserEvaluatesIsAnError) {
    const fs::path model = write("model.cpp", "// the model before\n");
    const fs::path lines = write("lines.strokes", "sgiRight 0,0 10,0 20,0 30,0 40,0\n");
    // Two sets, so that loo-eval learns from one while it leaves the other out.
    std::string shapes;
    for (const char* person : {"A01", "B01"}) {
        shapes += std::string("# person ") + person + "\n";
        for (int i = 0; i < 140; ++i) {
            // Open zig-zags, each its own shape, so each a rejected class of the open network.
            shapes += "# shape s" + std::to_string(i) + "\nnone 0,0 40,30 0,60 40," +
                      std::to_string(90 + i) + "\n";
        }
    }
    const fs::path human = write("human.strokes", shapes);
    const std::string data = " --lines " + lines.string() + " " + human.string() + " --epochs 1";
    const ToolRun train = run(std::string(GS_GESTURE_TRAIN) + " --output " + model.string() + data);
    EXPECT_EQ(train.exitCode, 1);
    EXPECT_NE(train.err.find("open network would have"), std::string::npos) << train.err;
    EXPECT_EQ(contents(model), "// the model before\n");
    const ToolRun evaluate = run(std::string(GS_LOO_EVAL) + data);
    EXPECT_EQ(evaluate.exitCode, 1);
    EXPECT_NE(evaluate.err.find("open network would have"), std::string::npos) << evaluate.err;
}

// The lines of a generated model that set the networks named `set` ("m.mainWindow.", say): a
// line that names a part of the model starts that part, and the weights' rows that follow it
// belong to it.
std::string networkLines(const std::string& model, const std::string& set) {
    std::string kept;
    std::istringstream text(model);
    bool inSet = false;
    for (std::string line; std::getline(text, line);) {
        if (line.find(" m.") != std::string::npos) {
            inSet = line.find(set) != std::string::npos;
        }
        if (inSet) {
            kept += line + "\n";
        }
    }
    return kept;
}

// A test-only recording set is never learnt: the model learnt with it beside the others is the
// model learnt without it, but for the line that says it was left out. One that only the open
// network of every gesture learns leaves the main window's networks and the closed network of
// every gesture as they were without it.
TEST_F(TrainingToolsTest, aTestOnlySetIsNeverLearntAndAnOpenOnlySetByNoOtherNetwork) {
    const fs::path lines = write("lines.strokes", "sgiRight 0,0 10,0 20,0 30,0 40,0\n");
    const std::string a =
        "# person A01\n# shape circle\nsgiCircle 0,0 40,0 40,40 0,40 0,1\n"
        "# shape x\nnone 0,0 40,40 40,0 0,40\n";
    const std::string b =
        "# person B01\n# shape circle\nsgiCircle 0,0 60,5 50,60 0,50 1,2\n"
        "# shape x\nnone 0,0 30,50 50,0 0,30\n";
    const fs::path onlyA = write("a.strokes", a);
    const fs::path both = write("both.strokes", a + b);
    const auto modelOf = [&](const std::string& args) {
        const ToolRun r = run(std::string(GS_GESTURE_TRAIN) + " --epochs 2 --lines " +
                              lines.string() + " " + args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // The provenance names the files and what was left out; the rest is the model.
        std::string model;
        std::istringstream text(r.out);
        for (std::string line; std::getline(text, line);) {
            if (!line.starts_with("//")) {
                model += line + "\n";
            }
        }
        return std::pair{model, r.out};
    };
    const auto [withoutB, withoutBText] = modelOf(onlyA.string());
    const auto [testOnlyB, testOnlyBText] = modelOf(both.string() + " --test-only B");
    const auto [learntB, learntBText] = modelOf(both.string());
    EXPECT_EQ(testOnlyB, withoutB);
    EXPECT_NE(learntB, withoutB) << "the fixture's set B must change what is learnt";
    EXPECT_NE(testOnlyBText.find("but no stroke of recording set B"), std::string::npos)
        << testOnlyBText;

    // A set learnt only by the open network of every gesture: the other networks are those
    // learnt without it, that one learns it (set B's x, an open stroke).
    const auto [openOnlyB, openOnlyBText] = modelOf(both.string() + " --every-gesture-open-only B");
    for (const char* same : {"m.mainWindow.", "m.everyGesture.closed."}) {
        EXPECT_EQ(networkLines(openOnlyB, same), networkLines(withoutB, same)) << same;
        EXPECT_NE(networkLines(learntB, same), networkLines(withoutB, same))
            << same << " must learn set B when it is learnt by every network";
    }
    EXPECT_NE(networkLines(openOnlyB, "m.everyGesture.open."),
              networkLines(withoutB, "m.everyGesture.open."));
    EXPECT_NE(openOnlyBText.find("and recording set B only by the open network of every gesture"),
              std::string::npos)
        << openOnlyBText;
}

// A program's strokes teach only the networks that answer their gestures: an L drawn by a
// program changes the networks of every gesture but not the main window's, which answer no L;
// a program's circle changes both. Each file's provenance says a program drew it.
TEST_F(TrainingToolsTest, aProgramsStrokesTeachOnlyTheNetworksOfTheirGestures) {
    const fs::path lines = write("lines.strokes", "sgiRight 0,0 10,0 20,0 30,0 40,0\n");
    const fs::path people =
        write("people.strokes",
              "# person A01\n# shape circle\nsgiCircle 0,0 40,0 40,40 0,40 0,1\n"
              "# shape x\nnone 0,0 40,40 40,0 0,40\n"
              "# shape check\nsgiCheck 0,20 10,30 40,0\n");
    const fs::path anL = write("l.strokes",
                               "# person synth1\n# shape l_down_right\n"
                               "sgiDownRight 0,0 0,20 0,40 20,40 40,40\n");
    const fs::path aCircle = write(
        "circle.strokes", "# person synth1\n# shape circle\nsgiCircle 0,0 60,5 50,60 0,50 1,2\n");
    // The lines of the generated model that set one set of networks.
    const auto networksOf = [&](const std::string& args) {
        const ToolRun r = run(std::string(GS_GESTURE_TRAIN) + " --epochs 2 --lines " +
                              lines.string() + " " + people.string() + " " + args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::map<std::string, std::string> sets;
        for (const char* set : {"m.everyGesture.", "m.mainWindow."}) {
            sets[set] = networkLines(r.out, set);
            EXPECT_NE(sets[set], "") << r.out;
        }
        return std::pair{sets, r.out};
    };
    const auto [alone, aloneText] = networksOf("");
    const auto [withL, withLText] = networksOf("--synthetic " + anL.string());
    const auto [withCircle, withCircleText] = networksOf("--synthetic " + aCircle.string());
    EXPECT_EQ(withL.at("m.mainWindow."), alone.at("m.mainWindow."));
    EXPECT_NE(withL.at("m.everyGesture."), alone.at("m.everyGesture."));
    EXPECT_NE(withCircle.at("m.mainWindow."), alone.at("m.mainWindow."));
    EXPECT_NE(withCircle.at("m.everyGesture."), alone.at("m.everyGesture."));
    EXPECT_NE(withLText.find("l.strokes (fnv1a64 "), std::string::npos) << withLText;
    EXPECT_NE(withLText.find("), drawn by a program"), std::string::npos) << withLText;
}

}  // namespace
