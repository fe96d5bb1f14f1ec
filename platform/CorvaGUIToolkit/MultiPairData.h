#pragma once

#include <QList>
#include <QPair>
#include <QVariant>

namespace CorvaGUIToolkit {

// Key/value pairs carried along with an object (an event, a request), in the
// order they were first inserted. One value per key: inserting a key again
// replaces its value, so a reader never has to guess which of two it meant.
class CMultiPairData
{
public:
    void InsertPairData(const QVariant& key, const QVariant& value);
    // The value of key; an invalid QVariant when the key is absent.
    QVariant GetPairData(const QVariant& key) const;
    bool HasPairData(const QVariant& key) const;
    int GetPairCount() const { return m_listPairs.size(); }

private:
    QList<QPair<QVariant, QVariant>> m_listPairs;
};

}  // namespace CorvaGUIToolkit
