// SPDX-License-Identifier: MIT
// Accuracy on people the model has not seen: loo-eval learns a model without each person in
// turn and scores that person. The floors are every class's recall 0.95 and at most 3% of the
// strokes that must be rejected accepted. Skipped when the development data is not there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool haveDevData(const std::filesystem::path& data) {
    return std::filesystem::exists(data / "human-dev.strokes") &&
           std::filesystem::exists(data / "lines-dev.strokes");
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DevDataAccuracyTest, heldOutPeopleMeetTheFloors) {
    const std::filesystem::path data = GS_DEV_DATA_DIR;
    if (!haveDevData(data)) {
        GTEST_SKIP() << "no development data in " << data;
    }
    const std::string command = std::string(GS_LOO_EVAL) +
                                " --require-recall 0.95 --allow-none 0.03 " +
                                (data / "human-dev.strokes").string() + " " +
                                (data / "lines-dev.strokes").string() + " >/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << command << " to see the figures";
}

// The program ships the model that training on the development data gives with the engine as
// it is now: a change to the features or the training that was not followed by regenerating the
// model would leave the program recognising with figures nobody measured.
TEST(DevDataAccuracyTest, shippedModelIsWhatTheDataGives) {
    const std::filesystem::path data = GS_DEV_DATA_DIR;
    if (!haveDevData(data)) {
        GTEST_SKIP() << "no development data in " << data;
    }
    const std::filesystem::path learnt =
        std::filesystem::temp_directory_path() /
        ("gesturescope-model-" + std::to_string(::getpid()) + ".cpp");
    const std::string command = std::string(GS_GESTURE_TRAIN) + " " +
                                (data / "human-dev.strokes").string() + " " +
                                (data / "lines-dev.strokes").string() + " > " + learnt.string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << command;
    const std::string fresh = contentsOf(learnt);
    std::filesystem::remove(learnt);
    EXPECT_TRUE(fresh == contentsOf(GS_SHIPPED_MODEL))
        << "gestures/trained_model.cpp is out of date: cmake --build --preset dev --target "
           "gesture-model";
}

}  // namespace
