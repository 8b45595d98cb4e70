/*
 * Spawns a program with its standard output on a pipe and its standard error discarded, and
 * gathers what it prints in m_output. After Start, the caller either calls Poll again and again,
 * which never waits for the child, or Wait, which blocks until it ends. Both reap the child and
 * hand its status to Finish, which reads the rest, closes the pipe and sets the exit code. m_pid
 * is above 0 only between a successful Start and Finish.
 */
#include "app/balance/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace balance {

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args, std::string& error) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // A bare name is looked for on the PATH (gnuplot); a path is run as it is.
    const int spawned = posix_spawnp(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end still open, the blocking read in Finish would never see the
    // end of the output.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        m_pid = -1;
        error = "cannot start " + program + ": " + std::strerror(spawned);
        return false;
    }
    m_fd = pipeFds[0];
    // Lets Drain return when the pipe is empty while the child still runs.
    fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_output.clear();
    m_exitCode = -1;
    return true;
}

void ChildProcess::Drain() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(m_fd, buffer, sizeof buffer);
        if (got > 0) {
            m_output.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        return;  // nothing waiting now, or the end of the output
    }
}

bool ChildProcess::Poll() {
    if (m_pid <= 0) return true;
    // Emptying the pipe on each call keeps a child that prints a lot from stalling on a full one.
    Drain();
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
    Finish(status);
    return true;
}

int ChildProcess::Wait() {
    if (m_pid <= 0) return m_exitCode;
    int status = 0;
    while (waitpid(m_pid, &status, 0) != m_pid) {
        if (errno != EINTR) break;
    }
    Finish(status);
    return m_exitCode;
}

void ChildProcess::Finish(int status) {
    // The child is gone: whatever it wrote last is in the pipe.
    fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    Drain();
    close(m_fd);
    m_fd = -1;
    m_pid = -1;
    // A normal exit 2 gives 2; a child killed by signal 9 gives 128 + 9 = 137.
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace balance
