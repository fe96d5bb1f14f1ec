#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/RoundCompareWgt.h"

#include <QPainter>

#include "CorvaGUIToolkit/Label.h"

namespace Corvane {

namespace {

CorvaGUIToolkit::CLabel* DialLabel(QWidget* parent, const char* family, int pixels, Qt::Alignment vertical)
{
    auto* label = new CorvaGUIToolkit::CLabel(parent);
    label->setFixedSize(112, 53);
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:#a40e0e;"));
    label->setAlignment(Qt::AlignHCenter | vertical);
    return label;
}

}  // namespace

CRoundCompareWgt::CRoundCompareWgt(QWidget* parent)
    : QWidget(parent), m_labelTitle(DialLabel(this, "AriaIMT", 16, Qt::AlignBottom)),
      m_labelValue(DialLabel(this, "SimSun", 30, Qt::AlignTop)), m_circleColour(164, 14, 14)
{
    setFixedSize(112, 112);
    m_labelTitle->setText(tr("Similarity"));
    PlaceLabels();
}

void CRoundCompareWgt::PlaceLabels()
{
    m_labelTitle->move(0, 0);
    m_labelValue->move(0, m_labelTitle->height() + 5);
}

void CRoundCompareWgt::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_circleColour, 1));
    const int radius = width() / 2;
    painter.drawEllipse(0, height() / 2 - radius, 2 * radius, 2 * radius);
    PlaceLabels();
    QWidget::paintEvent(event);
}

}  // namespace Corvane
