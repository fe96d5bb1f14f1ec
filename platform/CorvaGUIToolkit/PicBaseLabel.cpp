#include "CorvaGUIToolkit/PicBaseLabel.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include "libFoundry/OutsidePicture.h"

namespace CorvaGUIToolkit {

CPicBaseLabel::CPicBaseLabel(unsigned int lsh, unsigned int number, const QString& path, const QSize& size,
                             QWidget* parent)
    : QWidget(parent), m_uLsh(lsh), m_size(size)
{
    setFixedSize(size);
    SetPicture(number, path);
}

void CPicBaseLabel::SetPicture(unsigned int number, const QString& path)
{
    m_uNumber = number;
    m_strPath = path;
    m_bOnDisk = !path.isEmpty() && QFileInfo(path).isFile();
    m_bLoaded = false;
    m_pixPicture = QPixmap();
    setToolTip(QString::number(number));
    update();
}

void CPicBaseLabel::SetWaiting(int value)
{
    if (value == m_iWaiting)
        return;
    m_iWaiting = value;
    // Labels scrolled or folded away are drawn when they show again.
    if (isVisible())
        update();
}

void CPicBaseLabel::SetSelected(bool selected)
{
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    update();
}

void CPicBaseLabel::paintEvent(QPaintEvent*)
{
    if (!m_bLoaded) {
        m_bLoaded = true;
        m_pixPicture = QPixmap::fromImage(Foundry::OutsidePicture::ReadFile(m_strPath, "CorvaGUIToolkit", size()));
    }
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (!m_pixPicture.isNull()) {
        QRect target(QPoint(), m_pixPicture.size());
        target.moveCenter(rect().center());
        painter.drawPixmap(target, m_pixPicture);
    } else {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(rect(), Qt::AlignCenter, m_iWaiting != 0 ? QString() : tr("No picture"));
    }
    if (m_iWaiting != 0) {
        painter.setPen(palette().color(QPalette::BrightText));
        painter.drawText(rect(), Qt::AlignCenter, tr("Waiting") + QString(m_iWaiting % 4, QLatin1Char('.')));
    }
    const QString number = QString::number(m_uNumber);
    QRect badge = painter.fontMetrics().boundingRect(number).adjusted(-3, -1, 3, 1);
    badge.moveTopLeft(QPoint(2, 2));
    painter.fillRect(badge, QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, number);
    painter.setPen(QPen(m_bSelected ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid),
                        m_bSelected ? 2 : 1));
    painter.drawRect(m_bSelected ? frame.adjusted(1, 1, -1, -1) : frame);
}

void CPicBaseLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalPressed(event->modifiers());
    QWidget::mousePressEvent(event);
}

void CPicBaseLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalDoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

}  // namespace CorvaGUIToolkit
