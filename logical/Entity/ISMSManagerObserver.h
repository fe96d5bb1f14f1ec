#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, about servers added to or deleted from the
// stream-media-server manager.
class ISMSManagerObserver : public IBaseObserver
{
public:
    enum ChangeKind : std::int32_t
    {
        kServerAdded = 0,
        kServerDeleted = 1,
    };

    struct Param
    {
        std::int32_t kind = kServerAdded;
        std::uint32_t serverID = 0;
    };

    virtual void UpdateSMSManagerState(const Param& param) = 0;
};

}  // namespace corvane
