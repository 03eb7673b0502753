// SPDX-License-Identifier: MIT
#include "report/gesture_report.h"

#include <array>
#include <optional>
#include <string_view>

#include "platform/services/number_text.h"

namespace {

struct ColorRow {
    std::string_view identifier;
    TColor color;
};

// Compared in this order; every row is compared, so a later row would win over an earlier one
// if two ever matched.
constexpr std::array<ColorRow, 13> kColorRows = {{
    {"sgiRight", clAqua},
    {"sgiLeft", clLime},
    {"sgiUp", clFuchsia},
    {"sgiDown", clRed},
    {"sgiCheck", clBlack},
    {"sgiSquare", clWhite},
    {"sgiCircle", clGreen},
    {"sgiTriangle", clYellow},
    {"igZoom", clBlue},
    {"igPan", clSilver},
    {"igRotate", clGray},
    {"igTwoFingerTap", clMaroon},
    {"igPressAndTap", clOlive},
}};

void appendLines(std::string_view identifier, const TGestureEventInfo& info,
                 GestureReportView& view) {
    view.appendLine(
        QString::fromLatin1(identifier.data(), static_cast<qsizetype>(identifier.size())) +
        QStringLiteral(" Gesture ID = ") + IntToStr(info.GestureID));
    view.appendLine(QStringLiteral("x = ") + IntToStr(info.Location.X) + QStringLiteral("   y = ") +
                    IntToStr(info.Location.Y) + QStringLiteral("   angle = ") +
                    FloatToStr(info.Angle));
    view.appendLine(QStringLiteral(" "));
}

void applyColor(std::string_view identifier, GestureReportView& view) {
    std::optional<TColor> chosen;
    for (const ColorRow& row : kColorRows) {
        if (row.identifier == identifier) {
            chosen = row.color;
        }
    }
    if (chosen) {
        view.setColor(*chosen);
    }
}

}  // namespace

void reportGesture(const TGestureEventInfo& info, GestureReportView& view) {
    if (const auto identifier = gestures::standardIdentifier(info.GestureID)) {
        appendLines(*identifier, info, view);
        applyColor(*identifier, view);
        return;
    }

    // An interactive gesture raises an event for every movement of the fingers: it takes its
    // colour as it begins, so the window answers at once, and writes its lines once, when it
    // ends, so a pan does not flood the log. These numbers never raise the message box.
    if (const auto name = gestures::interactiveName(info.GestureID)) {
        if ((info.Flags & gfEnd) != 0) {
            appendLines(*name, info, view);
        }
        if ((info.Flags & gfBegin) != 0) {
            applyColor(*name, view);
        }
        return;
    }

    view.showMessage(kUntranslatableGestureMessage.toString());
}
