#pragma once

#include "logical/PublicInterface/BaseObserver.h"
#include "logical/Remote/BroadcastStateParam.h"

namespace corvane {

// Told, on the notify loop, about every change of the voice broadcast.
class CBroadcastObserver : public IBaseObserver
{
public:
    virtual void UpdateBroadcastState(const BroadcastStateParam& param) = 0;
};

}  // namespace corvane
