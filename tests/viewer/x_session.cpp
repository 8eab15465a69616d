// Child processes, Xvfb, xdotool and screenshots for the viewer's tests.
#include "x_session.h"

#include <X11/Xlib.h>
#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

// Starts child processes with posix_spawnp and drives a private X server through command-line
// tools. ChildProcess and RunCommand share Spawn, while the XSession constructor sets up its own
// spawn because Xvfb must inherit a pipe on which it reports its display. That display goes into
// Environment(), which Xdotool and Screenshot pass to RunCommand, so the session's other methods
// depend on a constructor that left failure_ empty. Windows are passed around as the id text
// xdotool prints. Waiting is done by polling against steady_clock deadlines.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// argv and envp arrays for posix_spawn, over copies of the strings.
struct SpawnArguments {
    // argv and envp point into these two vectors, so the strings must stay unchanged and alive
    // until the spawn call returns. A copy of this struct would still point into the strings of
    // its source.
    std::vector<std::string> argumentStrings;
    std::vector<std::string> environmentStrings;
    std::vector<char *> argv;
    std::vector<char *> envp;

    SpawnArguments(const std::vector<std::string> &arguments, const std::vector<std::string> &extra)
        : argumentStrings(arguments)
    {
        // An inherited entry is dropped when extra sets the same name, so the child sees one value
        // for it: with DISPLAY=:0 inherited and DISPLAY=:5 in extra, only DISPLAY=:5 is passed on.
        for (char **entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            bool replaced = false;
            for (const std::string &added : extra) {
                replaced = replaced || added.substr(0, added.find('=')) == name;
            }
            if (!replaced) {
                environmentStrings.push_back(text);
            }
        }
        environmentStrings.insert(environmentStrings.end(), extra.begin(), extra.end());
        // Pointers are taken only once both string vectors are complete. A later push_back could
        // move the strings, and short ones keep their characters inside the moved object.
        for (std::string &argument : argumentStrings) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        for (std::string &entry : environmentStrings) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
    }
};

// Returns the child's pid, which the caller must reap, or -1 when the spawn failed. A negative
// descriptor leaves that output as inherited. arguments must hold at least the program name.
pid_t Spawn(const std::vector<std::string> &arguments, const std::vector<std::string> &environment, int outputFd,
            int errorFd, const std::string &directory = {})
{
    SpawnArguments spawn(arguments, environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0) {
        // The duplicate does not carry close-on-exec, so the child keeps descriptor 1 while the
        // O_CLOEXEC original closes at exec.
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    }
    if (errorFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, errorFd, 2);
    }
    if (!directory.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    }
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, spawn.argv[0], &actions, nullptr, spawn.argv.data(), spawn.envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// Reads what fd delivers until it closes or the deadline passes.
std::string ReadUntilClosed(int fd, Clock::time_point deadline)
{
    std::string text;
    char buffer[4096];
    while (Clock::now() < deadline) {
        pollfd ready = {fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Less than a millisecond left truncates to 0, which would make poll return at once and
        // the loop spin. A negative value, possible if the deadline passes after the loop's check,
        // would make it wait without limit. Hence at least 1.
        if (poll(&ready, 1, static_cast<int>(std::max<long>(left.count(), 1))) <= 0) {
            continue;
        }
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// A regular expression that matches exactly text, as xdotool's --name takes one.
std::string ExactName(const std::string &text)
{
    // The anchors rule out partial matches and the escapes make punctuation literal: log.csv
    // becomes ^log\.csv$, which does not match logXcsv or log.csv.bak.
    std::string pattern = "^";
    for (const char c : text) {
        // strchr also finds the terminating NUL of its string, so a NUL in text would count as
        // special without the first test.
        if (c != '\0' && std::strchr("\\^$.|?*+()[]{}", c) != nullptr) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "$";
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
                           const std::string &logFile, const std::string &directory)
{
    // Opened in this process, so a relative logFile is resolved against our directory and not
    // against the child's.
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Both outputs are duplicates of one open file and share its offset, so they interleave
    // instead of overwriting each other.
    pid_ = Spawn(argv, environment, log, log, directory);
    if (log >= 0) {
        close(log);
    }
}

// The source is left with -1, so its destructor does not kill the process that now belongs to this
// handle.
ChildProcess::ChildProcess(ChildProcess &&other) noexcept : pid_(std::exchange(other.pid_, -1)) {}

ChildProcess &ChildProcess::operator=(ChildProcess &&other) noexcept
{
    if (this != &other) {
        // The child held so far is ended first; once its pid is overwritten nothing could reap it.
        Kill();
        pid_ = std::exchange(other.pid_, -1);
    }
    return *this;
}

ChildProcess::~ChildProcess()
{
    Kill();
}

// Checks at least once, even with a zero timeout. Death by a signal is reported as 128 plus its
// number, so SIGKILL (9) gives 137. After a timeout the process still runs and can be waited for
// again.
std::optional<int> ChildProcess::WaitExit(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (pid_ > 0) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // The pid is forgotten as soon as it is reaped, because the system may give it to
            // another process that Kill would then hit. A second WaitExit therefore returns
            // nothing.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

std::optional<long> ChildProcess::PeakMemoryKiB() const
{
    if (pid_ <= 0) {
        return std::nullopt;
    }
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // The six characters of the label are cut off; stol skips the blanks before the number
            // and stops at the unit after it.
            return std::stol(line.substr(6));
        }
    }
    return std::nullopt;
}

void ChildProcess::Kill()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        // Blocks until the killed process is reaped, so no zombie remains and the process is gone
        // when Kill returns.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

CommandResult RunCommand(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
                         std::chrono::milliseconds timeout)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return {};
    }
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = Spawn(argv, environment, pipeFds[1], quiet);
    // Our copy of the write end must be closed before reading, or the pipe would not report its
    // end when the command exits.
    close(pipeFds[1]);
    close(quiet);
    CommandResult result;
    if (pid <= 0) {
        close(pipeFds[0]);
        return result;
    }
    const auto deadline = Clock::now() + timeout;
    // Output is drained before the exit is awaited, since a command that fills the pipe would
    // block and not finish. Both steps share one deadline; after a timeout the output read so far
    // is returned with status -1.
    result.output = ReadUntilClosed(pipeFds[0], deadline);
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return result;
        }
        std::this_thread::sleep_for(5ms);
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

Picture ReadPng(const std::string &path)
{
    Picture picture;
    cairo_surface_t *surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        picture.width = cairo_image_surface_get_width(surface);
        picture.height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
        for (int y = 0; y < picture.height; ++y) {
            // Rows are found by stride, in bytes, because cairo may pad them beyond the width of
            // their pixels.
            const auto *row = reinterpret_cast<const std::uint32_t *>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < picture.width; ++x) {
                // Drops the top byte so that comparisons see colour alone: 0xFF3366CC becomes
                // 0x3366CC.
                picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = row[x] & 0xFFFFFF;
            }
        }
    }
    cairo_surface_destroy(surface);
    return picture;
}

XSession::XSession()
{
    int pipeFds[2];
    // Made without close-on-exec, unlike the pipe in RunCommand: Xvfb must inherit the write end
    // under the very number passed after -displayfd.
    if (pipe(pipeFds) != 0) {
        failure_ = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    // Xvfb picks a free display number and writes it to the descriptor it is given.
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    SpawnArguments spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1024x768x24", "-nolisten",
                          "tcp", "-noreset"},
                         {});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, quiet, 1);
    posix_spawn_file_actions_adddup2(&actions, quiet, 2);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, spawn.argv.data(), spawn.envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With our write end closed, an Xvfb that exits early shows up as end of file in the loop
    // below instead of using up the ten seconds.
    close(pipeFds[1]);
    close(quiet);
    // Stored before the display is known, so the destructor also stops a server that started but
    // named no display.
    serverPid_ = failed == 0 ? pid : -1;
    if (failed != 0) {
        close(pipeFds[0]);
        failure_ = "Xvfb cannot be started (" + std::string(std::strerror(failed)) + "); install the xvfb package";
        return;
    }
    std::string number;
    const auto deadline = Clock::now() + 10s;
    while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
        pollfd ready = {pipeFds[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) {
            continue;
        }
        char c = 0;
        if (read(pipeFds[0], &c, 1) != 1) {
            break;
        }
        number += c;
    }
    close(pipeFds[0]);
    // The newline marks a complete number. Without it, a display such as 12 could be cut to 1.
    if (number.find('\n') == std::string::npos) {
        failure_ = "Xvfb started but named no display";
        return;
    }
    number.pop_back();
    display_ = ":" + number;
}

XSession::~XSession()
{
    if (serverPid_ > 0) {
        // SIGTERM lets Xvfb shut down in order and remove its lock file and socket, which SIGKILL
        // would leave behind.
        kill(serverPid_, SIGTERM);
        waitpid(serverPid_, nullptr, 0);
    }
}

std::vector<std::string> XSession::Environment() const
{
    return {"DISPLAY=" + display_,  "GDK_BACKEND=x11", "GSK_RENDERER=cairo",
            "GDK_DEBUG=gl-disable", "NO_AT_BRIDGE=1",  "GTK_A11Y=none"};
}

CommandResult XSession::Xdotool(const std::vector<std::string> &arguments) const
{
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunCommand(argv, Environment(), 10s);
}

std::string XSession::FindWindow(const std::string &name, std::chrono::milliseconds timeout) const
{
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        const CommandResult found = Xdotool({"search", "--onlyvisible", "--name", ExactName(name)});
        if (found.status == 0 && !found.output.empty()) {
            return found.output.substr(0, found.output.find('\n'));
        }
        std::this_thread::sleep_for(50ms);
    }
    return {};
}

// Only exit status 1 counts as gone. An xdotool that timed out or could not start gives -1, and
// the search is repeated.
bool XSession::WaitUntilGone(const std::string &name, std::chrono::milliseconds timeout) const
{
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        const CommandResult found = Xdotool({"search", "--onlyvisible", "--name", ExactName(name)});
        // xdotool search exits with 1 when nothing matches.
        if (found.status == 1 && found.output.empty()) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

bool XSession::Focus(const std::string &window, std::chrono::milliseconds timeout) const
{
    // Without a window manager nothing hands the focus over: set it, then read it back, until the
    // window has it (a program may still be mapping the window the first time).
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        const CommandResult focused = Xdotool({"getwindowfocus"});
        // The ids are compared as text, so window must be written as xdotool prints it, as
        // FindWindow returns it.
        if (focused.status == 0 && focused.output.substr(0, focused.output.find('\n')) == window) {
            return true;
        }
        Xdotool({"windowfocus", window});
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

bool XSession::CloseWindow(const std::string &window) const
{
    Display *display = XOpenDisplay(display_.c_str());
    if (display == nullptr) {
        return false;
    }
    XEvent message = {};
    message.xclient.type = ClientMessage;
    message.xclient.window = std::stoul(window);
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window.
    const Status sent = XSendEvent(display, message.xclient.window, False, NoEventMask, &message);
    XFlush(display);
    XCloseDisplay(display);
    // Success means the message was sent, not that the window closed; WaitUntilGone can confirm
    // that.
    return sent != 0;
}

Picture XSession::Screenshot(const std::string &window, const std::string &path) const
{
    const CommandResult taken = RunCommand({"import", "-window", window, path}, Environment(), 10s);
    // The status check keeps a picture left at path by an earlier call from being taken for a new
    // one when import fails.
    return taken.status == 0 ? ReadPng(path) : Picture{};
}

Picture XSession::SettledScreenshot(const std::string &window, const std::string &path, const Picture *unlike,
                                    std::chrono::milliseconds timeout) const
{
    const auto deadline = Clock::now() + timeout;
    Picture previous = Screenshot(window, path);
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(60ms);
        Picture next = Screenshot(window, path);
        // Two failed screenshots are both empty and compare equal, so an empty picture does not
        // count as settled.
        const bool settled = next == previous && !next.pixels.empty();
        // Passing the picture from before an action as unlike keeps a program that has not yet
        // redrawn from being taken as settled in its old state.
        if (settled && (unlike == nullptr || !(next == *unlike))) {
            return next;
        }
        previous = std::move(next);
    }
    return previous;
}
