// The polygon, filter, spline and error records: setters, copies and the filter interfaces.
#include <gtest/gtest.h>

#include <memory>

#include "qj_divo/companion/qj_records.h"

namespace {

// Compares field by field, so a field added to the polygon must be added here as well, or the copy
// and setter tests will not notice when it is lost.
void ExpectSamePolygon(const QJ_Polygon &a, const QJ_Polygon &b)
{
    EXPECT_EQ(a.head, b.head);
    EXPECT_EQ(a.useColors, b.useColors);
    EXPECT_EQ(a.useFillColors, b.useFillColors);
    EXPECT_EQ(a.fill, b.fill);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.color[i], b.color[i]);
        EXPECT_EQ(a.brush[i], b.brush[i]);
        EXPECT_EQ(a.tail[i], b.tail[i]);
    }
}

// Gives the fields values that differ from each other and from zero. A field that is skipped,
// swapped with another or reset then shows up in the comparison, which zeros would hide.
QJ_Polygon FullPolygon()
{
    QJ_Polygon polygon;
    polygon.head = 0xDEADBEEF;
    polygon.SetUseColors(1);
    polygon.SetUseFillColors(2);
    polygon.SetFill(3);
    polygon.SetColor(4, 5, 6);
    polygon.SetBrush(7, 8, 9);
    polygon.tail[0] = 10;
    polygon.tail[1] = 11;
    polygon.tail[2] = 12;
    return polygon;
}

TEST(Records, PolygonStartsAtZero)
{
    ExpectSamePolygon(QJ_Polygon(), QJ_Polygon{});
    // A const object without an initializer compiles only if the type itself initializes its
    // members. The literal zeros below are needed because the comparison above would also hold if
    // both polygons started with the same wrong values.
    const QJ_Polygon polygon;
    EXPECT_EQ(polygon.head, 0u);
    EXPECT_EQ(polygon.fill, 0);
    EXPECT_EQ(polygon.color[2], 0);
    EXPECT_EQ(polygon.tail[2], 0u);
}

TEST(Records, PolygonSettersChangeOnlyTheirField)
{
    QJ_Polygon polygon = FullPolygon();
    // Changed by writing its fields directly while the other polygon goes through the setters.
    // Comparing the whole records afterwards shows both that the setter stored its values and that
    // it left the other fields alone.
    QJ_Polygon expected = FullPolygon();

    polygon.SetColor(1, 2, 3);
    expected.color[0] = 1;
    expected.color[1] = 2;
    expected.color[2] = 3;
    ExpectSamePolygon(polygon, expected);

    // Negative values are stored as given: -1 here and -5 below must come back without being
    // clamped or turned into a flag.
    polygon.SetBrush(-1, 0, 255);
    expected.brush[0] = -1;
    expected.brush[1] = 0;
    expected.brush[2] = 255;
    ExpectSamePolygon(polygon, expected);

    polygon.SetUseColors(-5);
    expected.useColors = -5;
    polygon.SetUseFillColors(6);
    expected.useFillColors = 6;
    polygon.SetFill(0);
    expected.fill = 0;
    ExpectSamePolygon(polygon, expected);
}

TEST(Records, PolygonAssignmentCopiesEveryField)
{
    const QJ_Polygon source = FullPolygon();
    QJ_Polygon target;
    // The address check makes sure that assignment returns the target itself and not a copy, so
    // that chained assignments work.
    QJ_Polygon &result = (target = source);
    EXPECT_EQ(&result, &target);
    ExpectSamePolygon(target, source);

    const QJ_Polygon copy(source);
    ExpectSamePolygon(copy, source);
}

// Works for any type with a default constructor and a fields array of at least three elements. The
// value 0xFFFFFFFF sets all 32 bits, so a copy through a narrower type would lose some of them.
template <typename List>
void ExpectListAssignmentCopies()
{
    List source;
    source.fields[0] = 1;
    source.fields[1] = 0xFFFFFFFF;
    source.fields[2] = 3;
    List target;
    List &result = (target = source);
    EXPECT_EQ(&result, &target);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(target.fields[i], source.fields[i]);
    }
}

TEST(Records, ListAssignmentsCopyEveryField)
{
    ExpectListAssignmentCopies<QJ_PolyList>();
    ExpectListAssignmentCopies<QJ_LocFilterList>();
    ExpectListAssignmentCopies<QJ_PolyFilterList>();
}

TEST(Records, SplineAndError)
{
    QJ_Spline spline;
    EXPECT_EQ(spline.field, 0u);
    spline.field = 42;
    QJ_Spline other;
    // Takes the address of the assignment's result, so one line both copies the value and checks
    // that the operator returns its left side.
    EXPECT_EQ(&(other = spline), &other);
    EXPECT_EQ(other.field, 42u);

    QJ_Error error;
    EXPECT_EQ(error.code, 0);
    error.code = 8;
    QJ_Error copy;
    EXPECT_EQ(&(copy = error), &copy);
    EXPECT_EQ(copy.code, 8);
}

// A point filter that mirrors x and drops points below y 0; counts its destruction.
class MirrorFilter : public QJ_LocFilter {
public:
    // The counter is borrowed, not owned. It must outlive the filter and all copies of it, because
    // their destructors write to it.
    explicit MirrorFilter(int *destroyed) : destroyed_(destroyed) {}
    ~MirrorFilter() override { ++*destroyed_; }
    // The point is mirrored before the decision, so a dropped point is changed too: (5, -1)
    // becomes (-5, -1) and the result is false. A y of exactly 0 is kept.
    bool Apply(loc &point) override
    {
        point.x = -point.x;
        return point.y >= 0;
    }

private:
    int *destroyed_;
};

// A polygon filter that switches the fill on.
class FillFilter : public QJ_PolyFilter {
public:
    explicit FillFilter(int *destroyed) : destroyed_(destroyed) {}
    ~FillFilter() override { ++*destroyed_; }
    // Changes the polygon in place and keeps it whatever its fill was before.
    bool Apply(QJ_Polygon &polygon) override
    {
        polygon.SetFill(1);
        return true;
    }

private:
    int *destroyed_;
};

TEST(Records, FiltersWorkAndAreDestroyedThroughTheirInterface)
{
    // Declared outside the inner block so that it is still there when the filters are destroyed at
    // the end of that block, and can be read afterwards.
    int destroyed = 0;
    {
        // The pointer knows only the interface, so destroying the filter reaches the counting
        // destructor through a virtual call. Without a virtual destructor in the interface this
        // would be undefined behaviour.
        std::unique_ptr<QJ_LocFilter> locFilter = std::make_unique<MirrorFilter>(&destroyed);
        loc kept(3, 4);
        loc dropped(5, -1);
        EXPECT_TRUE(locFilter->Apply(kept));
        EXPECT_EQ(kept, loc(-3, 4));
        EXPECT_FALSE(locFilter->Apply(dropped));

        std::unique_ptr<QJ_PolyFilter> polyFilter = std::make_unique<FillFilter>(&destroyed);
        QJ_Polygon polygon;
        EXPECT_TRUE(polyFilter->Apply(polygon));
        EXPECT_EQ(polygon.fill, 1);
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(Records, FilterInterfacesCopyAndAssign)
{
    // Declared before the filters and therefore destroyed after them; the four destructors at the
    // end of the test still write to it.
    int destroyed = 0;
    MirrorFilter a(&destroyed);
    MirrorFilter b(a);
    QJ_LocFilter &base = b;
    // Assigns through a reference to the interface, so just the interface part is copied and the
    // counter pointer of the derived filter is not touched.
    EXPECT_EQ(&(base = a), &base);
    FillFilter c(&destroyed);
    FillFilter d(c);
    QJ_PolyFilter &polyBase = d;
    EXPECT_EQ(&(polyBase = c), &polyBase);
}

}  // namespace
