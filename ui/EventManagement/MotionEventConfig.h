#pragma once

// The motion detection page (key 0): the camera's motion record, its holiday
// schedule, the detection grid edited on live video in the page's event play
// window and the normal-mode sensitivity; in the expert mode the areas drawn
// on the video, each with its own proportion and sensitivity, and the
// day/night switch of those values.

#include <memory>

#include <QPointer>
#include <QStringList>

#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/VideoPicEventPage.h"

namespace Featrix {
struct MotionExpertCapability;
}
class CEventLiveViewControllerPlugin;
class CEventPlayWindow;

using CMotionPage = CVideoPicEventPage<NVX_MOTION_V40, &NVX_MOTION_V40::byEnableHandleMotion,
                                       &Corvane::CStreamCfgBusiness::GetMotionParameters,
                                       &Corvane::CStreamCfgBusiness::SetMotionParameters>;

class CMotionEventConfig : public CMotionPage
{
    Q_OBJECT

public:
    CMotionEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CMotionEventConfig() override;

    bool IsChanged() override;
    void Clear() override;
    void StopPreview() override;
    void RestorePreview() override;
    void SetConfigable(bool configable) override;
    void OnBtnSave() override;

    // The tick texts of a slider from min to max in steps: empty when
    // min > max or step <= 0.
    static QStringList ChangeToQStrings(int min, int max, int step);

    CEventPlayWindow* PlayWindow() const;

public slots:
    void OnMontionCheckStateChanged();
    void OnMotionModeChanged(int iIndex);
    void OnSliderValueChanged(int iValue);
    void OnReleaseSlider();
    void OnSensitivityEditFinished(QString strText);
    void OnBtnWholeAreaClicked();
    void OnBtnDeletAllClicked();
    void OnMotionRowsAboutToBeRemoved();
    // The expert mode.
    void OnSwitchModeChanged(int iIndex);
    void OnDayAndNightChanged(int iIndex);
    void OnAreaIndexChanged(int iIndex);
    void OnProLineEditChanged(QString strText);
    void OnSenLineEditChanged(QString strText);
    void OnProportionChanged(int iValue);
    void OnSensitivityChanged(int iValue);
    void OnDeleteArea();
    void OnDeleteAll();

protected:
    // A failed read leaves the record in its normal form, not zeroed.
    void SettleReadRecord(bool read) override;
    void OverlayRecord(NVX_MOTION_V40& target) const override;

    std::vector<bool> AlarmOutMarks() const override;
    std::vector<bool> RecordChanMarks() const override;
    void StoreRecordChans(const std::vector<int>& channels) override;

    bool IsEventSupported() const override;
    int SegmentsPerDay() const override;
    bool HasRecordLinkage() const override;

    QString ConfigTitle() const override;
    void ShowPageFields() override;
    void ReadPageFields() override;
    void ReadDeviceExtras() override;

private:
    struct Records;

    // The highlight box follows the Enable box as the container's widgets do.
    void UpdateHighlightEnabled(bool configurable);
    void SetArmRegion();
    void SetNormalInfo();
    void GetNormalParameters();
    bool TwoModes() const;
    // The expert mode: its widgets from the record and the capability, the
    // areas on the video, and the read-back.
    NVX_MOTION_V40& MotionRecord();
    const NVX_MOTION_V40& MotionBaseline() const;
    const Featrix::MotionExpertCapability& ExpertCapability() const;
    void SetExpertInfo();
    void SetExpertRects();
    void SetScheduleTime();
    void GetExpertParameters();
    bool ExpertSupported() const;
    int ExpertAreaCount() const;
    int SwitchModeData() const;
    bool ScheduledSwitch() const;
    // The set of the selected area the widgets edit: -1 none.
    int EditedSet() const;
    void WriteExpertValue(bool proportion, int value);
    void ConnectExpertSliders();
    void ShowExpertSlider(bool proportion, int minimum, int maximum, int value);
    // The start time is not before the end time of a scheduled switch: the
    // tip is shown and the save stops.
    bool RefuseSwitchTimes();
    bool IsPal() const;
    int ModeData() const;

    std::unique_ptr<Records> m_pRecords;
    int m_iGridRows = 0;  // 0 until the preview first starts
    int m_iStep = 1;
    int m_iAreaIndex = 0;  // the expert area the widgets edit
    CEventLiveViewControllerPlugin* m_pPlugin = nullptr;
    // A child of the form's preview frame: gone with the form if that goes first.
    QPointer<CEventPlayWindow> m_pPlayWindow;
};
