/*
 * Derives two possible places of the sample from the program's folder and returns the first that
 * holds a regular file.
 */
#include "host/sample_file.h"

#include <filesystem>

#include "host/host_error.h"
#include "host/program_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSampleFileName = "orders.csv";
constexpr const char* kInstalledFolder = "../share/foldgrid";

}  // namespace

std::vector<std::string> SampleCandidates(const std::string& programFolder) {
    // ProgramFolder may return ".", which is resolved against the working directory here.
    const fs::path folder = fs::absolute(programFolder);
    // For /opt/bin the second candidate folds to /opt/share/foldgrid/orders.csv.
    return {(folder / kSampleFileName).lexically_normal().string(),
            (folder / kInstalledFolder / kSampleFileName).lexically_normal().string()};
}

std::string FindSampleFile() {
    const std::vector<std::string> candidates = SampleCandidates(ProgramFolder());
    for (const std::string& candidate : candidates) {
        std::error_code error;
        // With error given, a failed lookup counts as not found instead of throwing, so the next
        // candidate is tried.
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    throw HostError("the sample order list is neither at " + candidates[0] + " nor at " + candidates[1]);
}
