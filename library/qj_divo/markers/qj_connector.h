// Connectors: how two consecutive points of a series are joined.
#pragma once

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/drawing/qj_loc.h"

// Connector type codes.
inline constexpr int CONNECTOR_NONE = 0;
inline constexpr int CONNECTOR_LINE = 1;

// The connector interface the chart talks to. A series is known by its index: the type of series
// i is the i-th type appended to connectorTypes.
//
// Reads never leave a list: a series index with no type (a negative one included) reads as
// CONNECTOR_NONE. A list set to null reads as empty, and the next setter makes a new one.
class QJ_Connector {
public:
    // The drawing object lines are drawn on; not owned. A connector without one draws nothing.
    QJ_GDI *gdi;
    // One connector type code per series index; owned.
    QJ_List *connectorTypes;

    explicit QJ_Connector(QJ_GDI *gdi);
    // Copies get a list of their own with the same entries and draw on the same drawing object.
    QJ_Connector(const QJ_Connector &other);
    QJ_Connector &operator=(const QJ_Connector &other);
    virtual ~QJ_Connector();

    // Joins from to to for series index (point index when pointColors is given).
    virtual void DrawConnector(loc from, loc to, int index, QJ_List *pointColors) = 0;

    // Appends the type of the next series; any int is kept (only CONNECTOR_LINE draws).
    void SetConnectorType(int type);
};

// The built-in connector: a colour triple per series (pen COLORREF, brush COLORREF, brush style)
// and a straight line for the series of type CONNECTOR_LINE.
//
// Colours of a call, pen style solid:
// - with pointColors, its three ints of point index give red, green and blue of the pen (width
//   3) and of the solid brush, and the type is that of series 0. A point whose three ints are not
//   all in pointColors is drawn in the colours of series 0, as without pointColors;
// - otherwise the triple of series index, pen width lineWidth. A series without a triple (one
//   whose pen and brush colours are not both in connectorColors) gets the colour value
//   index % 16, the remainder taking the sign of index, for the pen and the solid brush; a
//   triple that lacks only its brush style uses the solid brush style.
// The pen and brush are set whatever the type; the line is MoveTo(from), LineTo(to).
class QJ_StandardConnector : public QJ_Connector {
public:
    // Three ints per series index: penColor, brushColor, brushStyle; owned.
    QJ_List *connectorColors;
    // Width of the pen for lines in series colours.
    int lineWidth;

    QJ_StandardConnector(QJ_GDI *gdi, int lineWidth);
    // Copies get lists of their own with the same entries and draw on the same drawing object.
    QJ_StandardConnector(const QJ_StandardConnector &other);
    QJ_StandardConnector &operator=(const QJ_StandardConnector &other);
    ~QJ_StandardConnector() override;

    void DrawConnector(loc from, loc to, int index, QJ_List *pointColors) override;

    // Appends the triple of the next series, each value as the int holding its low 32 bits.
    void SetColor(unsigned long penColor, unsigned long brushColor, int brushStyle);
    // As SetColor with the COLORREFs of two palette entries; an index outside 0 to 39 gives black.
    void SetColor16(int penIndex, int brushIndex, int brushStyle);
};
