#include "Dataloom/DeviceMgrModel.h"

#include <QSet>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace Dataloom {

using CorvaGUIToolkit::CTreeViewItem;

CDeviceMgrModel::CDeviceMgrModel(QObject* parent) : CTreeViewModel(parent) {}

void CDeviceMgrModel::Refresh()
{
    std::vector<DeviceRow> rows;
    if (!ListDevices(rows))
        return;
    QSet<QString> listed;
    for (const DeviceRow& row : rows)
        listed.insert(row.strKey);
    for (auto it = m_mapItems.begin(); it != m_mapItems.end();) {
        if (listed.contains(it.key())) {
            ++it;
            continue;
        }
        RemoveItem(nullptr, it.value()->Row());
        it = m_mapItems.erase(it);
    }
    for (DeviceRow& row : rows) {
        if (CTreeViewItem* present = m_mapItems.value(row.strKey)) {
            setData(IndexFromItem(present), row.pItem->Data(Qt::DisplayRole), Qt::DisplayRole);
            continue;
        }
        CTreeViewItem* added = AppendItem(nullptr, std::move(row.pItem));
        m_mapItems.insert(row.strKey, added);
        for (std::unique_ptr<CTreeViewItem>& child : row.vecChildren)
            AppendItem(added, std::move(child));
    }
}

CTreeViewItem* CDeviceMgrModel::FindDeviceItem(const QString& key) const
{
    return m_mapItems.value(key);
}

std::unique_ptr<CTreeViewItem> CDeviceMgrModel::MakeRow(const std::string& name, NodeKind kind)
{
    auto item = std::make_unique<CTreeViewItem>(QString::fromStdString(name));
    item->SetData(static_cast<unsigned int>(kind), CorvaGUIToolkit::NodeKindRole);
    return item;
}

namespace {

const CorvaGUIToolkit::CTreeViewItem* ElementRow(const CorvaGUIToolkit::CTreeViewItem* device, int keyRole,
                                                const QVariant& key)
{
    for (int row = 0; device && row < device->ChildCount(); ++row) {
        if (device->Child(row)->Data(keyRole) == key)
            return device->Child(row);
    }
    return nullptr;
}

}  // namespace

bool CDeviceMgrModel::SetElementData(const QString& deviceKey, int keyRole, const QVariant& key, const QVariant& value,
                                     int role)
{
    const CorvaGUIToolkit::CTreeViewItem* element = ElementRow(FindDeviceItem(deviceKey), keyRole, key);
    return element && setData(IndexFromItem(element), value, role);
}

bool CDeviceMgrModel::SetElementDataUnlessSet(const QString& deviceKey, int keyRole, const QVariant& key,
                                              const QVariant& value, int role)
{
    const CorvaGUIToolkit::CTreeViewItem* element = ElementRow(FindDeviceItem(deviceKey), keyRole, key);
    return element && !element->Data(role).isValid() && setData(IndexFromItem(element), value, role);
}

}  // namespace Dataloom
