#pragma once

// The device kinds of the device-type tree: the item models the manager
// plug-ins hand out, joined into one tree, the stream media servers' node
// and the "Add Device Type" node.

#include <initializer_list>
#include <vector>

#include <QIcon>

#include "CorvaGUIToolkit/Combination_Model.h"

class QStandardItemModel;

namespace corvane {
class IClientManagerPluginAPI;
}

class CDeviceResourceModel : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    enum enumServerItemType
    {
        AddDeviceType = 0,
        MarbDevice = 1,
        SkyletDevice = 2,
        StreamMediaServer = 3,
        TransportThirdPartyDevice = 4,
        FerrantDevice = 5,
        UpgradeServer = 6,
    };

    explicit CDeviceResourceModel(QObject* parent = nullptr);
    ~CDeviceResourceModel() override;

    void ReFreshDeviceTypeNode();
    void ShowAddDeviceTypeNode(bool show);
    // -1 for the "Add Device Type" node, an invalid index or one of no kind.
    int GetItemTypeByIndex(const QModelIndex& index) const;
    QModelIndex GetSourceIndex(const QModelIndex& index) const;
    QIcon GetGroupIcon(int type) const;

    // The kind whose device manager came from the plug-in, trying the kinds
    // in the order given and skipping managers that are not loaded; -1 for none.
    static int KindOfPlugin(const corvane::IClientManagerPluginAPI& plugin,
                            std::initializer_list<enumServerItemType> order);
    // Whether the client language leaves the Ferrant panels out.
    static bool FerrantExcluded();
    // Whether the operator switched the kind's category on; the own devices always are.
    static bool IsKindEnabled(int kind);
    // The loaded manager plug-ins in load order.
    static std::vector<corvane::IClientManagerPluginAPI*> ManagerPlugins();

private:
    // Kinds 1 to 6, by enumServerItemType.
    static constexpr int kKindCount = 7;

    void AttachServerNode();
    void AttachAddNode();
    void DetachAddNode();

    bool m_bShowAddNode = true;
    QStandardItemModel* m_pAddNodeModel = nullptr;
    QStandardItemModel* m_pServerNodeModel = nullptr;
    QAbstractItemModel* m_pKindModels[kKindCount] = {};
};
