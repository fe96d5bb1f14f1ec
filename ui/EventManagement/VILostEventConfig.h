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
    bool CanCompare() const override;

private:
    struct Records;

    std::unique_ptr<Records> m_pRecords;
};
