#include "logical/Entity/GroupElement.h"

#include "logical/Entity/IHostGroup.h"

namespace corvane {

CGroupElement::CGroupElement(IHostGroup* hostGroup) : m_pHostGroup(hostGroup)
{
}

CGroupElement::~CGroupElement() = default;

std::uint32_t CGroupElement::GetGroupID() const
{
    KPX_Guard lock(m_mutex);
    return m_pHostGroup ? m_pHostGroup->GetHostGroupID() : kNoGroupID;
}

std::string CGroupElement::GetGroupName() const
{
    KPX_Guard lock(m_mutex);
    return m_pHostGroup ? m_pHostGroup->GetHostGroupName() : std::string();
}

void CGroupElement::InvalidHostGroup()
{
    SetHostGroup(nullptr);
}

void CGroupElement::SetHostGroup(IHostGroup* hostGroup)
{
    KPX_Guard lock(m_mutex);
    m_pHostGroup = hostGroup;
}

}  // namespace corvane
