/*
 * Runs a shell command to its end and collects its output and exit status.
 */
#include "support/Shell.h"

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>

namespace vkvr::test {

ShellResult RunShell(const std::string& command)
{
    // The leading exec redirects the shell itself, so errors from every part of a compound command
    // are captured.
    std::FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("cannot start " + command);
    std::string output;
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(character);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit status and gives -1.
    return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1, .output = output};
}

} // namespace vkvr::test
