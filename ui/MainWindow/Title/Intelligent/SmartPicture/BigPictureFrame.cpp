#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"

namespace Corvane {

CBigPictureLabel::CBigPictureLabel(QObject* parent) : CorvaGUIToolkit::CLabel(nullptr)
{
    Q_UNUSED(parent);
}

void CBigPictureLabel::SetPictureRect(float x, float y, float width, float height)
{
    if (x == m_fLeft && y == m_fTop && width == m_fWidth && height == m_fHeight)
        return;
    m_fLeft = x;
    m_fTop = y;
    m_fWidth = width;
    m_fHeight = height;
    update();
}

void CBigPictureLabel::paintEvent(QPaintEvent* event)
{
    CorvaGUIToolkit::CLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // Truncation toward zero, each value on its own.
    painter.drawRect(static_cast<int>(m_fLeft), static_cast<int>(m_fTop), static_cast<int>(m_fWidth),
                     static_cast<int>(m_fHeight));
    // No update() here: a paint that schedules the next one never lets the label rest.
}

void CBigPictureLabel::resizeEvent(QResizeEvent* event)
{
    // The frame sets the rectangle on every resize; the toolkit label's own handling is not wanted.
    Q_UNUSED(event);
}

CBigPictureFrame::CBigPictureFrame(QWidget* parent)
    : QFrame(parent), m_pBtnMax(new QPushButton(parent)), m_pPictureLabel(new CBigPictureLabel()),
      m_pSecondLabel(new CorvaGUIToolkit::CLabel())
{
    // The button lives beside the frame, in its parent, so it can sit over the frame's edge.
    m_pBtnMax->setObjectName(QStringLiteral("m_pBtnMax"));
    m_pBtnMax->setMaximumSize(24, 24);
    m_pBtnMax->setMouseTracking(true);
    m_pBtnMax->hide();
    SetMaxBtnStyle(false);

    // The pictures fill what the frame has: a shown pixmap sets no size, or
    // each picture, scaled to the frame, would hold the frame at that size.
    for (CorvaGUIToolkit::CLabel* label : {static_cast<CorvaGUIToolkit::CLabel*>(m_pPictureLabel), m_pSecondLabel}) {
        label->setScaledContents(true);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPictureLabel);
    layout->addWidget(m_pSecondLabel);
    setLayout(layout);

    connect(m_pBtnMax, &QPushButton::clicked, this, &CBigPictureFrame::SignalMaxBtnClicked);
    connect(m_pPictureLabel, &CorvaGUIToolkit::CLabel::SignalDoubleClicked, this,
            &CBigPictureFrame::SignalDoubleClicked);
    connect(m_pSecondLabel, &CorvaGUIToolkit::CLabel::SignalDoubleClicked, this,
            &CBigPictureFrame::SignalDoubleClicked);
}

void CBigPictureFrame::SetPictureRect(float x, float y, float width, float height)
{
    m_fLeft = x;
    m_fTop = y;
    m_fWidth = width;
    m_fHeight = height;
}

void CBigPictureFrame::SetPixmap(const QPixmap& picture, const QPixmap& second)
{
    const int H = height();
    if (second.isNull()) {
        const int W = width();
        m_pPictureLabel->SetPictureRect(m_fLeft * W, m_fTop * H, m_fWidth * W, m_fHeight * H);
        m_pPictureLabel->setPixmap(picture);
        m_pSecondLabel->hide();
        m_bTwoPictures = false;
    } else {
        m_pSecondLabel->show();
        const int W2 = width() / 2;
        m_pPictureLabel->SetPictureRect(m_fLeft * W2, m_fTop * H, m_fWidth * W2, m_fHeight * H);
        m_pPictureLabel->setPixmap(picture);
        m_pSecondLabel->setPixmap(second);
        m_bTwoPictures = true;
    }
    update();
    m_pBtnMax->raise();
}

void CBigPictureFrame::SetMaxBtnStyle(bool bMaximized)
{
    ShowMaxButtonState(*m_pBtnMax, bMaximized, bMaximized ? tr("Restore") : tr("Enlarge"));
}

void CBigPictureFrame::SetMaxBtnVisible(bool bVisible)
{
    m_pBtnMax->setVisible(bVisible);
}

void CBigPictureFrame::resizeEvent(QResizeEvent* event)
{
    const int W = event->size().width();
    const int H = event->size().height();
    if (m_bTwoPictures) {
        m_pPictureLabel->resize(W / 2, H);
        m_pSecondLabel->resize(W / 2, H);
        m_pPictureLabel->SetPictureRect(m_fLeft * W * 0.5, m_fTop * H, m_fWidth * W * 0.5, m_fHeight * H);
    } else {
        m_pPictureLabel->resize(W, H);
        m_pPictureLabel->SetPictureRect(m_fLeft * W, m_fTop * H, m_fWidth * W, m_fHeight * H);
    }
    m_pBtnMax->setGeometry(W - 24, 34, 24, 24);
    m_pBtnMax->raise();
    QFrame::resizeEvent(event);
}

}  // namespace Corvane
