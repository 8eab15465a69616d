// Connectors: how two consecutive points of a series are joined.
#pragma once

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/drawing/qj_loc.h"

// Connector type codes.
inline constexpr int CONNECTOR_NONE = 0;
// TypeOf in style_lists.cpp reads a missing entry as 0, so a series with no stored type gets
// CONNECTOR_NONE, not this line.
inline constexpr int CONNECTOR_LINE = 1;

class QJ_Connector {
public:
    QJ_GDI *gdi;
    QJ_List *connectorTypes;

    explicit QJ_Connector(QJ_GDI *gdi);
    QJ_Connector(const QJ_Connector &other);
    QJ_Connector &operator=(const QJ_Connector &other);
    // Virtual, so deleting through a QJ_Connector pointer runs the derived destructor too.
    virtual ~QJ_Connector();

    virtual void DrawConnector(loc from, loc to, int index, QJ_List *pointColors) = 0;

    void SetConnectorType(int type);
};

class QJ_StandardConnector : public QJ_Connector {
public:
    // SeriesColorsOf reads a colour list as triples of pen, brush and brush style: series 2 begins
    // at element 6.
    QJ_List *connectorColors;
    int lineWidth;

    QJ_StandardConnector(QJ_GDI *gdi, int lineWidth);
    QJ_StandardConnector(const QJ_StandardConnector &other);
    QJ_StandardConnector &operator=(const QJ_StandardConnector &other);
    ~QJ_StandardConnector() override;

    void DrawConnector(loc from, loc to, int index, QJ_List *pointColors) override;

    void SetColor(unsigned long penColor, unsigned long brushColor, int brushStyle);
    void SetColor16(int penIndex, int brushIndex, int brushStyle);
};
