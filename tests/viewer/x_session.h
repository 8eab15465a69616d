// Runs programs under a private Xvfb server, as a user would run them on a desktop: the server,
// the program under test, input through xdotool and screenshots through ImageMagick's import.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The result of a finished command.
struct CommandResult {
    int status = -1;  // the exit status, or -1 when it did not exit normally in time
    std::string output;
};

// A child process, killed and reaped when this handle goes unless it has exited.
class ChildProcess {
public:
    ChildProcess() = default;
    // Starts argv[0] (found on PATH) with extra environment entries NAME=VALUE added to ours, in
    // directory when given (else ours); both its outputs go to logFile.
    ChildProcess(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
                 const std::string &logFile = "/dev/null", const std::string &directory = {});
    ChildProcess(ChildProcess &&other) noexcept;
    ChildProcess &operator=(ChildProcess &&other) noexcept;
    ~ChildProcess();

    bool Started() const { return pid_ > 0; }
    // The most memory the running process has held (VmHWM), in KiB; nothing once it has gone.
    std::optional<long> PeakMemoryKiB() const;
    // The exit status once the process has exited within timeout, else nothing.
    std::optional<int> WaitExit(std::chrono::milliseconds timeout);
    void Kill();

private:
    pid_t pid_ = -1;
};

// Runs a command to its end (at most timeout) and captures its standard output.
CommandResult RunCommand(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
                         std::chrono::milliseconds timeout);

// A picture taken from the screen, in 0xRRGGBB pixels.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Picture &) const = default;
};

// Reads a PNG file; an empty picture when it cannot be read.
Picture ReadPng(const std::string &path);

// An Xvfb server on a display number it chose itself (-displayfd), killed when this goes.
class XSession {
public:
    XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;
    ~XSession();
    // Empty when the server runs, else why it could not start.
    const std::string &Failure() const { return failure_; }
    // DISPLAY=:N and GDK_BACKEND=x11, for every program of the session.
    std::vector<std::string> Environment() const;

    // xdotool with the session's display; its output.
    CommandResult Xdotool(const std::vector<std::string> &arguments) const;
    // The id of the first window named exactly name, waiting up to timeout for it to appear.
    std::string FindWindow(const std::string &name, std::chrono::milliseconds timeout) const;
    // Waits up to timeout until no visible window is named exactly name; false if one still is.
    bool WaitUntilGone(const std::string &name, std::chrono::milliseconds timeout) const;
    // Gives the window the keyboard focus, as a click on it under a window manager would, and
    // waits up to timeout until the server reports it focused; false if it never was.
    bool Focus(const std::string &window, std::chrono::milliseconds timeout) const;
    // Asks the window to close as a window manager does when its close button is pressed
    // (a WM_DELETE_WINDOW message); false when the message could not be sent.
    bool CloseWindow(const std::string &window) const;
    // A screenshot of the window, written to path and read back.
    Picture Screenshot(const std::string &window, const std::string &path) const;
    // Screenshots until two in a row agree (the window has finished drawing) and that picture
    // differs from unlike, when given; the last picture taken when timeout runs out first.
    Picture SettledScreenshot(const std::string &window, const std::string &path, const Picture *unlike,
                              std::chrono::milliseconds timeout) const;

private:
    pid_t serverPid_ = -1;
    std::string display_;
    std::string failure_;
};
