// Saving a frame of a scene: the format by extension, refusals with reasons, whole replacement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "qj_divo/gtk/qj_figure_scene.h"
#include "qj_divo/gtk/qj_scene_files.h"

namespace {

const std::filesystem::path directory = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "scene_files";

// The figure is moved into the scene. The size of a saved frame comes from the arguments of
// QJ_SaveScene.
QJ_FigureScene Scene()
{
    QJ_Figure figure;
    figure.AddSeries("ramp", {0, 1, 2, 3}, {0, 2, 1, 3});
    return QJ_FigureScene(std::move(figure));
}

// Returns at most the given number of bytes. A shorter file gives just what it holds, and one that
// cannot be opened gives an empty string, because gcount is then 0.
std::string Head(const std::filesystem::path &path, std::size_t bytes)
{
    std::ifstream in(path, std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    return text.substr(0, static_cast<std::size_t>(in.gcount()));
}

TEST(SceneFiles, WritesTheFormatTheExtensionNames)
{
    const auto folder = directory / "formats";
    // Files left by an earlier run would upset the count of three at the end, so the folder is
    // emptied first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    struct Case {
        const char *name;
        std::string head;
    };
    // The upper-case SVG shows that the case of the extension does not matter. Each head is as
    // long as the number of bytes read back for it.
    const Case cases[] = {
        {"frame.png", "\x89PNG"},
        {"frame.SVG", "<?xml"},
        {"frame.pdf", "%PDF"},
    };
    const QJ_FigureScene scene = Scene();
    for (const Case &c : cases) {
        const auto path = folder / c.name;
        const QJ_SaveResult result = QJ_SaveScene(scene, nullptr, 320, 200, path.string());
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(Head(path, c.head.size()), c.head) << c.name;
    }
    // Nothing but the targets is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

TEST(SceneFiles, RefusesWithAReasonAndKeepsTheTarget)
{
    const auto folder = directory / "refusals";
    std::filesystem::create_directories(folder);
    const QJ_FigureScene scene = Scene();
    const auto kept = folder / "kept.png";
    {
        // The temporary stream is closed at the end of this statement, so the old content is in
        // the file before any save is tried.
        std::ofstream(kept) << "old";
    }
    struct Case {
        std::string path;
        int width;
        const char *reason;
    };
    // The last case has a good extension and an existing folder, so the width of 0 is the reason
    // left for refusing it.
    const Case cases[] = {
        {(folder / "frame.jpg").string(), 320, "must end in .png, .svg or .pdf"},
        {(folder / "no-extension").string(), 320, "must end in .png, .svg or .pdf"},
        {(folder / "missing" / "frame.png").string(), 320, "No such file"},
        {kept.string(), 0, "no size"},
    };
    for (const Case &c : cases) {
        const QJ_SaveResult result = QJ_SaveScene(scene, nullptr, c.width, 200, c.path);
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.path), std::string::npos) << result.error;
    }
    // Asking for 16 bytes rather than 3 also shows that nothing was appended to the old content.
    EXPECT_EQ(Head(kept, 16), "old");
}

}  // namespace
