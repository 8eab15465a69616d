/*
 * Starts the installed qj_plot in a child process, collects its exit status, output and peak
 * memory, and turns the files it wrote into values a test can compare. A test typically makes a
 * work directory, writes its input there, runs the program, then searches the PNG for colours or
 * the PDF for words. The capture files are named after the process id, so the runs of one test
 * process must follow one another. Files that cannot be read give empty results instead of errors,
 * so a caller has to check for emptiness or size before trusting a comparison.
 */
#include "plot_support.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "qj_divo/figure/qj_figure.h"

extern char **environ;

std::string QJ_InstalledPlot()
{
    const std::string program = QJ_PLOT_PREFIX "/bin/qj_plot";
    // EXPECT does not stop the test: the path is returned even when nothing is there, and a run
    // with it then ends with status 127 from the failed execve.
    EXPECT_TRUE(std::filesystem::exists(program))
        << program
        << " is missing: ctest installs it first (test plot_install), or run cmake --install <build> --prefix "
        << QJ_PLOT_PREFIX;
    return program;
}

std::filesystem::path QJ_PlotWorkDir(const std::string &name)
{
    const std::filesystem::path directory = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "plot" / name;
    // Removing a directory that does not exist is no error, so the first run works too. Tests must
    // use different names, because a second call with the same name deletes what the first one
    // left.
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

void QJ_WriteText(const std::filesystem::path &path, const std::string &text)
{
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a program is started on it. The parent directory must already exist.
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the raw bytes, so it serves for comparing PNG files as well as text. A file that cannot be
// opened reads as an empty string.
std::string QJ_ReadText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The test's environment for the program, where a sanitized build keeps its leak report quiet about
// the suppressions it used, so standard error holds only what the program writes.
std::vector<std::string> ChildEnvironment()
{
    std::vector<std::string> environment;
    bool leakOptions = false;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        std::string entry = *variable;
        if (entry.rfind("LSAN_OPTIONS=", 0) == 0) {
            // Options are separated by colons and a later one wins, so the caller's own settings
            // stay: LSAN_OPTIONS=suppressions=a becomes
            // LSAN_OPTIONS=suppressions=a:print_suppressions=0.
            entry += ":print_suppressions=0";
            leakOptions = true;
        }
        environment.push_back(entry);
    }
    if (!leakOptions) {
        environment.push_back("LSAN_OPTIONS=print_suppressions=0");
    }
    return environment;
}

}  // namespace

QJ_PlotRun QJ_RunPlot(const std::vector<std::string> &arguments, const std::string &stdinPath)
{
    return QJ_RunPlot(arguments, QJ_PlotRunSetup{stdinPath, {}, 0});
}

QJ_PlotRun QJ_RunPlot(const std::vector<std::string> &arguments, const QJ_PlotRunSetup &setup)
{
    const std::string program = QJ_InstalledPlot();
    const std::filesystem::path capture =
        std::filesystem::temp_directory_path() / ("qj_plot_run." + std::to_string(getpid()));
    const std::string outPath = setup.stdoutPath.empty() ? capture.string() + ".out" : setup.stdoutPath;
    const std::string errPath = capture.string() + ".err";
    const std::string inPath = setup.stdinPath.empty() ? "/dev/null" : setup.stdinPath;
    // The argument and environment arrays are built before the fork because allocating memory is
    // not async-signal-safe. They hold pointers into program, arguments and environment, which
    // must stay alive and unchanged until execve. Both arrays end with a null pointer, as execve
    // requires.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> environment = ChildEnvironment();
    std::vector<char *> envp;
    for (std::string &entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    QJ_PlotRun run;
    // Between fork and exec the child calls only async-signal-safe functions.
    const pid_t child = fork();
    EXPECT_GE(child, 0) << "cannot start " << program;
    if (child < 0) {
        return run;
    }
    if (child == 0) {
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) {
            // _exit skips the exit handlers and stdio buffers inherited from the test process,
            // which would otherwise run or be written a second time. A failed setup therefore
            // shows up as status 127, the same as a failed execve.
            _exit(127);
        }
        // The limit is set last, just before execve, and stays in force in the new program.
        if (setup.addressSpaceBytes != 0) {
            const rlimit limit{setup.addressSpaceBytes, setup.addressSpaceBytes};
            if (setrlimit(RLIMIT_AS, &limit) != 0) {
                _exit(127);
            }
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child. The children's total from getrusage would give
    // the largest of all runs so far, and two runs could not be compared.
    wait4(child, &status, 0, &usage);
    // A program killed by a signal has no exit status and gives -1, so it cannot pass for a
    // success.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = usage.ru_maxrss;
    // A path chosen by the caller is neither read nor removed; only the capture files are cleaned
    // up here.
    if (setup.stdoutPath.empty()) {
        run.out = QJ_ReadText(outPath);
        std::filesystem::remove(outPath);
    }
    run.err = QJ_ReadText(errPath);
    std::filesystem::remove(errPath);
    return run;
}

QJ_Picture QJ_ReadPng(const std::filesystem::path &path)
{
    QJ_Picture picture;
    cairo_surface_t *surface = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state, not null, so the status decides, and
    // the surface is destroyed in both cases.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        picture.width = cairo_image_surface_get_width(surface);
        picture.height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < picture.height; ++y) {
            // Rows are stride bytes apart, which may be more than width times 4, so each row's
            // start is computed from the stride.
            const auto *row = reinterpret_cast<const std::uint32_t *>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < picture.width; ++x) {
                picture.pixels.push_back(row[x] & 0xFFFFFFu);
            }
        }
    }
    cairo_surface_destroy(surface);
    return picture;
}

// Counts exact matches only: a pixel blended by smoothing is not found. For matches at (2,5) and
// (4,5) the count is 2, x runs from 2 to 4 and the mean is (3,5). Without a match all fields stay
// 0, so count must be checked before the box or the mean is used.
QJ_ColorSpread QJ_FindColor(const QJ_Picture &picture, QJ_Color color)
{
    const std::uint32_t wanted = (std::uint32_t{color.r()} << 16) | (std::uint32_t{color.g()} << 8) | color.b();
    QJ_ColorSpread spread;
    double sumX = 0;
    double sumY = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) != wanted) {
                continue;
            }
            // The first match starts the box; the initial zeros would otherwise hold minX and minY
            // at 0.
            if (spread.count == 0) {
                spread.minX = spread.maxX = x;
                spread.minY = spread.maxY = y;
            }
            ++spread.count;
            sumX += x;
            sumY += y;
            spread.minX = std::min(spread.minX, x);
            spread.maxX = std::max(spread.maxX, x);
            spread.minY = std::min(spread.minY, y);
            spread.maxY = std::max(spread.maxY, y);
        }
    }
    if (spread.count > 0) {
        spread.meanX = sumX / static_cast<double>(spread.count);
        spread.meanY = sumY / static_cast<double>(spread.count);
    }
    return spread;
}

QJ_Color QJ_PlotSeriesColor(int series)
{
    return QJ_Figure().SeriesColor(series);
}

bool QJ_HavePdfToText()
{
    return std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

namespace {

double Attribute(const std::string &line, const std::string &name)
{
    const std::size_t at = line.find(name + "=\"");
    // Skips the name and the two characters =" to reach the number; atof stops at the closing
    // quote. A missing attribute gives NaN, which fails every equality or range check.
    return at == std::string::npos ? std::nan("") : std::atof(line.c_str() + at + name.size() + 2);
}

std::string Unescaped(std::string text)
{
    // &amp; comes last so that text is unescaped only once: &amp;lt; becomes &lt; and stays so,
    // where an earlier &amp; pass would have turned it into <.
    const std::pair<std::string, std::string> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto &[entity, character] : entities) {
        // The search resumes after the inserted character, so &amp;amp; becomes &amp; and not &.
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, entity.size(), character);
        }
    }
    return text;
}

}  // namespace

std::vector<QJ_PdfWord> QJ_PdfWords(const std::filesystem::path &path)
{
    std::vector<QJ_PdfWord> words;
    const std::string command = "pdftotext -bbox '" + path.string() + "' - 2>/dev/null";
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return words;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, got);
    }
    pclose(pipe);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t open = line.find("<word ");
        const std::size_t close = line.find("</word>");
        const std::size_t start = line.find('>', open);
        // Lines without a complete word element, such as the page tags, are skipped. In <word
        // >ab</word> the tag ends at 6 and the text closes at 9, so 9 - 6 - 1 = 2 characters are
        // taken from position 7.
        if (open == std::string::npos || close == std::string::npos || start == std::string::npos || start > close) {
            continue;
        }
        words.push_back({Unescaped(line.substr(start + 1, close - start - 1)), Attribute(line, "xMin"),
                         Attribute(line, "yMin"), Attribute(line, "xMax"), Attribute(line, "yMax")});
    }
    return words;
}

std::vector<QJ_PdfWord> QJ_FindWords(const std::vector<QJ_PdfWord> &words, const std::string &text)
{
    std::vector<QJ_PdfWord> found;
    for (const QJ_PdfWord &word : words) {
        if (word.text == text) {
            found.push_back(word);
        }
    }
    return found;
}
