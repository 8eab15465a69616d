// The sine table of QJ_Trigonometry: one scaled value per whole degree.
#include "qj_divo/drawing/qj_trigonometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

struct QJ_SineTable {
    int values[360];
};

namespace {

// Fills the table from the first quadrant, so that the symmetries of the sine hold exactly.
void FillSineTable(QJ_SineTable &table)
{
    for (int degree = 0; degree <= 90; ++degree) {
        const double radians = degree * std::numbers::pi / 180;
        const int value = static_cast<int>(std::lround(std::sin(radians) * QJ_TRIG_SCALE));
        table.values[degree] = value;
        table.values[180 - degree] = value;
        table.values[(180 + degree) % 360] = -value;
        table.values[(360 - degree) % 360] = -value;
    }
}

}  // namespace

QJ_Trigonometry::QJ_Trigonometry() : table(new QJ_SineTable)
{
    FillSineTable(*table);
}

QJ_Trigonometry::QJ_Trigonometry(const QJ_Trigonometry &other) : table(new QJ_SineTable(*other.table)) {}

QJ_Trigonometry &QJ_Trigonometry::operator=(const QJ_Trigonometry &other)
{
    std::copy_n(other.table->values, 360, table->values);
    return *this;
}

QJ_Trigonometry::~QJ_Trigonometry()
{
    delete table;
}

int QJ_Trigonometry::sin(int angle)
{
    const int degree = (angle % 360 + 360) % 360;
    return table->values[degree];
}
