#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/SvgImgBgBtn.h"

#include <QPainter>

CSvgImgBgBtn::CSvgImgBgBtn(QWidget* parent) : QPushButton(parent) {}

CSvgImgBgBtn::~CSvgImgBgBtn() = default;

void CSvgImgBgBtn::SetIcon(const QString& path)
{
    m_bHasImage = !path.isEmpty();
    if (m_bHasImage)
        m_renderer.load(path);
    update();
}

// The button's own face, frame and text are left out on purpose.
void CSvgImgBgBtn::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_bHasImage || !m_renderer.isValid())
        return;
    QPainter painter(this);
    m_renderer.render(&painter, QRectF(0, 0, width(), height()));
}
