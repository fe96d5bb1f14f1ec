#pragma once

// The scene-change page (key 17): the device's scene change detection of one
// camera channel, read and written per 64-channel group, with its
// sensitivity, arm schedule and linkage.

#include "ui/EventManagement/EventAbilityGroupedConfig.h"

class CSceneChangeEventConfig : public CEventAbilityGroupedConfig
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 105;
    static constexpr int kStackIndex = 17;
    static constexpr int kCopyEventType = 11;

    CSceneChangeEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CSceneChangeEventConfig() override;

    void Clear() override;

protected:
    bool ReadGroup(int login, int channel, int group, std::uint8_t* record) override;
    bool WriteGroup(int login, int channel, int group, std::uint8_t* record) override;

    QString ConfigTitle() const override;
};
