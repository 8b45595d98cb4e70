#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::Brasswing {

// A replay file that cannot be played: the line it failed on (1 is the first; 0 for the
// file as a whole) and what is wrong there.
class ReplayError : public std::runtime_error {
public:
    ReplayError(int line, const std::string& problem)
        : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + problem : problem),
          m_line(line),
          m_problem(problem) {}

    int line() const { return m_line; }
    const std::string& problem() const { return m_problem; }

private:
    int m_line;
    std::string m_problem;
};

}  // namespace Corvane::Brasswing
