#pragma once

// The alarm-input event page (tab m_pTabWidgetPage2): a device's alarm
// inputs and a network camera's wireless and call-help alarms, run on the
// camera page cycle with an alarm input as its resource. The input's type
// decides which device record it edits. A save that changed the alarm status
// on devices that take it only after a reboot offers one reboot per device
// whose save succeeded; failures and logs follow login and element ID, never
// the display name.

#include <memory>

#include <QList>
#include <QStringList>

#include "ui/EventManagement/CameraEventConfigBase.h"

class QModelIndex;

namespace Dataloom {
class CLogicModel;
}
namespace Featrix {
class BasicCapability;
class EventAbility;
}  // namespace Featrix

class CAlarmInEventConfig : public CCameraEventConfigBase
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 0;
    static constexpr int kAlarmInputSound = 3;
    // GetAlarmInputType: 0 and 1 a device's own inputs, 2 a camera's
    // wireless alarm, 3 its call-help alarm (4 is never listed).
    enum InputType
    {
        DeviceInput = 0,
        DeviceInputEx = 1,
        WirelessAlarm = 2,
        CallHelpAlarm = 3,
    };

    CAlarmInEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CAlarmInEventConfig() override;

    using CCameraEventConfigBase::Load;
    bool Load(unsigned int id) override;
    bool Save() override;
    void Clear() override;
    void SetConfigable(bool configable) override;
    void OnBtnSave() override;
    void OnCopyto() override;

    unsigned int CurrentAlarmInputID() const { return CurrentCameraID(); }

public slots:
    void OnTreeIndexChanged(const QModelIndex& index);
    void OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnAlarmSoundChanged();

protected:
    void ResetEventRecords() override;
    bool ReadEventRecords() override;
    bool WriteEventRecords(const ParameterStruct& target) override;
    bool CopyEventRecords(const ParameterStruct& target) override;
    bool EventRecordsChanged() const override;
    void CommitEventRecords() override;
    void RevertEventRecords() override;
    RecordFields Fields(bool baseline) override;

    std::vector<bool> AlarmOutMarks() const override;
    void StoreAlarmOuts(const std::vector<int>& outputs) override;
    bool AlarmOutsAsBaseline() const override;
    void RestoreAlarmOuts() override;
    std::vector<bool> RecordChanMarks() const override;
    void StoreRecordChans(const std::vector<int>& channels) override;

    void QueryCapabilities() override;
    bool IsEventSupported() const override;
    bool SensitivityRange(int& minimum, int& maximum) const override;
    int SegmentsPerDay() const override;
    bool HasRecordLinkage() const override;
    bool HasArmSchedule() const override;
    bool IsHolidayEnabled() const override;

    QString ConfigTitle() const override;
    void ShowPageFields() override;
    void ReadPageFields() override;
    void ClearPageFields() override;
    bool CanCompare() const override;
    bool CanRefresh() const override;

    bool FindTarget(unsigned int id, TargetInfo& info) const override;
    bool ReadLinkage(unsigned int id, corvane::TriggerActionStruct& action) const override;
    bool WriteLinkage(unsigned int id, const corvane::TriggerActionStruct& action) override;
    void WriteConfigLog(unsigned int id) override;
    bool IsShown() const override;
    void AfterSave() override;
    void CopyLocalParameters() override;

private:
    struct Records;

    // Decoders, matrix decoders and transcoders: no record or preview rows.
    bool IsTransDevice() const;
    bool IsDeviceInput() const;
    void ShowActionRows();
    void ShowReadError();
    void ReportRemovedInput();
    void RebootDevices();
    void ReportReboot();
    void EnableButtons(bool enable);

    std::unique_ptr<Records> m_pRecords;
    std::unique_ptr<Featrix::EventAbility> m_pEventAbility;
    std::unique_ptr<Featrix::BasicCapability> m_pBasicCapability;
    Dataloom::CLogicModel* m_pAlarmInModel = nullptr;
    int m_iAlarmInType = DeviceInput;
    // The camera channel holding a wireless or call-help alarm; -1 none.
    int m_iRelatedChannel = -1;
    // The login the capabilities were read for; -1 none.
    int m_iCapabilityLogin = -1;
    bool m_bHoliday = false;
    // The loaded input left the tree: a save has nothing to write to.
    bool m_bRemoved = false;
    // The current save changed the alarm status of the loaded input.
    bool m_bStatusChanged = false;
    // A read of the last load that failed, told after the wait; 0 none.
    int m_iReadError = 0;
    QList<ParameterStruct> m_listReboot;
    QStringList m_listRebootFailed;
};
