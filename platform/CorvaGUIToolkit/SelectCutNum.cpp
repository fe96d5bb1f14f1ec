#include "CorvaGUIToolkit/SelectCutNum.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include "CorvaGUIToolkit/LayoutElementConfig.h"
#include "CorvaGUIToolkit/LayoutPreview.h"
#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "libFoundry/Log.h"

namespace CorvaGUIToolkit {

namespace {

const char kSplitTypeProperty[] = "splitType";
const QSize kSplitIconSize(24, 24);

struSplitTypeData::SplitType ButtonType(const QToolButton* button)
{
    return struSplitTypeData::SplitType(button->property(kSplitTypeProperty).toInt());
}

}  // namespace

CSelectCutNum::CSelectCutNum(CWidgetLayoutMgr* layoutMgr, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_pLayoutMgr(layoutMgr)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    m_pGrid = new QGridLayout;
    m_pGrid->setSpacing(2);
    column->addLayout(m_pGrid);
    m_pBtnEditCustom = new QToolButton(this);
    m_pBtnEditCustom->setObjectName(QStringLiteral("m_pBtnEditCustom"));
    m_pBtnEditCustom->setText(tr("Custom Window Division"));
    m_pBtnEditCustom->setToolButtonStyle(Qt::ToolButtonTextOnly);
    column->addWidget(m_pBtnEditCustom);
    connect(m_pBtnEditCustom, &QToolButton::clicked, this, [this] {
        hide();
        emit SignalClickedEditCustomBtn();
    });
    if (!m_pLayoutMgr)
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "The split chooser has no layout manager; it offers no layout.");
    RebuildButtons();
}

void CSelectCutNum::GetSupportSplitType(QVector<struSplitTypeData::SplitType>& types) const
{
    types.clear();
    for (const QToolButton* button : m_vecButtons)
        types.append(ButtonType(button));
}

void CSelectCutNum::SetMaxWndNum(int maxWndNum, bool showDisabled)
{
    m_iMaxWndNum = maxWndNum;
    m_bShowDisabled = showDisabled;
    UpdateButtonStates();
}

void CSelectCutNum::UpdatetCustomLayoutBtns()
{
    RebuildButtons();
}

void CSelectCutNum::RebuildButtons()
{
    qDeleteAll(m_vecButtons);
    m_vecButtons.clear();
    if (!m_pLayoutMgr)
        return;
    QVector<struSplitTypeData::SplitType> standard;
    m_pLayoutMgr->GetOfferedStandardTypes(standard);
    QVector<struSplitTypeData::SplitType> custom;
    m_pLayoutMgr->GetCustomLayoutType(custom);
    for (int i = 0; i < standard.size(); ++i)
        m_vecButtons.append(AddLayoutButton(standard.at(i), i));
    // The custom layouts begin a row of their own.
    const int customStart = (standard.size() + kButtonsPerRow - 1) / kButtonsPerRow * kButtonsPerRow;
    for (int i = 0; i < custom.size(); ++i)
        m_vecButtons.append(AddLayoutButton(custom.at(i), customStart + i));
    UpdateButtonStates();
}

QToolButton* CSelectCutNum::AddLayoutButton(struSplitTypeData::SplitType type, int position)
{
    const CLayoutElementConfig* layout = m_pLayoutMgr->GetLayoutConfig(type);
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("m_pBtnSplit_%1").arg(int(type)));
    button->setProperty(kSplitTypeProperty, int(type));
    button->setIconSize(kSplitIconSize);
    button->setIcon(DrawLayoutPreview(*layout, kSplitIconSize));
    button->setToolTip(layout->GetName().isEmpty() ? QString::number(layout->GetWndCount()) : layout->GetName());
    m_pGrid->addWidget(button, position / kButtonsPerRow, position % kButtonsPerRow);
    connect(button, &QToolButton::clicked, this, [this, type] {
        hide();
        emit SignalClickedBtn(int(type));
    });
    return button;
}

void CSelectCutNum::UpdateButtonStates()
{
    for (QToolButton* button : m_vecButtons) {
        const bool fits = m_pLayoutMgr->GetWndCountByType(ButtonType(button)) <= m_iMaxWndNum;
        button->setEnabled(fits);
        button->setVisible(fits || m_bShowDisabled);
    }
    adjustSize();
}

}  // namespace CorvaGUIToolkit
