#include "ui/Public/PublicWidget/PhotoBrowser.h"

#include <algorithm>

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include "CorvaGUIToolkit/PushButton.h"

// The strip's pictures are compiled into this library; a static library's
// resources are registered only when something refers to them.
static void InitPhotoBrowserResources()
{
    Q_INIT_RESOURCE(PhotoBrowser);
}

namespace {

const QString kPhotoBrowserImages = QStringLiteral(":/Corvane/PhotoBrowser/Images/Public/Control/PhotoBrowser/");
const QString kPhotoCaptionIcon = QStringLiteral(":/images/MainView/Preview/Switchcamera.png");
constexpr int kPhotoBrowserHeight = 121;
constexpr int kPhotoButtonWidth = 27;
constexpr int kPhotoButtonHeight = 120;
constexpr int kPhotoButtonTop = 2;
constexpr int kPhotoWidth = 240;
constexpr int kPhotoHeight = 120;
constexpr int kPhotoTop = 3;
constexpr int kPhotoGap = 3;
constexpr int kPhotoStep = kPhotoWidth + kPhotoGap;
constexpr int kPhotoCaptionGap = 7;
constexpr int kPhotoCaptionTextLeft = 35;

QString PhotoButtonStyle(const QString& picture, int blanks, const QString& hoverPicture, const QString& hoverTail)
{
    return QStringLiteral("QPushButton{border-image:url(%1); border: none;}").arg(kPhotoBrowserImages + picture) +
           QString(blanks, QLatin1Char(' ')) +
           QStringLiteral("QPushButton:hover{border-image:url(%1);%2}")
               .arg(kPhotoBrowserImages + hoverPicture, hoverTail);
}

CorvaGUIToolkit::CPushButton* NewPhotoButton(QWidget* parent, const QString& styleSheet)
{
    auto* button = new CorvaGUIToolkit::CPushButton(parent);
    button->setFixedSize(kPhotoButtonWidth, kPhotoButtonHeight);
    button->setStyleSheet(styleSheet);
    return button;
}

}  // namespace

CTransparentLabel::CTransparentLabel(QWidget* parent) : QLabel(parent, Qt::Dialog | Qt::FramelessWindowHint) {}

void CTransparentLabel::DrawText(QPainter* painter)
{
    painter->setFont(font());
    painter->drawText(QRect(kPhotoCaptionTextLeft, 0, width() - kPhotoCaptionTextLeft, height()), int(alignment()),
                      text());
}

void CTransparentLabel::DrawImage(QPainter* painter)
{
    painter->drawPixmap(0, 0, QPixmap(kPhotoCaptionIcon));
}

void CTransparentLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(88, 166, 220));
    DrawText(&painter);
    DrawImage(&painter);
}

// Only what is painted stays opaque: the window shows the glyphs and the icon.
void CTransparentLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    QImage shape(size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    painter.setPen(Qt::black);
    DrawText(&painter);
    DrawImage(&painter);
    painter.end();
    setMask(QBitmap::fromImage(shape.createAlphaMask()));
}

CPhotoBrowser::CPhotoBrowser(QWidget* parent)
    : QFrame(parent),
      m_pBtnLeft(NewPhotoButton(this, PhotoButtonStyle(QStringLiteral("PhotoLeftBtn.png"), 30,
                                                       QStringLiteral("PhotoLeftBtnHover.png"), QString()))),
      m_pBtnRight(
          NewPhotoButton(this, PhotoButtonStyle(QStringLiteral("PhotoRightBtn.png"), 31,
                                                QStringLiteral("PhotoRightBtnHover.png"), QStringLiteral(" ")))),
      m_pLabel(new CTransparentLabel(this))
{
    InitPhotoBrowserResources();
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setFont(QFont(font().family(), 10));
    m_pBtnLeft->move(0, kPhotoButtonTop);
    setFixedHeight(kPhotoBrowserHeight);
    connect(m_pBtnLeft, &QPushButton::clicked, this, &CPhotoBrowser::MoveLeft);
    connect(m_pBtnRight, &QPushButton::clicked, this, &CPhotoBrowser::MoveRight);
    m_pBtnLeft->setEnabled(false);
    m_pBtnRight->setEnabled(true);
}

void CPhotoBrowser::AddPhoto(const QPixmap& photo)
{
    m_listPhoto.append(photo.scaled(kPhotoWidth, kPhotoHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_nStripWidth += kPhotoStep;
}

// The measures go with the pictures: left as they were, the next strip would
// be scrolled and sized for pictures no longer there.
void CPhotoBrowser::Clear()
{
    m_listPhoto.clear();
    m_nStripWidth = 0;
    m_nLeftOffset = 0;
    m_nRightRemain = 0;
    m_nPressX = 0;
    m_pBtnLeft->setEnabled(false);
    m_pBtnRight->setEnabled(true);
    RepaintPixmap();
}

void CPhotoBrowser::SetLabelText(const QString& text)
{
    m_pLabel->setText(text);
    m_pLabel->resize(
        (m_pLabel->sizeHint() + QSize(kPhotoCaptionTextLeft, 0)).expandedTo(QPixmap(kPhotoCaptionIcon).size()));
}

void CPhotoBrowser::MoveLeft()
{
    if (m_nLeftOffset <= 0)
        return;
    m_pBtnRight->setEnabled(true);
    const int step = std::min(m_nLeftOffset, kPhotoStep);
    m_nLeftOffset -= step;
    m_nRightRemain += step;
    m_nPressX += step;
    RepaintPixmap();
    if (m_nLeftOffset <= 0) {
        m_pBtnRight->setEnabled(true);
        m_pBtnLeft->setEnabled(false);
    }
}

void CPhotoBrowser::MoveRight()
{
    if (m_nRightRemain <= 0)
        return;
    m_pBtnLeft->setEnabled(true);
    const int step = std::min(m_nRightRemain, kPhotoStep);
    m_nLeftOffset += step;
    m_nRightRemain -= step;
    m_nPressX -= step;
    RepaintPixmap();
    if (m_nRightRemain <= 0) {
        m_pBtnRight->setEnabled(false);
        m_pBtnLeft->setEnabled(true);
    }
}

void CPhotoBrowser::RepaintPixmap()
{
    if (width() <= 0 || height() <= 0)
        return;
    m_pixBuffer = QPixmap(size());
    m_pixBuffer.fill(Qt::transparent);
    QPainter painter(&m_pixBuffer);
    painter.setPen(palette().color(foregroundRole()));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.setFont(font());
    DrawBackground(&painter);
    Draw(&painter);
    painter.end();
    update();
}

void CPhotoBrowser::DrawBackground(QPainter* painter)
{
    const QPixmap left(kPhotoBrowserImages + QStringLiteral("PhotoBrowserLeftBg1.png"));
    const QPixmap middle(kPhotoBrowserImages + QStringLiteral("PhotoBrowserMidBg1.png"));
    const QPixmap right(kPhotoBrowserImages + QStringLiteral("PhotoBrowserRightBg1.png"));
    painter->setPen(Qt::NoPen);
    painter->drawPixmap(0, 0, left);
    painter->fillRect(QRect(left.width(), 0, width() - right.width() - left.width(), kPhotoBrowserHeight),
                      QBrush(middle));
    painter->drawPixmap(width() - right.width(), 0, right);
}

void CPhotoBrowser::Draw(QPainter* painter)
{
    int x = kPhotoButtonWidth - m_nLeftOffset;
    for (const QPixmap& photo : qAsConst(m_listPhoto)) {
        painter->setClipRect(QRect(kPhotoButtonWidth, 0, width() - 2 * kPhotoButtonWidth, kPhotoBrowserHeight));
        painter->drawPixmap(x, kPhotoTop, photo);
        if (x <= m_nPressX && m_nPressX <= x + photo.width()) {
            painter->setPen(QPen(Qt::yellow, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(x, kPhotoTop, photo.width(), photo.height());
            m_pLabel->move(mapToGlobal(QPoint(x, photo.height() + kPhotoCaptionGap)));
        }
        x += photo.width() + kPhotoGap;
    }
}

void CPhotoBrowser::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, m_pixBuffer);
}

void CPhotoBrowser::resizeEvent(QResizeEvent* event)
{
    const int width = event->size().width();
    const QSize old = event->oldSize();
    const int view = width - 2 * kPhotoButtonWidth;
    m_pBtnRight->move(width - kPhotoButtonWidth, kPhotoButtonTop);
    const int growth = width - old.width();
    if (old.isValid() && growth > 0) {
        m_nRightRemain -= growth;
        if (m_nRightRemain < 0) {
            m_nLeftOffset = std::max(0, m_nLeftOffset + m_nRightRemain);
            m_nRightRemain = 0;
        }
    } else if (m_nStripWidth > m_nLeftOffset + view) {
        m_nRightRemain = m_nStripWidth - view - m_nLeftOffset;
    }
    RepaintPixmap();
}

void CPhotoBrowser::mousePressEvent(QMouseEvent* event)
{
    m_nPressX = qRound(event->localPos().x());
    m_pLabel->show();
    RepaintPixmap();
}

void CPhotoBrowser::mouseReleaseEvent(QMouseEvent*)
{
    m_pLabel->hide();
}
