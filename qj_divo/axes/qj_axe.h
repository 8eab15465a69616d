// One chart axis: its length, rounded scale, tick positions, numeric or calendar labels, drawing.
#pragma once

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/drawing/qj_loc.h"

// Axis type codes; also the bits of the mask that selects axes to draw.
inline constexpr int AXIS_BOTTOM = 1;
inline constexpr int AXIS_LEFT = 2;
inline constexpr int AXIS_TOP = 4;
inline constexpr int AXIS_RIGHT = 8;

// Label kinds.
inline constexpr int LABELS_NUMERIC = 0;
inline constexpr int LABELS_DATE = 1;

// The error code stored on rejected arguments.
inline constexpr int ERROR_BAD_RANGE = 8;

// Results of calendar label computation.
inline constexpr int DATE_LABELS_NONE = 0;
inline constexpr int DATE_LABELS_YEARS = 1;
inline constexpr int DATE_LABELS_MONTHS = 2;
inline constexpr int DATE_LABELS_DAYS = 3;

class QJ_Axe {
public:
    int errorCode;
    QJ_GDI *gdi;
    int initFlag;
    int vertical;
    int side;
    int verticalText;
    int length;
    QJ_List *marks;
    QJ_List *submarks;
    QJ_List *labels;

    explicit QJ_Axe(QJ_GDI *gdi);
    // Copies hold lists of their own.
    QJ_Axe(const QJ_Axe &other);
    QJ_Axe &operator=(const QJ_Axe &other);
    ~QJ_Axe();

    int SetAxe(int length, double &min, double &max, int submarksPerMark, int labelKind);
    void SetAxeType(int vertical, int side, int verticalText);
    int GetLength();
    double GetMarkInterval(double min, double max);

    void CalcLabels(double &min, double &max, int submarksPerMark);
    void FillSubmarkList(int count);

    int CalcDateLabels(double &min, double &max);

    loc GetLabelPos(loc origin, int index);
    void ShowAxe(loc origin, int axisColor, int penWidth, int tickSize);
    void ShowLabels(loc origin, int gap, int textScaled);
    void DrawAxe(loc origin, int axisColor, int labelColor, int penWidth, int tickSize, int textScaled);
    void SetLabels(QJ_List *newLabels);
};
