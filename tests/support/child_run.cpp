// A forked child that prepares itself, runs the body and hands back its answer as its exit status.
#include "support/child_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int QJ_RunInChild(const std::function<bool()> &prepare, int unprepared, const std::function<int()> &body)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        if (!prepare()) {
            _exit(unprepared);
        }
        const int answer = body();
        std::fflush(nullptr);
        _exit(answer);
    }
    int status = 0;
    while (waitpid(child, &status, 0) != child) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
