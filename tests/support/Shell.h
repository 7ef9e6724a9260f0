#pragma once

#include <string>

namespace vkvr::test {

struct ShellResult {
    int status;
    /// Standard output and standard error together.
    std::string output;
};

ShellResult RunShell(const std::string& command);

/// As one word of a command. The text holds no single quote.
inline std::string Quoted(const std::string& text)
{
    return std::string(1, '\'').append(text).append(1, '\'');
}

} // namespace vkvr::test
