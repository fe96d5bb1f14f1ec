#include "Dataloom/SiteGroupedDevices.h"

#include "Dataloom/LogicModel.h"
#include "SimulatedSite/Site.h"

namespace Dataloom {

CSiteGroupedDevices::CSiteGroupedDevices(CLogicModel& tree, simsite::CSite& site, QObject* parent)
    : QObject(parent), m_tree(tree), m_site(site)
{
    connect(&m_tree, &QAbstractItemModel::rowsInserted, this, &CSiteGroupedDevices::TellSite);
    connect(&m_tree, &QAbstractItemModel::rowsRemoved, this, &CSiteGroupedDevices::TellSite);
    connect(&m_tree, &QAbstractItemModel::modelReset, this, &CSiteGroupedDevices::TellSite);
    TellSite();
}

void CSiteGroupedDevices::TellSite()
{
    m_site.SetGroupedDevices(m_tree.CameraDeviceGUIDs());
}

}  // namespace Dataloom
