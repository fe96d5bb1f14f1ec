#include "CorvaGUIToolkit/ModelKeyMapping.h"

namespace CorvaGUIToolkit {

void CModelKeyMapping::AddMapping(int column, int role, int sourceColumn, int sourceRole)
{
    m_hashMappings.insert(qMakePair(column, role), Source{sourceColumn, sourceRole});
}

CModelKeyMapping::Source CModelKeyMapping::Find(int column, int role) const
{
    return m_hashMappings.value(qMakePair(column, role));
}

bool CModelKeyMapping::HasColumn(int column) const
{
    for (auto it = m_hashMappings.cbegin(); it != m_hashMappings.cend(); ++it) {
        if (it.key().first == column)
            return true;
    }
    return false;
}

}  // namespace CorvaGUIToolkit
