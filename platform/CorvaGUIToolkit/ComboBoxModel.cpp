#include "CorvaGUIToolkit/ComboBoxModel.h"

#include <QStandardItemModel>

namespace CorvaGUIToolkit {

CComboBoxModel::CComboBoxModel(QObject* parent)
    : CCombination_Model(parent), m_pLeadingEntry(new QStandardItemModel(this))
{
    m_pLeadingEntry->appendRow(new QStandardItem(tr("All")));
    AddModel(m_pLeadingEntry);
}

void CComboBoxModel::AddComboBoxModel(QAbstractItemModel* model)
{
    AddModel(model);
}

}  // namespace CorvaGUIToolkit
