// The alarm picture window: decoding, cutting, scaling and the stored JPEG.
#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <QFutureWatcher>
#include <QtConcurrent>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Local/PictureStorage.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"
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

// The picture's bytes from where the source type and channel say; empty
// when it cannot be had. Any thread.
QByteArray FetchAlarmPicture(int sourceType, int loginID, const std::string& url, unsigned int channel)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    QByteArray bytes;
    if (sourceType == CAlarmPictureWnd::kPictureFromDevice) {
        corvane::AbstractMarbDeviceStruct device;
        if (corvane::CInterfaceSet::Instance()->GetAbstractDeviceStruct(device, loginID) &&
            corvane::AlarmPictrueHelper::DownloadPictureFromDevice(data, length, device.LoginParam, url)) {
            bytes = QByteArray(reinterpret_cast<const char*>(data), int(length));
        }
        corvane::AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
    } else if (channel != static_cast<unsigned int>(-1)) {
        corvane::AbstractSkyletChannelStruct cloud;
        if (corvane::CInterfaceSet::Instance()->GetAbstractSkyletChannelStructByID(cloud, channel) &&
            corvane::AlarmPictrueHelper::DownloadPictureFromSkylet(data, length, url, cloud.SN, cloud.PictureKey)) {
            bytes = QByteArray(reinterpret_cast<const char*>(data), int(length));
        }
        corvane::AlarmPictrueHelper::FreeSkyletPicBuffer(data);
    } else {
        corvane::CPictureStorage* storage = Foundry::CSingleton<corvane::CPictureStorage>::Instance();
        if (storage->DownloadPicFromStorageServer(data, length, loginID, url) == 0) {
            bytes = QByteArray(reinterpret_cast<const char*>(data), int(length));
            storage->FreeDownloadPicBuffer(url);
        }
    }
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

void CAlarmPictureWnd::SetAlarmParameter(int loginID, const std::string& url, unsigned int channel)
{
    if (url == m_strUrl && !url.empty())
        return;
    m_strUrl = url;
    SetShowTip(QString());
    if (url.empty())
        return;
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, url] {
        OnDownloaded(url, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(FetchAlarmPicture, m_iPicSourceType, loginID, url, channel));
    m_pDownload = watcher;
}

void CAlarmPictureWnd::WaitForDownload() const
{
    if (m_pDownload)
        m_pDownload->waitForFinished();
}

void CAlarmPictureWnd::OnDownloaded(const std::string& url, const QByteArray& bytes)
{
    // An answer for a picture asked for before the current one changes nothing.
    if (url != m_strUrl)
        return;
    const corvane::AlarmPictureRect whole{0.0f, 0.0f, 1.0f, 1.0f};
    if (bytes.isEmpty() ||
        !ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(bytes.constData()), unsigned(bytes.size()), whole))
        SetShowTip(tr("Failed to download the alarm picture."));
}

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
