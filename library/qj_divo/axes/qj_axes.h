// The set of up to four axes (bottom, left, top, right) around a plot area.
#pragma once

#include "qj_divo/axes/qj_axe.h"

class QJ_Axes {
public:
    int errorCode;
    QJ_GDI *gdi;
    QJ_Axe *bottomAxis;
    QJ_Axe *leftAxis;
    QJ_Axe *topAxis;
    QJ_Axe *rightAxis;

    explicit QJ_Axes(QJ_GDI *gdi);
    // Copies own axes of their own, copied from the source's; assignment destroys the axes held
    // before. No axis is ever shared or destroyed twice.
    QJ_Axes(const QJ_Axes &other);
    QJ_Axes &operator=(const QJ_Axes &other);
    ~QJ_Axes();

    // Builds a new axis over length pixels and [min, max] (widened in place by the labels) and puts
    // it in the slot of type (AXIS_BOTTOM, AXIS_LEFT, AXIS_TOP or AXIS_RIGHT), destroying the axis
    // it held, even when the axis rejected its arguments. Any other type discards the new axis and
    // changes no slot. Returns the axis' setup result (-1 for a rejected length or range).
    int SetAxe(int type, int length, double &min, double &max, int submarksPerMark, int verticalText, int labelKind);
    // Draws the built axes whose type bits are set in axesMask, in the order bottom, left, top,
    // right: bottom and left at origin, top yLength pixels above it, right xLength pixels to the
    // right of it. A length of 0 means that of the bottom (x) or left (y) axis when there is one.
    // The shifted origins are clamped to the int range.
    void DrawAxes(loc origin, int axesMask, int axisColor, int labelColor, int penWidth, int tickSize, int xLength,
                  int yLength, int textScaled);
};
