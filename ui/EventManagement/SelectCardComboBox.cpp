#include "ui/EventManagement/SelectCardComboBox.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyleOptionComboBox>

#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "ui/EventManagement/CardPersonModel.h"
#include "ui/EventManagement/SelectCardComboBoxViewContainer.h"

namespace ACC {

namespace {

constexpr int kCardNoType = 0;
constexpr int kTextMaxLength = 32;
// The popup's frame around its rows.
constexpr int kPopupFrameHeight = 6;

}  // namespace

CSelectCardComboBox::CSelectCardComboBox(QWidget* parent, int type)
    : CorvaGUIToolkit::CComboBox(parent), m_pViewContainer(new CSelectCardComboBoxViewContainer(this)), m_iType(type)
{
    setEditable(true);
    connect(m_pViewContainer, &CSelectCardComboBoxViewContainer::SignalClicked, this,
            &CSelectCardComboBox::OnSetCurrentIndex);
    SetType(kCardNoType);
}

void CSelectCardComboBox::SetType(int type)
{
    m_iType = type;
    auto* edit = new CorvaGUIToolkit::CValidateLineEdit(this);
    if (m_iType == kCardNoType) {
        const QString message = tr("Only numbers and X are accepted.");
        edit->SetRegExp(QRegExp(QStringLiteral("[^0-9xX]"), Qt::CaseSensitive, QRegExp::RegExp), message);
        setToolTip(message);
    } else {
        edit->setValidator(new CorvaGUIToolkit::CRegExpValidator(32, this));
    }
    edit->setMaxLength(kTextMaxLength);
    setLineEdit(edit);
}

void CSelectCardComboBox::SetViewSize(int width, int height)
{
    m_iViewWidth = width;
    m_iViewHeight = height;
}

void CSelectCardComboBox::showPopup()
{
    const QRect place = PopupGeometry();
    m_pViewContainer->GetView()->setFixedWidth(place.width());
    m_pViewContainer->setGeometry(place);
    m_pViewContainer->setFixedSize(place.size());
    m_pViewContainer->layout()->activate();
    if (!m_pViewContainer->isVisible()) {
        m_pViewContainer->show();
        m_pViewContainer->activateWindow();
        m_pViewContainer->update();
    }
    MakeTextCurrent();
}

// Below the box when there is room, else on the side with more room, cut to it;
// never past the screen's left or right edge.
QRect CSelectCardComboBox::PopupGeometry() const
{
    const QScreen* shown = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    const QRect screen = (shown ? shown : QGuiApplication::primaryScreen())->availableGeometry();
    const QPoint anchor = mapToGlobal(QPoint(0, height() - 2));
    const int width = std::min(this->width(), screen.width());
    int height = m_iViewHeight;
    if (height == -1) {
        const QAbstractItemView* view = m_pViewContainer->GetView();
        const int rows = std::min(maxVisibleItems(), m_pViewContainer->GetModel()->rowCount());
        height = rows * view->sizeHintForRow(0) + kPopupFrameHeight;
        const QScrollBar* bar = view->horizontalScrollBar();
        if (bar && bar->isVisible())
            height += bar->height();
    }
    height = std::max(height, m_pViewContainer->minimumHeight());
    int x = anchor.x();
    if (x + width > screen.right() + 1)
        x = screen.right() + 1 - width;
    x = std::max(x, screen.left());
    int y = anchor.y();
    const int below = screen.bottom() - anchor.y();
    if (height > below) {
        const int boxTop = mapToGlobal(QPoint(0, 0)).y();
        const int above = boxTop - screen.top();
        height = std::min(height, std::max(below, above));
        if (above > below)
            y = boxTop - height;
    }
    return QRect(x, y, width, height);
}

// The row of the card (or holder) the box names, when the popup lists it.
void CSelectCardComboBox::MakeTextCurrent()
{
    const QSortFilterProxyModel* model = m_pViewContainer->GetModel();
    const int role = m_iType == kCardNoType ? static_cast<int>(CardNoRole) : static_cast<int>(Qt::DisplayRole);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(role).toString() == currentText()) {
            m_pViewContainer->GetView()->setCurrentIndex(index);
            return;
        }
    }
}

void CSelectCardComboBox::hidePopup()
{
    m_pViewContainer->ClearFilterText();
    m_pViewContainer->hide();
}

void CSelectCardComboBox::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->pos(), this);
    if (hit == QStyle::SC_ComboBoxArrow && m_pViewContainer->isVisible()) {
        m_pViewContainer->hide();
        return;
    }
    CorvaGUIToolkit::CComboBox::mousePressEvent(event);
}

void CSelectCardComboBox::OnSetCurrentIndex(QModelIndex index)
{
    const int role = m_iType == kCardNoType ? static_cast<int>(CardNoRole) : static_cast<int>(PersonNameRole);
    lineEdit()->setText(index.data(role).toString());
    m_pViewContainer->hide();
}

}  // namespace ACC
