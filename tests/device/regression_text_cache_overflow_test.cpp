// The cairo device keeps the texts it has shaped and forgets them all when there are too many.
// Forgetting once handed GLib's slice allocator glyph runs it had not made (a crash found by the
// chart fuzzer); after it, texts measure and draw as they did before.
#include <gtest/gtest.h>

#include <string>

#include "cairo_test_support.h"

namespace {

using namespace cairo_test;

// More distinct texts than the device keeps, in two scripts so that both ways of shaping fill it.
constexpr int textsBeyondTheCache = 5000;

TEST(RegressionTextCacheOverflow, ForgottenTextsMeasureAndDrawAsBefore)
{
    QJ_CairoOutput output = WhiteImage(200, 60);
    QJ_CairoDevice &device = output.Device();
    QJ_Font font;
    font.height = 20;
    device.SelectFont(font);
    device.SelectPen({black, QJ_PEN_SOLID, 1});
    const std::string probe = "12.5 \u6771\u4eac";
    const int widthBefore = device.TextWidth(probe.data(), probe.size());
    ASSERT_GT(widthBefore, 0);

    for (int i = 0; i < textsBeyondTheCache; ++i) {
        const std::string text = (i % 2 == 0 ? "tick " : "\u0645\u062f\u064a\u0646\u0629 ") + std::to_string(i);
        EXPECT_GT(device.TextWidth(text.data(), text.size()), 0) << text;
        device.TextOut(-1000, -1000, text.data(), text.size());
    }

    EXPECT_EQ(device.TextWidth(probe.data(), probe.size()), widthBefore);
    device.TextOut(4, 4, probe.data(), probe.size());
    device.Flush();
    EXPECT_FALSE(PaintedPixels(output).empty());
}

}  // namespace
