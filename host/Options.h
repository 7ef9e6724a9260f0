#pragma once

#include <filesystem>
#include <variant>

namespace vireo {

enum class Command { Simulate, Stats };

/// Every path is absolute, because the library runs in a working directory of its own.
struct Options {
    Command command = Command::Simulate;
    std::filesystem::path deal;
    std::filesystem::path output;
    /// Holds StaticData/ and the recovery engine.
    std::filesystem::path home;
    bool projectFinance = false;
};

/// The options, or the exit status after help or a usage error has been printed.
std::variant<Options, int> ParseCommandLine(int argc, char** argv);

} // namespace vireo
