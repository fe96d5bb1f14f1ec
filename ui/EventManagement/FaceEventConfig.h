#pragma once

// The face detection page (key 6): the device's face detection of one camera
// channel, read and written per 64-channel group, with its sensitivity,
// dynamic analysis, arm schedule and linkage.

#include <memory>

#include "ui/EventManagement/CameraEventConfigBase.h"

namespace Featrix {
class EventAbility;
}

class CFaceEventConfig : public CGroupedCameraEventConfig
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 104;
    static constexpr int kStackIndex = 6;
    static constexpr int kCopyEventType = 8;

    CFaceEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CFaceEventConfig() override;

protected:
    bool ReadGroup(int login, int channel, int group, std::uint8_t* record) override;
    bool WriteGroup(int login, int channel, int group, std::uint8_t* record) override;

    void QueryCapabilities() override;
    bool IsEventSupported() const override;
    bool SensitivityRange(int& minimum, int& maximum) const override;
    int SegmentsPerDay() const override;
    bool HasRecordLinkage() const override;
    bool HasArmSchedule() const override;

    QString ConfigTitle() const override;
    void ShowPageFields() override;
    void ReadPageFields() override;
    void ClearPageFields() override;
    bool CanCompare() const override;
    bool CanRefresh() const override;

private:
    std::unique_ptr<Featrix::EventAbility> m_pEventAbility;
};
