#include "ui/EventManagement/SelectCardComboBoxViewContainer.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QStyleOptionComboBox>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "ui/EventManagement/CardPersonModel.h"
#include "ui_SelectCardComboBoxViewContainer.h"

namespace ACC {

namespace {

constexpr int kPopupMinimumHeight = 250;
constexpr int kFilterMaxLength = 32;

}  // namespace

// Keeps the cards whose holder's name or card number contains the typed text,
// as plain text; it reads the card rows' items directly, so that a keystroke
// over 100,000 cards is answered at once.
class CCardFilterModel final : public QSortFilterProxyModel
{
public:
    CCardFilterModel(const CCardPersonModel& cards, QObject* parent) : QSortFilterProxyModel(parent), m_cards(cards) {}

    void SetFilterText(const QString& text)
    {
        m_strText = text;
        setFilterFixedString(text);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const CorvaGUIToolkit::CTreeViewItem* card =
            parent.isValid() ? nullptr : m_cards.InvisibleRootItem()->Child(row);
        if (m_strText.isEmpty() || !card)
            return true;
        for (int column = 0; column < m_cards.columnCount(); ++column) {
            if (card->Data(Qt::DisplayRole, column).toString().contains(m_strText, filterCaseSensitivity()))
                return true;
        }
        return false;
    }

private:
    const CCardPersonModel& m_cards;
    QString m_strText;
};

CSelectCardComboBoxViewContainer::CSelectCardComboBoxViewContainer(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui_CSelectCardComboBoxViewContainer>())
{
    m_pUi->setupUi(this);
    setWindowFlags(Qt::Popup);
    m_pCardPersonModel = new CCardPersonModel(this);
    m_pProxyModel = new CCardFilterModel(*m_pCardPersonModel, this);
    m_pProxyModel->setSourceModel(m_pCardPersonModel);
    m_pProxyModel->setFilterKeyColumn(-1);
    CorvaGUIToolkit::CTreeView* view = m_pUi->treeView;
    view->setModel(m_pProxyModel);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A flat list whose two columns share the popup's width, so names read whole.
    view->setRootIsDecorated(false);
    view->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The cards keep the manager's order until a header is clicked.
    view->header()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    connect(view, &QAbstractItemView::pressed, this, &CSelectCardComboBoxViewContainer::SignalPressed);
    connect(view, &QAbstractItemView::clicked, this, &CSelectCardComboBoxViewContainer::SignalClicked);
    connect(m_pUi->widget, &CorvaGUIToolkit::CSearchLineEdit::SignalFilterTextChanged, this,
            &CSelectCardComboBoxViewContainer::OnFilterChanged);
    connect(m_pUi->widget, &CorvaGUIToolkit::CSearchLineEdit::SignalSearch, this,
            &CSelectCardComboBoxViewContainer::OnSearchNext);
    setMinimumHeight(kPopupMinimumHeight);
    m_pUi->widget->setMaxLength(kFilterMaxLength);
}

CSelectCardComboBoxViewContainer::~CSelectCardComboBoxViewContainer() = default;

QSortFilterProxyModel* CSelectCardComboBoxViewContainer::GetModel() const
{
    return m_pProxyModel;
}

QAbstractItemView* CSelectCardComboBoxViewContainer::GetView() const
{
    return m_pUi->treeView;
}

void CSelectCardComboBoxViewContainer::ClearFilterText()
{
    m_pUi->widget->ClearFilterText();
}

// What is typed is text to find in a name or a card number, not a pattern:
// "1.3" finds no "123" and an unbalanced "[" still finds itself.
void CSelectCardComboBoxViewContainer::OnFilterChanged(QString strFilterString)
{
    m_pProxyModel->SetFilterText(strFilterString);
    if (m_pProxyModel->rowCount() > 0)
        MakeCurrent(0);
}

void CSelectCardComboBoxViewContainer::OnSearchNext()
{
    const int rows = m_pProxyModel->rowCount();
    if (rows < 1)
        return;
    const int next = m_pUi->treeView->currentIndex().row() + 1;
    MakeCurrent(next < rows ? next : 0);
}

void CSelectCardComboBoxViewContainer::MakeCurrent(int row)
{
    const QModelIndex index = m_pProxyModel->index(row, 0);
    m_pUi->treeView->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CSelectCardComboBoxViewContainer::mousePressEvent(QMouseEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (!combo) {
        QWidget::mousePressEvent(event);
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    const QStyle::SubControl hit = combo->style()->hitTestComplexControl(
        QStyle::CC_ComboBox, &option, combo->mapFromGlobal(event->globalPos()), combo);
    const bool onBox = combo->isEditable() ? hit == QStyle::SC_ComboBoxArrow : hit != QStyle::SC_None;
    setAttribute(Qt::WA_NoMouseReplay, onBox);
    hide();
}

}  // namespace ACC
