#pragma once

// One group's resources for the resource tables: a combination of six lists,
// one per kind of resource, each in the group's order. The lists follow the
// group's notifications (nodes added, removed, moved, renamed) on the model's
// thread.

#include <cstdint>
#include <string>
#include <vector>

#include <QAbstractListModel>

#include "CorvaGUIToolkit/Combination_Model.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace corvane {
class IGroup;
class IGroupManager;
}  // namespace corvane

namespace Dataloom {

// The rows of one kind. Each answers its name (display), node kind (657),
// the resource ID under the kind's role, the device's GUID (715),
// address (710) with its sort key (711), serial number (713) and plug-in ID (LogicPluginIDRole).
class CAbstractLogicResourceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The plug-in that supplies the resource's device, as text.
    static constexpr int LogicPluginIDRole = 722;
    static constexpr int AddressRole = 710;
    static constexpr int AddressSortRole = 711;
    static constexpr int SerialRole = 713;

    struct Row
    {
        std::uint32_t id = 0xFFFFFFFFu;
        std::string name;
        std::string deviceGUID;
        std::string pluginID;
        std::string address;
        std::string serial;
    };

    CAbstractLogicResourceListModel(unsigned int nodeKind, int idRole, QObject* parent);

    unsigned int NodeKind() const { return m_uiNodeKind; }
    // Brings the rows to the list given with as few row changes as the order allows.
    void SetRows(const std::vector<Row>& rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const unsigned int m_uiNodeKind;
    const int m_iIDRole;
    std::vector<Row> m_vecRows;
};

// The lists by kind, told apart by their class.
class CAbstractCameraListModel : public CAbstractLogicResourceListModel
{
    Q_OBJECT

public:
    explicit CAbstractCameraListModel(QObject* parent);
};

class CAbstractLogicAlarmInputListModel : public CAbstractLogicResourceListModel
{
    Q_OBJECT

public:
    explicit CAbstractLogicAlarmInputListModel(QObject* parent);
};

class CAbstractLogicAlarmOutputListModel : public CAbstractLogicResourceListModel
{
    Q_OBJECT

public:
    explicit CAbstractLogicAlarmOutputListModel(QObject* parent);
};

class CAbstractLogicRegionListModel : public CAbstractLogicResourceListModel
{
    Q_OBJECT

public:
    explicit CAbstractLogicRegionListModel(QObject* parent);
};

class CAbstractLogicDoorListModel : public CAbstractLogicResourceListModel
{
    Q_OBJECT

public:
    explicit CAbstractLogicDoorListModel(QObject* parent);
};

class CAbstractLogicControllerListModel : public CAbstractLogicResourceListModel
{
    Q_OBJECT

public:
    explicit CAbstractLogicControllerListModel(QObject* parent);
};

class CLogicAreaModel : public CorvaGUIToolkit::CCombination_Model, private corvane::IGroupObserver
{
    Q_OBJECT

public:
    // Empty when the group manager has no such group.
    CLogicAreaModel(corvane::IGroupManager* groupManager, std::uint32_t groupID, QObject* parent);
    ~CLogicAreaModel() override;

    std::uint32_t GroupID() const { return m_uiGroupID; }
    // Reads every list again from the group manager.
    void Reload();

private:
    void UpdateGroupState(const Param& param) override;

    corvane::IGroupManager* m_pGroupManager = nullptr;
    corvane::IGroup* m_pGroup = nullptr;
    const std::uint32_t m_uiGroupID;
    std::vector<CAbstractLogicResourceListModel*> m_vecLists;
};

}  // namespace Dataloom
