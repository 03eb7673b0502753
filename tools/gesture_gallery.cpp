// SPDX-License-Identifier: MIT
#include "tools/gesture_gallery.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "tools/stroke_transforms.h"

namespace tools::gallery {
namespace {

using gestures::GestureId;
using gestures::StandardGesture;

// Chooses recorded strokes for a gesture, draws them as SVG text and describes the gestures in a
// Markdown table. `pickStrokes` gives indices into the caller's strokes, and `drawnTwiceRound`
// makes altered copies for a gesture that is another one lapped. The caller turns either into the
// pointers of a `GalleryEntry`, and the same list must go to `gestureSvg` and `galleryPage`, or
// the captions and the table row would disagree. Nothing here writes a file or keeps state between
// calls: the results come back as values, and `svgFileName` is what ties a picture to its link on
// the page.
constexpr std::string_view kStrokeColour = "#303030";
constexpr std::string_view kStartColour = "#1a9850";
constexpr std::string_view kEndColour = "#d73027";
constexpr double kStartRadius = 4.5;
constexpr double kEndRadius = 4.5;
constexpr double kArrowLength = 11;
constexpr double kArrowHalfWidth = 5;
// The arrowhead points along the stroke's last few units rather than its last segment, whose
// direction is mostly the jitter of the pen's last samples.
constexpr double kArrowLookBack = 8;

// One decimal, a point whatever the locale, and no "-0.0": the same value always gives the same
// text.
std::string number(double v) {
    // Rounding comes before the test for zero, so that small negatives are caught: -0.04 becomes
    // -0.4, rounds to -0, compares equal to 0 and prints as 0.0.
    const double rounded = std::round(v * 10) / 10;
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer,
                                         rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 1);
    // The buffer runs out only for values from about 1e30 up, and those print as 0.0 rather than
    // as cut-off digits.
    return ec == std::errc() ? std::string(buffer, end) : std::string("0.0");
}

// Works for element text and for attributes in double quotes. Apostrophes pass unchanged, so the
// result must not go into an attribute in single quotes. Escape a text once only: a second pass
// would turn `&amp;` into `&amp;amp;`.
std::string xmlText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Text in a Markdown table cell: a bar would end the cell, and the rest would start markup.
std::string markdownText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '|':
            // The backslash needs its own escape, or one already in the text would join with the
            // character after it: `a_b|c` comes out as `a\_b\|c`.
            case '\\':
            case '*':
            case '_':
            case '`':
            case '[':
            case ']':
                out += '\\';
                out += c;
                break;
            case '<':
                out += "&lt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Nothing is escaped, because backslash escapes do not work inside a code span. The identifier
// must therefore hold no backtick and no bar.
std::string code(std::string_view identifier) {
    // Appended rather than concatenated: GCC 12 at -O3 warns of an overlapping copy in
    // `"`" + std::string(...)` that cannot happen (its bug 105329).
    std::string out = "`";
    out.append(identifier).append("`");
    return out;
}

// An id without a standard identifier shows as `?`, so the page can still be written.
std::string_view identifierOf(GestureId id) {
    return gestures::standardIdentifier(id).value_or("?");
}

// The mapping of one stroke into its cell, worked out once for all its points.
struct Frame {
    double minX = 0;
    double minY = 0;
    // Zero for a stroke without extent, which makes `place` put every point at (left, top).
    double scale = 0;
    // Where the left edge of the stroke's box lands in the picture, with the centring already
    // added; it is not the edge of the cell.
    double left = 0;
    double top = 0;
};

// Finds the stroke's box in one pass, then fits its longer side to the 96 units that padding
// leaves of a cell. A stroke 200 wide and 100 high in cell 1 gets scale 0.48, left 128 + 12 + 0 =
// 140 and top 12 + (96 - 48) / 2 = 36.
Frame frameOf(const gestures::Stroke& stroke, std::size_t cell) {
    Frame f;
    // `front()` below needs at least one point.
    if (stroke.empty()) {
        return f;
    }
    double maxX = stroke.front().x;
    double maxY = stroke.front().y;
    // The box starts from the first point rather than from zero, or a stroke far from the origin
    // would be scaled as if it reached there.
    f.minX = maxX;
    f.minY = maxY;
    for (const gestures::StrokePoint& p : stroke) {
        f.minX = std::min(f.minX, p.x);
        f.minY = std::min(f.minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    const double inner = kCellSize - 2 * kCellPadding;
    const double width = maxX - f.minX;
    const double height = maxY - f.minY;
    const double extent = std::max(width, height);
    // One factor for both axes keeps the proportions. With no extent there is nothing to divide
    // by, and scale 0 makes the centring below yield 12 + 48 = 60, the middle of the cell.
    f.scale = extent > 0 ? inner / extent : 0;
    const double cellLeft = static_cast<double>(cell) * (kCellSize + kCellGap);
    f.left = cellLeft + kCellPadding + (inner - width * f.scale) / 2;
    f.top = kCellPadding + (inner - height * f.scale) / 2;
    return f;
}

Placed place(const Frame& f, double x, double y) {
    return {f.left + (x - f.minX) * f.scale, f.top + (y - f.minY) * f.scale};
}

// The key strokes take turns by: the person, or the file for strokes without one.
std::string turnKey(const SourceStroke& s) {
    // The prefixes keep the two kinds of key apart, so a person whose id equals a file's name does
    // not share turns with that file's strokes.
    return s.record.person.empty() ? "file " + s.file : "person " + s.record.person;
}

// A stroke of no person goes by its file's name without the extension, short enough for a
// caption under its cell.
std::string personName(const SourceStroke& s) {
    if (!s.record.person.empty()) {
        return s.record.person;
    }
    // Only the last extension goes: `a.b.txt` gives `a.b`. Without a dot `rfind` returns `npos`,
    // and `substr` then keeps the whole name.
    return s.file.substr(0, s.file.rfind('.'));
}

// Appends one cell to an SVG that the caller has opened and will close. SVG paints in document
// order, so the box comes first, the path over it, and the start and end marks on top of the path.
void appendStroke(std::string& svg, const SourceStroke& source, std::size_t cell) {
    const gestures::Stroke& stroke = source.record.points;
    const Frame f = frameOf(stroke, cell);
    std::vector<Placed> placed;
    placed.reserve(stroke.size());
    for (const gestures::StrokePoint& p : stroke) {
        placed.push_back(place(f, p.x, p.y));
    }

    const double cellLeft = static_cast<double>(cell) * (kCellSize + kCellGap);
    // The border is one unit wide and centred on its rectangle, so half a unit of inset keeps it
    // inside the cell: in cell 0 the edges run from 0.5 to 119.5 and the paint from 0 to 120.
    svg += "<rect x=\"" + number(cellLeft + 0.5) + "\" y=\"0.5\" width=\"" + number(kCellSize - 1) +
           "\" height=\"" + number(kCellSize - 1) +
           "\" rx=\"6.0\" fill=\"#f7f7f7\" stroke=\"#d0d0d0\"/>\n";

    // Points that print the same add nothing but bytes.
    std::string points;
    std::string previous;
    for (const Placed& p : placed) {
        std::string xy = number(p.x) + "," + number(p.y);
        // Only neighbours are compared, so a path that comes back to an earlier place keeps that
        // point. The first point is always written, as its text is never empty.
        if (xy != previous) {
            if (!points.empty()) {
                points += ' ';
            }
            points += xy;
            previous = std::move(xy);
        }
    }
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(kStrokeColour) +
           "\" stroke-width=\"2.0\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"" +
           points + "\"/>\n";

    // An empty stroke keeps its box but gets no marks and no caption; `front()` and `back()` below
    // need a point.
    if (placed.empty()) {
        return;
    }
    const Placed start = placed.front();
    svg += "<circle class=\"start\" cx=\"" + number(start.x) + "\" cy=\"" + number(start.y) +
           "\" r=\"" + number(kStartRadius) + "\" fill=\"" + std::string(kStartColour) + "\"/>\n";

    // The look-back is measured on placed points, in picture units, so the arrowhead behaves the
    // same whatever units or size the stroke was recorded in.
    const Placed end = placed.back();
    std::optional<Placed> from;
    double farthest = 0;
    // Walks backwards so that the nearest suitable point in time gives the direction. The first
    // step compares the end with itself, at distance 0, which never sets `from`.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        const double d = std::hypot(end.x - it->x, end.y - it->y);
        if (d >= kArrowLookBack) {
            from = *it;
            break;
        }
        // A stroke that never gets that far from its end still points from its farthest point.
        if (d > farthest) {
            farthest = d;
            from = *it;
        }
    }
    const double length = from ? std::hypot(end.x - from->x, end.y - from->y) : 0;
    // A single point, or points that all coincide, leaves `from` empty and the length 0. The dot
    // then replaces the arrowhead, and the division below never sees a zero length.
    if (length < 0.01) {
        svg += "<circle class=\"end\" cx=\"" + number(end.x) + "\" cy=\"" + number(end.y) +
               "\" r=\"" + number(kEndRadius) + "\" fill=\"" + std::string(kEndColour) + "\"/>\n";
    } else {
        // (dx, dy) is the unit direction, and (-dy, dx) stands at right angles to it. A stroke
        // ending rightwards at (108, 60) has its base at (97, 60) and its back corners at (97, 65)
        // and (97, 55), with the tip on the end itself.
        const double dx = (end.x - from->x) / length;
        const double dy = (end.y - from->y) / length;
        const double baseX = end.x - dx * kArrowLength;
        const double baseY = end.y - dy * kArrowLength;
        svg += "<path class=\"end\" d=\"M " + number(end.x) + "," + number(end.y) + " L " +
               number(baseX - dy * kArrowHalfWidth) + "," + number(baseY + dx * kArrowHalfWidth) +
               " L " + number(baseX + dy * kArrowHalfWidth) + "," +
               number(baseY - dx * kArrowHalfWidth) + " Z\" fill=\"" + std::string(kEndColour) +
               "\"/>\n";
    }

    // The caption is centred on the cell, with its baseline at 120 + 16 - 4 = 132, which leaves
    // four units below it for descenders.
    svg += "<text x=\"" + number(cellLeft + kCellSize / 2) + "\" y=\"" +
           number(kCellSize + kCaptionHeight - 4) +
           "\" font-family=\"sans-serif\" font-size=\"11.0\" text-anchor=\"middle\" "
           "fill=\"#505050\">" +
           xmlText(personName(source)) + "</text>\n";
}

// Whose strokes a picture shows, in its order, a name a stroke as under the cells.
std::string personList(const std::vector<const SourceStroke*>& strokes) {
    std::string out;
    for (const SourceStroke* s : strokes) {
        out += (out.empty() ? "" : ", ") + markdownText(personName(*s));
    }
    return out;
}

std::string filesOf(const std::vector<const SourceStroke*>& strokes) {
    std::vector<std::string> files;
    for (const SourceStroke* s : strokes) {
        // Names each file once, in the order the strokes first use them; a sorted set would lose
        // that order.
        if (std::find(files.begin(), files.end(), s->file) == files.end()) {
            files.push_back(s->file);
        }
    }
    std::string out;
    for (const std::string& f : files) {
        out += (out.empty() ? "" : ", ") + markdownText(f);
    }
    return out;
}

// Splits the strokes into people's and synthetic ones, keeping their order within each, and adds
// the files of both at the end, such as `people's: p1, p2; synthetic: synth1 (a.txt, b.txt)`.
std::string whoseStrokes(const std::vector<const SourceStroke*>& shown) {
    std::vector<const SourceStroke*> people;
    std::vector<const SourceStroke*> synthetic;
    for (const SourceStroke* s : shown) {
        (isSynthetic(*s) ? synthetic : people).push_back(s);
    }
    std::string out;
    if (!people.empty()) {
        out += "people's: " + personList(people);
    }
    if (!synthetic.empty()) {
        out += std::string(out.empty() ? "" : "; ") + "synthetic: " + personList(synthetic);
    }
    // Empty only when nothing was shown, since each stroke lands in one of the two lists.
    if (out.empty()) {
        return "none";
    }
    // One lapped stroke marks the whole list. The caller asks for lapped strokes only when it has
    // no others for the gesture, so the two kinds do not mix in an entry.
    const bool lapped =
        std::any_of(shown.begin(), shown.end(), [](const auto* s) { return s->twiceRound; });
    return out + " (" + filesOf(shown) + (lapped ? "; drawn twice round by the tool" : "") + ")";
}

// The order of the tests decides the answer: a straight form wins over a lapped one, and that over
// the recorded shapes.
std::string answeredToday(const StandardGesture& g) {
    if (g.form == gestures::StrokeForm::Straight) {
        return "yes (straight-stroke test)";
    }
    // The link is stored on the gesture drawn once, so finding what this one is a lapped form of
    // means searching the table for an entry that points here.
    for (const StandardGesture& once : gestures::kStandardGestures) {
        if (once.lapped == g.id) {
            return "yes (" + code(identifierOf(once.id)) + " drawn more than once round)";
        }
    }
    if (g.recordedShapes.empty()) {
        return "not yet";
    }
    std::string shapes;
    for (const std::string_view s : g.recordedShapes) {
        shapes += (shapes.empty() ? "" : ", ") + markdownText(s);
    }
    return "yes (learnt from " + shapes + ")";
}

std::string backwardsOf(const StandardGesture& g) {
    if (g.backwards == g.id) {
        return "itself";
    }
    if (g.backwards == gestures::sgiNoGesture) {
        return "no gesture";
    }
    return code(identifierOf(g.backwards));
}

// A stroke's second lap drawn ever further inside the first, down to 80 % of its size about the
// middle of its box by the end, as a hand draws it: the same path twice over would look like
// one lap.
gestures::Stroke spiralInward(gestures::Stroke twice) {
    constexpr double kLastLapScale = 0.8;
    // Too few points to show a second lap. This also covers the empty stroke, for which the
    // iterators below could not be dereferenced.
    if (twice.size() < 4) {
        return twice;
    }
    const auto [left, right] = std::minmax_element(
        twice.begin(), twice.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(
        twice.begin(), twice.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    // The centre is copied out before the loop moves any point; reading it through the iterators
    // later would let it drift as the extreme points shrink.
    const double cx = 0.5 * (left->x + right->x);
    const double cy = 0.5 * (top->y + bottom->y);
    // Takes the second half of the points as the second lap, so the input must hold two laps of
    // about equal point counts. An odd point falls to the second half.
    const std::size_t secondLap = twice.size() / 2;
    const double n = static_cast<double>(twice.size() - secondLap);
    for (std::size_t k = secondLap; k < twice.size(); ++k) {
        // The shrink grows evenly from the first point of the lap to the last. With eight points
        // the second lap is points 4 to 7, and their factors are 0.95, 0.9, 0.85 and 0.8.
        const double f =
            1.0 - (1.0 - kLastLapScale) * (static_cast<double>(k - secondLap) + 1.0) / n;
        twice[k].x = cx + (twice[k].x - cx) * f;
        twice[k].y = cy + (twice[k].y - cy) * f;
    }
    return twice;
}

}  // namespace

bool isSynthetic(const SourceStroke& stroke) {
    // The prefix is matched with its case, so `Synth1` counts as a person; an empty person does
    // not match.
    return stroke.fromProgram || stroke.record.person.starts_with("synth");
}

// Sorts the matching strokes into groups first, then deals them out a turn at a time, using up one
// group before touching the next. If one person has strokes 0, 1 and 2 and another has 3, all in
// one group, a count of 3 gives 0, 3, 1.
std::vector<std::size_t> pickStrokes(const StandardGesture& gesture,
                                     const std::vector<SourceStroke>& strokes, std::size_t count) {
    // People before programs, and within each a recorded shape before a file's label: four
    // groups in that order, each with its strokes by person in the order the persons first
    // appear.
    struct Group {
        // Runs parallel to `strokesOf`: the key at a position owns the list at the same position,
        // so both must grow together. A map would order the persons by name instead of by first
        // appearance.
        std::vector<std::string> keys;
        std::vector<std::vector<std::size_t>> strokesOf;
    };
    std::array<Group, 4> groups;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const StrokeRecord& r = strokes[i].record;
        const bool recorded =
            std::find(gesture.recordedShapes.begin(), gesture.recordedShapes.end(), r.shape) !=
            gesture.recordedShapes.end();
        // A label counts only if the stroke's shape is not recorded as some gesture, so a stroke
        // is not shown under a label that its shape contradicts.
        const bool labelled =
            !recorded && r.expected == gesture.id && !gestures::gestureRecordedAs(r.shape);
        if (!recorded && !labelled) {
            continue;
        }
        // The index sets the priority: 0 people's recorded, 1 people's labelled, 2 synthetic
        // recorded, 3 synthetic labelled.
        Group& g = groups[(isSynthetic(strokes[i]) ? 2 : 0) + (recorded ? 0 : 1)];
        const std::string key = turnKey(strokes[i]);
        const auto at = std::find(g.keys.begin(), g.keys.end(), key);
        if (at == g.keys.end()) {
            g.keys.push_back(key);
            g.strokesOf.push_back({i});
        } else {
            g.strokesOf[static_cast<std::size_t>(at - g.keys.begin())].push_back(i);
        }
    }
    std::vector<std::size_t> picked;
    for (const Group& g : groups) {
        // Turn t takes the stroke at position t of each person. Persons have different numbers of
        // strokes, so a group is finished only when a whole turn adds nothing.
        for (std::size_t turn = 0; picked.size() < count; ++turn) {
            bool any = false;
            for (const std::vector<std::size_t>& own : g.strokesOf) {
                // The count is tested again here because a turn can fill the picture before every
                // person has had theirs.
                if (turn < own.size() && picked.size() < count) {
                    picked.push_back(own[turn]);
                    any = true;
                }
            }
            if (!any) {
                break;
            }
        }
    }
    return picked;
}

// Returns copies, because the points are changed and the caller's strokes must stay as recorded.
// Person, file and `fromProgram` come along, so captions and the split into people's and synthetic
// strokes still hold.
std::vector<SourceStroke> drawnTwiceRound(const StandardGesture& gesture,
                                          const std::vector<SourceStroke>& strokes,
                                          std::size_t count) {
    std::vector<SourceStroke> out;
    for (const StandardGesture& once : gestures::kStandardGestures) {
        if (once.lapped != gesture.id) {
            continue;
        }
        for (const std::size_t i : pickStrokes(once, strokes, count)) {
            SourceStroke twice = strokes[i];
            twice.record.points = spiralInward(tools::lappedStroke(strokes[i].record.points, 2));
            // Makes the page say that the tool drew the second lap.
            twice.twiceRound = true;
            out.push_back(std::move(twice));
        }
    }
    return out;
}

// Works out the frame again on each call by walking the whole stroke, so code that places many
// points should take the frame once, as `appendStroke` does.
Placed placePoint(const gestures::Stroke& stroke, std::size_t cell, double x, double y) {
    return place(frameOf(stroke, cell), x, y);
}

std::string svgFileName(const StandardGesture& gesture) {
    const std::string n = std::to_string(gesture.id);
    // Pads to two digits, 7 to `07`, so that names sort by number. Writing, removing and linking a
    // picture all rely on this one spelling.
    return (n.size() < 2 ? "0" + n : n) + "-" + std::string(gesture.identifier) + ".svg";
}

std::string gestureSvg(const StandardGesture& gesture,
                       const std::vector<const SourceStroke*>& shown) {
    // No strokes means no picture, and it keeps the width below from going negative.
    if (shown.empty()) {
        return {};
    }
    const double cells = static_cast<double>(shown.size());
    // Gaps lie only between cells: three strokes give 3 * 120 + 2 * 8 = 376 wide, and the height
    // is 136.
    const std::string width = number(cells * kCellSize + (cells - 1) * kCellGap);
    const std::string height = number(kCellSize + kCaptionHeight);
    std::string people;
    for (const SourceStroke* s : shown) {
        // Names are joined raw and escaped once, where the title is written.
        people += (people.empty() ? "" : ", ") + personName(*s);
    }
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width +
                      "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\">\n";
    svg += "<title>" + std::to_string(gesture.id) + " " + xmlText(gesture.identifier) +
           ": strokes by " + xmlText(people) + "</title>\n";
    svg += "<rect x=\"0.0\" y=\"0.0\" width=\"" + width + "\" height=\"" + height +
           "\" fill=\"#ffffff\"/>\n";
    for (std::size_t cell = 0; cell < shown.size(); ++cell) {
        appendStroke(svg, *shown[cell], cell);
    }
    svg += "</svg>\n";
    return svg;
}

std::string galleryPage(const std::vector<GalleryEntry>& entries,
                        const std::vector<std::string>& files, std::size_t perGesture) {
    // Each entry falls under exactly one of the three counts, so they add up to the number of
    // entries. One stroke by a person is enough to count a mixed picture as people's.
    std::size_t withPeople = 0;
    std::size_t syntheticOnly = 0;
    std::size_t without = 0;
    for (const GalleryEntry& e : entries) {
        const bool people = std::any_of(e.shown.begin(), e.shown.end(),
                                        [](const auto* s) { return !isSynthetic(*s); });
        if (e.shown.empty()) {
            ++without;
        } else if (people) {
            ++withPeople;
        } else {
            ++syntheticOnly;
        }
    }
    std::string fileList;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Joins as a sentence would: `a`, `a and b`, `a, b and c`.
        fileList += (i == 0 ? "" : i + 1 == files.size() ? " and " : ", ") + markdownText(files[i]);
    }

    std::string page = "# The standard gestures\n\n";
    page += "Drawn by `gesture-gallery` (tools/README.md) from " + fileList +
            ", the gestures as `gestures/standard_gestures.h` gives them; the tool writes this "
            "page and its pictures again, so change the data, the table or the tool rather than "
            "the page.\n\n";
    page += "Each picture shows up to " + std::to_string(perGesture) +
            " strokes of the gesture from those files, each scaled into its own box with its "
            "proportions kept, y downwards as drawn: a green dot where the stroke starts, a red "
            "arrowhead where it ends (a red dot for a stroke that never moves). "
            "People's strokes come before synthetic ones; of each, those whose recorded shape "
            "(`# shape`) is the gesture come before those the file only labels with it, and a "
            "picture takes one stroke a person while there are more people. A gesture that is "
            "another drawn more than once round, which the files do not hold, shows that "
            "gesture's strokes drawn twice round by the tool.\n\n";
    page += "Of the " + std::to_string(entries.size()) + " gestures, " +
            std::to_string(withPeople) + " are shown with people's strokes, " +
            std::to_string(syntheticOnly) + " with synthetic strokes only, and " +
            std::to_string(without) + " have no stroke in these files.\n\n";
    // The header, the rule under it and the rows below must keep the same eight columns in the
    // same order.
    page +=
        "| picture | number | identifier | what is drawn | family | backwards | answered today | "
        "strokes shown |\n";
    page += "|---|---|---|---|---|---|---|---|\n";
    for (const GalleryEntry& e : entries) {
        // The pointer is followed without a test, so each entry must have its gesture set.
        const StandardGesture& g = *e.gesture;
        // The link is a bare file name, so the pictures must lie in the same folder as the page.
        const std::string picture =
            e.shown.empty() ? "no stroke in the files"
                            : "![" + std::string(g.identifier) + "](" + svgFileName(g) + ")";
        // Left blank for a gesture that heads its own family, where the name would only repeat the
        // identifier.
        const std::string family = g.family == g.id ? "" : code(identifierOf(g.family));
        page += "| " + picture + " | " + std::to_string(g.id) + " | " + code(g.identifier) + " | " +
                markdownText(g.definition) + " | " + family + " | " + backwardsOf(g) + " | " +
                answeredToday(g) + " | " + whoseStrokes(e.shown) + " |\n";
    }
    return page;
}

}  // namespace tools::gallery
