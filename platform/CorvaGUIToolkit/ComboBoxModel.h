#pragma once

#include "CorvaGUIToolkit/Combination_Model.h"

class QStandardItemModel;

namespace CorvaGUIToolkit {

// A combo box's list over other models: a leading entry "All" (index 0),
// then the top-level rows of each model added, in the order they were added.
class CComboBoxModel : public CCombination_Model
{
    Q_OBJECT

public:
    explicit CComboBoxModel(QObject* parent = nullptr);

    // Not owned; null is ignored.
    void AddComboBoxModel(QAbstractItemModel* model);

private:
    QStandardItemModel* m_pLeadingEntry = nullptr;
};

}  // namespace CorvaGUIToolkit
