#include "CorvaGUIToolkit/TemporaryDataManager.h"

namespace CorvaGUIToolkit {

CTemporaryDataManager* CTemporaryDataManager::Instance()
{
    static CTemporaryDataManager manager;
    return &manager;
}

void CTemporaryDataManager::SetValue(const QString& key, const QVariant& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapValues.insert(key, value);
}

QVariant CTemporaryDataManager::GetValue(const QString& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapValues.value(key);
}

void CTemporaryDataManager::RemoveValue(const QString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapValues.remove(key);
}

}  // namespace CorvaGUIToolkit
