#pragma once

#include <cstdint>

#include <QMetaType>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, when an account was created or deleted.
class CUserConfigObserver : public IBaseObserver
{
public:
    enum State : std::int32_t
    {
        UserCreated = 0,
        UserDeleted = 1,
    };

    struct Param
    {
        State state = UserCreated;
        std::uint32_t userID = 0xFFFFFFFF;
    };

    virtual void UpdateUserConfigState(const Param& param) = 0;
};

}  // namespace corvane

// The observers pass the state on to the GUI thread in queued signals.
Q_DECLARE_METATYPE(corvane::CUserConfigObserver::State)
