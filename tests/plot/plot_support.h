// Runs the installed qj_plot as a user does (its own process, arguments, standard input from a
// file, exit status, standard output and error) and reads the PNG files it writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_color.h"

struct QJ_PlotRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;  // empty when standard output went elsewhere
    std::string err;
    long peakKiB = 0;  // the most resident memory the program held
};

// Where a run's standard streams go and what it may use.
struct QJ_PlotRunSetup {
    std::string stdinPath;                // empty: /dev/null
    std::string stdoutPath;               // empty: captured into QJ_PlotRun::out
    std::uint64_t addressSpaceBytes = 0;  // the program's address-space limit (RLIMIT_AS); 0: none
};

// The installed program, or a failed assertion naming how to install it.
std::string QJ_InstalledPlot();

// Runs qj_plot with the arguments; standard input reads stdinPath (or /dev/null when empty).
QJ_PlotRun QJ_RunPlot(const std::vector<std::string> &arguments, const std::string &stdinPath = {});
QJ_PlotRun QJ_RunPlot(const std::vector<std::string> &arguments, const QJ_PlotRunSetup &setup);

// A fresh, empty directory for one test under the test output directory.
std::filesystem::path QJ_PlotWorkDir(const std::string &name);

void QJ_WriteText(const std::filesystem::path &path, const std::string &text);
std::string QJ_ReadText(const std::filesystem::path &path);

// A PNG file's pixels as 0xRRGGBB (alpha ignored); empty when it cannot be read.
struct QJ_Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
QJ_Picture QJ_ReadPng(const std::filesystem::path &path);

// Where the pixels of one colour lie.
struct QJ_ColorSpread {
    long count = 0;
    double meanX = 0;
    double meanY = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
};
QJ_ColorSpread QJ_FindColor(const QJ_Picture &picture, QJ_Color color);

// The colour series i is drawn in by default.
QJ_Color QJ_PlotSeriesColor(int series);

// A word of a PDF file's text with its box in points (y down from the top of the page), as
// pdftotext -bbox reads it; qj_plot's PDF pages have one point per pixel of its PNG pictures.
struct QJ_PdfWord {
    std::string text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
// True when pdftotext (poppler-utils) can be run.
bool QJ_HavePdfToText();
// The words of the PDF file in reading order; empty when it cannot be read.
std::vector<QJ_PdfWord> QJ_PdfWords(const std::filesystem::path &path);
// The words whose text is text.
std::vector<QJ_PdfWord> QJ_FindWords(const std::vector<QJ_PdfWord> &words, const std::string &text);
