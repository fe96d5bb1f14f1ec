#pragma once

#include <QMap>
#include <QPair>
#include <QVariant>

namespace CorvaGUIToolkit {

// The header texts and data a model keeps per section, orientation and role;
// the edit role reads and writes the display role, as Qt's own models do.
class CHeaderData
{
public:
    QVariant Value(int section, Qt::Orientation orientation, int role) const;
    // False for a negative section.
    bool SetValue(int section, Qt::Orientation orientation, const QVariant& value, int role);

private:
    QMap<QPair<int, int>, QMap<int, QVariant>> m_mapValues;
};

}  // namespace CorvaGUIToolkit
