#pragma once

#include <vector>

#include "logical/System/KeyMapStruct.h"

namespace corvane {

// What plug-ins read of one input device's key mapping.
template <class Record>
class IKeyMapConfig
{
public:
    using KeyType = typename Record::KeyType;

    virtual ~IKeyMapConfig() = default;
    // The keys 0 to N - 1 in order; always true.
    virtual bool GetAllKeyTypes(std::vector<KeyType>& keys) const = 0;
    // 0 for a key outside 0 to N - 1.
    virtual KeyOperation::Type GetOperationType(KeyType key) const = 0;
    // The lowest key holding the operation; -1 for operation 0 or when no key holds it.
    virtual KeyType GetKeyType(KeyOperation::Type operation) const = 0;
};

// Classes, not aliases, so the public interfaces can declare them ahead.
class IJoystickConfig : public IKeyMapConfig<JoystickStruct>
{
};
class IKeyboardConfig : public IKeyMapConfig<KeyboardStruct>
{
};
class IUSBKeyboardConfig : public IKeyMapConfig<USBKeyboardStruct>
{
};

}  // namespace corvane
