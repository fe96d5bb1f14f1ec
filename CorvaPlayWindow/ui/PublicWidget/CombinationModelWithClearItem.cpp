#include "CorvaPlayWindow/ui/PublicWidget/CombinationModelWithClearItem.h"

#include <QStandardItemModel>

#include "CorvaGUIToolkit/ItemDataRole.h"

CCombinationModelWithClearItem::CCombinationModelWithClearItem(QObject* parent) : CCombination_Model(parent)
{
    SetColumnCount(1);
    auto* clearModel = new QStandardItemModel(this);
    auto* clear = new QStandardItem(tr("Clear"));
    clear->setEditable(false);
    clear->setData(QStringLiteral("Clear"), CorvaGUIToolkit::ClearItemRole);
    clearModel->appendRow(clear);
    AddModel(clearModel);
}
