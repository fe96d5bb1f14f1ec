#include "ui/Public/PublicWidget/GuideFrame.h"

#include <QPainter>
#include <QImage>

namespace Corvane {

CGuideFrame::CGuideFrame(QWidget* parent) : QFrame(parent) {}

void CGuideFrame::SetDrawPixmap(const QString& path)
{
    m_strPixmapPath = path;
}

void CGuideFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_strPixmapPath.isEmpty())
        return;
    // Not QPixmap: its cache would keep a picture rewritten within the same second.
    const QImage picture(m_strPixmapPath);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace Corvane
