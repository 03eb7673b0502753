// SPDX-License-Identifier: MIT
// The stroke file reader: what a well-formed line gives, and what each kind of malformed line
// is reported as.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/dev_data.h"
#include "tools/stroke_file.h"

namespace {

using tools::parseStrokeLine;
using tools::parseStrokeText;

// A point's third field is its time, and a point given without one gets 0, as the first and last
// here do. Negative coordinates and a bare leading dot are accepted. The expected values are all
// exact in binary, so the points can be compared with plain equality.
TEST(StrokeLineTest, readsLabelAndPointsWithAndWithoutTimes) {
    const auto r = parseStrokeLine("sgiCircle 120,45 121.5,-47,16 .5,3");
    // Checked before the record, so that a failure shows the reader's message; both checks are
    // ASSERTs because the lines below dereference the record.
    ASSERT_EQ(r.error, "");
    ASSERT_TRUE(r.record);
    EXPECT_EQ(r.record->expected, gestures::sgiCircle);
    const gestures::Stroke expected = {{120, 45, 0}, {121.5, -47, 16}, {0.5, 3, 0}};
    EXPECT_EQ(r.record->points, expected);
}

// The label none still gives a record, only with an empty expected gesture. That sets it apart
// from a skipped line, which gives no record at all.
TEST(StrokeLineTest, readsNoneAsNoExpectedGesture) {
    const auto r = parseStrokeLine("none 10,10 12,11,16");
    ASSERT_TRUE(r.record);
    EXPECT_EQ(r.record->expected, std::nullopt);
}

TEST(StrokeLineTest, acceptsWindowsLineEndsTabsAndExtraSpaces) {
    // A tab after the label, three spaces between the points, and a space with a carriage return
    // at the end: the separators must neither add an empty point nor spoil the last number, so
    // exactly two points remain.
    const auto r = parseStrokeLine("sgiLeft\t 1,2   3,4 \r");
    ASSERT_EQ(r.error, "");
    ASSERT_TRUE(r.record);
    EXPECT_EQ(r.record->points.size(), 2u);
}

// A skipped line has neither a record nor an error, so a caller must test both to tell it from a
// stroke or a malformed line. The fourth line would be a valid stroke but for its #.
TEST(StrokeLineTest, skipsBlankAndCommentLines) {
    for (const char* line : {"", "   ", "\r", "# sgiCircle 1,2", "  # note"}) {
        const auto r = parseStrokeLine(line);
        EXPECT_EQ(r.error, "") << line;
        EXPECT_FALSE(r.record) << line;
    }
}

// The name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits and underscores.
struct MalformedCase {
    std::string name;
    std::string line;
    std::string complaint;  // a part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MalformedCase.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedLineTest : public ::testing::TestWithParam<MalformedCase> {};

// Only a part of the message is looked for, so the wording around it can change without breaking a
// case.
TEST_P(MalformedLineTest, isReportedWithWhatIsWrong) {
    const auto r = parseStrokeLine(GetParam().line);
    EXPECT_FALSE(r.record);
    EXPECT_NE(r.error.find(GetParam().complaint), std::string::npos) << r.error;
}

// The two range cases lie one step outside a 32-bit int: 2147483648 is one above the largest value
// and -2147483649 one below the smallest. They are well-formed numbers, so their complaint differs
// from that for nan or 1e3. A trailing comma counts as an empty third field, not as a time left
// out, and a good first point does not save a line whose second is bad.
INSTANTIATE_TEST_SUITE_P(
    Malformed, MalformedLineTest,
    ::testing::Values(
        MalformedCase{"nan", "sgiUp 1,2 nan,3", "not a finite decimal number: 'nan'"},
        MalformedCase{"inf", "sgiUp 1,2 3,inf", "not a finite decimal number: 'inf'"},
        MalformedCase{"minus_infinity", "sgiUp 1,2 3,-infinity", "not a finite decimal number"},
        MalformedCase{"exponent", "sgiUp 1e3,2", "not a finite decimal number: '1e3'"},
        MalformedCase{"beyond_int", "sgiUp 2147483648,2", "out of range: '2147483648'"},
        MalformedCase{"below_int", "sgiUp 1,-2147483649", "out of range: '-2147483649'"},
        MalformedCase{"letters", "sgiUp 1,2 a,b", "not a finite decimal number: 'a'"},
        MalformedCase{"trailing_letters", "sgiUp 1,2px", "not a finite decimal number: '2px'"},
        MalformedCase{"plus_sign", "sgiUp +1,2", "not a finite decimal number: '+1'"},
        MalformedCase{"one_field", "sgiUp 1,2 3", "needs x,y or x,y,t"},
        MalformedCase{"four_fields", "sgiUp 1,2,3,4", "more than 3 fields"},
        MalformedCase{"empty_field", "sgiUp 1,,3", "empty number"},
        MalformedCase{"trailing_comma", "sgiUp 1,2,", "empty number"},
        MalformedCase{"unknown_label", "sgiCircel 1,2 3,4", "unknown label 'sgiCircel'"},
        MalformedCase{"lower_case_label", "sgicircle 1,2", "unknown label"},
        MalformedCase{"label_only", "sgiCircle", "has no points"},
        MalformedCase{"label_only_crlf", "none \r", "has no points"}),
    [](const auto& row) { return row.param.name; });

TEST(StrokeTextTest, numbersLinesCountingSkippedOnesAndStopsAtTheFirstError) {
    const auto file = parseStrokeText(
        "# header\r\n\r\nsgiLeft 1,2 3,4\r\nnone 1,2 x,4\r\nsgiRight 1,2 3,4\r\n", "f.strokes");
    EXPECT_EQ(file.error, "f.strokes:4: point 'x,4': not a finite decimal number: 'x'");
    ASSERT_EQ(file.strokes.size(), 1u);
    EXPECT_EQ(file.strokes[0].line, 3u);
}

// The last stroke must not be lost when no newline follows it; it still gets its own line number,
// 2.
TEST(StrokeTextTest, readsAFileWithoutAFinalLineEnd) {
    const auto file = parseStrokeText("sgiLeft 1,2 3,4\nsgiUp 5,6 7,8", "f");
    EXPECT_EQ(file.error, "");
    ASSERT_EQ(file.strokes.size(), 2u);
    EXPECT_EQ(file.strokes[1].expected, gestures::sgiUp);
    EXPECT_EQ(file.strokes[1].line, 2u);
}

// With nothing read there is no line to name, so the message holds just the path and the reason.
TEST(StrokeFileTest, saysWhenTheFileCannotBeOpened) {
    const auto file = tools::readStrokeFile("/nonexistent/dir/x.strokes");
    EXPECT_EQ(file.error, "/nonexistent/dir/x.strokes: cannot open");
}

// `# person` and `# shape` comments label the strokes after them; a new person starts with no
// shape until the next `# shape`.
TEST(StrokeTextTest, commentsLabelTheStrokesThatFollow) {
    // The person is the single word after the keyword, so "timing: synthetic" is not part of A01,
    // and "# people file" labels nothing.
    const auto file = parseStrokeText(
        "# people file\n"
        "# person A01 timing: synthetic\n"
        "# shape check\n"
        "sgiCheck 1,1 2,2\n"
        "# shape v\n"
        "none 1,1 2,2\n"
        "# person B02\n"
        "none 1,1 2,2\n",
        "people");
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.strokes.size(), 3u);
    EXPECT_EQ(file.strokes[0].person, "A01");
    EXPECT_EQ(file.strokes[0].shape, "check");
    EXPECT_EQ(file.strokes[1].shape, "v");
    EXPECT_EQ(file.strokes[2].person, "B02");
    EXPECT_EQ(file.strokes[2].shape, "");
}

// A human stroke's gesture is the one whose recorded shapes name its shape, not the file's label:
// a house labelled a square is no gesture, a rectangle labelled none is still a square, and a
// caret labelled none is a chevron pointing up.
TEST(DevDataLabelTest, labelledFileGivesPersonSetShapeAndGesture) {
    // The four ids cover different forms: C03 and C04 share set C, E2-10 belongs to E2 with the
    // digit kept, and S1004 belongs to S. House is labelled sgiSquare and rectangle none, so
    // copying the file's labels would fail both rows.
    const auto file = parseStrokeText(
        "# person C03\n# shape rectangle\nnone 1,1 2,2\n# person C04\n# shape caret\nnone 1,1 "
        "2,2\n# person E2-10\n# shape house\nsgiSquare 1,1 2,2\n# person S1004\n"
        "# shape check\nsgiCheck 1,1 2,2\n",
        "people");
    std::string error;
    const auto labelled = tools::labelHumanStrokes(file.strokes, error);
    ASSERT_TRUE(labelled) << error;
    struct Row {
        const char* person;
        const char* set;
        const char* shape;
        std::optional<gestures::GestureId> expected;
    };
    // In the order of the strokes in the text, since the loop below pairs them by index.
    const Row rows[] = {
        {"C03", "C", "rectangle", gestures::sgiSquare},
        {"C04", "C", "caret", gestures::sgiChevronUp},
        {"E2-10", "E2", "house", std::nullopt},
        {"S1004", "S", "check", gestures::sgiCheck},
    };
    // Stops the test on a wrong count, as the loop would otherwise index past the end of the
    // shorter list.
    ASSERT_EQ(labelled->size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ((*labelled)[i].person, rows[i].person);
        EXPECT_EQ((*labelled)[i].set, rows[i].set) << rows[i].person;
        EXPECT_EQ((*labelled)[i].shape, rows[i].shape);
        EXPECT_EQ((*labelled)[i].expected, rows[i].expected) << rows[i].shape;
    }
}

// A file without comments must have the five-person layout; anything else is refused with a
// reason rather than labelled wrongly.
TEST(DevDataLabelTest, unlabelledFileOfAnotherSizeIsRefused) {
    // Two strokes with no person or shape comments: the lines themselves are well formed, so the
    // refusal has to come from the labelling step.
    const auto file = parseStrokeText("none 1,1 2,2\nnone 3,3 4,4\n", "short");
    std::string error;
    EXPECT_FALSE(tools::labelHumanStrokes(file.strokes, error));
    // Any reason will do, but an empty one would leave the caller with a failure it can't explain.
    EXPECT_NE(error, "");
}

}  // namespace
