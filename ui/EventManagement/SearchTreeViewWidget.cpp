#include "ui/EventManagement/SearchTreeViewWidget.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include "ui_SearchTreeViewWidget.h"

namespace ACC {

namespace search_tree_view {

constexpr int kMaxSearchLength = 1024;
const QColor kMatchColor(220, 82, 82, 255);
const QColor kPlainColor(0, 0, 0, 255);

}  // namespace search_tree_view

CSearchTreeViewWidget::CSearchTreeViewWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CSearchTreeViewWidget>())
{
    m_pUi->setupUi(this);
    Init();
    connect(m_pUi->lineEdit_, &CorvaGUIToolkit::CSearchLineEdit::SignalFilterTextChanged, this,
            &CSearchTreeViewWidget::OnTextChanged);
    connect(m_pUi->lineEdit_, &QLineEdit::returnPressed, this, &CSearchTreeViewWidget::OnSearchBtnClicked);
    // A click first moves the match position, then announces the clicked index.
    connect(m_pUi->treeView_, &QTreeView::clicked, this, &CSearchTreeViewWidget::OnTreeViewClicked);
    connect(m_pUi->treeView_, &QTreeView::clicked, this, &CSearchTreeViewWidget::SignalTraverseIndexChanged);
}

CSearchTreeViewWidget::~CSearchTreeViewWidget() = default;

void CSearchTreeViewWidget::Init()
{
    m_pUi->treeView_->setHeaderHidden(true);
    // The names keep their whole width; a long one scrolls sideways.
    m_pUi->treeView_->header()->setStretchLastSection(false);
    m_pUi->treeView_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pUi->lineEdit_->setMaxLength(search_tree_view::kMaxSearchLength);
}

CorvaGUIToolkit::CTreeView* CSearchTreeViewWidget::GetTreeView() const
{
    return m_pUi->treeView_;
}

QStandardItemModel* CSearchTreeViewWidget::Model() const
{
    return qobject_cast<QStandardItemModel*>(m_pUi->treeView_->model());
}

void CSearchTreeViewWidget::ShowMatch(const QModelIndex& index)
{
    m_pUi->treeView_->setCurrentIndex(index);
    emit SignalTraverseIndexChanged(index);
}

void CSearchTreeViewWidget::SetCurrentIndex(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_pUi->treeView_->setCurrentIndex(index);
    const int place = m_listMatchIndex.indexOf(index);
    if (place >= 0)
        m_nMatchPos = place;
}

void CSearchTreeViewWidget::DoFreshTreeView()
{
    m_bMatchShown = false;
    m_listMatchIndex.clear();
    m_nMatchPos = 0;
    QStandardItemModel* model = Model();
    if (!model || !model->index(0, 0).isValid())
        return;
    const QString text = m_pUi->lineEdit_->text().trimmed();
    for (int row = 0; row < model->rowCount(); ++row)
        DoMatch(text, model->item(row, 0));
    if (m_listMatchIndex.isEmpty())
        ShowMatch(QModelIndex());
}

void CSearchTreeViewWidget::DoMatch(const QString& text, QStandardItem* item)
{
    if (!item)
        return;
    const bool matches = !text.isEmpty() && item->data(Qt::DisplayRole).toString().contains(text, Qt::CaseInsensitive);
    if (matches) {
        const QModelIndex index = item->index();
        m_listMatchIndex.append(index);
        if (!m_bMatchShown) {
            emit SignalTraverseIndexChanged(index);
            m_pUi->treeView_->setCurrentIndex(index);
            m_bMatchShown = true;
        }
    }
    item->setForeground(QBrush(matches ? search_tree_view::kMatchColor : search_tree_view::kPlainColor));
    for (int row = 0; row < item->rowCount(); ++row)
        DoMatch(text, item->child(row, 0));
}

QModelIndex CSearchTreeViewWidget::DFSearchGoodItem(QStandardItem* item)
{
    if (!item || m_listMatchIndex.isEmpty())
        return QModelIndex();
    const QModelIndex index = item->index();
    if (m_listMatchIndex.contains(index))
        return index;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QModelIndex found = DFSearchGoodItem(item->child(row, 0));
        if (found.isValid())
            return found;
    }
    const QModelIndex parent = index.parent();
    if (!parent.isValid())
        return QModelIndex();
    const QModelIndex next = parent.sibling(parent.row() + 1, parent.column());
    if (!next.isValid())
        return QModelIndex();
    return DFSearchGoodItem(item->model()->itemFromIndex(next));
}

void CSearchTreeViewWidget::OnTextChanged(QString)
{
    DoFreshTreeView();
}

void CSearchTreeViewWidget::OnSearchBtnClicked()
{
    if (m_listMatchIndex.isEmpty()) {
        // A text of blanks only still clears what is shown; an empty one does nothing.
        if (!m_pUi->lineEdit_->text().isEmpty())
            ShowMatch(QModelIndex());
        return;
    }
    if (++m_nMatchPos >= m_listMatchIndex.size())
        m_nMatchPos = 0;
    ShowMatch(m_nMatchPos >= 0 ? m_listMatchIndex[m_nMatchPos] : QModelIndex());
}

void CSearchTreeViewWidget::OnTreeViewClicked(QModelIndex miIndex)
{
    if (!miIndex.isValid())
        return;
    const int place = m_listMatchIndex.indexOf(miIndex);
    if (place >= 0) {
        m_nMatchPos = place;
        return;
    }
    QStandardItemModel* model = Model();
    const QModelIndex found = model ? DFSearchGoodItem(model->itemFromIndex(miIndex)) : QModelIndex();
    // One before the match, so that the next press shows it.
    if (found.isValid())
        m_nMatchPos = m_listMatchIndex.indexOf(found) - 1;
}

}  // namespace ACC
