// Integer sine and cosine: the scale, reduction of any angle, cos from sin, and copying.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

#include "qj_divo/drawing/qj_trigonometry.h"

namespace {

TEST(Trigonometry, SineOfKnownAngles)
{
    struct SineCase {
        int angle, sine;
    };
    // The expected values show a scale of 10000: half of it at 30 degrees, and 7071.07 rounded to
    // 7071 at 45. The later rows lie outside 0 to 359 and must wrap, for instance 3630 = 10 * 360
    // + 30.
    const SineCase cases[] = {
        {0, 0},
        {30, 5000},
        {45, 7071},
        {90, QJ_TRIG_SCALE},
        {150, 5000},
        {180, 0},
        {210, -5000},
        {270, -QJ_TRIG_SCALE},
        {330, -5000},
        {360, 0},
        {-30, -5000},
        {-90, -QJ_TRIG_SCALE},
        {450, QJ_TRIG_SCALE},
        {-720, 0},
        {3630, 5000},
    };
    QJ_Trigonometry trig;
    for (const SineCase &c : cases) {
        EXPECT_EQ(trig.sin(c.angle), c.sine) << "sin(" << c.angle << ")";
    }
}

TEST(Trigonometry, EveryDegreeIsTheRoundedScaledSine)
{
    QJ_Trigonometry trig;
    for (int degree = -360; degree <= 720; ++degree) {
        const double expected = std::sin(degree * std::numbers::pi / 180) * QJ_TRIG_SCALE;
        // A difference of up to 0.5 is what rounding to nearest gives. For 1 degree the exact
        // value is 174.524, so 175 passes while a truncated 174 is off by 0.524 and fails.
        EXPECT_NEAR(trig.sin(degree), expected, 0.5) << "sin(" << degree << ")";
    }
}

TEST(Trigonometry, AnyIntAngleIsReducedModulo360)
{
    QJ_Trigonometry trig;
    for (const int angle : {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, 1000000007}) {
        SCOPED_TRACE(angle);
        // In C++ the remainder takes the sign of the dividend, so INT_MIN % 360 is -128. Adding
        // 360 and reducing again gives 232 and leaves angles that were already positive unchanged.
        const int reduced = (angle % 360 + 360) % 360;
        EXPECT_EQ(trig.sin(angle), trig.sin(reduced));
    }
    EXPECT_EQ(trig.sin(INT_MAX), trig.sin(127));  // 2147483647 = 360 * 5965232 + 127
    EXPECT_EQ(trig.sin(INT_MIN), trig.sin(232));  // -2147483648 = 360 * -5965233 + 232
}

TEST(Trigonometry, CosineIsTheSineOfNinetyMinusTheAngle)
{
    QJ_Trigonometry trig;
    struct CosCase {
        int angle, sineAngle;
    };
    // The second number is 90 minus the first, written out by hand: 90 - 400 = -310 and 90 - -30 =
    // 120. Some results are negative or above 90, so the sine has to reduce them.
    const CosCase cases[] = {{0, 90}, {90, 0}, {-30, 120}, {400, -310}, {60, 30}, {180, -90}};
    for (const CosCase &c : cases) {
        EXPECT_EQ(trig.cos(c.angle), trig.sin(c.sineAngle)) << "cos(" << c.angle << ")";
    }
    // Fixed values are needed as well, because the comparison above would still hold if sine and
    // cosine were wrong in the same way.
    EXPECT_EQ(trig.cos(0), QJ_TRIG_SCALE);
    EXPECT_EQ(trig.cos(60), 5000);
    EXPECT_EQ(trig.cos(180), -QJ_TRIG_SCALE);
    // The subtraction wraps instead of overflowing: 90 - INT_MIN is INT_MIN + 90.
    EXPECT_EQ(trig.cos(INT_MIN), trig.sin(INT_MIN + 90));
}

TEST(Trigonometry, CopiesOwnTheirTables)
{
    QJ_Trigonometry original;
    {
        QJ_Trigonometry copy(original);
        // The copy needs a table of its own. With a shared pointer, both destructors would free
        // the same memory.
        EXPECT_NE(copy.table, original.table);
        EXPECT_EQ(copy.sin(30), original.sin(30));

        QJ_Trigonometry assigned;
        // Remembers the table that the object allocated before the assignment. Afterwards it must
        // be the same pointer with new contents, so nothing is leaked and nothing is shared with
        // the original.
        QJ_SineTable *const ownTable = assigned.table;
        assigned = original;
        EXPECT_EQ(assigned.table, ownTable);
        EXPECT_EQ(assigned.sin(45), 7071);

        QJ_Trigonometry &self = assigned;
        // Assigning an object to itself must leave the table readable; an assignment that freed
        // its own table before copying would read freed memory here.
        assigned = self;
        EXPECT_EQ(assigned.sin(90), QJ_TRIG_SCALE);
    }
    // The copies are gone; the original's table must still be intact and is freed once.
    EXPECT_EQ(original.sin(270), -QJ_TRIG_SCALE);
}

}  // namespace
