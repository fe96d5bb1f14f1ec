#pragma once

// The PIR alarm page (key 2): a network camera's passive-infrared alarm, kept
// as the first PIR entry of its auxiliary alarms and written into every PIR
// entry. Its name is GBK in 32 bytes, cut at a character and written only
// when the operator changed it.

#include <memory>

#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/ChannelRecordPage.h"

using CPirAlarmPage = CChannelRecordPage<tagNVX_IPC_PIR_ALARMCFG_EX, &tagNVX_IPC_PIR_ALARMCFG_EX::byAlarmHandle,
                                         &tagNVX_IPC_PIR_ALARMCFG_EX::byRelAlarmOut>;

class CPirAlarmEventConfig : public CPirAlarmPage
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 12;
    static constexpr int kStackIndex = 2;
    static constexpr int kCopyEventType = 5;
    // Record channels the record can link: channel numbers 1 to 64.
    static constexpr int kRecordChannels = 64;

    CPirAlarmEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CPirAlarmEventConfig() override;

    void OnBtnSave() override;

    // The GBK bytes of a name cut to the 32 of the record at a character.
    static std::string NameBytes(const QString& name);

private slots:
    void OnPirAlarmCheckStateChanged();

protected:
    bool ReadEventRecords() override;
    bool WriteEventRecords(const ParameterStruct& target) override;
    bool CopyEventRecords(const ParameterStruct& target) override;

    std::vector<bool> AlarmOutMarks() const override;
    void StoreAlarmOuts(const std::vector<int>& outputs) override;
    std::vector<bool> RecordChanMarks() const override;
    void StoreRecordChans(const std::vector<int>& channels) override;
    void AddAlarmOutRows() override;
    // Worker: the older IP output list that names this page's IP outputs.
    void ReadDeviceExtras() override;

    void QueryCapabilities() override;
    bool IsEventSupported() const override;
    bool SensitivityRange(int& minimum, int& maximum) const override;
    int SegmentsPerDay() const override;
    bool HasRecordLinkage() const override;
    bool HasArmSchedule() const override;
    bool CopyShowsSchedule() const override;
    bool IsHolidayEnabled() const override;

    QString ConfigTitle() const override;
    void ShowPageFields() override;
    void ReadPageFields() override;

private:
    struct Records;

    // Unticks the record rows of channels the record cannot hold and tells
    // the operator which they were.
    void TellUnlinkableChannels();

    std::unique_ptr<Records> m_pRecords;
};
