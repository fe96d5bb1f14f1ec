#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"

#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace ACC {

CChanCtrlEventLinkCfgWidget::CChanCtrlEventLinkCfgWidget(QWidget* parent)
    : QWidget(parent), m_pTreeView(new QTreeView(this)), m_pModel(new QStandardItemModel(this))
{
    m_pTreeView->setModel(m_pModel);
    m_pTreeView->setHeaderHidden(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTreeView);
}

}  // namespace ACC
