#pragma once

// The video tampering page (key 1): the camera's tampering record with its
// one cover rectangle drawn on live video in the page's event play window,
// the sensitivity level the enable word carries, the holiday schedule and
// the alarm outputs it triggers.

#include <memory>

#include <QPointer>
#include <QString>

#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/VideoPicEventPage.h"

class CEventLiveViewControllerPlugin;
class CEventPlayWindow;

using CTamperPage = CVideoPicEventPage<NVX_HIDEALARM_V40, &NVX_HIDEALARM_V40::dwEnableHideAlarm,
                                       &Corvane::CStreamCfgBusiness::GetCoverParameters,
                                       &Corvane::CStreamCfgBusiness::SetCoverParameters>;

class CTamperEventConfig : public CTamperPage
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 10;
    static constexpr int kStackIndex = 1;
    static constexpr int kCopyEventType = 2;

    CTamperEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CTamperEventConfig() override;

    void Clear() override;
    void StopPreview() override;
    void RestorePreview() override;

    CEventPlayWindow* PlayWindow() const;

public slots:
    void OnCoverCheckStateChanged();
    void OnBtnWholeAreaClicked();
    void OnBtnDeletClicked();
    void OnSensitivityEditFinished(QString strText);
    void OnSliderValueChanged(int iValue);
    void OnCoverRowsAboutToBeRemoved();

protected:
    bool CopyTouchesRecord() const override;
    void OverlayRecord(NVX_HIDEALARM_V40& target) const override;

    std::vector<bool> AlarmOutMarks() const override;

    bool IsEventSupported() const override;
    int SegmentsPerDay() const override;

    QString ConfigTitle() const override;
    void ShowPageFields() override;
    void ReadPageFields() override;
    void ReadDeviceExtras() override;

private:
    struct Records;

    void SetArmRegion();
    bool IsPal() const;

    std::unique_ptr<Records> m_pRecords;
    CEventLiveViewControllerPlugin* m_pPlugin = nullptr;
    // A child of the form's preview frame: gone with the form if that goes first.
    QPointer<CEventPlayWindow> m_pPlayWindow;
};
