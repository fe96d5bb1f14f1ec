#include "CorvaGUIToolkit/HeaderData.h"

namespace CorvaGUIToolkit {

namespace {

int StoredRole(int role)
{
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

QPair<int, int> Key(int section, Qt::Orientation orientation)
{
    return qMakePair(section, static_cast<int>(orientation));
}

}  // namespace

QVariant CHeaderData::Value(int section, Qt::Orientation orientation, int role) const
{
    return m_mapValues.value(Key(section, orientation)).value(StoredRole(role));
}

bool CHeaderData::SetValue(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (section < 0)
        return false;
    m_mapValues[Key(section, orientation)].insert(StoredRole(role), value);
    return true;
}

}  // namespace CorvaGUIToolkit
