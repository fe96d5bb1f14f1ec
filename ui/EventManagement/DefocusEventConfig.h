#pragma once

// The defocus page (key 5): the device's defocus detection of one camera
// channel, read and written per alarm-output group, with its sensitivity and
// linkage. No arm schedule, no record channels, no live video; the page looks
// cameras up in a camera model of its own.

#include "ui/EventManagement/EventAbilityGroupedConfig.h"

class CDefocusEventConfig : public CEventAbilityGroupedConfig
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 103;
    static constexpr int kStackIndex = 5;
    static constexpr int kCopyEventType = 7;

    CDefocusEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CDefocusEventConfig() override;

protected:
    bool ReadGroup(int login, int channel, int group, std::uint8_t* record) override;
    bool WriteGroup(int login, int channel, int group, std::uint8_t* record) override;
    bool CopyEventRecords(const ParameterStruct& target) override;

    bool HasRecordLinkage() const override;
    bool HasArmSchedule() const override;

    QString ConfigTitle() const override;
};
