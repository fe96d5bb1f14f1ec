#pragma once

// The device-exception page (tab m_pTabWidgetPage3): per device how it
// handles its own exceptions (handled, alarm outputs) and what the client
// does when it reports one; a video platform edits its platform exception
// record instead (with temperature limits and the arm schedules of the
// temperature and hot-plug exceptions); "Device Offline" is the
// client's own exception and edits only the client linkage. A record read
// that failed keeps the page from saving, so a zero-filled record never
// replaces the device's settings.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QModelIndex>

#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

class CDeviceCombinationModel;
class QHideEvent;
class QShowEvent;

namespace corvane {
class IAbstractMarbDevice;
}
namespace Corvane {
class CDeviceCfgBusiness;
class CScheduleTemplate;
}

class CDeviceEventConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    enum MatrixExceptionType
    {
        MatrixFan = 0,
        MatrixSubSystem = 1,
        MatrixIPConflict = 2,
        MatrixNetBroken = 3,
        MatrixIllegalAccess = 4,
        MatrixOptical = 5,
        MatrixFrontPanel = 6,
        MatrixTemperature = 7,
        MatrixHotPlug = 8,
    };
    enum ClientExceptionType
    {
        DeviceOffline = 30,
    };
    static constexpr int kVideoPlatformCategory = 4;
    static constexpr int kExceptionSound = 4;

    CDeviceEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CDeviceEventConfig() override;

    using CBaseEventConfig::Load;
    bool Load(unsigned int id) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    static QString GetExceptionString(int type);
    static QString GetMatrixExceptionString(int type);
    int ExceptionTypeConvert(int type) const;
    static int ClientExceptionTypeConvert(int type);

public slots:
    void OnBtnSave() override;
    void OnCopyto() override;

private slots:
    void OnTreeIndexChanged(QModelIndex miIndex);
    void OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnCheckStateChanged();
    void OnExceptionTypeChanged(int iIndex);
    void OnAlarmSoundChanged();
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int iIndex);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Records;
    struct CopyChoice
    {
        bool bEnable = false;
        bool bClientAction = false;
    };

    corvane::IAbstractMarbDevice* Device() const;
    // Takes the shown device's login, starting one where it has none yet;
    // false when the device is gone.
    bool TakeDeviceLogin();
    void AddComboEntry(int type, const QString& caption);
    void ShowDeviceExceptionEventCfg();
    void GetConfigParameters();
    void SetTriggerAlarmOut();
    void SetOtherLinkage();
    // The temperature or hot-plug schedule of a video platform in the schedule combo, and back.
    void SetArmSchedule();
    void GetArmSchedule();
    bool RecordsChanged() const;
    bool LinkageChanged() const;
    void CommitBackups();
    void CopyRemoteParameters();
    void CopyLocalParameters();
    void WriteLogs();
    void Report();
    void PostNotice(const QString& text) const;
    int CurrentType() const;

    std::unique_ptr<Records> m_pRecords;
    std::unique_ptr<Corvane::CDeviceCfgBusiness> m_pDeviceCfg;
    Corvane::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    CDeviceCombinationModel* m_pDeviceModel = nullptr;
    std::string m_strCurGUID;
    int m_iDeviceCategory = -1;
    int m_iDeviceType = -1;
    int m_iCurExceptionType = -1;
    bool m_bVideoPlatform = false;
    // The last load's record read failed: nothing of it may be written back.
    bool m_bReadFailed = false;
    bool m_bVisible = false;
    std::map<int, corvane::TriggerActionStruct> m_mapLinkage;
    std::map<int, corvane::TriggerActionStruct> m_mapLinkageBackup;
    std::vector<std::string> m_vecCopyGUIDs;
    std::vector<std::string> m_vecCopyTargetGUIDs;  // of m_listCopyTarget, in order
    CopyChoice m_struCopyItems;
    // The current device's own write failed (not only a copy target).
    bool m_bCurrentFailed = false;
};
