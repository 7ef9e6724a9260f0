#pragma once

#include <string>

namespace vkvr {

/// The files of one call, as the host named them.
struct DealFiles {
    /// Empty, or ending with a separator.
    std::string directory;
    std::string inputName;
    std::string outputName;

    std::string inputPath() const { return directory + inputName + ".xml"; }
    std::string outputPath() const { return directory + outputName + ".xml"; }
    std::string summaryPath() const { return directory + "aResult.csv"; }
};

} // namespace vkvr
