#pragma once

#include <cstdint>

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a screen-controller or signal-input alarm: the text, the
// board that raised it and the kind of its exception.
class IScreenControllerAlarmDetails : public IAlarmDetails
{
public:
    // No alarm of this client carries a board type yet, so no value is named.
    enum BoardType : std::int32_t
    {
    };

    virtual BoardType GetBoardType() const = 0;
    virtual std::int32_t GetSubExceptionType() const = 0;
};

}  // namespace corvane
