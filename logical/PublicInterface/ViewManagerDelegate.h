#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/PublicInterface/IViewManager.h"

namespace corvane {

class CViewManager;

// The view-manager interface over a view manager, the process-wide one unless
// another is given. It holds nothing of its own, so any number of instances
// may exist side by side; every view copy it makes holds one reference to its
// view and is deleted by DestroyViewCopy.
class CViewManagerDelegate final : public IViewManager
{
public:
    CViewManagerDelegate();
    // The manager must outlive the delegate (tests load one of their own).
    explicit CViewManagerDelegate(CViewManager& views);
    ~CViewManagerDelegate() override = default;

    std::uint32_t CreateView(const std::string& name, View::SplitType splitType,
                             const std::vector<std::uint32_t>& cameraIDs) override;
    std::uint32_t CreateView(const std::string& name, View::SplitType splitType,
                             const std::vector<std::uint32_t>& cameraIDs,
                             const CustomSplitStruct& customSplit) override;
    bool DeleteView(std::uint32_t viewID) override;

    bool GetAllViews(std::vector<ViewStruct>& views) override;
    bool GetAllDefaultViews(std::vector<ViewStruct>& views) const override;
    bool GetAllCustomViews(std::vector<ViewStruct>& views) const override;
    bool RemoveCameraID(std::uint32_t cameraID) override;

    IView* CreateViewCopy(std::uint32_t viewID) const override;
    bool CreateAllViewCopys(std::vector<IView*>& views) override;
    bool CreateAllDefaultViewCopys(std::vector<IView*>& views) const override;
    bool CreateAllCustomViewCopys(std::vector<IView*>& views) const override;
    bool DestroyViewCopy(IView* view) const override;

    bool RegisterObserver(IViewManagerObserver* observer) override;
    bool AsyncUnregisterObserver(IViewManagerObserver* observer) override;
    bool SyncUnregisterObserver(IViewManagerObserver* observer) override;

private:
    CViewManager& m_views;
};

}  // namespace corvane
