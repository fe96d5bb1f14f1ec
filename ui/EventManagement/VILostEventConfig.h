#pragma once

// The video-loss page (key 3): the camera's video-loss record, its holiday
// schedule and the alarm outputs it triggers. No area, no sensitivity, no
// live video.

#include <memory>

#include "ui/EventManagement/CameraEventConfigBase.h"

class CVILostEventConfig : public CCameraEventConfigBase
{
    Q_OBJECT

public:
    CVILostEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CVILostEventConfig() override;

    bool Load(unsigned int id) override;
    bool IsChanged() override;
    void Clear() override;

public slots:
    void OnVideoLossCheckStateChanged();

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
    bool IsHolidayEnabled() const override;
    bool HasRecordLinkage() const override;

    QString ConfigTitle() const override;
    void ShowPageFields() override;
    void ReadPageFields() override;
    void ReadDeviceExtras() override;
    void AddAlarmOutRows() override;
    bool CanCompare() const override;

private:
    struct Records;

    // Writes the holiday record to the target channel; 0 and 23 (the device
    // keeps no holiday schedule) count as written.
    bool WriteHoliday(int login, int channel);

    std::unique_ptr<Records> m_pRecords;
    bool m_bAlarmDevice = false;
    int m_iAlarmOutCount = 0;
    // Read by the worker with the records.
    bool m_bHolidayEnable = false;
    bool m_bHolidayRead = false;
};
