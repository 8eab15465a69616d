// An axis keeps the length it is given when the range is left for its labels to judge: date labels
// refuse a reversed or infinite range after the length is stored, and label kinds that compute
// nothing store it whatever the order of the bounds. (Equal or NaN bounds are refused before the
// length for every kind.) Such a rejected range once kept the old length, so
// DrawAxes with xLength or yLength 0 drew the axis at a length it was never given.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/axes/qj_axes.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/drawing/qj_gdi.h"

namespace {

struct Case {
    const char *name;
    double min;
    double max;
    int labelKind;
    int result;
    int errorCode;
};

const Case cases[] = {
    {"reversed range, date labels", 730485, 730120, LABELS_DATE, -1, ERROR_BAD_RANGE},
    {"infinite maximum, date labels", 730120, INFINITY, LABELS_DATE, -1, ERROR_BAD_RANGE},
    {"reversed range, no labels", 10, 0, 2, 0, 0},
    {"infinite minimum, label kind -1", -INFINITY, 0, -1, 0, 0},
};

TEST(RegressionRejectedRangeStoresLength, DateAndOtherLabelKindsStoreTheLength)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_Axe axis(nullptr);
        double lo = 0;
        double hi = 10;
        ASSERT_EQ(axis.SetAxe(200, lo, hi, 1, LABELS_NUMERIC), 0);
        const int marksBefore = axis.marks->itemCount;
        const int labelsBefore = axis.labels->itemCount;
        double min = c.min;
        double max = c.max;
        EXPECT_EQ(axis.SetAxe(340, min, max, 1, c.labelKind), c.result);
        EXPECT_EQ(axis.GetLength(), 340);
        EXPECT_EQ(axis.errorCode, c.errorCode);
        if (c.result == -1) {
            // The refused range computes nothing: the lists are as they were.
            EXPECT_EQ(axis.marks->itemCount, marksBefore);
            EXPECT_EQ(axis.labels->itemCount, labelsBefore);
        }
        EXPECT_TRUE(min == c.min || (std::isnan(min) && std::isnan(c.min)));
        EXPECT_TRUE(max == c.max || (std::isnan(max) && std::isnan(c.max)));
    }
}

TEST(RegressionRejectedRangeStoresLength, NumericRangesAreStillRefusedBeforeTheLength)
{
    const std::pair<double, double> ranges[] = {{10.0, 0.0}, {0.0, NAN}, {-INFINITY, 0.0}};
    for (const auto &[min0, max0] : ranges) {
        QJ_Axe axis(nullptr);
        double min = min0;
        double max = max0;
        EXPECT_EQ(axis.SetAxe(340, min, max, 1, LABELS_NUMERIC), -1);
        EXPECT_EQ(axis.GetLength(), 100);
        EXPECT_EQ(axis.errorCode, ERROR_BAD_RANGE);
    }
}

// DrawAxes with xLength 0 places the right axis at the bottom axis' length: the one given to the
// refused date axis.
TEST(RegressionRejectedRangeStoresLength, DrawAxesUsesTheStoredLength)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Axes axes(&gdi);
    double dateMin = 730485;
    double dateMax = 730120;
    EXPECT_EQ(axes.SetAxe(AXIS_BOTTOM, 250, dateMin, dateMax, 1, 0, LABELS_DATE), -1);
    double min = 0;
    double max = 10;
    ASSERT_EQ(axes.SetAxe(AXIS_RIGHT, 80, min, max, 1, 0, LABELS_NUMERIC), 0);
    axes.DrawAxes(loc(10, 100), AXIS_RIGHT, 0, 0, 1, 5, 0, 0, 0);
    const std::vector<QJ_Call> moves = device.CallsOf(QJ_CallKind::MoveTo);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front(), (QJ_Call{QJ_CallKind::MoveTo, {260, 100}}));
}

}  // namespace
