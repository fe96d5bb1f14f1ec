#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told about changes of one alarm-input node: renames on the notify loop,
// element state changes on the plug-in thread that reported them.
class IAlarmInputObserver : public IBaseObserver
{
public:
    enum Kind : std::int32_t
    {
        kOnline = 0,
        kOffline = 1,
        kNameChanged = 2,
        // The three values are the element's, passed on unchanged.
        kStateChanged = 3,
    };

    struct Param
    {
        std::uint32_t alarmInputID = 0;
        std::int32_t kind = kOnline;
        // Only kNameChanged fills it.
        std::string name;
        std::int32_t value1 = 0;
        std::int32_t value2 = -1;
        std::int32_t value3 = -1;
    };

    virtual void UpdateAlarmInputState(const Param& param) = 0;
};

}  // namespace corvane
