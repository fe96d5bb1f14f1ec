#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/ViewStruct.h"

namespace corvane {

class IViewObserver;

// A saved live-view layout as plug-ins see it. Copies come from
// IViewManager::CreateViewCopy and its list forms and go back through
// IViewManager::DestroyViewCopy. A copy of a deleted view keeps answering:
// its ID stays, its changes are refused.
class IView
{
public:
    virtual ~IView() = default;

    virtual std::uint32_t GetID() const = 0;
    virtual std::string GetName() const = 0;
    virtual bool IsDefaultView() const = 0;
    virtual View::SplitType GetSplitType() const = 0;
    // One camera ID per window.
    virtual bool GetCameraIDs(std::vector<std::uint32_t>& cameraIDs) const = 0;
    virtual CustomSplitStruct GetCustomSplit() const = 0;
    virtual ViewStruct ToStruct() const = 0;
    virtual bool IsCameraIn(std::uint32_t cameraID) const = 0;

    // Refused (false) for a default or deleted view; each accepted change is
    // stored and announced to the view's observers.
    virtual bool SetName(const std::string& name) = 0;
    virtual bool SetSplitType(View::SplitType splitType) = 0;
    // Exactly one ID per window of the split type.
    virtual bool SetCameraIDs(const std::vector<std::uint32_t>& cameraIDs) = 0;
    // The camera of one window slot (below View::kCameraSlotCount), shown by
    // the split type or not; every other slot stays.
    virtual bool SetCameraID(std::size_t window, std::uint32_t cameraID) = 0;
    virtual bool SetCustomSplit(const CustomSplitStruct& customSplit) = 0;

    // Observers are called on the notify loop. Inside a notification only
    // AsyncUnregisterObserver may be used.
    virtual bool RegisterObserver(IViewObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IViewObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IViewObserver* observer) = 0;
};

}  // namespace corvane
