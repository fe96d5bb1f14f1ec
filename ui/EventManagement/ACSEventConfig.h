#pragma once

// The "ACS Event" page: for one access-control object (an access controller,
// or one of its doors, card readers, alarm inputs and zones) the event types
// enabled on it and the client linkage of its events, both kept by the object
// itself. Nothing is written to devices; only the copy to other objects runs
// on the pool behind the wait dialog.

#include <map>
#include <string>
#include <vector>

#include <QModelIndex>

#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/EventManagement/ObjectLinkageEventConfig.h"

class QAbstractItemModel;

namespace Dataloom {
class CIMarbDeviceManagerModel;
}

class CACSEventConfig : public CObjectLinkageEventConfig
{
    Q_OBJECT

public:
    enum ACSEventType
    {
        ACSDevice = 0,
        ACSDoor = 1,
        ACSCardReader = 2,
        ACSAlarmInput = 3,
        ACSZone = 4,
    };

    CACSEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CACSEventConfig() override;

    bool IsChanged() override;
    // Reads the widgets into the current linkage and event types.
    bool Save() override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;
    void OnBtnSave() override;

    void InitMiniEventTypeByMajortype(ACSEventType kind);
    void RefreshUIByEvent(ACSEventType kind);
    void ShowACSEventCfg();
    void ShowClientLinkage();
    // Clears the map alarm and monitor warning when their plug-ins are absent.
    void CheckPlugin();
    // The monitor row shows only while the client drives decoders or cascading servers.
    void SetConfigItem();
    // Worker: writes the chosen parts to every copy target.
    void SaveCopyPamaters();

public slots:
    void OnSetCheckState();

private slots:
    void OnTreeIndexChanged(QModelIndex miCurrent);
    void OnACSObjectMiniTypeChanged(int iIndex);
    void OnACSObjectTableCheckStateChanged();
    void OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnBtnCopy();

private:
    void ConnectSignals();
    corvane::TriggerActionStruct AsShown(corvane::TriggerActionStruct linkage) const;
    // Steps of a selection that follow the question and the clearing.
    void SelectNode(const QModelIndex& index);
    bool HasObject() const override { return !m_strObjectGUID.empty(); }
    bool WriteObject(const std::string& guid, const corvane::TriggerActionStruct& linkage, bool& linkageWritten,
                     bool& typesWritten);

    QAbstractItemModel* m_pEncodeGroupModel = nullptr;
    Dataloom::CIMarbDeviceManagerModel* m_pDeviceModel = nullptr;
    std::map<int, bool> m_mapEventTypes;
    std::map<int, bool> m_mapEventTypesBackup;
    ACSEventType m_eKind = ACSDevice;
    std::string m_strObjectGUID;
    std::vector<std::string> m_vecCopyTargets;
    bool m_bMonitorSupported = false;
};
