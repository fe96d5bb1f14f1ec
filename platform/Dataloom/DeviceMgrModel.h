#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "Dataloom/NodeKind.h"

namespace Dataloom {

// The rows of one device manager: one top-level row per device, keyed by
// what names the device there (its GUID or ID), with the device's elements
// below it as the manager lists them. Refresh follows the manager: devices
// that are gone lose their rows, new ones are appended, renamed ones get
// their new name.
class CDeviceMgrModel : public CorvaGUIToolkit::CTreeViewModel
{
    Q_OBJECT

public:
    void Refresh();

protected:
    explicit CDeviceMgrModel(QObject* parent);

    struct DeviceRow
    {
        QString strKey;
        std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> pItem;
        std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> vecChildren;
    };

    // The devices the manager lists now; false when it cannot list them,
    // and the rows then stay as they are.
    virtual bool ListDevices(std::vector<DeviceRow>& rows) = 0;
    CorvaGUIToolkit::CTreeViewItem* FindDeviceItem(const QString& key) const;
    // Sets the value of the first element row under the device whose keyRole
    // holds key; false when there is none.
    bool SetElementData(const QString& deviceKey, int keyRole, const QVariant& key, const QVariant& value, int role);
    // The same, only while that row holds no value under role: a capture
    // that will not come leaves an arrived one alone.
    bool SetElementDataUnlessSet(const QString& deviceKey, int keyRole, const QVariant& key, const QVariant& value,
                                 int role);

    static std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> MakeRow(const std::string& name, NodeKind kind);

    // One row per element copy that create(copies) lists, made by
    // make(copy); every copy goes back through destroy(copy).
    template <class Copy, class Create, class Destroy, class Make>
    static void AppendElementRows(std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>>& rows, Create create,
                                  Destroy destroy, Make make)
    {
        std::vector<Copy*> copies;
        create(copies);
        for (Copy* copy : copies) {
            rows.push_back(make(*copy));
            destroy(copy);
        }
    }

private:
    QMap<QString, CorvaGUIToolkit::CTreeViewItem*> m_mapItems;
};

}  // namespace Dataloom
