#include "ui/Public/PublicWidget/TreeViewWidget.h"

#include <QCursor>
#include <QHeaderView>
#include <QIcon>

#include "CorvaGUIToolkit/Menu.h"
#include "ui/Public/PublicWidget/ResourceTreeImages.h"
#include "ui_TreeViewWidget.h"

namespace {

const char* const kModifyIcon = ":/images/button/Modify.png";
const char* const kRemoveIcon = ":/images/button/Remove.png";
const char* const kCheckedIcon = ":/images/public/CheckBox/checkbox.png";
const char* const kUncheckedIcon = ":/images/public/CheckBox/uncheckbox.png";

}  // namespace

CTreeViewWidget::CTreeViewWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CTreeViewWidgetClass>())
{
    InitResourceTreeImages();
    m_pUi->setupUi(this);
    m_pUi->m_pGroupView->header()->hide();
    connect(m_pUi->m_pGroupView, &Dataloom::CExpandTreeView::SignalDoubleClicked, this,
            &CTreeViewWidget::GroupDoubleClicked);
    connect(m_pUi->m_pGroupView, &Dataloom::CExpandTreeView::SignelModelIndexList, this,
            &CTreeViewWidget::SignelModelIndexList);
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pGroupView);
}

CTreeViewWidget::~CTreeViewWidget() = default;

void CTreeViewWidget::SetModel(QAbstractItemModel* model)
{
    if (QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel())
        disconnect(selection, &QItemSelectionModel::selectionChanged, this, &CTreeViewWidget::OnSlotSelectionChanged);
    m_pModel = model;
    if (!model)
        return;
    m_pUi->m_pGroupView->setModel(model);
    connect(m_pUi->m_pGroupView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CTreeViewWidget::OnSlotSelectionChanged);
    m_pUi->m_pGroupView->setCurrentIndex(model->index(0, 0));
}

QAbstractItemModel* CTreeViewWidget::GetModel() const
{
    return m_pModel;
}

void CTreeViewWidget::SetTitle(const QString& title)
{
    m_pUi->m_pLabelName->setText(title);
}

void CTreeViewWidget::SetTitleVisible(bool visible)
{
    m_pUi->m_pLabelName->setVisible(visible);
}

QModelIndex CTreeViewWidget::CurrentGroupViewIndex() const
{
    return m_pUi->m_pGroupView->currentIndex();
}

void CTreeViewWidget::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    m_pUi->m_pGroupView->setCurrentIndex(index);
}

void CTreeViewWidget::SetCurrentIndex(const QModelIndex& index)
{
    if (index.row() >= 0 && index.column() >= 0 && index.model())
        m_pUi->m_pGroupView->setCurrentIndex(index);
}

QModelIndexList CTreeViewWidget::SelectedIndexes() const
{
    const QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel();
    return selection ? selection->selectedIndexes() : QModelIndexList();
}

void CTreeViewWidget::SetExpanded(const QModelIndex& index, bool expanded)
{
    m_pUi->m_pGroupView->setExpanded(index, expanded);
}

void CTreeViewWidget::ClearLocationView()
{
    m_pUi->m_pLocationViewWidget->ClearFilterText();
}

void CTreeViewWidget::GetGroupExpandState(bool& allExpanded, bool& allShrunk)
{
    allExpanded = true;
    allShrunk = true;
}

void CTreeViewWidget::OnUpdate(bool)
{
    emit SignalCurrentIndexChanged(m_pUi->m_pGroupView->currentIndex());
}

QAction* CTreeViewWidget::AddAction(QMenu& menu, const char* icon, const QString& text)
{
    auto* action = new QAction(icon ? QIcon(icon) : QIcon(), text, this);
    menu.addAction(action);
    return action;
}

void CTreeViewWidget::CreateMenu()
{
    if (!m_pItemMenu) {
        m_pItemMenu = new CorvaGUIToolkit::CMenu(this);
        m_pItemModifyAction = AddAction(*m_pItemMenu, kModifyIcon, tr("Modify"));
        m_pItemDeleteAction = AddAction(*m_pItemMenu, kRemoveIcon, tr("Delete"));
        m_pItemUpdateNameAction = AddAction(*m_pItemMenu, nullptr, tr("Update Camera Name"));
    }
    if (!m_pGroupMenu) {
        m_pGroupMenu = new CorvaGUIToolkit::CMenu(this);
        m_pAllExpandAction = AddAction(*m_pGroupMenu, kUncheckedIcon, tr("All Expand"));
        m_pAllShrinkAction = AddAction(*m_pGroupMenu, kUncheckedIcon, tr("All Shrink"));
        m_pGroupMenu->addSeparator();
        m_pGroupModifyAction = AddAction(*m_pGroupMenu, kModifyIcon, tr("Modify"));
        m_pGroupDeleteAction = AddAction(*m_pGroupMenu, kRemoveIcon, tr("Delete"));
        m_pGroupUpdateNameAction = AddAction(*m_pGroupMenu, nullptr, tr("Update Camera Name"));
    }
}

void CTreeViewWidget::SetViewDragEnable(bool) {}

void CTreeViewWidget::SetCurrentSelItem(const QList<QModelIndex>&) {}

void CTreeViewWidget::SetAllExpand(bool) {}

int CTreeViewWidget::SelectedRowCount() const
{
    const QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel();
    return selection ? selection->selectedRows(0).size() : 0;
}

void CTreeViewWidget::GroupDoubleClicked(QModelIndex miIndex)
{
    if (SelectedRowCount() == 1 && miIndex.parent().isValid())
        emit SignalItemDoubleClicked(miIndex);
}

void CTreeViewWidget::OnDrop(int, int) {}

void CTreeViewWidget::OnSlotSelectionChanged(QItemSelection, QItemSelection)
{
    emit SignalCurrentIndexChanged(m_pUi->m_pGroupView->currentIndex());
}

void CTreeViewWidget::ItemRightClicked(QModelIndex& miItem)
{
    if (!miItem.isValid() || !m_pItemMenu)
        return;
    const bool single = SelectedRowCount() == 1;
    if (miItem.parent().isValid()) {
        m_pItemModifyAction->setEnabled(single);
        m_pItemDeleteAction->setEnabled(true);
        m_pItemUpdateNameAction->setEnabled(true);
        m_pItemMenu->exec(QCursor::pos());
        return;
    }
    m_pAllExpandAction->setIcon(QIcon(kCheckedIcon));
    m_pAllShrinkAction->setIcon(QIcon(kUncheckedIcon));
    m_pGroupModifyAction->setEnabled(single);
    m_pGroupDeleteAction->setEnabled(true);
    m_pGroupUpdateNameAction->setEnabled(true);
    m_pGroupMenu->exec(QCursor::pos());
}

// What the entries should do is not settled; choosing one changes nothing.
void CTreeViewWidget::OnMenuTriggered() {}
