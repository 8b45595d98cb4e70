#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace test {

// How a program run from a test ended: its exit code (-1 when it did not exit normally or
// could not start) and everything it wrote, standard error included.
struct CommandResult {
    int exitCode = -1;
    std::string output;
};

// Runs a whole command line through the shell; the tests build it from fixed parts only.
inline CommandResult RunCommand(const std::string& commandLine) {
    const std::string command = commandLine + " 2>&1";
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) result.output += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace test
