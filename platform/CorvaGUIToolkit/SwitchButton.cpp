#include "CorvaGUIToolkit/SwitchButton.h"

#include <QPainter>

namespace CorvaGUIToolkit {

CSwitchButton::CSwitchButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, &CSwitchButton::SignalClicked);
}

void CSwitchButton::SetPixmapAndText(const QString& onPixmap, const QString& onText, const QString& offPixmap,
                                     const QString& offText, bool scaled)
{
    m_pixOn = QPixmap(onPixmap);
    m_pixOff = QPixmap(offPixmap);
    m_strOnText = onText;
    m_strOffText = offText;
    m_bScaled = scaled;
    updateGeometry();
    update();
}

QSize CSwitchButton::sizeHint() const
{
    const QSize picture = m_pixOff.size().expandedTo(m_pixOn.size());
    return picture.isEmpty() ? QSize(30, 17) : picture;
}

void CSwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& pixmap = isChecked() ? m_pixOn : m_pixOff;
    if (m_bScaled) {
        painter.drawPixmap(rect(), pixmap);
    } else if (!pixmap.isNull()) {
        QRect place(QPoint(0, 0), pixmap.size());
        place.moveCenter(rect().center());
        painter.drawPixmap(place, pixmap);
    }
    const QString& text = isChecked() ? m_strOnText : m_strOffText;
    if (!text.isEmpty())
        painter.drawText(rect(), Qt::AlignCenter, text);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace CorvaGUIToolkit
