// SPDX-License-Identifier: MIT
// gesture-gallery: pictures of the standard gestures from recorded strokes, and a page of them.
//
//   gesture-gallery --output-dir DIR [--per-gesture N] [--synthetic FILE]... FILE...
//
// Writes DIR/NN-identifier.svg for every standard gesture the files hold strokes of, and
// DIR/gestures.md, a table of all 34 with their pictures. A file given with --synthetic holds
// strokes a program drew (its persons need not say so), and the page calls them synthetic. The
// double circle, which no file holds, is shown as circles of the files drawn twice round. A
// gesture the files hold no stroke of gets no picture (one left from an earlier run is removed), so
// that the page never shows a drawing the data does not back. A bad option is exit code 2 naming
// it, a malformed line `FILE:LINE: what is wrong` and exit code 2, a folder or file that cannot be
// written exit code 1.
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "gestures/standard_gestures.h"
#include "tools/command_line.h"
#include "tools/gesture_gallery.h"
#include "tools/stroke_file.h"

namespace fs = std::filesystem;
namespace gallery = tools::gallery;

namespace {

constexpr std::string_view kUsage =
    "usage: gesture-gallery --output-dir DIR [--per-gesture N] [--synthetic FILE]... FILE...\n";
constexpr std::size_t kMaxPerGesture = 10;

bool writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "gesture-gallery: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outputDir;
    std::size_t perGesture = 3;
    struct Input {
        std::string path;
        bool fromProgram = false;
    };
    std::vector<Input> paths;
    try {
        cli::Arguments args(argc, argv);
        while (!args.done()) {
            const std::string_view arg = args.next();
            if (arg == "--output-dir") {
                outputDir = args.valueOf(arg);
                if (outputDir.empty()) {
                    throw cli::UsageError("--output-dir: '' is no folder");
                }
            } else if (arg == "--per-gesture") {
                perGesture = args.wholeOf(arg, 1, kMaxPerGesture);
            } else if (arg == "--synthetic") {
                const std::string path(args.valueOf(arg));
                if (path.empty()) {
                    throw cli::UsageError("--synthetic: '' is no file");
                }
                paths.push_back({path, true});
            } else if (arg.starts_with("--")) {
                throw cli::UsageError("unknown option " + std::string(arg));
            } else {
                paths.push_back({std::string(arg), false});
            }
        }
        if (outputDir.empty()) {
            throw cli::UsageError("--output-dir is required");
        }
        if (paths.empty()) {
            throw cli::UsageError("no stroke file given");
        }
    } catch (const cli::UsageError& e) {
        std::cerr << "gesture-gallery: " << e.what() << "\n" << kUsage;
        return 2;
    }

    std::vector<gallery::SourceStroke> strokes;
    std::vector<std::string> files;
    for (const auto& [path, fromProgram] : paths) {
        tools::StrokeFile file = tools::readStrokeFile(path);
        if (!file.error.empty()) {
            std::cerr << file.error << "\n";
            return 2;
        }
        // The page names the file without its folder: the same data gives the same page
        // wherever it lives.
        const std::string name = fs::path(path).filename().string();
        files.push_back(name);
        for (tools::StrokeRecord& r : file.strokes) {
            strokes.push_back({std::move(r), name, fromProgram});
        }
    }

    std::vector<gallery::GalleryEntry> entries;
    // Strokes the gallery draws round twice; a deque, so that the entries' pointers stay put.
    std::deque<gallery::SourceStroke> twiceRound;
    for (const gestures::StandardGesture& g : gestures::kStandardGestures) {
        if (g.form == gestures::StrokeForm::None) {
            continue;
        }
        gallery::GalleryEntry e{&g, {}};
        for (const std::size_t i : gallery::pickStrokes(g, strokes, perGesture)) {
            e.shown.push_back(&strokes[i]);
        }
        if (e.shown.empty()) {
            for (gallery::SourceStroke& s : gallery::drawnTwiceRound(g, strokes, perGesture)) {
                e.shown.push_back(&twiceRound.emplace_back(std::move(s)));
            }
        }
        entries.push_back(std::move(e));
    }

    const fs::path dir(outputDir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        std::cerr << "gesture-gallery: cannot make the folder " << outputDir << ": "
                  << (ec ? ec.message() : "a file of that name is in the way") << "\n";
        return 1;
    }
    std::size_t pictures = 0;
    for (const gallery::GalleryEntry& e : entries) {
        const fs::path svg = dir / gallery::svgFileName(*e.gesture);
        if (e.shown.empty()) {
            fs::remove(svg, ec);
            if (ec) {
                std::cerr << "gesture-gallery: cannot remove the stale " << svg.string() << ": "
                          << ec.message() << "\n";
                return 1;
            }
        } else {
            if (!writeFile(svg, gallery::gestureSvg(*e.gesture, e.shown))) {
                return 1;
            }
            ++pictures;
        }
    }
    if (!writeFile(dir / "gestures.md", gallery::galleryPage(entries, files, perGesture))) {
        return 1;
    }
    std::cerr << "gesture-gallery: " << entries.size() << " gestures, " << pictures
              << " with pictures, into " << outputDir << "\n";
    return 0;
}
