#pragma once

// The VCA exception page (key 18): whether the device raises its alarm when
// its video analysis fails, the arm schedule and the linkage, one record per
// channel. A camera whose login fails is not loaded.

#include <memory>

#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/ChannelRecordPage.h"

using CVCADetectionPage = CChannelRecordPage<tagNVX_VCA_DETECTION_CFG_V40, &tagNVX_VCA_DETECTION_CFG_V40::byEnable,
                                             &tagNVX_VCA_DETECTION_CFG_V40::dwRelAlarmOut>;

class CVCADetectionConfig : public CVCADetectionPage
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 15;
    static constexpr int kStackIndex = 18;
    static constexpr int kCopyEventType = 12;

    CVCADetectionConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CVCADetectionConfig() override;

    using CVCADetectionPage::Load;
    bool Load(unsigned int id) override;
    bool IsChanged() override;
    void Clear() override;

private slots:
    void OnVCADCheckStateChanged();

protected:
    bool ReadEventRecords() override;
    bool WriteEventRecords(const ParameterStruct& target) override;
    bool CopyEventRecords(const ParameterStruct& target) override;

    std::vector<bool> AlarmOutMarks() const override;
    void StoreAlarmOuts(const std::vector<int>& outputs) override;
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
