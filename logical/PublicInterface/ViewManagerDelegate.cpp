#include "logical/PublicInterface/ViewManagerDelegate.h"

#include "libFoundry/Singleton.h"
#include "logical/Entity/ViewManager.h"
#include "logical/PublicInterface/DelegateLists.h"
#include "logical/PublicInterface/ViewDelegate.h"

namespace corvane {

namespace {

using ViewLister = bool (CViewManager::*)(CViewManager::ViewList&) const;

CViewManager& Views()
{
    return *Foundry::CSingleton<CViewManager>::Instance();
}

std::uint32_t IDOf(const Foundry::CScopedRefptr<CView>& view)
{
    return view ? view->GetID() : IViewManager::kNoView;
}

bool Records(ViewLister lister, std::vector<ViewStruct>& records)
{
    return ListRecords<CView>(records, [lister](CViewManager::ViewList& views) { return (Views().*lister)(views); });
}

bool Copies(ViewLister lister, std::vector<IView*>& copies)
{
    return ListCopies<CViewDelegate, CView>(
        copies, [lister](CViewManager::ViewList& views) { return (Views().*lister)(views); });
}

}  // namespace

std::uint32_t CViewManagerDelegate::CreateView(const std::string& name, View::SplitType splitType,
                                               const std::vector<std::uint32_t>& cameraIDs)
{
    return IDOf(Views().CreateView(name, splitType, cameraIDs));
}

std::uint32_t CViewManagerDelegate::CreateView(const std::string& name, View::SplitType splitType,
                                               const std::vector<std::uint32_t>& cameraIDs,
                                               const CustomSplitStruct& customSplit)
{
    return IDOf(Views().CreateView(name, splitType, cameraIDs, customSplit));
}

bool CViewManagerDelegate::DeleteView(std::uint32_t viewID)
{
    return Views().DeleteView(viewID);
}

bool CViewManagerDelegate::GetAllViews(std::vector<ViewStruct>& views)
{
    return Records(&CViewManager::GetAllViews, views);
}

bool CViewManagerDelegate::GetAllDefaultViews(std::vector<ViewStruct>& views) const
{
    return Records(&CViewManager::GetAllDefaultViews, views);
}

bool CViewManagerDelegate::GetAllCustomViews(std::vector<ViewStruct>& views) const
{
    return Records(&CViewManager::GetAllCustomViews, views);
}

bool CViewManagerDelegate::RemoveCameraID(std::uint32_t cameraID)
{
    return Views().RemoveCameraID(cameraID);
}

IView* CViewManagerDelegate::CreateViewCopy(std::uint32_t viewID) const
{
    const Foundry::CScopedRefptr<CView> view = Views().FindViewByID(viewID);
    return view ? new CViewDelegate(view) : nullptr;
}

bool CViewManagerDelegate::CreateAllViewCopys(std::vector<IView*>& views)
{
    return Copies(&CViewManager::GetAllViews, views);
}

bool CViewManagerDelegate::CreateAllDefaultViewCopys(std::vector<IView*>& views) const
{
    return Copies(&CViewManager::GetAllDefaultViews, views);
}

bool CViewManagerDelegate::CreateAllCustomViewCopys(std::vector<IView*>& views) const
{
    return Copies(&CViewManager::GetAllCustomViews, views);
}

bool CViewManagerDelegate::DestroyViewCopy(IView* view) const
{
    delete view;
    return true;
}

bool CViewManagerDelegate::RegisterObserver(IViewManagerObserver* observer)
{
    return Views().RegisterObserver(observer);
}

bool CViewManagerDelegate::AsyncUnregisterObserver(IViewManagerObserver* observer)
{
    return Views().AsyncUnregisterObserver(observer);
}

bool CViewManagerDelegate::SyncUnregisterObserver(IViewManagerObserver* observer)
{
    return Views().SyncUnregisterObserver(observer);
}

}  // namespace corvane
