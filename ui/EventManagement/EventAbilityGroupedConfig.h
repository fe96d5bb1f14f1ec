#pragma once

// Grouped camera pages whose capability is one event of the device's
// EventAbility (face detection, scene change, defocus): the query, the
// event's part of it, and the per-group calls of the stream configuration.

#include <cstdint>
#include <cstring>
#include <memory>

#include "ui/EventManagement/CameraEventConfigBase.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

namespace Featrix {
class EventAbility;
struct EventCapability;
}  // namespace Featrix

class CEventAbilityGroupedConfig : public CGroupedCameraEventConfig
{
    Q_OBJECT

public:
    using AbilityPart = Featrix::EventCapability Featrix::EventAbility::*;

    CEventAbilityGroupedConfig(Ui::CEventManagement& form, QWidget* parent, const Widgets& widgets,
                               const Traits& traits, const Layout& layout, AbilityPart part);
    ~CEventAbilityGroupedConfig() override;

protected:
    template <class Record>
    using GroupCall = int (Corvane::CStreamCfgBusiness::*)(int, tagNVX_CHANNEL_GROUP*, Record*, int);

    // One group's record of the channel through a call over channel groups.
    template <class Record>
    bool CallGroup(GroupCall<Record> call, int login, int channel, int group, std::uint8_t* record)
    {
        tagNVX_CHANNEL_GROUP condition = ChannelGroup(channel, group);
        Record typed;
        std::memcpy(&typed, record, sizeof typed);
        const bool done = (m_pStreamCfg->*call)(login, &condition, &typed, 1) == 0;
        std::memcpy(record, &typed, sizeof typed);
        return done;
    }

    void QueryCapabilities() override;
    bool IsEventSupported() const override;
    bool SensitivityRange(int& minimum, int& maximum) const override;
    int SegmentsPerDay() const override;
    bool HasRecordLinkage() const override;

private:
    static tagNVX_CHANNEL_GROUP ChannelGroup(int channel, int group);
    const Featrix::EventCapability& Capability() const;

    const AbilityPart m_part;
    std::unique_ptr<Featrix::EventAbility> m_pEventAbility;
};
