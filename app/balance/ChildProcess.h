#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace balance {

// One child process whose standard output is collected while it runs. The arguments go
// to the program as they are (no shell), so nothing in them is interpreted.
class ChildProcess {
public:
    // Starts program with args; false (with a message) when it cannot be started.
    bool Start(const std::string& program, const std::vector<std::string>& args, std::string& error);
    // Reads what is waiting without blocking; true once the child has ended and its
    // output is complete.
    bool Poll();
    // Waits for the child to end (its output must stay small: nothing is read meanwhile);
    // its exit code.
    int Wait();
    int exitCode() const { return m_exitCode; }
    const std::string& output() const { return m_output; }
    bool running() const { return m_pid > 0; }
    int outputFd() const { return m_fd; }

private:
    void Drain();
    void Finish(int status);

    pid_t m_pid = -1;
    int m_fd = -1;
    int m_exitCode = -1;
    std::string m_output;
};

}  // namespace balance
