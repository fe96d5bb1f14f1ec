#pragma once

// The "Card Link" page: a tree of the access-control hosts that offer
// linkage sources, each with the event, card and MAC linkages it stores, and
// the editors of one linkage. A host's linkages are read on a pool thread
// under a wait; device notices and the renames of a host's doors, card
// readers and alarm inputs arrive on the plug-in's threads and reach the page
// only through queued signals. Saving needs the event-configuration
// right (408): without it Save answers false and changes nothing.

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QModelIndex>

#include "logical/ACCEventManage/EventCardLink/EventCardLinkStruct.h"
#include "logical/ACCEventManage/EventCardLink/HostAbility.h"
#include "ui/EventManagement/HostObservingEventConfig.h"

class QResizeEvent;
class QStandardItem;
namespace CorvaGUIToolkit {
class CStandardItemModel;
}
namespace corvane {
class IAbstractMarbDevice;
class IAbstractMarbDeviceManager;
}  // namespace corvane

namespace ACC {

class CHostElementWatch;

// Item data of the host tree.
enum CardLinkTreeRole : int
{
    HostGuidRole = 1857,  // std::string: the host's GUID
    LinkIdRole = 1858,    // int: the linkage's link number
    ItemKindRole = 1859,  // int: 0 host, 1 linkage
};

class CEventCardLinkWidget : public CHostObservingEventConfig
{
    Q_OBJECT

public:
    CEventCardLinkWidget(Ui::CEventManagement& form, QWidget* parent);
    ~CEventCardLinkWidget() override;

    bool IsChanged() override;
    // False without the right, on a failed check and on a failed write.
    bool Save() override;
    void Update() override;
    void Clear() override {}
    void Restore() override;
    void SetConfigable(bool configable) override;

    QModelIndex GetCurrengIndex() const { return m_miCurrentIndex; }
    bool CheckValid() const { return m_miCurrentIndex.isValid(); }
    void SetPermissionFlag(bool hasRight);
    // A linkage's name in the tree: its kind, its card, address or event and
    // the element that raises it.
    QString MakeLinkName(const EventCardLinkStruct& link) const;
    static QString GetAudioPlayModeDesc(const std::string& mode);
    static int GetAudioPlayModeValue(const std::string& mode);
    // The host's linkages as the manager holds them, read on a pool thread.
    void SearchEventCardLink();

public slots:
    void OnBtnSave() override;

private slots:
    void OnAddBtnClicked();
    void OnDelBtnClicked();
    void OnSaveBtnClicked();
    void OnDevTreeIndexChanged(const QModelIndex& miIndex);
    void OnUpdateMarbDeviceMgrState(Dataloom::CMarbDeviceManagerEvent eventManager);
    void OnUpdateMarbDeviceState(Dataloom::CMarbDeviceEvent eventDevice);
    // role: 715 a device, 727 an alarm input, 853 a card reader, 855 a door.
    void OnDevDataChanged(const std::string& strId, int enumItemRole);
    void OnLinkageModeClicked();
    void OnDevTreeItemClicked(const QModelIndex& miIndex);
    void OnSubAbilityCount(int nCount);
    void OnSwitchBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A host's element names as a linkage's name needs them; found false
    // when the host is gone.
    struct HostNames
    {
        bool found = false;
        std::vector<HostElement> zones;
        std::vector<HostElement> caseAlarmIns;
        std::vector<HostElement> doors;
        std::vector<HostElement> cardReaders;
    };

    struct HostElements
    {
        std::map<int, std::string> alarmIns;
        std::map<int, std::string> caseAlarmIns;
        std::map<int, std::string> doors;
        std::map<int, std::string> cardReaders;
        std::map<int, std::string> alarmOuts;
    };

    void Init();
    void SetUiText();
    void ResetModel();
    void SetNotLinkState();
    void ObserveHost(corvane::IAbstractMarbDevice* device);
    void ForgetHost(const std::string& guid);
    bool HasSources(const corvane::IAbstractMarbDevice& device) const;
    QStandardItem* AppendHostItem(const corvane::IAbstractMarbDevice& device);
    QStandardItem* FindHostItem(const std::string& guid) const;
    static HostNames ReadHostNames(const std::string& guid);
    QString MakeLinkName(const EventCardLinkStruct& link, const HostNames& host) const;
    QStandardItem* MakeLinkItem(const EventCardLinkStruct& link, const HostNames& names) const;
    QStandardItem* AppendLinkItem(QStandardItem& host, const EventCardLinkStruct& link);
    // False when the load stops short and the last index is not to follow.
    bool LoadHostItem(const QModelIndex& index);
    bool LoadLinkItem(const QModelIndex& index);
    // The host's linkages under a wait the operator may call off; false then.
    bool ReadHostLinks(const std::string& guid, int capacity);
    void SetDeviceInfo(HostElements& elements, const corvane::IAbstractMarbDevice* device) const;
    void SetLinkageTargetVisible(const std::vector<std::string>& keywords);
    void FillPlayModes(const std::string& modes);
    void ClearSubItem();
    void RefreshItem(const std::string& guid);
    void ShowLink(const EventCardLinkStruct& link, const HostElements& elements);
    void ClearTargets();
    void SetEditing(bool add, bool save, bool del, bool targets);
    void GetNewLink();
    bool ReadTargetFields(EventCardLinkStruct& link) const;
    bool ReadTargets(EventCardLinkStruct& link);
    bool CheckDoorSource(const EventCardLinkStruct& link);
    bool SaveEditedLink(EventCardLinkStruct& link, const QModelIndex& item);
    bool SaveNewLink(EventCardLinkStruct& link, const std::string& host);
    void Saved(const EventCardLinkStruct& link, QStandardItem& item, bool select);
    void Notice(const QString& text, QWidget* parent = nullptr) const;
    QString LastErrorText() const;
    void SelectAndLoad(const QModelIndex& index);

    CorvaGUIToolkit::CStandardItemModel* m_pTreeModel;
    QModelIndex m_miCurrentIndex;
    QModelIndex m_miLastIndex;
    bool m_bHasRight = true;
    std::vector<std::string> m_vecSourceAbility;
    std::vector<std::string> m_vecModeAbility;
    std::vector<std::string> m_vecTargetAbility;
    std::map<std::string, corvane::IAbstractMarbDevice*> m_mapObservedDevice;
    EventCardLinkStruct m_stuLoadedLink;
    EventCardLinkStruct m_stuEditedLink;
    bool m_bSaveDone = true;
    bool m_bNoPendingAdd = true;
    corvane::IAbstractMarbDeviceManager* m_pDeviceManager = nullptr;
    // The hosts' doors, card readers and alarm inputs, whose renames reach OnDevDataChanged.
    std::unique_ptr<CHostElementWatch> m_pElementWatch;
    std::string m_strCurHostGuid;
    int m_nCurHostCapacity = 0;
    // Set by the wait's cancel on the GUI thread, read by the read on the pool.
    std::atomic<bool> m_bStopRead{false};
    QWidget* m_pHostWidget;
    int m_iAudioIdMin = 0;
    int m_iAudioIdMax = 0;
};

}  // namespace ACC
