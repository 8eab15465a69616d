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
    // Copies own axes of their own.
    QJ_Axes(const QJ_Axes &other);
    QJ_Axes &operator=(const QJ_Axes &other);
    ~QJ_Axes();

    int SetAxe(int type, int length, double &min, double &max, int submarksPerMark, int verticalText, int labelKind);
    void DrawAxes(loc origin, int axesMask, int axisColor, int labelColor, int penWidth, int tickSize, int xLength,
                  int yLength, int textScaled);
};
