#pragma once

#include <mutex>

#include <QMap>
#include <QString>
#include <QVariant>

namespace CorvaGUIToolkit {

// Values a dialog leaves for the next one of the same client run, by key.
// Nothing is written to disk. Thread-safe.
class CTemporaryDataManager
{
public:
    static CTemporaryDataManager* Instance();

    void SetValue(const QString& key, const QVariant& value);
    // An invalid QVariant when nothing is kept under the key.
    QVariant GetValue(const QString& key) const;
    void RemoveValue(const QString& key);

private:
    mutable std::mutex m_mutex;
    QMap<QString, QVariant> m_mapValues;
};

// Keeps a value in the store for as long as it lives: a secret a dialog
// hands its successor goes when the dialog goes.
class CTemporaryValueScope
{
public:
    explicit CTemporaryValueScope(QString key) : m_strKey(std::move(key)) {}
    ~CTemporaryValueScope() { CTemporaryDataManager::Instance()->RemoveValue(m_strKey); }
    CTemporaryValueScope(const CTemporaryValueScope&) = delete;
    CTemporaryValueScope& operator=(const CTemporaryValueScope&) = delete;

    void Set(const QVariant& value) { CTemporaryDataManager::Instance()->SetValue(m_strKey, value); }

private:
    QString m_strKey;
};

}  // namespace CorvaGUIToolkit
