#include "ui/MainWindow/Title/Intelligent/CustomMenu.h"

#include <QAction>
#include <QIcon>
#include <QItemSelectionModel>

#include "CorvaGUIToolkit/TreeView.h"

namespace Corvane {

namespace custom_menu {

constexpr unsigned int kShrinkData = CorvaGUIToolkit::CTreeView::AllCollapsed;
constexpr unsigned int kExpandData = CorvaGUIToolkit::CTreeView::AllExpanded;

const char kUncheckedIcon[] = ":/CorvaGUIToolkit/CheckBox/Images/CheckBox/CheckBoxUncheck.png";
const char kCheckedIcon[] = ":/CorvaGUIToolkit/CheckBox/Images/CheckBox/CheckBoxChecked.png";

void AddAction(QMenu& menu, const QString& text, unsigned int data, bool marked)
{
    QAction* action = menu.addAction(QIcon(QString::fromLatin1(marked ? kCheckedIcon : kUncheckedIcon)), text);
    action->setData(data);
    action->setCheckable(marked);
}

}  // namespace custom_menu

CCustomMenu::CCustomMenu(CorvaGUIToolkit::CTreeView* view) : CorvaGUIToolkit::CMenu(view), m_pTreeView(view)
{
    if (!m_pTreeView)
        return;
    m_miCurrentIndex = m_pTreeView->currentIndex();
    if (QItemSelectionModel* selection = m_pTreeView->selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, &CCustomMenu::OnSelectionChanged);
    connect(this, &QMenu::triggered, this, &CCustomMenu::OnTriggered);
    AddActions();
}

CCustomMenu::~CCustomMenu() = default;

void CCustomMenu::AddActions()
{
    CorvaGUIToolkit::CTreeView::ExpandState state = CorvaGUIToolkit::CTreeView::AllCollapsed;
    if (!m_pTreeView->GetFirstExpandState(state, QModelIndex()))
        return;
    custom_menu::AddAction(*this, tr("All Expand"), custom_menu::kExpandData,
                           state == CorvaGUIToolkit::CTreeView::AllExpanded);
    custom_menu::AddAction(*this, tr("All Shrink"), custom_menu::kShrinkData,
                           state == CorvaGUIToolkit::CTreeView::AllCollapsed);
}

void CCustomMenu::OnSelectionChanged(QItemSelection /*selected*/, QItemSelection deselected)
{
    if (deselected.contains(m_miCurrentIndex))
        hide();
}

void CCustomMenu::OnTriggered(QAction* pAct)
{
    if (!m_pTreeView || !pAct)
        return;
    const unsigned int data = pAct->data().toUInt();
    if (data == custom_menu::kShrinkData)
        m_pTreeView->collapseAll();
    else if (data == custom_menu::kExpandData)
        m_pTreeView->expandAll();
}

}  // namespace Corvane
