// SPDX-License-Identifier: MIT
// The recogniser on the development strokes (../shared/data): accuracy on recording sets left
// out of training, the shipped model being what training gives, narrow braces kept from the
// lines, and the same answer whatever the sampling density, start or direction. Without the
// data these tests skip, except under CI, where its absence is a failure: a run that checks
// nothing must not pass for one that checked.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "gestures/catalogue.h"
#include "gestures/main_window_gestures.h"
#include "gestures/stroke_recogniser.h"
#include "tools/dev_data.h"
#include "tools/stroke_transforms.h"

namespace {

const std::filesystem::path kData = GS_DEV_DATA_DIR;

std::string file(const char* name) {
    return (kData / name).string();
}

// Skips, or under CI fails, a test when the development data is not there.
class DevDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"human-dev.strokes", "people-dev.strokes", "shapes-dev.strokes",
                                 "lines-dev.strokes"}) {
            if (std::filesystem::exists(kData / name)) {
                continue;
            }
            if (std::getenv("CI") != nullptr) {
                FAIL() << "CI is set but the development data is missing: " << kData / name;
            }
            GTEST_SKIP() << "no development data in " << kData;
        }
    }
};

// The $1 protocol's recordings.
std::string protocolArguments() {
    return " --lines " + file("lines-dev.strokes") + " " + file("human-dev.strokes") + " " +
           file("people-dev.strokes");
}

// What the shipped model learns from (tools/CMakeLists.txt, gesture-model): the protocol's
// recordings, the other shapes and the synthetic strokes of the gestures no recording holds
// enough of; set S only in the open network of every gesture, so that the main window's
// networks judge it as a set left out.
std::string dataArguments() {
    return protocolArguments() + " " + file("shapes-dev.strokes") +
           " --synthetic " GS_SYNTHETIC_STROKES " --every-gesture-open-only S";
}

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int exitCodeOf(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Floors a little below what the recogniser reaches on every recording set of the protocol and
// on set S left out, in every way of drawing (docs/recognition.md), so that a change that loses
// accuracy fails here. Sets E1, E2 and M are judged by their people left out (docs/recognition.md),
// as no other set draws their houses, hearts, stairs and L's; that run would take as long again.
// The worst cell is set G's checks tilted by 15 degrees, many of which lean into a v or an L; the
// most accepted, set F's curly braces squeezed to half their width, which pass for lines.
TEST_F(DevDataTest, heldOutRecordingSetsMeetTheFloors) {
    const std::string command = std::string(GS_LOO_EVAL) +
                                " --only '$1,A,B,C,D,E,F,G,S'"
                                " --require-recall 0.65 --require-mean-recall 0.98"
                                " --require-line-recall 0.9 --allow-accepted 0.07" +
                                dataArguments() + " >/dev/null 2>&1";
    EXPECT_EQ(exitCodeOf(command), 0) << "run " << command << " to see the figures";
}

// With every standard gesture registered, on synthetic strokes of another seed and other
// people's styles than those learnt (set synth-b): the L's, their long forms, out and back,
// scratch-outs, curlicues and semicircles are each recognised in every way of drawing, the
// floors a little below what is reached. The worst cell is the long L down and right tilted by
// 15 degrees, which leans into a check.
TEST_F(DevDataTest, everyGestureOnSyntheticStrokesNotLearntMeetsTheFloors) {
    const std::string command = std::string(GS_LOO_EVAL) +
                                " --gestures all --only synth-b"
                                " --require-recall 0.6 --require-mean-recall 0.98"
                                " --require-line-recall 0.9" +
                                dataArguments() +
                                " --test-only synth-b --synthetic " GS_SYNTHETIC_CHECK_STROKES
                                " >/dev/null 2>&1";
    EXPECT_EQ(exitCodeOf(command), 0) << "run " << command << " to see the figures";
}

// Every floor of loo-eval is checked: on one recording set alone, each floor set above what the
// set reaches fails the run and says which floor, and the same run with floors below its figures
// passes. Set G's checks, rounded at the bottom or begun with a curl, are often taken for v's and
// keep its gesture figures below perfect; set B's one wavy left stroke, bent more than the line
// test allows, keeps its line figure below perfect.
TEST_F(DevDataTest, eachUnmetFloorFailsTheRun) {
    struct Row {
        const char* set;
        const char* floors;
        int exitCode;
        const char* says;
    };
    const Row rows[] = {
        {"G", "--require-recall 0.99", 1, "below the floor: worst gesture recall"},
        {"G", "--require-mean-recall 0.99", 1, "below the floor: mean recall"},
        {"B", "--require-line-recall 0.99", 1, "below the floor: worst line recall"},
        {"G", "--allow-accepted 0.001", 1, "above the ceiling"},
        {"G",
         "--require-recall 0.3 --require-mean-recall 0.7 --require-line-recall 0.8 "
         "--allow-accepted 0.05",
         0, "over all"},
    };
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() /
        ("gesturescope-floors-" + std::to_string(::getpid()) + ".txt");
    for (const Row& row : rows) {
        const std::string command = std::string(GS_LOO_EVAL) + " --only " + row.set + " " +
                                    row.floors + protocolArguments() + " >" + out.string() +
                                    " 2>/dev/null";
        EXPECT_EQ(exitCodeOf(command), row.exitCode) << command;
        const std::string printed = contentsOf(out);
        EXPECT_NE(printed.find(row.says), std::string::npos) << command << "\n" << printed;
    }
    std::filesystem::remove(out);
}

// The program ships the model that training on the development data gives with the engine as
// it is now: a change to the features or the training that was not followed by regenerating the
// model would leave the program recognising with figures nobody measured.
TEST_F(DevDataTest, shippedModelIsWhatTheDataGives) {
    const std::filesystem::path learnt =
        std::filesystem::temp_directory_path() /
        ("gesturescope-model-" + std::to_string(::getpid()) + ".cpp");
    const std::string command =
        std::string(GS_GESTURE_TRAIN) + dataArguments() + " > " + learnt.string();
    ASSERT_EQ(exitCodeOf(command), 0) << command;
    const std::string fresh = contentsOf(learnt);
    std::filesystem::remove(learnt);
    EXPECT_TRUE(fresh == contentsOf(GS_SHIPPED_MODEL))
        << "gestures/detail/trained_model.cpp is out of date: cmake --build --preset dev --target "
           "gesture-model";
}

// `count` points evenly spaced along the stroke's path.
gestures::Stroke resampled(const gestures::Stroke& stroke, std::size_t count) {
    std::vector<double> along(stroke.size(), 0.0);
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        along[i] =
            along[i - 1] + std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y);
    }
    gestures::Stroke out;
    std::size_t segment = 1;
    for (std::size_t k = 0; k < count; ++k) {
        const double target =
            along.back() * static_cast<double>(k) / static_cast<double>(count - 1);
        while (segment + 1 < stroke.size() && along[segment] < target) {
            ++segment;
        }
        const double length = along[segment] - along[segment - 1];
        const double t =
            length > 0 ? std::clamp((target - along[segment - 1]) / length, 0.0, 1.0) : 1.0;
        const gestures::StrokePoint& a = stroke[segment - 1];
        const gestures::StrokePoint& b = stroke[segment];
        out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.t + t * (b.t - a.t)});
    }
    return out;
}

// The same path as `count` points, each moved by up to a third of a pixel either way, as a
// high-rate pointer with sub-pixel noise reports it.
gestures::Stroke densified(const gestures::Stroke& stroke, std::size_t count, std::uint32_t seed) {
    gestures::Stroke out = resampled(stroke, count);
    std::uint32_t state = seed * 2654435761u + 1;
    auto jitter = [&state]() {
        state = state * 1664525u + 1013904223u;
        return (static_cast<double>(state >> 8) / static_cast<double>(1u << 24) - 0.5) * 0.66;
    };
    for (gestures::StrokePoint& p : out) {
        p.x += jitter();
        p.y += jitter();
    }
    return out;
}

// A curly brace drawn narrow is still no line: of every curly brace of the development data
// squeezed to half its width (about 1:8 and narrower, a straight stroke with a small kink and
// curled tips), the recogniser may take no more than one in nine for a gesture (it took one in
// eight when the line test averaged its bend over three points rather than five).
TEST_F(DevDataTest, narrowCurlyBracesAreMostlyNoLines) {
    std::string error;
    const auto data = tools::loadDevData({file("human-dev.strokes"), file("people-dev.strokes")},
                                         {}, file("lines-dev.strokes"), error);
    ASSERT_TRUE(data) << error;
    std::size_t braces = 0;
    std::size_t taken = 0;
    for (const tools::LabelledStroke& s : data->human) {
        if (s.shape != "left_curly_brace" && s.shape != "right_curly_brace") {
            continue;
        }
        ++braces;
        if (gestures::recogniseStroke(tools::scaledStroke(s.points, 0.5, 1),
                                      gestures::kMainWindowGestures)) {
            ++taken;
        }
    }
    ASSERT_GT(braces, 1000u);
    EXPECT_LE(static_cast<double>(taken), static_cast<double>(braces) / 9)
        << taken << " of " << braces << " narrow braces taken for a gesture";
    std::printf("%zu of %zu narrow braces taken for a gesture\n", taken, braces);
}

// Sampling is the device's business, not the user's: the answer for a stroke stays the same
// when it is resampled to 30 points or densified to 300. A stroke that sits right on a
// boundary between two answers may tip either way, so a few such changes are let pass.
TEST_F(DevDataTest, sameAnswerAtAnySamplingDensity) {
    std::string error;
    const auto data = tools::loadDevData({file("human-dev.strokes"), file("people-dev.strokes")},
                                         {}, file("lines-dev.strokes"), error);
    ASSERT_TRUE(data) << error;
    std::size_t strokes = 0;
    std::size_t changed = 0;
    std::uint32_t seed = 1;
    auto answer = [](const gestures::Stroke& s) {
        return gestures::recogniseStroke(s, gestures::kMainWindowGestures);
    };
    for (const auto* group : {&data->human, &data->lines}) {
        for (const tools::LabelledStroke& s : *group) {
            const auto original = answer(s.points);
            for (const gestures::Stroke& copy :
                 {resampled(s.points, 30), densified(s.points, 300, seed++)}) {
                ++strokes;
                if (answer(copy) != original) {
                    ++changed;
                }
            }
        }
    }
    EXPECT_LE(static_cast<double>(changed), 0.01 * static_cast<double>(strokes))
        << changed << " of " << strokes << " resampled or densified strokes changed their answer";
    std::printf("%zu of %zu resampled or densified strokes changed their answer\n", changed,
                strokes);
}

// Where a closed shape starts and which way round it goes is the user's business: every
// development stroke that closes (its ends less than a tenth of its path apart) gets the same
// answer drawn backwards and from a quarter, half and three quarters of the way round, all but
// one in 200 of them (a stroke right on a boundary between two answers may tip either way),
// with the main window's eight registered and with every standard gesture.
TEST_F(DevDataTest, sameAnswerFromAnyStartAndEitherWayRound) {
    std::string error;
    const auto data = tools::loadDevData({file("human-dev.strokes"), file("people-dev.strokes")},
                                         {}, file("lines-dev.strokes"), error);
    ASSERT_TRUE(data) << error;
    std::vector<gestures::GestureId> everyGesture;
    for (int id = gestures::kFirstStandardGesture + 1; id <= gestures::kLastStandardGesture; ++id) {
        everyGesture.push_back(static_cast<gestures::GestureId>(id));
    }
    const std::pair<const char*, std::span<const gestures::GestureId>> registeredSets[] = {
        {"the main window's eight", gestures::kMainWindowGestures},
        {"every standard gesture", everyGesture},
    };
    auto pathOf = [](const gestures::Stroke& s) {
        double path = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            path += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
        }
        return path;
    };
    for (const auto& [setName, registered] : registeredSets) {
        SCOPED_TRACE(setName);
        auto answer = [registered = registered](const gestures::Stroke& s) {
            return gestures::recogniseStroke(s, registered);
        };
        struct Way {
            const char* name;
            std::function<gestures::Stroke(const gestures::Stroke&)> copy;
            std::size_t changed = 0;
        };
        Way ways[] = {
            {"reversed", [](const gestures::Stroke& s) { return tools::reversedStroke(s); }},
            {"a quarter round",
             [](const gestures::Stroke& s) { return tools::startShiftedStroke(s, 0.25); }},
            {"half round",
             [](const gestures::Stroke& s) { return tools::startShiftedStroke(s, 0.5); }},
            {"three quarters round",
             [](const gestures::Stroke& s) { return tools::startShiftedStroke(s, 0.75); }},
        };
        std::size_t closed = 0;
        for (const tools::LabelledStroke& s : data->human) {
            const gestures::StrokePoint& a = s.points.front();
            const gestures::StrokePoint& b = s.points.back();
            if (!(std::hypot(a.x - b.x, a.y - b.y) < 0.1 * pathOf(s.points))) {
                continue;
            }
            ++closed;
            // Started elsewhere, the copy goes once round its outline and stops: its answer is
            // compared with that of the outline from the stroke's own start.
            const auto asDrawn = answer(s.points);
            const auto outline = answer(tools::startShiftedStroke(s.points, 0));
            for (Way& way : ways) {
                const auto& original = &way == &ways[0] ? asDrawn : outline;
                way.changed += answer(way.copy(s.points)) != original ? 1 : 0;
            }
        }
        ASSERT_GT(closed, 2000u);
        for (const Way& way : ways) {
            const double same =
                1.0 - static_cast<double>(way.changed) / static_cast<double>(closed);
            std::printf("%s, %s: the same answer for %.1f %% of %zu closed strokes\n", setName,
                        way.name, 100 * same, closed);
            EXPECT_GE(same, 0.995) << way.name;
        }
    }
}

}  // namespace
