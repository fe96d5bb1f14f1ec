#include "logical/PublicInterface/ViewDelegate.h"

#include "logical/Entity/View.h"

namespace corvane {

CViewDelegate::CViewDelegate(const Foundry::CScopedRefptr<CView>& view) : m_pView(view) {}

CViewDelegate::~CViewDelegate() = default;

std::uint32_t CViewDelegate::GetID() const
{
    return m_pView->GetID();
}

std::string CViewDelegate::GetName() const
{
    return m_pView->GetName();
}

bool CViewDelegate::IsDefaultView() const
{
    return m_pView->IsDefaultView();
}

View::SplitType CViewDelegate::GetSplitType() const
{
    return m_pView->GetSplitType();
}

bool CViewDelegate::GetCameraIDs(std::vector<std::uint32_t>& cameraIDs) const
{
    return m_pView->GetCameraIDs(cameraIDs);
}

CustomSplitStruct CViewDelegate::GetCustomSplit() const
{
    return m_pView->GetCustomSplit();
}

ViewStruct CViewDelegate::ToStruct() const
{
    return m_pView->ToStruct();
}

bool CViewDelegate::IsCameraIn(std::uint32_t cameraID) const
{
    return m_pView->IsCameraIn(cameraID);
}

bool CViewDelegate::SetName(const std::string& name)
{
    return m_pView->SetName(name);
}

bool CViewDelegate::SetSplitType(View::SplitType splitType)
{
    return m_pView->SetSplitType(splitType);
}

bool CViewDelegate::SetCameraIDs(const std::vector<std::uint32_t>& cameraIDs)
{
    return m_pView->SetCameraIDs(cameraIDs);
}

bool CViewDelegate::SetCameraID(std::size_t window, std::uint32_t cameraID)
{
    return m_pView->SetCameraID(window, cameraID);
}

bool CViewDelegate::SetCustomSplit(const CustomSplitStruct& customSplit)
{
    return m_pView->SetCustomSplit(customSplit);
}

bool CViewDelegate::RegisterObserver(IViewObserver* observer)
{
    return m_pView->RegisterObserver(observer);
}

bool CViewDelegate::AsyncUnregisterObserver(IViewObserver* observer)
{
    return m_pView->AsyncUnregisterObserver(observer);
}

bool CViewDelegate::SyncUnregisterObserver(IViewObserver* observer)
{
    return m_pView->SyncUnregisterObserver(observer);
}

}  // namespace corvane
