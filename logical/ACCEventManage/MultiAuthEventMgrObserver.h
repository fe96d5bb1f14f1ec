#pragma once

#include <string>

#include "logical/PublicInterface/BaseObserver.h"

namespace Corvane {

// Told of every change of the multi-authentication list, on the notify loop's
// thread; an observer that touches widgets moves the notice to the GUI thread.
class CMultiAuthEventMgrObserver : public corvane::IBaseObserver
{
public:
    // Change codes of a notice.
    static constexpr int kAdded = 1;  // created, or set back to waiting
    static constexpr int kTimedOut = 2;
    static constexpr int kIgnored = 3;
    static constexpr int kRemoved = 4;
    static constexpr int kProcessed = 5;  // the door was opened
    static constexpr int kException = 6;

    struct Param
    {
        std::string strEventGuid;
        int nState = 0;
    };

    virtual void UpdateEventState(const Param& param) = 0;
};

}  // namespace Corvane
