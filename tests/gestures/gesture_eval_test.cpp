// SPDX-License-Identifier: MIT
// gesture-eval as a user runs it: one output line per stroke in input order, the registered
// set from --gestures, and `FILE:LINE: what is wrong` with exit code 2 for a malformed line.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gestures/temp_folder_test.h"

namespace {

namespace fs = std::filesystem;

struct EvalRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Read as text: on Windows gesture-eval, like every console program, ends its lines with CR LF.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class GestureEvalTest : public TempFolderTest {
protected:
    EvalRun run(const std::string& args) {
        const std::string command = std::string(GS_GESTURE_EVAL) + " " + args + " >" +
                                    (dir / "out").string() + " 2>" + (dir / "err").string();
        const int status = std::system(command.c_str());
        EvalRun r;
#ifdef _WIN32
        // Windows' system() returns the exit code itself.
        r.exitCode = status;
#else
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
        r.out = slurp(dir / "out");
        r.err = slurp(dir / "err");
        return r;
    }

    // The first two fields of each output line.
    static std::vector<std::string> answers(const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            const auto second = line.find('\t', line.find('\t') + 1);
            lines.push_back(line.substr(0, second));
        }
        return lines;
    }
};

constexpr const char* kCircle =
    "sgiCircle 300,200 271,204 245,216 222,235 207,259 200,286 202,314 213,340 231,362 "
    "255,378 283,387 312,388 340,381 364,366 383,345 395,319 400,291 396,263 385,237 367,216 "
    "343,203 316,199 300,200";
constexpr const char* kRightLine = "sgiRight 100,100 150,102 200,101 250,103 300,102";

TEST_F(GestureEvalTest, printsOneTabSeparatedLinePerStrokeInInputOrder) {
    const fs::path a = write(
        "a.strokes", std::string("# two strokes\n") + kCircle + "\r\n\n" + kRightLine + "\r\n");
    const fs::path b = write("b.strokes", "none 5,5 6,5\n");
    const EvalRun r = run(a.string() + " " + b.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(answers(r.out), (std::vector<std::string>{"sgiCircle\tsgiCircle",
                                                        "sgiRight\tsgiRight", "none\tnone"}));
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        const std::string micros = line.substr(line.rfind('\t') + 1);
        EXPECT_FALSE(micros.empty());
        EXPECT_EQ(micros.find_first_not_of("0123456789."), std::string::npos) << line;
    }
    EXPECT_NE(r.err.find("strokes 3"), std::string::npos) << r.err;
}

// The first column is the answer due among the registered gestures: nothing for a circle when
// only a square and a right stroke are registered, and the circle for a stroke labelled as a
// circle drawn twice round when only the circle is.
TEST_F(GestureEvalTest, answersOnlyTheGesturesGiven) {
    const fs::path a = write("a.strokes", std::string(kCircle) + "\n" + kRightLine + "\n");
    const EvalRun r = run("--gestures sgiSquare,sgiRight " + a.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(answers(r.out), (std::vector<std::string>{"none\tnone", "sgiRight\tsgiRight"}));
    EXPECT_NE(r.err.find("gestures recognised 1 of 1; none accepted 0 of 1"), std::string::npos)
        << r.err;

    const std::string circlePoints = std::string(kCircle).substr(std::string(kCircle).find(' '));
    const fs::path twice = write("twice.strokes", "sgiDoubleCircle" + circlePoints + "\n");
    EXPECT_EQ(answers(run("--gestures sgiCircle " + twice.string()).out),
              (std::vector<std::string>{"sgiCircle\tsgiCircle"}));
    EXPECT_EQ(answers(run("--gestures sgiSquare " + twice.string()).out),
              (std::vector<std::string>{"none\tnone"}));
}

struct BadFileCase {
    std::string name;
    std::string text;
    std::string message;  // after "FILE:"
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class GestureEvalBadFileTest : public GestureEvalTest,
                               public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(GestureEvalBadFileTest, stopsWithFileLineAndExitCode2) {
    const fs::path good = write("good.strokes", std::string(kRightLine) + "\n");
    const fs::path bad = write("bad.strokes", GetParam().text);
    const EvalRun r = run(good.string() + " " + bad.string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, bad.string() + ":" + GetParam().message + "\n");
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, GestureEvalBadFileTest,
    ::testing::Values(BadFileCase{"nan", "sgiUp 1,2 nan,3\n",
                                  "1: point 'nan,3': not a finite decimal number: 'nan'"},
                      BadFileCase{"out_of_range_on_line_3", "# c\n\nsgiUp 1,2 1,99999999999\n",
                                  "3: point '1,99999999999': number out of range: '99999999999'"},
                      BadFileCase{"wrong_field_count", "sgiUp 1,2,3,4\n",
                                  "1: point '1,2,3,4' has more than 3 fields"},
                      BadFileCase{"unknown_label", "sgiLeft 1,2 3,4\r\nsgiBlob 1,2\r\n",
                                  "2: unknown label 'sgiBlob'"},
                      BadFileCase{"label_without_points", "none\n",
                                  "1: label 'none' has no points"}),
    [](const auto& row) { return row.param.name; });

// With --explain each line gets a fourth field: the reading judged and the answer, or why
// there is none.
TEST_F(GestureEvalTest, explainsEachAnswerAndEachRefusal) {
    struct Row {
        std::string stroke;
        std::string gestures;
        std::vector<std::string> says;
    };
    const Row rows[] = {
        {kRightLine, "", {"straight stroke", "answer sgiRight"}},
        {kCircle, "", {"closed outline", "left out 0.00", "sgiCircle 1.00", "answer sgiCircle"}},
        {kCircle,
         "--gestures sgiSquare",
         {"closed outline", "turned away: sgiCircle is not registered"}},
        {"none 100,100 105,101 110,100", "", {"unusable", "turned away: nothing to judge"}},
        // A zig-zag: no line, not closed, and none of the window's eight. Its ends never come
        // near: no outline.
        {"none 100,100 140,160 180,100 220,160 260,100 300,160",
         "",
         {"open stroke (no line: ", "not closed: no closed outline, end gap ", "turned away: "}},
        // Out and back 10 pixels lower: the ends close to 10 / 610 of the path, but the outline
        // is a line drawn back on itself, too elongated to measure. No gap to compare with a
        // limit, and none over the candidates' bound either: the ends' own gap is given.
        {"none 100,100 400,100 400,110 100,110",
         "",
         {"open stroke (no line: ", "not closed: no closed outline, end gap 0.02)"}},
        // A circle of 300 degrees and a tail down from its end: the outline closes to a fifth
        // of its length but leaves the tail out, so it is not even nearly closed; its gap is
        // the outline's, against the limit.
        {"none 300,200 266,206 236,223 213,250 202,283 202,317 213,350 236,377 266,394 300,400 "
         "334,394 364,377 387,350 398,317 398,283 387,250 387,300 387,350 387,400 387,450 387,500",
         "",
         {"open stroke (no line: ", "not closed: gap 0.2", ", limit "}},
    };
    for (const Row& row : rows) {
        const fs::path a = write("a.strokes", row.stroke + "\n");
        const EvalRun r = run("--explain " + row.gestures + " " + a.string());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::istringstream line(r.out);
        std::string field;
        std::vector<std::string> fields;
        while (std::getline(line, field, '\t')) {
            fields.push_back(field);
        }
        ASSERT_EQ(fields.size(), 4u) << r.out;
        for (const std::string& words : row.says) {
            EXPECT_NE(fields[3].find(words), std::string::npos) << row.stroke << "\n" << fields[3];
        }
    }
}

TEST_F(GestureEvalTest, refusesAnUnknownGestureIdentifierAndMissingArguments) {
    const fs::path a = write("a.strokes", std::string(kRightLine) + "\n");
    EXPECT_EQ(run("--gestures sgiRight,sgiNope " + a.string()).exitCode, 2);
    EXPECT_EQ(run("").exitCode, 2);
    EXPECT_EQ(run("--gestures").exitCode, 2);
    EXPECT_EQ(run("--explian " + a.string()).exitCode, 2);
    const EvalRun missing = run((dir / "missing.strokes").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("missing.strokes: cannot open"), std::string::npos);
}

}  // namespace
