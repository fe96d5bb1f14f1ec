#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"

namespace {

// The selection border, drawn over the picture that fills the frame (the
// frame's own painting lies under it). It lets the pointer through.
class CSelectionMark : public QWidget
{
public:
    explicit CSelectionMark(CCmpPictureFrame* frame) : QWidget(frame), m_pFrame(frame)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        if (!m_pFrame->m_bSelected)
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::red, 5));
        painter.drawRect(0, 0, width() + 1, height() + 1);
    }

private:
    const CCmpPictureFrame* m_pFrame;
};

}  // namespace

CCmpPictureFrame::CCmpPictureFrame(QWidget* parent)
    : QFrame(parent), m_pLabel(new Corvane::CBigPictureLabel()), m_pMark(new CSelectionMark(this)),
      m_pCloseBtn(new QPushButton(this))
{
    m_pLabel->setObjectName(QStringLiteral("m_pLabel"));
    m_pLabel->setFrameShape(QFrame::StyledPanel);
    m_pLabel->setStyleSheet(QStringLiteral("QLabel#m_pLabel{border-color: rgb(216, 216, 216);border: 1px solid;}"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLabel);

    m_pCloseBtn->setObjectName(QStringLiteral("m_pCloseBtn"));
    m_pCloseBtn->setFixedSize(16, 16);
    m_pCloseBtn->setStyleSheet(
        QStringLiteral("QPushButton#m_pCloseBtn{border-image:url(:/Corvane/MainView/Images/MainView/undo.png);}"));
    m_pCloseBtn->setToolTip(tr("Close"));
    m_pCloseBtn->setVisible(m_bShowCloseBtn);

    connect(m_pLabel, &CorvaGUIToolkit::CLabel::SignalMouseClicked, this, &CCmpPictureFrame::SignalClicked);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CCmpPictureFrame::SignalWidgetHide);
}

CCmpPictureFrame::~CCmpPictureFrame() = default;

void CCmpPictureFrame::SetPixmap(const QPixmap& picture)
{
    m_picture = picture;
    PassRectToLabel();
    ShowScaled();
    update();
}

void CCmpPictureFrame::SetPictureRect(float x, float y, float width, float height)
{
    m_fX = x;
    m_fY = y;
    m_fWidth = width;
    m_fHeight = height;
    update();
}

void CCmpPictureFrame::PassRectToLabel()
{
    m_pLabel->SetPictureRect(m_fX * width(), m_fY * height(), m_fWidth * width(), m_fHeight * height());
}

void CCmpPictureFrame::ShowScaled()
{
    if (m_picture.isNull()) {
        m_pLabel->clear();
        return;
    }
    m_pLabel->setPixmap(m_picture.scaled(m_pLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CCmpPictureFrame::enterEvent(QEvent* event)
{
    if (m_bShowCloseBtn)
        m_pCloseBtn->show();
    QFrame::enterEvent(event);
}

void CCmpPictureFrame::leaveEvent(QEvent* event)
{
    if (m_bShowCloseBtn)
        m_pCloseBtn->hide();
    QFrame::leaveEvent(event);
}

void CCmpPictureFrame::paintEvent(QPaintEvent* event)
{
    m_pCloseBtn->move(width() - m_pCloseBtn->width() - 1, 1);
    m_pMark->update();
    QFrame::paintEvent(event);
}

void CCmpPictureFrame::resizeEvent(QResizeEvent* event)
{
    m_pLabel->resize(size());
    m_pMark->resize(size());
    m_pMark->raise();
    m_pCloseBtn->raise();
    PassRectToLabel();
    if (!m_pLabel->pixmap(Qt::ReturnByValue).isNull())
        ShowScaled();
    QFrame::resizeEvent(event);
}
