#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/ViewStruct.h"
#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, about changes of one view.
class IViewObserver : public IBaseObserver
{
public:
    enum ChangeKind : std::int32_t
    {
        kNameChanged = 0,
        kSplitChanged = 1,  // split type or free grid layout
        kCameraIDsChanged = 2,
    };

    // The view right after the change; cameraIDs holds one entry per window.
    // Only kSplitChanged carries a layout, the other kinds the empty one.
    struct Param
    {
        std::uint32_t viewID = 0;
        ChangeKind kind = kNameChanged;
        std::string name;
        View::SplitType splitType = View::SplitType(0);
        std::vector<std::uint32_t> cameraIDs;
        CustomSplitStruct customSplit;
    };

    virtual void UpdateViewState(const Param& param) = 0;
};

}  // namespace corvane
