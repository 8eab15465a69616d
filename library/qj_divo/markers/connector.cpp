// The connector interface: the drawing object and the connector type of every series.
#include <memory>
#include <utility>

#include "qj_divo/markers/qj_connector.h"
#include "qj_divo/markers/style_lists.h"
#include "qj_divo/support/qj_lists.h"
#include "qj_divo/support/qj_owned.h"

// Keeps a list of connector types that each object owns and deletes, beside a drawing object
// pointer that copies share and the destructor leaves alone.
QJ_Connector::QJ_Connector(QJ_GDI *drawing) : gdi(drawing), connectorTypes(QJ_NewList(LIST_TYPE_INT).release()) {}

QJ_Connector::QJ_Connector(const QJ_Connector &other)
    : gdi(other.gdi), connectorTypes(QJ_CopyOwned(other.connectorTypes).release())
{
}

QJ_Connector &QJ_Connector::operator=(const QJ_Connector &other)
{
    if (this != &other) {
        // The copy is complete before any member changes, so an exception while copying leaves
        // this object as it was.
        std::unique_ptr<QJ_List> types = QJ_CopyOwned(other.connectorTypes);
        QJ_ReplaceOwned(connectorTypes, std::move(types));
        gdi = other.gdi;
    }
    return *this;
}

QJ_Connector::~QJ_Connector()
{
    delete connectorTypes;
}

void QJ_Connector::SetConnectorType(int type)
{
    // Types accumulate in call order; an earlier one is not replaced.
    qj_markers::Append(connectorTypes, type);
}
