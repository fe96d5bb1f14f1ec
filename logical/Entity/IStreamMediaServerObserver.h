#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, about changes of one stream media server.
class IStreamMediaServerObserver : public IBaseObserver
{
public:
    enum ChangeKind : std::int32_t
    {
        kBasicInfoChanged = 0,     // name, address or port
        kProtocolTypeChanged = 1,
        kAuthEnabledChanged = 2,
    };

    struct Param
    {
        std::uint32_t serverID = 0;
        std::int32_t kind = kBasicInfoChanged;
    };

    virtual void UpdateSMSState(const Param& param) = 0;
};

}  // namespace corvane
