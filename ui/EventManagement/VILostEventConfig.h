#pragma once

// The video-loss page (key 3): the camera's video-loss record, its holiday
// schedule and the alarm outputs it triggers. No area, no sensitivity, no
// live video.

#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/VideoPicEventPage.h"

using CVILostPage = CVideoPicEventPage<NVX_VILOST_V40, &NVX_VILOST_V40::dwEnableVILostAlarm,
                                       &Corvane::CStreamCfgBusiness::GetVideoLossParameters,
                                       &Corvane::CStreamCfgBusiness::SetVideoLossParameters>;

class CVILostEventConfig : public CVILostPage
{
    Q_OBJECT

public:
    CVILostEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CVILostEventConfig() override;

    void Clear() override;

public slots:
    void OnVideoLossCheckStateChanged();

protected:
    bool CopyTouchesRecord() const override;
    void OverlayRecord(NVX_VILOST_V40& target) const override;

    std::vector<bool> AlarmOutMarks() const override;
    void StoreAlarmOuts(const std::vector<int>& outputs) override;

    bool IsEventSupported() const override;
    int SegmentsPerDay() const override;

    QString ConfigTitle() const override;
    void ShowPageFields() override;
    void ReadPageFields() override;
};
