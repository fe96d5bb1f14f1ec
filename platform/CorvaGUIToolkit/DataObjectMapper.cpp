#include "CorvaGUIToolkit/DataObjectMapper.h"

#include <algorithm>

#include <QObject>

namespace CorvaGUIToolkit {

void CDataObjectMapper::AddMapping(unsigned int number, const QByteArray& property, QObject* object)
{
    std::vector<Binding>& bindings = m_mapBindings[number];
    if (!object)
        return;
    bindings.push_back({property, object});
    const auto value = m_mapValues.find(number);
    if (value != m_mapValues.end())
        object->setProperty(property.constData(), value->second);
}

void CDataObjectMapper::RemoveMapping(QObject* object)
{
    for (auto& [number, bindings] : m_mapBindings) {
        bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                      [object](const Binding& binding) { return binding.object == object; }),
                       bindings.end());
    }
}

bool CDataObjectMapper::SetMappedValue(unsigned int number, const QVariant& value)
{
    const auto stored = m_mapValues.find(number);
    const bool changed = stored == m_mapValues.end() || stored->second != value;
    m_mapValues[number] = value;
    const auto bindings = m_mapBindings.find(number);
    if (bindings == m_mapBindings.end())
        return changed;
    for (const Binding& binding : bindings->second) {
        if (binding.object)
            binding.object->setProperty(binding.property.constData(), value);
    }
    return changed;
}

QVariant CDataObjectMapper::GetMappedValue(unsigned int number) const
{
    const auto value = m_mapValues.find(number);
    return value == m_mapValues.end() ? QVariant() : value->second;
}

}  // namespace CorvaGUIToolkit
