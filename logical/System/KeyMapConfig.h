#pragma once

#include "logical/System/IKeyMapConfig.h"

namespace corvane {

// One input device's key mapping: loaded over the defaults, changed in memory,
// stored only when it differs from the defaults. GUI thread.
template <class Record, class Interface>
class CKeyMapConfig : public Interface
{
public:
    using KeyType = typename Record::KeyType;

    CKeyMapConfig();

    bool GetAllKeyTypes(std::vector<KeyType>& keys) const override;
    KeyOperation::Type GetOperationType(KeyType key) const override;
    KeyType GetKeyType(KeyOperation::Type operation) const override;

    // False, nothing changed, for a key outside the device's remappable keys.
    bool SetOperationType(KeyType key, KeyOperation::Type operation);
    // Back to the defaults, with the stored rows deleted.
    void Default();
    // Stores the mapping; one equal to the defaults empties the table, so an
    // earlier mapping does not come back at the next start.
    void Save();
    void InitConfig();
    void UninitConfig() {}

private:
    Record m_record;
};

extern template class CKeyMapConfig<JoystickStruct, IJoystickConfig>;
extern template class CKeyMapConfig<KeyboardStruct, IKeyboardConfig>;
extern template class CKeyMapConfig<USBKeyboardStruct, IUSBKeyboardConfig>;

class CJoystickConfig : public CKeyMapConfig<JoystickStruct, IJoystickConfig>
{
};
class CKeyboardConfig : public CKeyMapConfig<KeyboardStruct, IKeyboardConfig>
{
};
class CUSBKeyboardConfig : public CKeyMapConfig<USBKeyboardStruct, IUSBKeyboardConfig>
{
};

}  // namespace corvane
