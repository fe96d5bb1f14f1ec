// The alarm picture window: decoding, cutting, scaling and the stored JPEG.
#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "libFoundry/Log.h"
#include "logical/PublicInterface/AlarmPictureRect.h"

// Resources are named at global scope.
static void InitAlarmPictureWndResources()
{
    Q_INIT_RESOURCE(AlarmPictureWnd);
    Q_INIT_RESOURCE(ResourceMgr);
}

namespace {

constexpr char kAlarmPictureWndLogger[] = "AlarmEvent";
constexpr int kAlarmPictureWndJpegQuality = 70;
constexpr int kAlarmPictureWndAddIconSize = 16;
const char kAlarmPictureWndEmptyImage[] = ":/Corvane/Icon/Images/Public/Icon/EmptyPicture.png";
const char kAlarmPictureWndAddImage[] = ":/Corvane/Icon/Images/Public/Icon/Add.png";

bool IsAlarmPictureWndWhole(const corvane::AlarmPictureRect& rect)
{
    return rect.fLeft == 0.0f && rect.fTop == 0.0f && rect.fWidth == 1.0f && rect.fHeight == 1.0f;
}

// The fractional rectangle in pixels, kept inside the picture.
QImage CutAlarmPictureWndPart(const QImage& image, const corvane::AlarmPictureRect& rect)
{
    const QRect cut(qRound(rect.fLeft * image.width()), qRound(rect.fTop * image.height()),
                    qRound(rect.fWidth * image.width()), qRound(rect.fHeight * image.height()));
    const QRect inside = cut.intersected(image.rect());
    return inside.isEmpty() ? image : image.copy(inside);
}

QByteArray EncodeAlarmPictureWndJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", kAlarmPictureWndJpegQuality);
    return bytes;
}

}  // namespace

CAlarmPictureWnd::CAlarmPictureWnd(QWidget* parent) : QFrame(parent), m_pLabel(new QLabel(this))
{
    InitAlarmPictureWndResources();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLabel);
    m_pLabel->setAlignment(Qt::AlignCenter);
    // The picture follows the window; it must not hold the window's size up.
    m_pLabel->setMinimumSize(1, 1);
    m_pLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

CAlarmPictureWnd::~CAlarmPictureWnd() = default;

bool CAlarmPictureWnd::ShowPictureByBuffer(const unsigned char* bytes, unsigned int length,
                                           const corvane::AlarmPictureRect& rect)
{
    QImage image;
    if (bytes == nullptr || length == 0 || !image.loadFromData(bytes, int(length))) {
        FOUNDRY_LOG_DEBUG(kAlarmPictureWndLogger,
                          "An alarm picture of %u bytes does not decode; the window keeps its picture.", length);
        return false;
    }
    ShowImage(IsAlarmPictureWndWhole(rect) ? image : CutAlarmPictureWndPart(image, rect));
    return true;
}

void CAlarmPictureWnd::SetShowTip(const QString& text)
{
    m_image = QImage();
    m_storedJpeg.clear();
    m_pLabel->clear();
    m_pLabel->setText(text);
}

void CAlarmPictureWnd::SetEmpityPicture()
{
    ShowImage(QImage(QString::fromLatin1(kAlarmPictureWndEmptyImage)));
}

void CAlarmPictureWnd::SetPictureScaleOrigin(bool on)
{
    m_bScaleOrigin = on;
    ApplyScaledImage();
}

void CAlarmPictureWnd::SetPictureScaleWindow(bool on)
{
    m_bScaleWindow = on;
    ApplyScaledImage();
}

void CAlarmPictureWnd::SetAddIconShowTopLeft(bool on)
{
    if (!m_pAddIcon) {
        if (!on)
            return;
        m_pAddIcon = new QLabel(this);
        m_pAddIcon->setFixedSize(kAlarmPictureWndAddIconSize, kAlarmPictureWndAddIconSize);
        m_pAddIcon->setScaledContents(true);
        m_pAddIcon->setPixmap(QPixmap(QString::fromLatin1(kAlarmPictureWndAddImage)));
        m_pAddIcon->move(0, 0);
    }
    m_pAddIcon->setVisible(on);
    if (on)
        m_pAddIcon->raise();
}

const unsigned char* CAlarmPictureWnd::GetPicBuffer(unsigned int& length) const
{
    length = static_cast<unsigned int>(m_storedJpeg.size());
    return m_storedJpeg.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(m_storedJpeg.constData());
}

QString CAlarmPictureWnd::GetShowTip() const
{
    return m_image.isNull() ? m_pLabel->text() : QString();
}

bool CAlarmPictureWnd::IsAddIconShown() const
{
    return m_pAddIcon != nullptr && !m_pAddIcon->isHidden();
}

void CAlarmPictureWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ApplyScaledImage();
}

void CAlarmPictureWnd::ShowImage(const QImage& image)
{
    m_image = image;
    m_storedJpeg = EncodeAlarmPictureWndJpeg(image);
    ApplyScaledImage();
}

void CAlarmPictureWnd::ApplyScaledImage()
{
    if (m_image.isNull())
        return;
    const QSize area = contentsRect().size().expandedTo(QSize(1, 1));
    QSize size = m_image.size().boundedTo(area);
    if (m_bScaleWindow)
        size = area;
    else if (m_bScaleOrigin)
        size = m_image.size().scaled(area, Qt::KeepAspectRatio);
    m_pLabel->setPixmap(QPixmap::fromImage(m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
