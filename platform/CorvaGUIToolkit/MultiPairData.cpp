#include "CorvaGUIToolkit/MultiPairData.h"

#include <algorithm>

namespace CorvaGUIToolkit {

namespace {

template <class List>
auto FindKey(List& pairs, const QVariant& key)
{
    return std::find_if(pairs.begin(), pairs.end(), [&key](const auto& pair) { return pair.first == key; });
}

}  // namespace

void CMultiPairData::InsertPairData(const QVariant& key, const QVariant& value)
{
    const auto found = FindKey(m_listPairs, key);
    if (found != m_listPairs.end())
        found->second = value;
    else
        m_listPairs.append(qMakePair(key, value));
}

QVariant CMultiPairData::GetPairData(const QVariant& key) const
{
    const auto found = FindKey(m_listPairs, key);
    return found != m_listPairs.end() ? found->second : QVariant();
}

bool CMultiPairData::HasPairData(const QVariant& key) const
{
    return FindKey(m_listPairs, key) != m_listPairs.end();
}

}  // namespace CorvaGUIToolkit
