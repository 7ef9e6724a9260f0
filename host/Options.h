#pragma once

#include <filesystem>
#include <variant>
#include <vector>

namespace vireo {

enum class Command { Simulate, Stats, Interpolate };

/// Every path is absolute, because the library runs in a working directory of its own.
struct Options {
    Command command = Command::Simulate;
    std::filesystem::path deal;
    std::filesystem::path output;
    /// Holds StaticData/ and the recovery engine.
    std::filesystem::path home;
    bool projectFinance = false;

    /// Of an interpolation. An empty grid is taken from the deal.
    bool runFirst = false;
    std::vector<double> warfs;
    std::vector<double> warrs;
};

/// The options, or the exit status after help or a usage error has been printed.
std::variant<Options, int> ParseCommandLine(int argc, char** argv);

} // namespace vireo
