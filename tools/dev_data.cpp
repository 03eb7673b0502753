// SPDX-License-Identifier: MIT
#include "tools/dev_data.h"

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

}  // namespace strokefile
