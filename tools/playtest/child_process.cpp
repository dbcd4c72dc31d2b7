/*
 * Forks, runs the callback in the child and carries its string back to the parent through a pipe,
 * where the child's exit marks the end of the text.
 */
#include "playtest/child_process.h"

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <iostream>

namespace playtest {

std::string InChild(const std::function<std::string()>& measure) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "error: no pipe";
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return "error: no process";
    }
    if (child == 0) {
        close(pipeEnds[0]);
        std::string line;
        try {
            line = measure();
        } catch (const std::exception& error) {
            line = fmt::format("error: {}", error.what());
        }
        std::cout.flush();  // what the child printed: _exit flushes nothing
        const ssize_t written = write(pipeEnds[1], line.data(), line.size());
        _exit(written == static_cast<ssize_t>(line.size()) ? 0 : 1);
    }
    // The parent must drop its own writing end, or the reading below would never meet the end of
    // the file.
    close(pipeEnds[1]);
    std::string line;
    char buffer[512];
    for (ssize_t read; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) line.append(buffer, read);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return line.empty() ? "error: crashed" : line;
}

}  // namespace playtest
