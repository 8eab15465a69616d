// The nearest-neighbour rule of the image primitive, and the device context's default that paints
// an image as rectangles.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "qj_divo/device/image.h"
#include "qj_divo/device/recording_device.h"

namespace {

TEST(ImageNearest, EachDestinationPixelShowsTheSourcePixelUnderItsCentre)
{
    struct Case {
        long long i;
        int count;
        long long size;
        int source;
    };
    const Case cases[] = {
        {0, 1, 1, 0},
        {0, 3, 3, 0},
        {2, 3, 3, 2},  // one to one
        {0, 2, 4, 0},
        {1, 2, 4, 0},
        {2, 2, 4, 1},
        {3, 2, 4, 1},  // doubled
        {0, 4, 2, 0},
        {1, 4, 2, 2},  // halved: centres on the edges 1.0 and 3.0, the first of each pair
        {1, 2, 3, 0},  // centre 1.0: the tie to the first
        {0, 2, 1, 0},  // centre on the edge 1.0 again
        {0, 3, 2, 0},
        {1, 3, 2, 2},                                    // centres at 0.75 and 2.25
        {INT_MAX - 1LL, INT_MAX, INT_MAX, INT_MAX - 1},  // the largest sizes stay exact
        {INT_MAX - 1LL, 3, INT_MAX, 2},
        {0, INT_MAX, 1, INT_MAX / 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(QJ_NearestSource(c.i, c.count, c.size), c.source) << c.i << " of " << c.size << ", " << c.count;
    }
}

// QJ_FirstShowing is the inverse: source s shows on destination pixels FirstShowing(s) up to
// FirstShowing(s + 1) - 1, every one of them, for every small pair of sizes.
TEST(ImageNearest, FirstShowingIsTheInverseOfTheRule)
{
    for (int count = 1; count <= 12; ++count) {
        for (long long size = 1; size <= 12; ++size) {
            EXPECT_EQ(QJ_FirstShowing(0, count, size), 0);
            EXPECT_EQ(QJ_FirstShowing(count, count, size), size);
            for (int s = 0; s < count; ++s) {
                for (long long i = 0; i < size; ++i) {
                    const bool shows = QJ_FirstShowing(s, count, size) <= i && i < QJ_FirstShowing(s + 1, count, size);
                    EXPECT_EQ(shows, QJ_NearestSource(i, count, size) == s)
                        << "source " << s << " of " << count << ", pixel " << i << " of " << size;
                }
            }
        }
    }
}

// A device with only the three calls a device must implement, recording what it is given: the
// image comes as the default's rectangles.
class RectanglesOnly : public QJ_DeviceContext {
public:
    void Polyline(const loc *, int) override {}
    void Polygon(const loc *points, int count) override
    {
        ASSERT_EQ(count, 4);
        ASSERT_EQ(SelectedPen().style, QJ_PEN_NULL);
        boxes.push_back({points[0].x, points[0].y, points[2].x, points[2].y, SelectedBrush().color});
    }
    void TextOut(int, int, const char *, std::size_t) override {}
    QJ_Pen PenNow() const { return SelectedPen(); }
    QJ_Brush BrushNow() const { return SelectedBrush(); }

    struct Box {
        int left, top, right, bottom;
        unsigned long color;
        friend bool operator==(const Box &, const Box &) = default;
    };
    std::vector<Box> boxes;
};

TEST(ImageDefault, RunsOfOneColourBecomeOneRectangleEachOverThePixelsTheyShow)
{
    // 3 x 2: a run of two reds, then blue; then green, green, green.
    const std::uint32_t pixels[] = {0x0000FF, 0x0000FF, 0xFF0000, 0x00FF00, 0x00FF00, 0x00FF00};
    RectanglesOnly device;
    device.SelectPen({0x123456, QJ_PEN_DOT, 3});
    device.SelectBrush({0x654321, QJ_HATCH_CROSS});
    // Columns 0, 1, 2 onto 6 pixels from 10: 10-11, 12-13, 14-15; rows onto 4 from 20.
    device.DrawImage(10, 20, 6, 4, {pixels, 3, 2});
    const std::vector<RectanglesOnly::Box> expected = {
        {10, 20, 14, 22, 0x0000FF}, {14, 20, 16, 22, 0xFF0000}, {10, 22, 16, 24, 0x00FF00}};
    EXPECT_EQ(device.boxes, expected);
    // The pen and brush stay.
    EXPECT_EQ(device.PenNow(), (QJ_Pen{0x123456, QJ_PEN_DOT, 3}));
    EXPECT_EQ(device.BrushNow(), (QJ_Brush{0x654321, QJ_HATCH_CROSS}));
}

// A large image into a small box makes no more rectangles than the box has pixels, and one into a
// box far beyond the int range no more than the image has pixels, its edges held to the int range.
TEST(ImageDefault, TheRectanglesAreBoundedByTheSmallerOfImageAndBox)
{
    std::vector<std::uint32_t> stripes(1000 * 1000);
    for (std::size_t k = 0; k < stripes.size(); ++k) {
        stripes[k] = static_cast<std::uint32_t>(k * 2654435761U) & 0xFFFFFF;  // no two neighbours alike
    }
    const QJ_ImageView image{stripes.data(), 1000, 1000};
    RectanglesOnly small;
    small.DrawImage(0, 0, 3, 2, image);
    ASSERT_EQ(small.boxes.size(), 6u);
    for (std::size_t b = 0; b < small.boxes.size(); ++b) {
        const RectanglesOnly::Box &box = small.boxes[b];
        const int column = static_cast<int>(b % 3);
        const int row = static_cast<int>(b / 3);
        EXPECT_EQ(box,
                  (RectanglesOnly::Box{column, row, column + 1, row + 1,
                                       image.At(QJ_NearestSource(column, 1000, 3), QJ_NearestSource(row, 1000, 2))}));
    }

    const std::uint32_t two[] = {0x111111, 0x222222};
    RectanglesOnly far;
    far.DrawImage(INT_MAX - 10, INT_MIN, INT_MAX, INT_MAX, {two, 2, 1});
    const std::vector<RectanglesOnly::Box> expected = {{INT_MAX - 10, INT_MIN, INT_MAX, -1, 0x111111}};
    EXPECT_EQ(far.boxes, expected) << "the second column lies beyond the int range";
}

TEST(ImageDefault, EmptyImagesAndBoxesDrawNothing)
{
    const std::uint32_t one[] = {0x123456};
    RectanglesOnly device;
    device.DrawImage(0, 0, 5, 5, {nullptr, 1, 1});
    device.DrawImage(0, 0, 5, 5, {one, 0, 1});
    device.DrawImage(0, 0, 5, 5, {one, 1, -1});
    device.DrawImage(0, 0, 0, 5, {one, 1, 1});
    device.DrawImage(0, 0, 5, INT_MIN, {one, 1, 1});
    EXPECT_TRUE(device.boxes.empty());
}

}  // namespace
