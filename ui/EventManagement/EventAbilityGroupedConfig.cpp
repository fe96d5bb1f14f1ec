#include "ui/EventManagement/EventAbilityGroupedConfig.h"

#include <string>

#include "Featrix/EventCapability.h"

CEventAbilityGroupedConfig::CEventAbilityGroupedConfig(Ui::CEventManagement& form, QWidget* parent,
                                                       const Widgets& widgets, const Traits& traits,
                                                       const Layout& layout, AbilityPart part)
    : CGroupedCameraEventConfig(form, parent, widgets, traits, layout), m_part(part),
      m_pEventAbility(new Featrix::EventAbility(std::string()))
{
}

CEventAbilityGroupedConfig::~CEventAbilityGroupedConfig() = default;

tagNVX_CHANNEL_GROUP CEventAbilityGroupedConfig::ChannelGroup(int channel, int group)
{
    tagNVX_CHANNEL_GROUP condition{};
    condition.dwSize = sizeof(tagNVX_CHANNEL_GROUP);
    condition.dwChannel = static_cast<std::uint32_t>(channel);
    condition.dwGroup = static_cast<std::uint32_t>(group);
    return condition;
}

const Featrix::EventCapability& CEventAbilityGroupedConfig::Capability() const
{
    return (*m_pEventAbility).*m_part;
}

// A failed login leaves a fresh, unqueried capability.
void CEventAbilityGroupedConfig::QueryCapabilities()
{
    m_pEventAbility.reset(new Featrix::EventAbility(std::string()));
    if (m_iCurLoginID == -1)
        return;
    unsigned int word = 0;
    Featrix::EventAbility::GetEventAbility(*m_pEventAbility, word, m_iCurLoginID, m_iChannel);
}

bool CEventAbilityGroupedConfig::IsEventSupported() const
{
    return Capability().bSupport;
}

bool CEventAbilityGroupedConfig::SensitivityRange(int& minimum, int& maximum) const
{
    const Featrix::AbilityRange& range = Capability().sensitivity;
    minimum = range.iMin;
    maximum = range.iMax;
    return range.bPresent;
}

int CEventAbilityGroupedConfig::SegmentsPerDay() const
{
    return Capability().iMaxSegmentsPerDay;
}

bool CEventAbilityGroupedConfig::HasRecordLinkage() const
{
    return Capability().bRecordLinkage;
}
