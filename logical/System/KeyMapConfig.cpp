#include "logical/System/KeyMapConfig.h"

#include <algorithm>

#include "logical/System/DatabaseSession/KeyMapSession.h"

namespace corvane {

template <class Record, class Interface>
CKeyMapConfig<Record, Interface>::CKeyMapConfig() : m_record(DefaultKeyMap<Record>())
{
}

template <class Record, class Interface>
bool CKeyMapConfig<Record, Interface>::GetAllKeyTypes(std::vector<KeyType>& keys) const
{
    keys.assign(m_record.keys.begin(), m_record.keys.end());
    return true;
}

template <class Record, class Interface>
KeyOperation::Type CKeyMapConfig<Record, Interface>::GetOperationType(KeyType key) const
{
    return key >= 0 && key < Record::kKeyCount ? m_record.operations[key] : 0;
}

template <class Record, class Interface>
typename CKeyMapConfig<Record, Interface>::KeyType CKeyMapConfig<Record, Interface>::GetKeyType(
    KeyOperation::Type operation) const
{
    if (operation == 0)
        return -1;
    const auto found = std::find(m_record.operations.begin(), m_record.operations.end(), operation);
    return found == m_record.operations.end() ? -1 : static_cast<KeyType>(found - m_record.operations.begin());
}

template <class Record, class Interface>
bool CKeyMapConfig<Record, Interface>::SetOperationType(KeyType key, KeyOperation::Type operation)
{
    if (key < Record::kFirstRemappable || key >= Record::kKeyCount)
        return false;
    m_record.operations[key] = operation;
    return true;
}

template <class Record, class Interface>
void CKeyMapConfig<Record, Interface>::Default()
{
    m_record = DefaultKeyMap<Record>();
    KeyMapSession<Record>::Remove();
}

template <class Record, class Interface>
void CKeyMapConfig<Record, Interface>::Save()
{
    if (m_record.operations == Record::kDefaults)
        KeyMapSession<Record>::Remove();
    else
        KeyMapSession<Record>::ClearAndInsert(m_record);
}

template <class Record, class Interface>
void CKeyMapConfig<Record, Interface>::InitConfig()
{
    if (!KeyMapSession<Record>::Query(m_record))
        m_record = DefaultKeyMap<Record>();
}

template class CKeyMapConfig<JoystickStruct, IJoystickConfig>;
template class CKeyMapConfig<KeyboardStruct, IKeyboardConfig>;
template class CKeyMapConfig<USBKeyboardStruct, IUSBKeyboardConfig>;

}  // namespace corvane
