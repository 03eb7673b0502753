// SPDX-License-Identifier: MIT
// gesture-train: learns the recogniser's model from all development strokes and writes it as
// C++ source (gestures/detail/trained_model.cpp).
//
//   gesture-train [training options] [--output FILE] --lines LINES_FILE HUMAN_FILE...
//
// Without --output the source goes to standard output. With it, the source is written beside
// FILE and renamed over it only once it is complete, so a failed run leaves FILE as it was.
// A malformed option is an error naming it, with exit code 2, before any training.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/command_line.h"
#include "tools/dev_data.h"
#include "tools/model_source_writer.h"
#include "tools/recogniser_training.h"
#include "tools/training_options.h"

namespace {

constexpr std::string_view kUsage =
    "usage: gesture-train [training options] [--output FILE] --lines LINES_FILE HUMAN_FILE...\n"
    "training options:\n";

struct Options {
    tools::TrainingInputs data;
    std::string output;
};

Options parseOptions(int argc, char** argv) {
    Options o;
    cli::Arguments args(argc, argv);
    while (!args.done()) {
        const std::string_view arg = args.next();
        if (arg == "--output") {
            o.output = args.valueOf(arg);
        } else {
            tools::readTrainingArgument(arg, args, o.data);
        }
    }
    tools::requireTrainingData(o.data);
    return o;
}

// The file's name (not its folder, which differs between machines) and the 64-bit FNV-1a hash
// of its bytes: enough to tell which version of the data a model was learnt from.
std::string identify(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint64_t hash = 0xcbf29ce484222325u;
    char c;
    while (in.get(c)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::filesystem::path(path).filename().string() + " (fnv1a64 " + text + ")";
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        o = parseOptions(argc, argv);
    } catch (const cli::UsageError& e) {
        std::cerr << "gesture-train: " << e.what() << "\n"
                  << kUsage << tools::kTrainingOptionsUsage;
        return 2;
    }
    std::string error;
    const auto data =
        tools::loadDevData(o.data.humanPaths, o.data.syntheticPaths, o.data.linesPath, error);
    if (!data) {
        std::cerr << error << "\n";
        return 2;
    }
    gestures::detail::RecogniserModel model;
    try {
        model =
            tools::trainModel(tools::learnable(data->human, o.data), data->lines, o.data.settings);
    } catch (const tools::TrainingError& e) {
        std::cerr << "gesture-train: " << e.what() << "\n";
        return 1;
    }
    std::vector<std::string> provenance{"Learnt from:"};
    for (const std::string& path : o.data.humanPaths) {
        provenance.push_back("  " + identify(path));
    }
    for (const std::string& path : o.data.syntheticPaths) {
        provenance.push_back("  " + identify(path) + ", drawn by a program");
    }
    provenance.push_back("  lines " + identify(o.data.linesPath));
    for (const std::string& set : o.data.testOnlySets) {
        provenance.push_back("  but no stroke of recording set " + set);
    }
    for (const std::string& set : o.data.everyGestureOpenOnlySets) {
        provenance.push_back("  and recording set " + set +
                             " only by the open network of every gesture");
    }
    provenance.push_back("Settings: " + tools::describeSettings(o.data.settings));
    if (o.output.empty()) {
        tools::writeModelSource(std::cout, model, provenance);
        return std::cout.good() ? 0 : 1;
    }
    const std::filesystem::path target(o.output);
    std::filesystem::path partial = target;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        tools::writeModelSource(out, model, provenance);
        out.close();
        if (!out) {
            std::cerr << "gesture-train: cannot write " << partial.string() << "\n";
            std::filesystem::remove(partial);
            return 1;
        }
    }
    std::error_code failed;
    std::filesystem::rename(partial, target, failed);
    if (failed) {
        std::cerr << "gesture-train: cannot replace " << target.string() << ": " << failed.message()
                  << "\n";
        std::filesystem::remove(partial);
        return 1;
    }
    return 0;
}
