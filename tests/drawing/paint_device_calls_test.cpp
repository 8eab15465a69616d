// Operations given nothing to draw make no device call at all, not even one the device ignores.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <functional>

#include "qj_divo/device/null_device.h"
#include "qj_divo/drawing/qj_gdi.h"

namespace {

// Counts every drawing call that reaches it.
class CountingDevice : public QJ_NullDevice {
public:
    void Polyline(const loc *, int) override { ++calls; }
    void Polygon(const loc *, int) override { ++calls; }
    void PolyPolygon(const loc *, const int *, int) override { ++calls; }
    void PolyBezier(const loc *, int) override { ++calls; }
    void TextOut(int, int, const char *, std::size_t) override { ++calls; }
    // Returns the new count, so the width is at least 1 after a call. A GetTextWidth that asked
    // the device about a null text would then fail both the count check and the expected width 0.
    int TextWidth(const char *, std::size_t) override { return ++calls; }
    int calls = 0;
};

TEST(PaintDeviceCalls, NothingToDrawMeansNoDeviceCall)
{
    // Two real points that match the counts {1, 1}: apart from the argument under test, the
    // pointers passed are usable, so the silence comes from that argument.
    loc points[] = {{1, 1}, {2, 2}};
    int counts[] = {1, 1};
    // The first polygon is valid, so a single bad count has to refuse the whole list, not just the
    // polygon it belongs to.
    int negative[] = {1, -1};
    struct NothingCase {
        const char *name;
        std::function<void(QJ_GDI &)> draw;
    };
    // The lambdas capture the arrays above by reference and run inside this test, while those
    // arrays still exist. The ellipse case passes 10 as both start and end angle, a sweep of 0
    // degrees, with the closed flag set, so no chord may appear either.
    const NothingCase cases[] = {
        {"DrawPoly of no points", [&](QJ_GDI &g) { g.DrawPoly(0, points, 1); }},
        {"DrawPoly of a negative count", [&](QJ_GDI &g) { g.DrawPoly(INT_MIN, points, 0); }},
        {"DrawPoly of null points", [](QJ_GDI &g) { g.DrawPoly(3, nullptr, 0); }},
        {"FillPoly of no points", [&](QJ_GDI &g) { g.FillPoly(-1, points); }},
        {"PolyPoly of no polygons", [&](QJ_GDI &g) { g.PolyPoly(0, counts, points, 1); }},
        {"PolyPoly of null counts", [&](QJ_GDI &g) { g.PolyPoly(2, nullptr, points, 0); }},
        {"PolyPoly with a negative count", [&](QJ_GDI &g) { g.PolyPoly(2, negative, points, 1); }},
        {"Ellipse of no sweep", [](QJ_GDI &g) { g.Ellipse(0, 0, 9, 9, 10, 10, 1); }},
        {"TextOutA of a null text", [](QJ_GDI &g) { g.TextOutA(0, 0, nullptr, -1, 0, 0); }},
        {"TextOutA of an empty text", [](QJ_GDI &g) { g.TextOutA(0, 0, "", -1, 0, 0); }},
        {"TextOutA of no bytes", [](QJ_GDI &g) { g.TextOutA(0, 0, "text", 0, 0, 0); }},
        {"GetTextWidth of a null text", [](QJ_GDI &g) { EXPECT_EQ(g.GetTextWidth(nullptr), 0); }},
    };
    for (const NothingCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new device per case starts the count at 0 again, so a stray call is reported under the
        // name of the case that made it.
        CountingDevice device;
        QJ_GDI gdi(&device);
        c.draw(gdi);
        EXPECT_EQ(device.calls, 0);
    }
}

}  // namespace
