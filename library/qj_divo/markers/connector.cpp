// The connector interface: the drawing object and the connector type of every series.
#include "qj_divo/markers/qj_connector.h"
#include "qj_divo/markers/style_lists.h"

QJ_Connector::QJ_Connector(QJ_GDI *drawing) : gdi(drawing), connectorTypes(qj_markers::NewStyleList()) {}

QJ_Connector::QJ_Connector(const QJ_Connector &other)
    : gdi(other.gdi), connectorTypes(qj_markers::CopyOf(other.connectorTypes))
{
}

QJ_Connector &QJ_Connector::operator=(const QJ_Connector &other)
{
    if (this != &other) {
        QJ_List *types = qj_markers::CopyOf(other.connectorTypes);
        delete connectorTypes;
        connectorTypes = types;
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
    qj_markers::Append(connectorTypes, type);
}
