#include "ui/EventManagement/ACCTreeViewWidget.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/SearchLineEdit.h"

namespace ACC {

CACCTreeViewWidget::CACCTreeViewWidget(QWidget* parent)
    : QWidget(parent), m_pTitle(new QLabel(this)), m_pSearch(new CorvaGUIToolkit::CSearchLineEdit(this)),
      m_pTreeView(new QTreeView(this))
{
    m_pTreeView->setHeaderHidden(true);
    m_pSearch->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pSearch);
    layout->addWidget(m_pTreeView);
    connect(m_pTreeView, &QTreeView::clicked, this, &CACCTreeViewWidget::SignalItemSelected);
}

void CACCTreeViewWidget::SetTitle(const QString& title)
{
    m_pTitle->setText(title);
}

void CACCTreeViewWidget::SetModel(QAbstractItemModel* model)
{
    m_pTreeView->setModel(model);
    connect(m_pTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit SignalCurrentIndexChanged(current); });
}

bool CACCTreeViewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSearch && event->type() == QEvent::FocusIn)
        emit SignalClickSearchWidget();
    return QWidget::eventFilter(watched, event);
}

}  // namespace ACC
