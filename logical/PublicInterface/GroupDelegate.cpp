#include "logical/PublicInterface/GroupDelegate.h"

namespace corvane {

CGroupDelegate::CGroupDelegate(const Foundry::CScopedRefptr<CGroup>& group) : m_pGroup(group) {}

CGroupDelegate::~CGroupDelegate() = default;

std::uint32_t CGroupDelegate::GetID() const
{
    return m_pGroup->GetID();
}

std::string CGroupDelegate::GetName() const
{
    return m_pGroup->GetName();
}

bool CGroupDelegate::IsThirdParty() const
{
    return m_pGroup->IsThirdParty();
}

GroupStruct CGroupDelegate::ToStruct() const
{
    return m_pGroup->ToStruct();
}

bool CGroupDelegate::RegisterObserver(IGroupObserver* observer)
{
    return m_pGroup->RegisterObserver(observer);
}

bool CGroupDelegate::AsyncUnregisterObserver(IGroupObserver* observer)
{
    return m_pGroup->AsyncUnregisterObserver(observer);
}

bool CGroupDelegate::SyncUnregisterObserver(IGroupObserver* observer)
{
    return m_pGroup->SyncUnregisterObserver(observer);
}

}  // namespace corvane
