// SPDX-License-Identifier: MIT
#include "tools/dev_data.h"

#include <algorithm>
#include <utility>

#include "gestures/standard_gestures.h"

namespace tools {
namespace {

// A person's set is their id without its number: A01 and A06 were recorded alike, and so were
// E2-4 and E2-10.
std::string setOf(const std::string& person) {
    // From "E2-10" the loop strips the digits to leave "E2-", and the step after it drops the
    // hyphen to give "E2"; "A01" becomes "A" in the loop alone.
    std::size_t end = person.size();
    while (end > 0 && person[end - 1] >= '0' && person[end - 1] <= '9') {
        --end;
    }
    // The hyphen goes only when a number followed it, so "E2-" stays whole, and only when
    // something stands before it, so "-5" gives "-" and not an empty set.
    if (end > 1 && end < person.size() && person[end - 1] == '-') {
        --end;
    }
    return person.substr(0, end);
}

// All or nothing: a single stroke lacking its person or shape sends the whole file to labelling by
// position. An empty list counts as having no comments, so it fails the count check there instead
// of passing as a file of no strokes.
bool hasComments(const std::vector<StrokeRecord>& records) {
    return !records.empty() && std::all_of(records.begin(), records.end(), [](const auto& r) {
        return !r.person.empty() && !r.shape.empty();
    });
}

}  // namespace

std::optional<std::vector<LabelledStroke>> labelHumanStrokes(
    const std::vector<StrokeRecord>& records, std::string& error) {
    std::vector<LabelledStroke> out;
    out.reserve(records.size());
    if (hasComments(records)) {
        for (const StrokeRecord& r : records) {
            out.push_back({gestures::gestureRecordedAs(r.shape), r.shape, r.person, setOf(r.person),
                           r.points, DrawnBy::Person, false});
        }
        return out;
    }
    if (records.size() != kPositionalPeople * kStrokesPerPerson) {
        error = "neither `# person` and `# shape` comments on every stroke nor 5 x 480 strokes";
        return std::nullopt;
    }
    // 16 shapes of 10 strokes make 160 per speed, so each person's 480 strokes hold three speeds.
    const std::size_t perSpeed = kPositionalShapes.size() * kStrokesPerShape;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string number = std::to_string(i / kStrokesPerPerson + 1);
        // Appended rather than concatenated: GCC 12 at -O3 warns of an overlapping copy in
        // `"s" + std::string(...) + number` that cannot happen (its bug 105329).
        std::string person = "s";
        // Pads to two digits, "s01" to "s05". The count check above keeps the number to one digit;
        // with three digits 2 - size would wrap round.
        person.append(2 - number.size(), '0').append(number);
        // Stroke 650 belongs to s02 (650 / 480 + 1 = 2), and 650 % 160 = 10, then 10 / 10 = 1,
        // makes it a "caret". The remainder by speed is enough because 480 is a multiple of 160.
        const std::string_view shape = kPositionalShapes[(i % perSpeed) / kStrokesPerShape];
        out.push_back({gestures::gestureRecordedAs(shape), std::string(shape), person,
                       std::string(kPositionalSet), records[i].points, DrawnBy::Person, false});
    }
    return out;
}

std::vector<LabelledStroke> labelSyntheticStrokes(const std::vector<StrokeRecord>& records) {
    std::vector<LabelledStroke> out;
    out.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Multiplying before dividing spreads the strokes in consecutive runs of nearly equal
        // length: of 20, strokes 0 to 2 get fold 0 and 3 to 4 get fold 1. With fewer than eight
        // strokes some folds stay empty. An empty list never reaches the division.
        const std::size_t fold = i * kLineFolds / records.size();
        out.push_back({records[i].expected, "line", "line" + std::to_string(fold), "lines",
                       records[i].points, DrawnBy::Program, false});
    }
    return out;
}

std::optional<DevData> loadDevData(const std::vector<std::string>& humanPaths,
                                   const std::vector<std::string>& syntheticPaths,
                                   const std::string& linesPath, std::string& error) {
    DevData data;
    for (const auto& [paths, drawnBy] :
         {std::pair{&humanPaths, DrawnBy::Person}, std::pair{&syntheticPaths, DrawnBy::Program}}) {
        for (const std::string& path : *paths) {
            const StrokeFile file = readStrokeFile(path);
            if (!file.error.empty()) {
                error = file.error;
                return std::nullopt;
            }
            auto labelled = labelHumanStrokes(file.strokes, error);
            if (!labelled) {
                // The labelling knows only the strokes, so the path is put in front here; the
                // reader's own error above is passed on unchanged.
                error = path + ": " + error;
                return std::nullopt;
            }
            for (LabelledStroke& s : *labelled) {
                // labelHumanStrokes marks every stroke as drawn by a person, so the files of a
                // program's strokes need this overwritten.
                s.drawnBy = drawnBy;
                data.human.push_back(std::move(s));
            }
        }
    }
    const StrokeFile linesFile = readStrokeFile(linesPath);
    if (!linesFile.error.empty()) {
        error = linesFile.error;
        return std::nullopt;
    }
    data.lines = labelSyntheticStrokes(linesFile.strokes);
    return data;
}

std::vector<std::string> recordingSets(const std::vector<LabelledStroke>& strokes) {
    std::vector<std::string> sets;
    for (const LabelledStroke& s : strokes) {
        // A linear search instead of a sorted set, because callers get the sets in order of first
        // appearance.
        if (std::find(sets.begin(), sets.end(), s.set) == sets.end()) {
            sets.push_back(s.set);
        }
    }
    return sets;
}

}  // namespace tools
