// The members of the polygon, filter, spline and error records: setters and field-wise copies.
#include "qj_divo/companion/qj_records.h"

#include <algorithm>

// Copies member by member, so a field added to the class must be added here too; otherwise
// assignment drops it while the defaulted copy constructor still carries it.
QJ_Polygon &QJ_Polygon::operator=(const QJ_Polygon &other)
{
    head = other.head;
    useColors = other.useColors;
    useFillColors = other.useFillColors;
    fill = other.fill;
    std::copy_n(other.color, 3, color);
    std::copy_n(other.brush, 3, brush);
    std::copy_n(other.tail, 3, tail);
    return *this;
}

void QJ_Polygon::SetUseColors(int value)
{
    useColors = value;
}

void QJ_Polygon::SetUseFillColors(int value)
{
    useFillColors = value;
}

void QJ_Polygon::SetFill(int value)
{
    fill = value;
}

// The three values are stored as given, without a range check.
void QJ_Polygon::SetColor(int first, int second, int third)
{
    color[0] = first;
    color[1] = second;
    color[2] = third;
}

void QJ_Polygon::SetBrush(int first, int second, int third)
{
    brush[0] = first;
    brush[1] = second;
    brush[2] = third;
}

QJ_PolyList &QJ_PolyList::operator=(const QJ_PolyList &other)
{
    std::copy_n(other.fields, 3, fields);
    return *this;
}

// The base has no data to copy, and the operator is not virtual: assigning through a base
// reference leaves a derived filter's own fields unchanged.
QJ_LocFilter &QJ_LocFilter::operator=(const QJ_LocFilter &)
{
    return *this;
}

// Virtual in the class, so deleting a derived filter through a base pointer also runs the derived
// destructor.
QJ_LocFilter::~QJ_LocFilter() = default;

QJ_LocFilterList &QJ_LocFilterList::operator=(const QJ_LocFilterList &other)
{
    std::copy_n(other.fields, 3, fields);
    return *this;
}

QJ_PolyFilter &QJ_PolyFilter::operator=(const QJ_PolyFilter &)
{
    return *this;
}

QJ_PolyFilter::~QJ_PolyFilter() = default;

QJ_PolyFilterList &QJ_PolyFilterList::operator=(const QJ_PolyFilterList &other)
{
    std::copy_n(other.fields, 3, fields);
    return *this;
}

QJ_Spline::QJ_Spline() = default;

QJ_Spline &QJ_Spline::operator=(const QJ_Spline &other)
{
    field = other.field;
    return *this;
}

QJ_Spline::~QJ_Spline() = default;

// The field has no default initialiser in the class, so this constructor is what makes a new
// record start at 0.
QJ_Error::QJ_Error() : code(0) {}

QJ_Error &QJ_Error::operator=(const QJ_Error &other)
{
    code = other.code;
    return *this;
}
