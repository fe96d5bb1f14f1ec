#pragma once

#include <QMetaType>

#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"

// The maker-device record travels in queued signals under this name.
Q_DECLARE_METATYPE(corvane::AbstractMarbDeviceStruct)

namespace corvane {

inline int RegisterAbstractMarbDeviceStruct()
{
    return qRegisterMetaType<AbstractMarbDeviceStruct>("corvane::AbstractMarbDeviceStruct");
}

}  // namespace corvane
