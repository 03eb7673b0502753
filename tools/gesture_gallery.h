// SPDX-License-Identifier: MIT
// The gallery of the standard gestures: which recorded strokes show each gesture, a picture of
// them, and a page that puts every gesture's picture beside what the table says of it. Drawn
// from the stroke files each time, so that the pictures show what the data holds and nothing
// else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gestures/standard_gestures.h"
#include "tools/stroke_file.h"

namespace tools::gallery {

// A stroke and the file it came from (its name without folders, so that the page reads the
// same wherever the data lives).
// `fromProgram` marks a file of strokes a program drew, named so on the command line.
struct SourceStroke {
    StrokeRecord record;
    std::string file;
    bool fromProgram = false;
    // Drawn round twice by the gallery from a stroke drawn once (see `drawnTwiceRound`).
    bool twiceRound = false;
};

// Strokes made by a program: those of a file said to be, and those recorded under persons
// whose ids start with `synth`. Everything else, a file without `# person` comments included,
// counts as drawn by someone.
[[nodiscard]] bool isSynthetic(const SourceStroke& stroke);

// Up to `count` strokes of `gesture`, as indices into `strokes`. People's strokes before
// synthetic ones, since the gallery shows what people draw; within each, first the strokes whose
// shape is one of the gesture's recorded shapes, then, to fill up, those the file labels as the
// gesture (unless their shape is recorded as another gesture: the shape decides, as in
// training). Within each of those four groups the strokes take turns by person, in the order the
// persons first appear: the first stroke of every person, then the second of every person, and
// so on, so that a picture shows as many hands as it can. Strokes without a person take turns by
// file.
[[nodiscard]] std::vector<std::size_t> pickStrokes(const gestures::StandardGesture& gesture,
                                                   const std::vector<SourceStroke>& strokes,
                                                   std::size_t count);

// For a gesture that is another drawn more than once round (the double circle, which no file
// holds), up to `count` of the other gesture's strokes as `pickStrokes` chooses them, each drawn
// twice round, the second lap spiralling a little inside the first; nothing for any other
// gesture.
[[nodiscard]] std::vector<SourceStroke> drawnTwiceRound(const gestures::StandardGesture& gesture,
                                                        const std::vector<SourceStroke>& strokes,
                                                        std::size_t count);

// The picture's layout, in SVG user units: one square cell a stroke, left to right, a caption
// line with the person under each.
inline constexpr double kCellSize = 120;
inline constexpr double kCellPadding = 12;
inline constexpr double kCellGap = 8;
inline constexpr double kCaptionHeight = 16;

// Where the point (x, y) of `stroke` lands in cell `cell`: the stroke's box scaled by the same
// factor both ways to fit the cell inside its padding, centred, y downwards as recorded. A
// stroke that does not move lands in the middle of its cell.
struct Placed {
    double x = 0;
    double y = 0;
};
[[nodiscard]] Placed placePoint(const gestures::Stroke& stroke, std::size_t cell, double x,
                                double y);

// The SVG of one gesture's strokes, a cell each: the path, a green dot at its start and a red
// arrowhead with its tip on its end (a red dot where the stroke stays put, with no way to point).
// One element a line and numbers with one decimal, so that a changed picture shows as a readable
// diff and the same strokes give the same bytes.
[[nodiscard]] std::string gestureSvg(const gestures::StandardGesture& gesture,
                                     const std::vector<const SourceStroke*>& shown);

// The picture's file name: the two-digit number and the identifier, `27-sgiCircle.svg`.
[[nodiscard]] std::string svgFileName(const gestures::StandardGesture& gesture);

struct GalleryEntry {
    const gestures::StandardGesture* gesture = nullptr;
    std::vector<const SourceStroke*> shown;
};

// The Markdown page: a row a gesture, its picture (or a word that the files hold none), number,
// identifier, definition, family, what it is drawn backwards, whether the recogniser answers it,
// and whose strokes the picture shows. `files` are the stroke files' names as the page cites
// them.
[[nodiscard]] std::string galleryPage(const std::vector<GalleryEntry>& entries,
                                      const std::vector<std::string>& files,
                                      std::size_t perGesture);

}  // namespace tools::gallery
