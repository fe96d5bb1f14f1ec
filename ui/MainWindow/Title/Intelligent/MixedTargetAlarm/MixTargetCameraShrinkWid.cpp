#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetCameraShrinkWid.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ui_MixTargetCameraShrinkWid.h"

namespace Corvane {

namespace {

// The tab that reaches the strip's right edge, centred on the strip.
constexpr int kShrinkTabHeight = 120;
constexpr qreal kShrinkBandWidth = 10;

}  // namespace

CMixTargetCameraShrinkWid::CMixTargetCameraShrinkWid(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::MixTargetCameraShrinkWid>())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    connect(m_pUi->btnShrink, &QPushButton::clicked, this, &CMixTargetCameraShrinkWid::SignalShrinkBtnCk);
}

CMixTargetCameraShrinkWid::~CMixTargetCameraShrinkWid() = default;

// A band down the strip, rounded at both ends, with the bevelled tab in its middle.
void CMixTargetCameraShrinkWid::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const qreal top = (h - kShrinkTabHeight) / 2;
    const qreal bottom = (h + kShrinkTabHeight) / 2;
    QPainterPath path(QPointF(0, 0));
    path.arcTo(QRectF(-11, 0, 21, 20), 90, -90);
    path.lineTo(kShrinkBandWidth, top);
    path.lineTo(w - 1, top + kShrinkBandWidth);
    path.lineTo(w - 1, bottom - kShrinkBandWidth);
    path.lineTo(kShrinkBandWidth, bottom);
    path.lineTo(kShrinkBandWidth, h - kShrinkBandWidth);
    path.arcTo(QRectF(-11, h - 20, 21, 20), 0, -90);
    path.closeSubpath();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(73, 114, 197), 1));
    painter.setBrush(QColor(25, 34, 65, 204));
    painter.drawPath(path);
}

}  // namespace Corvane
