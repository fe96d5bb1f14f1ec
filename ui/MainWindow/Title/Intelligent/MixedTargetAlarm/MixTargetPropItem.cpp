// The attribute item with an icon, and the colour table both attribute items
// paint their swatches from.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetPropItem.h"

#include <QFont>
#include <QSizePolicy>

#include "CorvaGUIToolkit/TextFit.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/SvgImgBgWid.h"
#include "ui_MixTargetPropItem.h"

namespace Corvane {

namespace {

// Indexed by the colour value; 0 and values past the table have no colour.
const char* const kMixTargetColorTexts[] = {
    "none;",
    "rgb(255, 255, 255);",
    "rgb(192,192,192);",
    "rgb(128, 128, 128);",
    "rgb(0, 0, 0);",
    "rgb(205, 34, 34);",
    "rgb(0, 0, 139);",
    "rgb(34, 93, 243);",
    "rgb(234, 196, 26);",
    "rgb(34, 172, 56);",
    "rgb(126, 67, 8);",
    "rgb(230, 168, 179);",
    "rgb(171, 51, 173);",
    "rgb(47,79,79);",
    "rgb(0, 255, 255);",
    "rgb(255, 165, 0);",
    "rgb(34, 31, 53);",
};

struct MixTargetPropItemFonts
{
    int title;
    int number;
};

// By screen class; the last row serves every larger class.
const MixTargetPropItemFonts kMixTargetPropItemFonts[] = {{6, 9}, {9, 12}, {10, 13}, {12, 15}, {18, 20}};

const MixTargetPropItemFonts& MixTargetPropItemFontsFor(E_MixTargetScreenGeometry geometry)
{
    const int last = int(std::size(kMixTargetPropItemFonts)) - 1;
    const int index = geometry >= 0 && geometry < last ? int(geometry) : last;
    return kMixTargetPropItemFonts[index];
}

}  // namespace

E_MixTargetScreenGeometry CMixTargetPropItem::g_enumScreen = E_MIX_SCREEN_1366;

CMixTargetPropItem::CMixTargetPropItem(QWidget* parent) : QWidget(parent), m_pUi(new Ui::MixTargetPropItem)
{
    m_pUi->setupUi(this);
    // A hidden item leaves its gap in the card's grid.
    QSizePolicy panelPolicy = m_pUi->widget->sizePolicy();
    panelPolicy.setRetainSizeWhenHidden(true);
    m_pUi->widget->setSizePolicy(panelPolicy);
    const MixTargetPropItemFonts& sizes = MixTargetPropItemFontsFor(g_enumScreen);
    QFont titleFont = m_pUi->m_pLabelTitle->font();
    titleFont.setPointSize(sizes.title);
    m_pUi->m_pLabelTitle->setFont(titleFont);
    m_nTitleSize = sizes.title;
    QFont numberFont = m_pUi->m_pImage->font();
    numberFont.setPointSize(sizes.number);
    m_pUi->m_pImage->SetFont(numberFont);
}

CMixTargetPropItem::~CMixTargetPropItem() = default;

void CMixTargetPropItem::SetPic(const QString& path)
{
    m_strPic = path;
    m_pUi->m_pImage->SetIcon(path);
}

void CMixTargetPropItem::SetNumber(unsigned int n)
{
    m_strNumber = n >= 1 && n <= 255 ? QString::number(n) : QString();
    m_pUi->m_pImage->SetString(m_strNumber);
}

void CMixTargetPropItem::SetText(const QString& text)
{
    m_pUi->m_pLabelTitle->setText(text);
    FitTitle();
}

void CMixTargetPropItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitTitle();
}

void CMixTargetPropItem::FitTitle()
{
    CorvaGUIToolkit::FitFontToWidth(*m_pUi->m_pLabelTitle, m_nTitleSize, CMixTargetPropItem::kSmallestFont);
}

void CMixTargetPropItem::SetColor(corvane::E_IAPD_COLOR color)
{
    m_pUi->m_pLabelColor->setStyleSheet(ColorStyleSheet(color));
}

void CMixTargetPropItem::SetVisible(bool visible)
{
    m_pUi->widget->setVisible(visible);
}

QString CMixTargetPropItem::GetText() const
{
    return m_pUi->m_pLabelTitle->text();
}

QString CMixTargetPropItem::GetColorStyle() const
{
    return m_pUi->m_pLabelColor->styleSheet();
}

bool CMixTargetPropItem::IsContentVisible() const
{
    return !m_pUi->widget->isHidden();
}

void CMixTargetPropItem::SetScreenGeometry(E_MixTargetScreenGeometry geometry)
{
    g_enumScreen = geometry;
}

QString CMixTargetPropItem::ColorStyleSheet(corvane::E_IAPD_COLOR color)
{
    const int index = color > 0 && color < int(std::size(kMixTargetColorTexts)) ? int(color) : 0;
    return QStringLiteral("background-color: ") + QLatin1String(kMixTargetColorTexts[index]);
}

}  // namespace Corvane
