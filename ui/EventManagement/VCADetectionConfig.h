#pragma once

// The VCA exception page (key 18): whether the device raises its alarm when
// its video analysis fails, the arm schedule and the linkage, one record per
// channel. A camera whose login fails is not loaded.

#include <memory>

#include "ui/EventManagement/CameraEventConfigBase.h"

class CVCADetectionConfig : public CCameraEventConfigBase
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 15;
    static constexpr int kStackIndex = 18;
    static constexpr int kCopyEventType = 12;

    CVCADetectionConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CVCADetectionConfig() override;

    using CCameraEventConfigBase::Load;
    bool Load(unsigned int id) override;
    bool IsChanged() override;
    void Clear() override;

private slots:
    void OnVCADCheckStateChanged();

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

    QString ConfigTitle() const override;
    bool CanRefresh() const override;

private:
    struct Records;

    std::unique_ptr<Records> m_pRecords;
};
