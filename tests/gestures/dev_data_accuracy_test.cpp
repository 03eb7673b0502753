// SPDX-License-Identifier: MIT
// Accuracy on people the model has not seen: loo-eval learns a model without each person in
// turn and scores that person. The floors are every class's recall 0.95 and at most 3% of the
// strokes that must be rejected accepted. Skipped when the development data is not there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(DevDataAccuracyTest, heldOutPeopleMeetTheFloors) {
    const std::filesystem::path data = GS_DEV_DATA_DIR;
    if (!std::filesystem::exists(data / "human-dev.strokes") ||
        !std::filesystem::exists(data / "lines-dev.strokes")) {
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

}  // namespace
