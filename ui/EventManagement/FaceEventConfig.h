#pragma once

// The face detection page (key 6): the device's face detection of one camera
// channel, read and written per 64-channel group, with its sensitivity,
// dynamic analysis, arm schedule and linkage.

#include "ui/EventManagement/EventAbilityGroupedConfig.h"

class CFaceEventConfig : public CEventAbilityGroupedConfig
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

    bool HasArmSchedule() const override;

    QString ConfigTitle() const override;
    void ShowPageFields() override;
    void ReadPageFields() override;
    void ClearPageFields() override;
    bool CanCompare() const override;
    bool CanRefresh() const override;
};
