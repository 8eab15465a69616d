// The marker interface: the drawing object, the marker size and the marker type of every series.
#include <memory>
#include <utility>

#include "qj_divo/markers/qj_marker.h"
#include "qj_divo/markers/style_lists.h"
#include "qj_divo/support/qj_lists.h"
#include "qj_divo/support/qj_owned.h"

// Holds one marker size for all series and an owned list of marker types, deep-copied with the
// object, while the drawing object pointer is shared and not deleted here.
QJ_Marker::QJ_Marker(QJ_GDI *drawing) : gdi(drawing), markerSize(0), markerTypes(QJ_NewList(LIST_TYPE_INT).release()) {}

QJ_Marker::QJ_Marker(const QJ_Marker &other)
    : gdi(other.gdi), markerSize(other.markerSize), markerTypes(QJ_CopyOwned(other.markerTypes).release())
{
}

QJ_Marker &QJ_Marker::operator=(const QJ_Marker &other)
{
    if (this != &other) {
        // Copying first means a failed copy leaves the old list, drawing object and size together.
        std::unique_ptr<QJ_List> types = QJ_CopyOwned(other.markerTypes);
        QJ_ReplaceOwned(markerTypes, std::move(types));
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
    // Each call adds an entry, unlike SetMarkerSize, which overwrites.
    qj_markers::Append(markerTypes, type);
}
