// The attribute item without icon of the vehicle cards.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetNoIconPropItem.h"

#include <QFont>
#include <QSizePolicy>

#include "CorvaGUIToolkit/TextFit.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetPropItem.h"
#include "ui_MixTargetNoIconPropItem.h"

namespace Corvane {

namespace {

struct MixTargetNoIconItemFonts
{
    int name;
    int value;
};

// By screen class; the last row serves every larger class.
const MixTargetNoIconItemFonts kMixTargetNoIconItemFonts[] = {{6, 7}, {9, 10}, {10, 11}, {12, 14}, {18, 20}};

void MixTargetSetPointSize(QWidget* widget, int size)
{
    QFont font = widget->font();
    font.setPointSize(size);
    widget->setFont(font);
}

}  // namespace

E_MixTargetScreenGeometry CMixTargetNoIconPropItem::g_enumScreen = E_MIX_SCREEN_1366;

CMixTargetNoIconPropItem::CMixTargetNoIconPropItem(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui::MixTargetNoIconPropItem)
{
    m_pUi->setupUi(this);
    // A hidden item leaves its gap in the card's grid.
    QSizePolicy panelPolicy = m_pUi->widget->sizePolicy();
    panelPolicy.setRetainSizeWhenHidden(true);
    m_pUi->widget->setSizePolicy(panelPolicy);
    const int last = int(std::size(kMixTargetNoIconItemFonts)) - 1;
    const int index = g_enumScreen >= 0 && g_enumScreen < last ? int(g_enumScreen) : last;
    m_nNameSize = kMixTargetNoIconItemFonts[index].name;
    m_nValueSize = kMixTargetNoIconItemFonts[index].value;
    MixTargetSetPointSize(m_pUi->labelItemName, m_nNameSize);
    MixTargetSetPointSize(m_pUi->labelItemText, m_nValueSize);
}

CMixTargetNoIconPropItem::~CMixTargetNoIconPropItem() = default;

void CMixTargetNoIconPropItem::SetItemText(const QString& text)
{
    m_pUi->labelItemText->setText(text);
    m_pUi->labelItemText->show();
    FitTexts();
    m_pUi->m_pLabelColor->hide();
}

void CMixTargetNoIconPropItem::SetColor(corvane::E_IAPD_COLOR color)
{
    m_pUi->labelItemText->hide();
    m_pUi->m_pLabelColor->show();
    m_pUi->m_pLabelColor->setStyleSheet(CMixTargetPropItem::ColorStyleSheet(color));
}

void CMixTargetNoIconPropItem::SetText(const QString& text)
{
    m_pUi->labelItemName->setText(text);
    FitTexts();
}

void CMixTargetNoIconPropItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitTexts();
}

void CMixTargetNoIconPropItem::FitTexts()
{
    CorvaGUIToolkit::FitFontToWidth(*m_pUi->labelItemName, m_nNameSize, CMixTargetPropItem::kSmallestFont);
    CorvaGUIToolkit::FitFontToWidth(*m_pUi->labelItemText, m_nValueSize, CMixTargetPropItem::kSmallestFont);
}

void CMixTargetNoIconPropItem::SetVisible(bool visible)
{
    m_pUi->widget->setVisible(visible);
}

QString CMixTargetNoIconPropItem::GetItemText() const
{
    return m_pUi->labelItemText->text();
}

QString CMixTargetNoIconPropItem::GetText() const
{
    return m_pUi->labelItemName->text();
}

QString CMixTargetNoIconPropItem::GetColorStyle() const
{
    return m_pUi->m_pLabelColor->styleSheet();
}

bool CMixTargetNoIconPropItem::IsItemTextShown() const
{
    return !m_pUi->labelItemText->isHidden();
}

bool CMixTargetNoIconPropItem::IsColorShown() const
{
    return !m_pUi->m_pLabelColor->isHidden();
}

bool CMixTargetNoIconPropItem::IsContentVisible() const
{
    return !m_pUi->widget->isHidden();
}

void CMixTargetNoIconPropItem::SetScreenGeometry(E_MixTargetScreenGeometry geometry)
{
    g_enumScreen = geometry;
}

}  // namespace Corvane
