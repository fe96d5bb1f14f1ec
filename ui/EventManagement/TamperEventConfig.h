#pragma once

// The video tampering page (key 1): the camera's tampering record with its
// one cover rectangle drawn on live video in the page's event play window,
// the sensitivity level the enable word carries, the holiday schedule and
// the alarm outputs it triggers.

#include <memory>

#include <QPointer>
#include <QString>

#include "ui/EventManagement/CameraEventConfigBase.h"

class CEventLiveViewControllerPlugin;
class CEventPlayWindow;

class CTamperEventConfig : public CCameraEventConfigBase
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 10;
    static constexpr int kStackIndex = 1;
    static constexpr int kCopyEventType = 2;

    CTamperEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CTamperEventConfig() override;

    bool IsChanged() override;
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
    bool CanCompare() const override;

private:
    struct Records;

    void SetArmRegion();
    bool IsPal() const;

    std::unique_ptr<Records> m_pRecords;
    CEventLiveViewControllerPlugin* m_pPlugin = nullptr;
    // A child of the form's preview frame: gone with the form if that goes first.
    QPointer<CEventPlayWindow> m_pPlayWindow;
};
