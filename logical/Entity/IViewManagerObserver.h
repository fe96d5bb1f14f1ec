#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, about views created and deleted.
class IViewManagerObserver : public IBaseObserver
{
public:
    enum ChangeKind : std::int32_t
    {
        kViewCreated = 0,
        kViewDeleted = 1,
    };

    struct Param
    {
        ChangeKind kind = kViewCreated;
        std::uint32_t viewID = 0;
    };

    virtual void UpdateViewManagerState(const Param& param) = 0;
};

}  // namespace corvane
