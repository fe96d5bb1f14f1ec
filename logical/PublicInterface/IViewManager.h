#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/ViewStruct.h"

namespace corvane {

class IView;
class IViewManagerObserver;

// The saved live-view layouts as plug-ins see them: records written into the
// caller's vector, and view copies that the caller owns and gives back
// through DestroyViewCopy.
class IViewManager
{
public:
    static constexpr std::uint32_t kNoView = 0xFFFFFFFF;

    virtual ~IViewManager() = default;

    // The new custom view's ID, or kNoView when the view manager refuses it
    // (for example a camera list that does not fit the split type).
    virtual std::uint32_t CreateView(const std::string& name, View::SplitType splitType,
                                     const std::vector<std::uint32_t>& cameraIDs) = 0;
    virtual std::uint32_t CreateView(const std::string& name, View::SplitType splitType,
                                     const std::vector<std::uint32_t>& cameraIDs,
                                     const CustomSplitStruct& customSplit) = 0;
    // False for a default view or an unknown ID.
    virtual bool DeleteView(std::uint32_t viewID) = 0;

    // Each replaces the vector's records; on false it is left as it was.
    virtual bool GetAllViews(std::vector<ViewStruct>& views) = 0;
    virtual bool GetAllDefaultViews(std::vector<ViewStruct>& views) const = 0;
    virtual bool GetAllCustomViews(std::vector<ViewStruct>& views) const = 0;
    virtual bool RemoveCameraID(std::uint32_t cameraID) = 0;

    // Null when no view has the ID.
    virtual IView* CreateViewCopy(std::uint32_t viewID) const = 0;
    // Each replaces the vector's pointers with new copies; the copies it held
    // before stay the caller's to destroy. On false it is left as it was.
    virtual bool CreateAllViewCopys(std::vector<IView*>& views) = 0;
    virtual bool CreateAllDefaultViewCopys(std::vector<IView*>& views) const = 0;
    virtual bool CreateAllCustomViewCopys(std::vector<IView*>& views) const = 0;
    // Deletes a copy made by this interface; null is ignored. Always true.
    virtual bool DestroyViewCopy(IView* view) const = 0;

    // Observers are called on the notify loop. Inside a notification only
    // AsyncUnregisterObserver may be used.
    virtual bool RegisterObserver(IViewManagerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IViewManagerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IViewManagerObserver* observer) = 0;
};

}  // namespace corvane
