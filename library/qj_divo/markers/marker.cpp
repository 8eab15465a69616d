// The marker interface: the drawing object, the marker size and the marker type of every series.
#include "qj_divo/markers/qj_marker.h"
#include "qj_divo/markers/style_lists.h"

QJ_Marker::QJ_Marker(QJ_GDI *drawing) : gdi(drawing), markerSize(0), markerTypes(qj_markers::NewStyleList()) {}

QJ_Marker::QJ_Marker(const QJ_Marker &other)
    : gdi(other.gdi), markerSize(other.markerSize), markerTypes(qj_markers::CopyOf(other.markerTypes))
{
}

QJ_Marker &QJ_Marker::operator=(const QJ_Marker &other)
{
    if (this != &other) {
        QJ_List *types = qj_markers::CopyOf(other.markerTypes);
        delete markerTypes;
        markerTypes = types;
        gdi = other.gdi;
        markerSize = other.markerSize;
    }
    return *this;
}

QJ_Marker::~QJ_Marker()
{
    delete markerTypes;
}

void QJ_Marker::SetMarkerSize(int size)
{
    markerSize = size;
}

void QJ_Marker::SetMarkerType(int type)
{
    qj_markers::Append(markerTypes, type);
}
