// SPDX-License-Identifier: MIT
#include "tools/dev_data.h"

#include <utility>

namespace strokefile {

std::optional<std::vector<LabelledStroke>> labelHumanStrokes(
    const std::vector<StrokeRecord>& records) {
    if (records.size() != kPeople * kStrokesPerPerson) {
        return std::nullopt;
    }
    std::vector<LabelledStroke> out;
    out.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        LabelledStroke s;
        s.expected = records[i].expected;
        s.person = i / kStrokesPerPerson;
        s.shape = (i % (kShapesPerSpeed * kStrokesPerShape)) / kStrokesPerShape;
        s.points = records[i].points;
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<LabelledStroke> labelSyntheticStrokes(const std::vector<StrokeRecord>& records) {
    std::vector<LabelledStroke> out;
    out.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        LabelledStroke s;
        s.expected = records[i].expected;
        s.person = i * kPeople / records.size();
        s.points = records[i].points;
        out.push_back(std::move(s));
    }
    return out;
}

std::optional<DevData> loadDevData(const std::string& humanPath, const std::string& linesPath,
                                   std::string& error) {
    const StrokeFile humanFile = readStrokeFile(humanPath);
    const StrokeFile linesFile = readStrokeFile(linesPath);
    for (const StrokeFile* file : {&humanFile, &linesFile}) {
        if (!file->error.empty()) {
            error = file->error;
            return std::nullopt;
        }
    }
    auto human = labelHumanStrokes(humanFile.strokes);
    if (!human) {
        error = humanPath + ": expected 5 people x 480 strokes";
        return std::nullopt;
    }
    return DevData{std::move(*human), labelSyntheticStrokes(linesFile.strokes)};
}

}  // namespace strokefile
