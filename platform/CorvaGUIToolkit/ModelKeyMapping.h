#pragma once

#include <QHash>
#include <QPair>

namespace CorvaGUIToolkit {

// Which cell and role of a source row answer a (column, role) of a model
// that shows the row in several columns.
class CModelKeyMapping
{
public:
    struct Source
    {
        int column = -1;
        int role = -1;
    };

    // A later mapping of the same (column, role) replaces the earlier one.
    void AddMapping(int column, int role, int sourceColumn, int sourceRole);
    // column -1 in the answer: the pair is not mapped.
    Source Find(int column, int role) const;
    bool HasColumn(int column) const;

private:
    QHash<QPair<int, int>, Source> m_hashMappings;
};

}  // namespace CorvaGUIToolkit
