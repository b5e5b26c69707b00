// Runs a fuzz target over every sample in a folder, as the tests do with the samples kept in the repository.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "FuzzTargets.h"

namespace {

// Binary mode keeps line endings and null bytes as they are, so the target gets the exact bytes of
// the sample.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorvane;
    if (argc != 3) {
        std::cerr << "Usage: zorvane-fuzz-replay TARGET FOLDER\n";
        return 2;
    }
    const Fuzz::Target* target = Fuzz::Find(argv[1]);
    if (!target) {
        std::cerr << "There is no fuzz target '" << argv[1] << "'\n";
        return 2;
    }
    std::vector<std::filesystem::path> samples;
    std::error_code error;
    // With `error` passed in, a missing folder gives an empty loop and reaches the message below
    // instead of throwing. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(argv[2], error)) {
        if (entry.is_regular_file()) samples.push_back(entry.path());
    }
    // An empty folder counts as a failure, so a wrong path cannot pass as a good run.
    if (error || samples.empty()) {
        std::cerr << "No samples in " << argv[2] << "\n";
        return 2;
    }
    // Directory order is unspecified; sorting makes runs comparable.
    std::ranges::sort(samples);

    Fuzz::Quiet();
    for (const auto& sample : samples) {
        // Flushed before the target runs, so after an abort the last name printed is the sample
        // that caused it.
        std::cout << sample.filename().string() << std::endl;
        target->Run(contentsOf(sample));
    }
    std::cout << samples.size() << " samples of " << target->Name << " ran cleanly\n";
    return 0;
}
