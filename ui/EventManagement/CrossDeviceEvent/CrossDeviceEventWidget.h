#pragma once

// The cross-device linkage page: the rules of the client's rule store, each
// an event or a card at one access-control host that switches alarm outputs
// and doors of another, listed, built, overwritten and deleted here; the
// cross-device alarm listener carries them out. The hosts, their doors and
// alarm outputs come from the maker-device manager; no device is asked.

#include <map>
#include <string>
#include <vector>

#include <QModelIndex>

#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"
#include "ui/EventManagement/HostObservingEventConfig.h"

namespace CorvaGUIToolkit {
class CStandardItemModel;
}
namespace corvane {
class IAbstractMarbDevice;
class IAbstractMarbDeviceManager;
}  // namespace corvane

namespace ACC {

class CCrossDeviceEventWidget : public CHostObservingEventConfig
{
    Q_OBJECT

public:
    // Item data of the two models.
    static constexpr int kHostGuidRole = 715;
    static constexpr int kLinkIdRole = 1858;
    static constexpr int kMaxLinks = 200;
    static constexpr int kMaxLinksPerHost = 50;

    CCrossDeviceEventWidget(Ui::CEventManagement& form, QWidget* parent);
    ~CCrossDeviceEventWidget() override;

    // Offers to save a pending edit; never reports a change to the shell.
    bool IsChanged() override;
    bool Save() override;
    void Update() override;
    void Clear() override {}
    void Restore() override {}
    void SetConfigable(bool configable) override;
    // The page keeps the rule store itself: a device's parameters count as saved.
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    // The major value below 4, else 0.
    static int Covert2MainType(AlarmTypeEnumsStruct::Major major);

public slots:
    void OnBtnSave() override;
    void OnEventLinkageClicked();
    void OnCardLinkageClicked();
    void OnTargetHostIndexChanged(int row);
    void OnEventListIndexChanged(QModelIndex index);
    void OnAddBtnClicked();
    void OnDelBtnClicked();
    void OnResetLinkModel();
    void OnDevTreeItemClicked(QModelIndex index);
    void OnUpdateMarbDeviceMgrState(Dataloom::CMarbDeviceManagerEvent event);
    void OnUpdateMarbDeviceState(Dataloom::CMarbDeviceEvent event);

private:
    // The five target lists of a rule.
    struct LinkLists
    {
        std::vector<int> alarmOut;
        std::vector<int> doorOpen;
        std::vector<int> doorClose;
        std::vector<int> doorOpenAlways;
        std::vector<int> doorCloseAlways;

        bool operator==(const LinkLists& other) const;
        bool operator!=(const LinkLists& other) const { return !(*this == other); }
    };

    void Init();
    void SetSourceHostModel();
    void GetNewLink();
    QString MakeLinkName(const CORVANE::CrossDeviceLinkCfgStruct& link);
    void SetDeviceInfo(std::map<int, std::string>& doorNames, std::map<int, std::string>& alarmOutNames,
                       const std::string& hostId);

    static LinkLists ListsOf(const CORVANE::CrossDeviceLinkCfgTargetStruct& target);
    // Device and alarm-input events switch doors; card linkage and door or
    // card-reader events do not.
    static bool UsesDoors(const CORVANE::CrossDeviceLinkCfgSourceStruct& source);
    static std::string LinkIdOf(const QModelIndex& index);

    // The unsaved-change question of a rule change; false when the handling
    // stops there (the save it started failed).
    bool OfferToSave(const QModelIndex& index);
    void ShowNoLink();
    // False when the row carries no link id.
    bool ShowLink(const QModelIndex& index);
    void AddCurrentLink();
    void OverwriteLink(const std::string& clashId);
    void KeepStoredLink();
    void ShowStoredRow(int row);

    // The device kept under its GUID, observed; a second copy of a GUID
    // already kept is given back.
    corvane::IAbstractMarbDevice* ObserveDevice(corvane::IAbstractMarbDevice* device);
    void DropDevice(const std::string& guid);
    void DeleteLinksOfHost(const std::string& hostId);
    void RemoveHostRows(const std::string& hostId);

    void AppendHostRow(corvane::IAbstractMarbDevice& device);
    void AppendLinkRow(const CORVANE::CrossDeviceLinkCfgStruct& link);
    int FindLinkRow(const std::string& linkId) const;
    int FindHostRow(const std::string& hostId) const;
    std::string HostIdOfRow(int row) const;
    void ClearTargetEditors();
    void SetCaptionsEnabled(bool enabled);
    void ConnectLinkList();
    void DisconnectLinkList();
    // Selects index in the rule list, whose signal loads it while connected.
    void SelectLink(const QModelIndex& index);
    void Notice(const QString& text) const;

    CorvaGUIToolkit::CStandardItemModel* m_pLinkModel;
    CORVANE::CrossDeviceLinkCfgStruct m_struCurLink;
    CorvaGUIToolkit::CStandardItemModel* m_pHostModel;
    LinkLists m_savedLists;
    LinkLists m_editedLists;
    bool m_bSaveSucceeded = true;
    bool m_bNewLink = false;
    corvane::IAbstractMarbDeviceManager* m_pDeviceManager = nullptr;
    QModelIndex m_miCurrentIndex;
    QModelIndex m_miPreviousIndex;
    std::map<std::string, corvane::IAbstractMarbDevice*> m_mapDevice;
    bool m_bInit = false;
};

}  // namespace ACC
