// Outputs of the installed qj_plot: one drawing to several files, standard input, the size, the
// antialiased default, and the help and version texts.
#include <fcntl.h>

#include "plot_support.h"

namespace {

// One column of dates and one of numbers over four rows, so every drawing of it holds a single
// series.
const char *const kTable = "day,price\n2024-01-01,10\n2024-01-02,12.5\n2024-01-03,11\n2024-01-04,15\n";

// compare clamps its length to what text holds, so a text shorter than start, an empty one
// included, gives false instead of throwing.
bool StartsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

TEST(PlotOutputs, OutputGivenTwiceWritesTheSameDrawingToEach)
{
    const auto directory = QJ_PlotWorkDir("twice");
    const auto input = directory / "prices.csv";
    QJ_WriteText(input, kTable);
    // One run mixes -o with --output and .png with .PNG, so both spellings of the option add to
    // the same list of outputs and an upper case ending still has to select the PNG format.
    const QJ_PlotRun run = QJ_RunPlot({input, "-o", directory / "a.png", "--output", directory / "b.PNG", "-o",
                                       directory / "c.svg", "-o", directory / "d.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    // A run that succeeds prints nothing on either stream, so a script sees text only when
    // something went wrong.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    const std::string a = QJ_ReadText(directory / "a.png");
    // These are the eight bytes of the PNG signature. The escape \x89 ends at P because P is not a
    // hex digit; a letter from A to F there would be taken into the escape.
    EXPECT_TRUE(StartsWith(a, "\x89PNG\r\n\x1a\n"));
    // The comparison is of bytes, not pixels, so the encoded file must not hold anything that
    // varies between two outputs of one run, such as a name or a time.
    EXPECT_EQ(a, QJ_ReadText(directory / "b.PNG"));
    const std::string svg = QJ_ReadText(directory / "c.svg");
    EXPECT_TRUE(StartsWith(svg, "<?xml")) << svg.substr(0, 40);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // No --size is given, so this pins the default width as the SVG states it.
    EXPECT_NE(svg.find("width=\"800\""), std::string::npos);
    EXPECT_TRUE(StartsWith(QJ_ReadText(directory / "d.pdf"), "%PDF-"));
    // Nothing but the outputs is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(directory)) {
        ++files;
    }
    // The input and four outputs make 1 + 4 = 5; a temporary file left over from writing would
    // make it 6. The count relies on the directory being empty when the test starts.
    EXPECT_EQ(files, 5);
}

TEST(PlotOutputs, StandardInputDrawsAsTheFileDoes)
{
    const auto directory = QJ_PlotWorkDir("stdin");
    const auto input = directory / "prices.csv";
    QJ_WriteText(input, kTable);
    // This picture, drawn from the named file, is the reference for the two runs below.
    ASSERT_EQ(QJ_RunPlot({input, "-o", directory / "file.png"}).status, 0);
    // The second argument of QJ_RunPlot is the file the program gets as its standard input. Here
    // "-" asks for it by name; the next run gives no input argument at all, which must mean the
    // same.
    const QJ_PlotRun dash = QJ_RunPlot({"-", "-o", directory / "dash.png"}, input);
    ASSERT_EQ(dash.status, 0) << dash.err;
    const QJ_PlotRun absent = QJ_RunPlot({"-o", directory / "absent.png"}, input);
    ASSERT_EQ(absent.status, 0) << absent.err;
    const std::string fromFile = QJ_ReadText(directory / "file.png");
    // Without this check, two empty strings would compare equal below and the test would pass with
    // nothing drawn.
    ASSERT_FALSE(fromFile.empty());
    EXPECT_EQ(QJ_ReadText(directory / "dash.png"), fromFile);
    EXPECT_EQ(QJ_ReadText(directory / "absent.png"), fromFile);
}

// Old Mac files end their lines with CR alone: they draw as the same table with LF or CRLF does, a CR
// inside quotes staying data (the y label is given: a CR in a title would be drawn as a glyph).
TEST(PlotOutputs, EveryLineEndDrawsTheSameChart)
{
    const auto directory = QJ_PlotWorkDir("line-ends");
    // The CR in the quoted header is the data that must survive. The rows are written with LF
    // here, which the loop below replaces, so the quoted CR is the same in all three files.
    const std::string table = "day,\"price\rEUR\"\n2024-01-01,3\n2024-01-02,5\n2024-01-03,4\n";
    std::string pictures[3];
    const char *const lineEnds[3] = {"\n", "\r\n", "\r"};
    for (int i = 0; i < 3; ++i) {
        std::string text;
        for (char c : table) {
            // Only LF is replaced: with "\r\n" the row "2024-01-01,3\n" becomes
            // "2024-01-01,3\r\n", while the CR in the header is copied as it is. Both arms build a
            // std::string because the conditional needs one common type.
            text += c == '\n' ? std::string(lineEnds[i]) : std::string(1, c);
        }
        const auto input = directory / ("table" + std::to_string(i) + ".csv");
        const auto output = directory / ("chart" + std::to_string(i) + ".png");
        QJ_WriteText(input, text);
        const QJ_PlotRun run = QJ_RunPlot({input, "--ylabel", "price", "-o", output});
        ASSERT_EQ(run.status, 0) << run.err;
        pictures[i] = QJ_ReadText(output);
    }
    // The LF picture is the reference, so it must hold something before the CRLF and CR pictures
    // are compared with it.
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[1], pictures[0]);
    EXPECT_EQ(pictures[2], pictures[0]);
}

TEST(PlotOutputs, SizeAndAntialiasing)
{
    const auto directory = QJ_PlotWorkDir("size");
    const auto input = directory / "prices.csv";
    QJ_WriteText(input, kTable);
    // The size is given once as --size=VALUE and once as two arguments, so both forms are parsed.
    ASSERT_EQ(QJ_RunPlot({input, "--size=1000x250", "-o", directory / "smooth.png"}).status, 0);
    ASSERT_EQ(QJ_RunPlot({input, "--size", "1000x250", "--aliased", "-o", directory / "crisp.png"}).status, 0);
    const QJ_Picture smooth = QJ_ReadPng(directory / "smooth.png");
    const QJ_Picture crisp = QJ_ReadPng(directory / "crisp.png");
    ASSERT_EQ(smooth.width, 1000);
    ASSERT_EQ(smooth.height, 250);
    // Counts the distinct pixel values. It sorts a copy, since unique drops only neighbours that
    // are equal: {7, 3, 7} becomes {3, 7, 7} and counts 2. The picture keeps its own pixel order.
    const auto colours = [](const QJ_Picture &picture) {
        std::vector<std::uint32_t> seen(picture.pixels);
        std::sort(seen.begin(), seen.end());
        return std::unique(seen.begin(), seen.end()) - seen.begin();
    };
    // Smooth edges blend the line into the background: many more shades than the aliased picture.
    EXPECT_GT(colours(smooth), 2 * colours(crisp));
    // Without blending, the line's pixels have exactly the series colour, so an exact colour
    // search finds them in quantity.
    EXPECT_GT(QJ_FindColor(crisp, QJ_PlotSeriesColor(0)).count, 200);
}

TEST(PlotOutputs, AnOutputThatFailsLeavesTheOthersWritten)
{
    const auto directory = QJ_PlotWorkDir("one-fails");
    const auto input = directory / "prices.csv";
    QJ_WriteText(input, kTable);
    // The directory "none" is not created, so this output cannot be written. It stands between two
    // good ones to show that both the earlier and the later output are still written.
    const auto missing = directory / "none" / "b.png";
    const QJ_PlotRun run = QJ_RunPlot({input, "-o", directory / "a.png", "-o", missing, "-o", directory / "c.svg"});
    // One failed output is enough for exit status 1, even though the other two files are complete.
    EXPECT_EQ(run.status, 1);
    // The whole of standard error is compared, so the message must appear once and nothing may be
    // reported for the good outputs. It ends with the system's own text for a missing directory.
    EXPECT_EQ(run.err, "qj_plot: " + missing.string() + ": cannot write: cannot create a file in " +
                           (directory / "none").string() + ": No such file or directory\n");
    EXPECT_TRUE(StartsWith(QJ_ReadText(directory / "a.png"), "\x89PNG"));
    EXPECT_TRUE(StartsWith(QJ_ReadText(directory / "c.svg"), "<?xml"));
}

TEST(PlotOutputs, OptionsGivenTwice)
{
    const auto directory = QJ_PlotWorkDir("twice-given");
    const auto input = directory / "three.csv";
    // The table has no column called "nowhere", so the run below can succeed only if the second -x
    // replaces the first.
    QJ_WriteText(input, "x,a,b\n1,1,5\n2,2,6\n3,3,7\n");
    // The last of -x, -k and --size counts; -y adds columns.
    const QJ_PlotRun run = QJ_RunPlot({"-x",        "nowhere",
                                       "-x",        "x",
                                       "-k",        "bars",
                                       "-k",        "line",
                                       "--size",    "10x10",
                                       "--size",    "300x200",
                                       "-y",        "a",
                                       "-y",        "b",
                                       "--aliased", "--legend",
                                       "none",      input,
                                       "-o",        directory / "out.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJ_Picture picture = QJ_ReadPng(directory / "out.png");
    // 300x200 is the second --size; had the first counted, the picture would be 10x10.
    EXPECT_EQ(picture.width, 300);
    EXPECT_EQ(picture.height, 200);
    // With --aliased the colours can be matched exactly, and with --legend none no legend sample
    // adds to the pixels or widens the span from minX to maxX.
    const QJ_ColorSpread a = QJ_FindColor(picture, QJ_PlotSeriesColor(0));
    const QJ_ColorSpread b = QJ_FindColor(picture, QJ_PlotSeriesColor(1));
    // Both colours must be there: if the second -y replaced the first, only one series would be
    // drawn.
    EXPECT_GT(a.count, 20);
    EXPECT_GT(b.count, 20);
    // Lines, not bars: a thin band of pixels, not filled rectangles down to zero.
    EXPECT_LT(a.count, 2 * (a.maxX - a.minX + 1) * 3);
}

TEST(PlotOutputs, HelpExplainsEveryOptionWithAnExample)
{
    // Help needs neither an input nor an output, and it goes to standard output with status 0, not
    // to standard error.
    const QJ_PlotRun help = QJ_RunPlot({"--help"});
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char *option : {"-o, --output PATH",
                               "-k, --kind KIND",
                               "-x, --x COLUMN",
                               "-y, --y COLUMNS",
                               "--size WIDTHxHEIGHT",
                               "--title TEXT",
                               "--xlabel TEXT",
                               "--ylabel TEXT",
                               "--logx",
                               "--logy",
                               "--legend WHERE",
                               "--delimiter CHAR",
                               "--no-header",
                               "--aliased",
                               "--labels",
                               "--theme NAME|FILE",
                               "-h, --help",
                               "--version",
                               "--hline VALUE[:LABEL]",
                               "--matrix",
                               "--bins N|auto",
                               "--color-by COLUMN",
                               "--size-by COLUMN",
                               "--cmap NAME",
                               "--clim LOW,HIGH",
                               "--colorbar WHERE",
                               "--logc",
                               "--facet COLUMN",
                               "--panels",
                               "--columns N",
                               "--free-y",
                               "line (default), points, linepoints, bars, stacked, bars3d, stacked3d",
                               "at most the first 1000",
                               "one record holds at most 64 MiB"}) {
        // EXPECT lets the loop go on after a miss, so one run lists every option text absent from
        // the help.
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    // Most of these are only the beginnings of examples, so the file names and values after them
    // can change without breaking the test. An option that is renamed has to be changed both here
    // and in the help.
    for (const char *example : {"qj_plot data.csv -o chart.png -o chart.pdf",
                                "qj_plot -k bars",
                                "qj_plot -x date",
                                "qj_plot -y open,close",
                                "qj_plot --size 1200x400",
                                "qj_plot --title",
                                "qj_plot --xlabel",
                                "qj_plot --logy",
                                "qj_plot --legend outside",
                                "qj_plot --delimiter ';'",
                                "qj_plot --no-header",
                                "qj_plot --aliased",
                                "qj_plot --theme dark",
                                "qj_plot -k pie",
                                "qj_plot -k hbars",
                                "qj_plot -k hstacked",
                                "qj_plot -k bars --labels",
                                "qj_plot --facet station",
                                "qj_plot --panels",
                                "qj_plot -k hist heights.csv",
                                "qj_plot -k hist --bins 30",
                                "qj_plot -k box times.csv",
                                "qj_plot -k box -x team"}) {
        EXPECT_NE(help.out.find(example), std::string::npos) << example;
    }
    // The short form must print the same text, byte for byte.
    EXPECT_EQ(QJ_RunPlot({"-h"}).out, help.out);
    const QJ_PlotRun version = QJ_RunPlot({"--version"});
    EXPECT_EQ(version.status, 0);
    // The three pieces are joined at compile time, so QJ_PLOT_VERSION has to be a macro for a
    // string literal.
    EXPECT_EQ(version.out, "qj_plot " QJ_PLOT_VERSION "\n");
}

}  // namespace

namespace {

// A band fills between its two columns beneath the y series, in a tint of the first series'
// colour; error bars stand on the first series; neither column is drawn as a series of its own.
TEST(PlotOutputs, BandAndErrorColumnsDrawBesideTheFirstSeries)
{
    const auto directory = QJ_PlotWorkDir("band");
    const auto input = directory / "forecast.csv";
    // In each row low < forecast < high, so the line runs inside the band; week 2, for example,
    // has 9 < 12 < 15.
    QJ_WriteText(input, "week,forecast,low,high,sd\n1,10,8,12,1\n2,12,9,15,1.5\n3,11,8,14,2\n4,14,10,18,1\n");
    const QJ_PlotRun run = QJ_RunPlot({"--band", "low,high", "--yerr", "sd", "--aliased", "--legend", "none", "--size",
                                       "400x300", input, "-o", directory / "out.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QJ_Picture picture = QJ_ReadPng(directory / "out.png");
    const QJ_ColorSpread line = QJ_FindColor(picture, QJ_PlotSeriesColor(0));
    // The search is for one exact colour, so 0.55 must agree with the tint the program gives the
    // band; changing the tint there means changing it here.
    const QJ_ColorSpread band = QJ_FindColor(picture, QJ_PlotSeriesColor(0).Lighter(0.55));
    EXPECT_GT(line.count, 100);
    // The band covers a broad region around the line; no other series' colour appears.
    EXPECT_GT(band.count, 20 * line.count);
    // If low, high or sd were also drawn as a series, it would take the next colour after
    // forecast's.
    EXPECT_EQ(QJ_FindColor(picture, QJ_PlotSeriesColor(1)).count, 0);
}

}  // namespace
