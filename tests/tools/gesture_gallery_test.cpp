// SPDX-License-Identifier: MIT
// gesture-gallery: which strokes show a gesture, where a stroke lands in its picture, and the
// tool as a user runs it: a picture for each gesture the files hold strokes of, a page row for
// every gesture, strict options, the same bytes from the same data.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gestures/standard_gestures.h"
#include "tests/gestures/temp_folder_test.h"
#include "tools/gesture_gallery.h"
#include "tools/stroke_file.h"

namespace {

namespace fs = std::filesystem;
namespace gallery = tools::gallery;
using gestures::GestureId;

std::vector<gallery::SourceStroke> strokesOf(
    const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<gallery::SourceStroke> strokes;
    for (const auto& [name, text] : files) {
        tools::StrokeFile file = tools::parseStrokeText(text, name);
        EXPECT_EQ(file.error, "");
        for (tools::StrokeRecord& r : file.strokes) {
            strokes.push_back({std::move(r), name});
        }
    }
    return strokes;
}

// Each fixture stroke starts at a distinct x, which names it in the expected picks.
struct PickCase {
    std::string name;
    GestureId gesture;
    std::size_t count;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<double> picked;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class PickStrokesTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickStrokesTest, followsShapeThenLabelPeopleFirstAndTakesTurnsByPerson) {
    const PickCase& c = GetParam();
    const std::vector<gallery::SourceStroke> strokes = strokesOf(c.files);
    std::vector<double> picked;
    for (const std::size_t i : gallery::pickStrokes(
             *gestures::standardGesture(static_cast<int>(c.gesture)), strokes, c.count)) {
        picked.push_back(strokes.at(i).record.points.front().x);
    }
    EXPECT_EQ(picked, c.picked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickStrokesTest,
    ::testing::Values(
        // The file's own label may be wrong; a check recorded as a check comes first, then the
        // strokes only labelled as one.
        PickCase{"recorded_shape_before_label",
                 gestures::sgiCheck,
                 3,
                 {{"a",
                   "# person P1\nsgiCheck 1,0 5,5\n# person P2\n# shape check\nnone 2,0 5,5\n"
                   "# shape tick\nsgiCheck 3,0 5,5\n"}},
                 {2, 1, 3}},
        PickCase{"people_before_synthetic",
                 gestures::sgiChevronUp,
                 2,
                 {{"a",
                   "# person synth-a\nsgiChevronUp 1,0 5,5\n# person P1\nsgiChevronUp 2,0 5,5\n"
                   "# person synth-b\nsgiChevronUp 3,0 5,5\n"}},
                 {2, 1}},
        // A person's stroke only labelled a circle beats a program's recorded circle.
        PickCase{
            "people_before_synthetic_whatever_the_shape",
            gestures::sgiCircle,
            2,
            {{"a",
              "# person synth-a\n# shape circle\nnone 1,0 5,5\n# person P1\nsgiCircle 2,0 5,5\n"}},
            {2, 1}},
        PickCase{"one_stroke_a_person_first",
                 gestures::sgiTriangle,
                 3,
                 {{"a",
                   "# person P1\n# shape triangle\nnone 1,0 5,5\nnone 2,0 5,5\nnone 3,0 5,5\n"
                   "# person P2\n# shape triangle\nnone 4,0 5,5\n# person P3\n# shape triangle\n"
                   "none 5,0 5,5\n"}},
                 {1, 4, 5}},
        PickCase{"turns_again_when_the_people_run_out",
                 gestures::sgiTriangle,
                 4,
                 {{"a",
                   "# person P1\n# shape triangle\nnone 1,0 5,5\nnone 2,0 5,5\nnone 3,0 5,5\n"
                   "# person P2\n# shape triangle\nnone 4,0 5,5\n"}},
                 {1, 4, 2, 3}},
        PickCase{"at_most_the_count",
                 gestures::sgiRightDown,
                 2,
                 {{"a",
                   "# person P1\nsgiRightDown 1,0 5,5\n# person P2\nsgiRightDown 2,0 5,5\n"
                   "# person P3\nsgiRightDown 3,0 5,5\n"}},
                 {1, 2}},
        // A stroke recorded as a circle is a circle, whatever the label says: no picture of a
        // double circle from it.
        PickCase{
            "a_shape_recorded_as_another_gesture_decides",
            gestures::sgiDoubleCircle,
            3,
            {{"a",
              "# person P1\n# shape circle\nsgiDoubleCircle 1,0 5,5\nsgiDoubleCircle 2,0 5,5\n"},
             {"b", "sgiDoubleCircle 3,0 5,5\n"}},
            {3}},
        // Strokes of a file without `# person` are people's, one group a file.
        PickCase{"unnamed_strokes_are_people_s_taking_turns_by_file",
                 gestures::sgiUp,
                 3,
                 {{"s", "# person synth1\nsgiUp 5,0 5,5\n"},
                  {"a", "sgiUp 1,0 5,5\nsgiUp 2,0 5,5\nsgiUp 3,0 5,5\n"},
                  {"b", "sgiUp 4,0 5,5\n"}},
                 {1, 4, 2}},
        PickCase{"nothing_for_a_gesture_without_strokes",
                 gestures::sgiLeft,
                 3,
                 {{"a", "# person P1\n# shape check\nsgiCheck 1,0 5,5\nsgiRight 2,0 5,5\n"}},
                 {}}),
    [](const auto& row) { return row.param.name; });

// The attribute `name` of the first element in `svg` after `from` that has `marker` in it.
std::string attribute(const std::string& svg, const std::string& marker, const std::string& name,
                      std::size_t& from) {
    const std::size_t at = svg.find(marker, from);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t lineStart = svg.rfind('\n', at) + 1;
    const std::size_t lineEnd = svg.find('\n', at);
    const std::string line = svg.substr(lineStart, lineEnd - lineStart);
    from = lineEnd;
    const std::size_t value = line.find(" " + name + "=\"");
    if (value == std::string::npos) {
        return "";
    }
    const std::size_t begin = value + name.size() + 3;
    return line.substr(begin, line.find('"', begin) - begin);
}

std::vector<double> numbers(std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return c == ',' || c == 'M' || c == 'L' || c == 'Z'; }, ' ');
    std::istringstream in(text);
    std::vector<double> out;
    for (double v = 0; in >> v;) {
        out.push_back(v);
    }
    return out;
}

struct Cell {
    std::vector<double> polyline;
    std::vector<double> start;  // the green dot's centre
    std::vector<double> end;    // the red arrowhead's three corners, or the red dot's centre
    bool endIsDot = false;
};

std::vector<Cell> cellsOf(const std::string& svg) {
    std::vector<Cell> cells;
    std::size_t from = 0;
    while (true) {
        Cell c;
        c.polyline = numbers(attribute(svg, "<polyline", "points", from));
        if (c.polyline.empty()) {
            return cells;
        }
        std::size_t dot = from;
        c.start = {std::stod(attribute(svg, "class=\"start\"", "cx", dot))};
        dot = from;
        c.start.push_back(std::stod(attribute(svg, "class=\"start\"", "cy", dot)));
        const std::size_t endLine = svg.find("class=\"end\"", from);
        c.endIsDot = svg.compare(svg.rfind('\n', endLine) + 1, 7, "<circle") == 0;
        std::size_t end = from;
        if (c.endIsDot) {
            c.end = {std::stod(attribute(svg, "class=\"end\"", "cx", end))};
            end = from;
            c.end.push_back(std::stod(attribute(svg, "class=\"end\"", "cy", end)));
        } else {
            c.end = numbers(attribute(svg, "class=\"end\"", "d", end));
        }
        from = end;
        cells.push_back(c);
    }
}

// The cells are 120 units square with 12 of padding and 8 between them: a stroke is scaled by
// one factor to fit 96 units, centred, and drawn y downwards as recorded.
TEST(GestureSvg, putsEachStrokesStartAndEndWhereTheStrokeHasThemScaledIntoItsCell) {
    // The first is 200 wide and 150 high: scaled by 0.48, 24 down from the padding. The second
    // 10 wide and 40 high: by 2.4, 36 in from the padding. The third a pen that never moved.
    const std::string file =
        "# person P1\n"
        "sgiCheck 100,200 150,250 300,100\n"
        "sgiCheck 0,0 10,40\n"
        "sgiCheck 7,7 7,7\n";
    const std::vector<gallery::SourceStroke> strokes = strokesOf({{"a", file}});
    const std::string svg = gallery::gestureSvg(*gestures::standardGesture(gestures::sgiCheck),
                                                {&strokes[0], &strokes[1], &strokes[2]});
    const std::vector<Cell> cells = cellsOf(svg);
    ASSERT_EQ(cells.size(), 3u) << svg;

    const std::vector<double> firstPolyline = {12, 72, 36, 96, 108, 24};
    EXPECT_EQ(cells[0].polyline, firstPolyline);
    EXPECT_EQ(cells[0].start, (std::vector<double>{12, 72}));
    ASSERT_FALSE(cells[0].endIsDot);
    ASSERT_EQ(cells[0].end.size(), 6u) << svg;
    EXPECT_EQ(std::vector<double>(cells[0].end.begin(), cells[0].end.begin() + 2),
              (std::vector<double>{108, 24}));
    // The arrowhead's base lies back along the last leg, down and to the left of its tip.
    const double baseX = (cells[0].end[2] + cells[0].end[4]) / 2;
    const double baseY = (cells[0].end[3] + cells[0].end[5]) / 2;
    EXPECT_NEAR(baseX - 108, -(baseY - 24), 0.15);
    EXPECT_LT(baseX, 108 - 5);

    EXPECT_EQ(cells[1].polyline, (std::vector<double>{176, 12, 200, 108}));
    EXPECT_EQ(cells[1].start, (std::vector<double>{176, 12}));
    ASSERT_EQ(cells[1].end.size(), 6u) << svg;
    EXPECT_EQ(std::vector<double>(cells[1].end.begin(), cells[1].end.begin() + 2),
              (std::vector<double>{200, 108}));

    // No way to point: a red dot in the middle of the third cell.
    EXPECT_TRUE(cells[2].endIsDot);
    EXPECT_EQ(cells[2].start, (std::vector<double>{316, 60}));
    EXPECT_EQ(cells[2].end, (std::vector<double>{316, 60}));

    EXPECT_NE(svg.find("width=\"376.0\" height=\"136.0\""), std::string::npos) << svg;
}

struct ToolRun {
    int exitCode = -1;
    std::string err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Three checks by two people, an out-and-back stroke only a program drew, a malformed line
// nowhere.
constexpr const char* kFixture =
    "# person P1\n"
    "# shape check\n"
    "none 100,200 150,250 300,100\n"
    "none 110,200 150,240 300,90\n"
    "# person P2\n"
    "# shape check\n"
    "sgiCheck 0,10 20,40 80,0\n"
    "# person synth-7\n"
    "sgiUpDown 50,100 50,0 52,100\n";

class GestureGalleryTest : public TempFolderTest {
protected:
    ToolRun run(const std::string& args) {
        const std::string command = std::string(GS_GESTURE_GALLERY) + " " + args + " >" +
                                    (dir / "out").string() + " 2>" + (dir / "err").string();
        const int status = std::system(command.c_str());
        ToolRun r;
#ifdef _WIN32
        r.exitCode = status;
#else
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
        r.err = slurp(dir / "err");
        return r;
    }

    // The page's row of `identifier`.
    static std::string rowOf(const std::string& page, const std::string& identifier) {
        std::istringstream in(page);
        for (std::string line; std::getline(in, line);) {
            if (line.find("| `" + identifier + "` |") != std::string::npos) {
                return line;
            }
        }
        return "";
    }

    // Every file of `folder` by name, with its bytes.
    static std::map<std::string, std::string> contents(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
            files[e.path().filename().string()] = slurp(e.path());
        }
        return files;
    }
};

TEST_F(GestureGalleryTest, drawsTheGesturesTheFilesHoldAndListsEveryGesture) {
    const fs::path data = write("fixture.strokes", kFixture);
    // A picture left from a run when the files held sgiLeft strokes would show strokes these
    // files do not have.
    fs::create_directories(dir / "gallery");
    write("gallery/01-sgiLeft.svg", "<svg/>\n");
    write("gallery/notes.txt", "kept\n");

    const ToolRun r =
        run("--per-gesture 2 --output-dir " + (dir / "gallery").string() + " " + data.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::map<std::string, std::string> files = contents(dir / "gallery");
    std::vector<std::string> names;
    for (const auto& [name, text] : files) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"13-sgiUpDown.svg", "24-sgiCheck.svg", "gestures.md",
                                               "notes.txt"}));

    // Two of the three checks, one of each person: P1's first, then P2's.
    const std::string check = files.at("24-sgiCheck.svg");
    const std::vector<Cell> cells = cellsOf(check);
    ASSERT_EQ(cells.size(), 2u) << check;
    EXPECT_EQ(cells[0].start, (std::vector<double>{12, 72}));
    // P2's check is 80 wide and 40 high: scaled by 1.2, 24 down from the padding; it starts
    // 10 below its top.
    EXPECT_EQ(cells[1].start, (std::vector<double>{128 + 12, 12 + 24 + 10 * 1.2}));
    EXPECT_NE(check.find(">P2</text>"), std::string::npos) << check;

    const std::string page = files.at("gestures.md");
    std::size_t rows = 0;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        rows += line.starts_with("| ") && line.find("| `sgi") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(rows, 34u) << page;
    EXPECT_NE(page.find("Of the 34 gestures, 1 are shown with people's strokes, 1 with synthetic "
                        "strokes only, and 32 have no stroke in these files."),
              std::string::npos)
        << page;

    const std::string checkRow = rowOf(page, "sgiCheck");
    EXPECT_TRUE(checkRow.starts_with("| ![sgiCheck](24-sgiCheck.svg) | 24 |")) << checkRow;
    EXPECT_NE(checkRow.find("| no gesture | yes (learnt from check) | people's: P1, P2 "
                            "(fixture.strokes) |"),
              std::string::npos)
        << checkRow;

    const std::string outAndBackRow = rowOf(page, "sgiUpDown");
    EXPECT_NE(outAndBackRow.find("| yes (learnt from out\\_back\\_up\\_down) | synthetic: synth-7 "
                                 "(fixture.strokes) |"),
              std::string::npos)
        << outAndBackRow;
    EXPECT_EQ(outAndBackRow.find("people's"), std::string::npos) << outAndBackRow;

    // No stroke, no picture: the row says so and links nothing.
    const std::string leftRow = rowOf(page, "sgiLeft");
    EXPECT_TRUE(leftRow.starts_with("| no stroke in the files | 1 | `sgiLeft` |")) << leftRow;
    EXPECT_EQ(leftRow.find(".svg"), std::string::npos) << leftRow;
    EXPECT_TRUE(leftRow.ends_with("| `sgiRight` | yes (straight-stroke test) | none |")) << leftRow;
    // No circle either, so no double circle drawn from one.
    const std::string doubleCircleRow = rowOf(page, "sgiDoubleCircle");
    EXPECT_NE(doubleCircleRow.find(
                  "| `sgiCircle` | itself | yes (`sgiCircle` drawn more than once round) | none |"),
              std::string::npos)
        << doubleCircleRow;
}

// The double circle, which no file holds, is shown as the files' circles drawn twice round:
// each picture starts where the circle does and has about twice its points, and the row says
// the tool drew them so.
TEST_F(GestureGalleryTest, showsTheDoubleCircleAsCirclesDrawnTwiceRound) {
    const fs::path data = write("circles.strokes",
                                "# person P1\n# shape circle\nsgiCircle 0,0 40,0 40,40 0,40 0,1\n"
                                "# person P2\n# shape circle\nsgiCircle 0,0 60,5 50,60 0,50 1,2\n");
    const ToolRun r = run("--output-dir " + (dir / "gallery").string() + " " + data.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::map<std::string, std::string> files = contents(dir / "gallery");
    ASSERT_EQ(files.count("28-sgiDoubleCircle.svg"), 1u);
    const std::vector<Cell> once = cellsOf(files.at("27-sgiCircle.svg"));
    const std::vector<Cell> twice = cellsOf(files.at("28-sgiDoubleCircle.svg"));
    ASSERT_EQ(twice.size(), 2u);
    ASSERT_EQ(once.size(), 2u);
    for (std::size_t i = 0; i < twice.size(); ++i) {
        EXPECT_EQ(twice[i].start, once[i].start);
        EXPECT_GT(2 * twice[i].polyline.size(), 3 * once[i].polyline.size()) << i;
    }
    const std::string row = rowOf(files.at("gestures.md"), "sgiDoubleCircle");
    EXPECT_TRUE(row.starts_with("| ![sgiDoubleCircle](28-sgiDoubleCircle.svg) | 28 |")) << row;
    EXPECT_TRUE(
        row.ends_with("| people's: P1, P2 (circles.strokes; drawn twice round by the "
                      "tool) |"))
        << row;
}

// A file of a program's strokes without `# person` comments (the straight strokes' file) is
// synthetic when named so; the same strokes given plainly would pass for people's.
TEST_F(GestureGalleryTest, aFileNamedSyntheticShowsAsSyntheticStrokes) {
    const fs::path lines = write("lines.strokes", "sgiLeft 9,0 0,0\nsgiLeft 9,5 0,5\n");
    const fs::path people =
        write("people.strokes", "# person P1\n# shape check\nsgiCheck 0,0 1,1 3,-2\n");

    const ToolRun r = run("--output-dir " + (dir / "gallery").string() + " --synthetic " +
                          lines.string() + " " + people.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string page = contents(dir / "gallery").at("gestures.md");
    const std::string leftRow = rowOf(page, "sgiLeft");
    EXPECT_TRUE(leftRow.starts_with("| ![sgiLeft](01-sgiLeft.svg) | 1 |")) << leftRow;
    EXPECT_TRUE(
        leftRow.ends_with("| synthetic: lines, lines "
                          "(lines.strokes) |"))
        << leftRow;
    EXPECT_NE(page.find("Of the 34 gestures, 1 are shown with people's strokes, 1 with synthetic "
                        "strokes only"),
              std::string::npos)
        << page;
}

// The same data, read from elsewhere and written elsewhere, gives the same bytes: nothing of
// the folders, the clock or the order of a hash table gets in.
TEST_F(GestureGalleryTest, writesTheSameBytesFromTheSameData) {
    const fs::path a = write("fixture.strokes", kFixture);
    fs::create_directories(dir / "copy");
    const fs::path b = write("copy/fixture.strokes", kFixture);
    ASSERT_EQ(run("--output-dir " + (dir / "one").string() + " " + a.string()).exitCode, 0);
    ASSERT_EQ(run("--output-dir " + (dir / "two").string() + " " + b.string()).exitCode, 0);
    const std::map<std::string, std::string> one = contents(dir / "one");
    EXPECT_EQ(one.size(), 3u);
    EXPECT_EQ(one, contents(dir / "two"));
}

struct BadArguments {
    std::string name;
    std::string args;  // DIR and FILE stand for a good output folder and stroke file
    std::string says;
};

void PrintTo(const BadArguments& c, std::ostream* os) {
    *os << c.name;
}

class GestureGalleryBadArgumentsTest : public GestureGalleryTest,
                                       public ::testing::WithParamInterface<BadArguments> {};

TEST_P(GestureGalleryBadArgumentsTest, exitsWith2NamingTheOptionAndWritesNothing) {
    const fs::path data = write("fixture.strokes", kFixture);
    std::string args = GetParam().args;
    for (const auto& [word, value] :
         {std::pair<std::string, std::string>{"DIR", (dir / "gallery").string()},
          {"FILE", data.string()}}) {
        for (std::size_t at = args.find(word); at != std::string::npos;
             at = args.find(word, at + value.size())) {
            args.replace(at, word.size(), value);
        }
    }
    const ToolRun r = run(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: gesture-gallery"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "gallery"));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, GestureGalleryBadArgumentsTest,
    ::testing::Values(
        BadArguments{"per_gesture_zero", "--per-gesture 0 --output-dir DIR FILE",
                     "--per-gesture: '0' is not a whole number from 1 to 10"},
        BadArguments{"per_gesture_too_many", "--output-dir DIR --per-gesture 11 FILE",
                     "--per-gesture: '11'"},
        BadArguments{"per_gesture_negative", "--output-dir DIR --per-gesture -1 FILE",
                     "--per-gesture: '-1'"},
        BadArguments{"per_gesture_not_a_number", "--output-dir DIR --per-gesture 3x FILE",
                     "--per-gesture: '3x'"},
        BadArguments{"per_gesture_without_value", "--output-dir DIR FILE --per-gesture",
                     "--per-gesture needs a value"},
        BadArguments{"output_dir_without_value", "FILE --output-dir", "--output-dir needs a value"},
        BadArguments{"output_dir_empty", "--output-dir '' FILE", "--output-dir: '' is no folder"},
        BadArguments{"no_output_dir", "FILE", "--output-dir is required"},
        BadArguments{"unknown_option", "--output-dir DIR --colour red FILE",
                     "unknown option --colour"},
        BadArguments{"no_stroke_file", "--output-dir DIR", "no stroke file given"},
        BadArguments{"synthetic_without_value", "--output-dir DIR FILE --synthetic",
                     "--synthetic needs a value"},
        BadArguments{"synthetic_empty", "--output-dir DIR --synthetic '' FILE",
                     "--synthetic: '' is no file"}),
    [](const auto& row) { return row.param.name; });

TEST_F(GestureGalleryTest, stopsAtAMalformedLineWithFileAndLineAndWritesNothing) {
    const fs::path good = write("good.strokes", kFixture);
    const fs::path bad = write("bad.strokes", "# person P1\nsgiCheck 1,2 3,4\nsgiBlob 1,2 3,4\n");
    const ToolRun r = run("--output-dir " + (dir / "gallery").string() + " " + good.string() + " " +
                          bad.string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, bad.string() + ":3: unknown label 'sgiBlob'\n");
    EXPECT_FALSE(fs::exists(dir / "gallery"));
}

// Root may write anywhere, so the folders that cannot be written here are blocked by files.
TEST_F(GestureGalleryTest, failsWithAMessageWhereItCannotWrite) {
    const fs::path data = write("fixture.strokes", kFixture);
    write("plain-file", "not a folder\n");
    fs::create_directories(dir / "page-blocked" / "gestures.md");
    fs::create_directories(dir / "picture-blocked" / "24-sgiCheck.svg");
    const struct {
        fs::path folder;
        std::string says;
    } cases[] = {
        {dir / "plain-file", "cannot make the folder " + (dir / "plain-file").string()},
        {dir / "plain-file" / "below", "cannot make the folder"},
        {dir / "page-blocked", "cannot write " + (dir / "page-blocked" / "gestures.md").string()},
        {dir / "picture-blocked",
         "cannot write " + (dir / "picture-blocked" / "24-sgiCheck.svg").string()},
    };
    for (const auto& c : cases) {
        const ToolRun r = run("--output-dir " + c.folder.string() + " " + data.string());
        EXPECT_EQ(r.exitCode, 1) << c.folder;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

}  // namespace
