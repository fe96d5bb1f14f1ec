#include "logical/PublicInterface/ViewManagerDelegate.h"

#include "libFoundry/Singleton.h"
#include "logical/Entity/ViewManager.h"
#include "logical/PublicInterface/DelegateLists.h"
#include "logical/PublicInterface/ViewDelegate.h"

namespace corvane {

namespace {

using ViewLister = bool (CViewManager::*)(CViewManager::ViewList&) const;

std::uint32_t IDOf(const Foundry::CScopedRefptr<CView>& view)
{
    return view ? view->GetID() : IViewManager::kNoView;
}

bool Records(const CViewManager& manager, ViewLister lister, std::vector<ViewStruct>& records)
{
    return ListRecords<CView>(records,
                              [&manager, lister](CViewManager::ViewList& views) { return (manager.*lister)(views); });
}

bool Copies(const CViewManager& manager, ViewLister lister, std::vector<IView*>& copies)
{
    return ListCopies<CViewDelegate, CView>(
        copies, [&manager, lister](CViewManager::ViewList& views) { return (manager.*lister)(views); });
}

}  // namespace

CViewManagerDelegate::CViewManagerDelegate() : CViewManagerDelegate(*Foundry::CSingleton<CViewManager>::Instance()) {}

CViewManagerDelegate::CViewManagerDelegate(CViewManager& views) : m_views(views) {}

std::uint32_t CViewManagerDelegate::CreateView(const std::string& name, View::SplitType splitType,
                                               const std::vector<std::uint32_t>& cameraIDs)
{
    return IDOf(m_views.CreateView(name, splitType, cameraIDs));
}

std::uint32_t CViewManagerDelegate::CreateView(const std::string& name, View::SplitType splitType,
                                               const std::vector<std::uint32_t>& cameraIDs,
                                               const CustomSplitStruct& customSplit)
{
    return IDOf(m_views.CreateView(name, splitType, cameraIDs, customSplit));
}

bool CViewManagerDelegate::DeleteView(std::uint32_t viewID)
{
    return m_views.DeleteView(viewID);
}

bool CViewManagerDelegate::GetAllViews(std::vector<ViewStruct>& views)
{
    return Records(m_views, &CViewManager::GetAllViews, views);
}

bool CViewManagerDelegate::GetAllDefaultViews(std::vector<ViewStruct>& views) const
{
    return Records(m_views, &CViewManager::GetAllDefaultViews, views);
}

bool CViewManagerDelegate::GetAllCustomViews(std::vector<ViewStruct>& views) const
{
    return Records(m_views, &CViewManager::GetAllCustomViews, views);
}

bool CViewManagerDelegate::RemoveCameraID(std::uint32_t cameraID)
{
    return m_views.RemoveCameraID(cameraID);
}

IView* CViewManagerDelegate::CreateViewCopy(std::uint32_t viewID) const
{
    const Foundry::CScopedRefptr<CView> view = m_views.FindViewByID(viewID);
    return view ? new CViewDelegate(view) : nullptr;
}

bool CViewManagerDelegate::CreateAllViewCopys(std::vector<IView*>& views)
{
    return Copies(m_views, &CViewManager::GetAllViews, views);
}

bool CViewManagerDelegate::CreateAllDefaultViewCopys(std::vector<IView*>& views) const
{
    return Copies(m_views, &CViewManager::GetAllDefaultViews, views);
}

bool CViewManagerDelegate::CreateAllCustomViewCopys(std::vector<IView*>& views) const
{
    return Copies(m_views, &CViewManager::GetAllCustomViews, views);
}

bool CViewManagerDelegate::DestroyViewCopy(IView* view) const
{
    delete view;
    return true;
}

bool CViewManagerDelegate::RegisterObserver(IViewManagerObserver* observer)
{
    return m_views.RegisterObserver(observer);
}

bool CViewManagerDelegate::AsyncUnregisterObserver(IViewManagerObserver* observer)
{
    return m_views.AsyncUnregisterObserver(observer);
}

bool CViewManagerDelegate::SyncUnregisterObserver(IViewManagerObserver* observer)
{
    return m_views.SyncUnregisterObserver(observer);
}

}  // namespace corvane
