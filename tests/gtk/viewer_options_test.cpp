// qj_view's command line: qj_plot's options pass through, -o is refused, --save-on-start is ours.
#include "viewer_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ViewerOptions, SharedOptionsPassThroughAndSaveOnStartIsKept)
{
    // The word after --save-on-start belongs to that option: first.svg must not be taken for the
    // input, which is data.csv.
    const QJ_ViewerCommand command = QJ_ParseViewerCommand(
        {"--logy", "--size", "1000x500", "--save-on-start", "first.svg", "-k", "points", "data.csv"});
    ASSERT_TRUE(command.ok) << command.error;
    EXPECT_TRUE(command.plot.logY);
    EXPECT_EQ(command.plot.width, 1000);
    EXPECT_EQ(command.plot.height, 500);
    EXPECT_EQ(command.plot.kind, QJ_PlotKind::Points);
    EXPECT_EQ(command.plot.input, "data.csv");
    // The path to save on start is held apart from the plot's own outputs, which stay empty.
    EXPECT_TRUE(command.plot.outputs.empty());
    EXPECT_EQ(command.saveOnStart, "first.svg");
    // The value may also be joined with =, and its capitals are kept.
    EXPECT_EQ(QJ_ParseViewerCommand({"--save-on-start=a.PDF", "-"}).saveOnStart, "a.PDF");
}

// The window takes qj_plot's --theme: a built-in name, and none without it.
TEST(ViewerOptions, TheThemeOptionIsShared)
{
    const QJ_ViewerCommand dark = QJ_ParseViewerCommand({"--theme", "dark", "data.csv"});
    ASSERT_TRUE(dark.ok) << dark.error;
    EXPECT_EQ(dark.plot.theme, QJ_Theme::Dark());
    const QJ_ViewerCommand print = QJ_ParseViewerCommand({"--theme=print", "data.csv"});
    ASSERT_TRUE(print.ok) << print.error;
    EXPECT_EQ(print.plot.theme, QJ_Theme::Print());
    // Without the option the theme is nullopt, which a caller can tell apart from an explicitly
    // chosen light.
    EXPECT_EQ(QJ_ParseViewerCommand({"data.csv"}).plot.theme, std::nullopt);
}

TEST(ViewerOptions, UsageErrorsNameTheirReason)
{
    // The reason is a fragment looked for anywhere in the message, so the wording around it may
    // change.
    struct Case {
        std::vector<std::string> arguments;
        const char *reason;
    };
    // The refusal of -o covers its separate, attached and long spellings. A save path is checked
    // for its ending while parsing, and a size with a zero side, 0x10, is an error.
    const Case cases[] = {
        {{"-o", "out.png", "data.csv"}, "takes no -o"},
        {{"-oout.png", "data.csv"}, "takes no -o"},
        {{"--output=out.png", "data.csv"}, "takes no -o"},
        {{"--save-on-start"}, "needs a PATH"},
        {{"--save-on-start", "first.jpg", "data.csv"}, "must end in .png, .svg or .pdf"},
        {{"--size", "0x10", "data.csv"}, "size"},
        {{"--bogus", "data.csv"}, "bogus"},
        {{"--theme", "night", "data.csv"}, "--theme: unknown theme 'night'"},
    };
    for (const Case &c : cases) {
        const QJ_ViewerCommand command = QJ_ParseViewerCommand(c.arguments);
        // Indexing the first argument relies on every case having at least one.
        EXPECT_FALSE(command.ok) << c.arguments[0];
        EXPECT_NE(command.error.find(c.reason), std::string::npos) << command.error;
    }
}

TEST(ViewerOptions, TheTitleIsTheFileName)
{
    // Folders are dropped from the title, and a lone dash, the name for standard input, is shown
    // as <stdin>.
    EXPECT_EQ(QJ_ViewerTitle("/data/2024/temperatures.csv"), "temperatures.csv");
    EXPECT_EQ(QJ_ViewerTitle("plain.csv"), "plain.csv");
    EXPECT_EQ(QJ_ViewerTitle("-"), "<stdin>");
}

}  // namespace
