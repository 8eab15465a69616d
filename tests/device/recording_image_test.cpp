// The recording device's image calls: what is recorded, the checksum, and the replay.
#include <gtest/gtest.h>

#include <vector>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/recording_device.h"

namespace {

// Feeds a small image to a recording device and reads back its calls, its stored images and its
// checksum; the last test replays a recording onto a second surface. An image leaves two traces: a
// call with destination, source size and checksum, and a copy of the pixels. The call alone cannot
// restore the picture, so replaying depends on the copy, and Clear drops it.
TEST(RecordingImage, RecordsDestinationSizeAndChecksumAndKeepsThePixels)
{
    std::vector<std::uint32_t> pixels = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0xFFFFFF, 0x808080};
    QJ_RecordingDevice device;
    device.DrawImage(-5, 7, 300, 200, {pixels.data(), 3, 2});
    // Not recorded: nothing to draw.
    device.DrawImage(0, 0, 0, 10, {pixels.data(), 3, 2});
    device.DrawImage(0, 0, 10, 10, {nullptr, 3, 2});
    const std::uint32_t checksum = QJ_ImageChecksum({pixels.data(), 3, 2});
    const std::vector<QJ_Call> expected = {{QJ_CallKind::Image, {-5, 7, 300, 200, 3, 2, static_cast<int>(checksum)}}};
    EXPECT_EQ(device.Calls(), expected);
    EXPECT_EQ(QJ_FormatCall(device.Calls()[0]).rfind("Image -5 7 300 200 3 2 ", 0), 0u);
    // The caller may change its pixels afterwards: the recording keeps its own.
    pixels[0] = 0x123456;
    ASSERT_EQ(device.Images().size(), 1u);
    EXPECT_EQ(device.Images()[0].At(0, 0), 0x0000FFU);
    EXPECT_NE(QJ_ImageChecksum({pixels.data(), 3, 2}), checksum) << "the checksum tells the pixels apart";
    device.Clear();
    EXPECT_TRUE(device.Images().empty());
}

TEST(RecordingImage, ChecksumsCountEveryPixelAndOnlyTheColourBits)
{
    const std::uint32_t a[] = {1, 2, 3, 4};
    const std::uint32_t swapped[] = {2, 1, 3, 4};
    const std::uint32_t highByte[] = {0xFF000001, 2, 3, 4};
    // Both arrays add up to 10, so a plain sum of the pixels would not tell them apart: the
    // position has to count.
    EXPECT_NE(QJ_ImageChecksum({a, 2, 2}), QJ_ImageChecksum({swapped, 2, 2}));
    // 0xFF000001 and 1 differ in the top byte alone, which holds no colour.
    EXPECT_EQ(QJ_ImageChecksum({a, 2, 2}), QJ_ImageChecksum({highByte, 2, 2}));
    EXPECT_NE(QJ_ImageChecksum({a, 2, 2}), QJ_ImageChecksum({a, 3, 1}));
    EXPECT_EQ(QJ_ImageChecksum({nullptr, 2, 2}), 0u);
}

// A drawing with images among other calls, replayed onto an image output, paints what drawing it
// there directly paints.
TEST(RecordingImage, ReplayPaintsWhatDrawingDirectlyPaints)
{
    const std::uint32_t first[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
    const std::uint32_t second[] = {0x808000, 0x008080, 0x800080};
    const auto draw = [&](QJ_DeviceContext &device) {
        device.DrawImage(3, 4, 20, 10, {first, 2, 2});
        device.SelectPen({0x000000, QJ_PEN_SOLID, 1});
        // The line runs from corner to corner, over the first image and under the second, so a
        // replay in another order would paint different pixels.
        const loc line[] = {{0, 0}, {39, 29}};
        device.Polyline(line, 2);
        device.DrawImage(20, 12, 9, 15, {second, 3, 1});
    };
    QJ_CairoOutput direct = QJ_CairoOutput::Png(40, 30);
    direct.Clear(0xFFFFFF);
    draw(direct.Device());
    QJ_RecordingDevice recording;
    draw(recording);
    QJ_CairoOutput replayed = QJ_CairoOutput::Png(40, 30);
    replayed.Clear(0xFFFFFF);
    recording.Replay(replayed.Device());
    int painted = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(replayed.PixelAt(x, y), direct.PixelAt(x, y)) << x << ", " << y;
            painted += direct.PixelAt(x, y) != 0xFFFFFF ? 1 : 0;
        }
    }
    // Guards against two blank surfaces comparing equal. The images cover 20 x 10 and 9 x 15
    // pixels and share 3 x 2 of them: 200 + 135 - 6 = 329.
    EXPECT_GT(painted, 300);
}

}  // namespace
