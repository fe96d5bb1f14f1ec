// The alarm picture window: downloading, decoding, cutting, scaling and the
// kept picture bytes.
#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include <QBuffer>
#include <QGridLayout>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "ui/AlarmEvent/AlarmPictureController.h"

// Resources are named at global scope.
static void InitAlarmPictureWndResources()
{
    Q_INIT_RESOURCE(AlarmPictureWnd);
    Q_INIT_RESOURCE(ResourceMgr);
}

namespace {

constexpr char kAlarmPictureWndLogger[] = "AlarmEvent";
constexpr char kUndecodedPicture[] = "==Tarv==OnAlarmImageDownloadFinished: Load Image data failed.";
constexpr int kAlarmPictureWndJpegQuality = 70;
constexpr int kAlarmPictureWndAddIconSize = 16;
const char kAlarmPictureWndEmptyImage[] = ":/Corvane/Icon/Images/Public/Icon/EmptyPicture.png";
const char kAlarmPictureWndAddIconStyle[] = "image: url(:/Corvane/Icon/Images/Public/Icon/Add.png);border: none";
const char kAlarmPictureWndSelected[] = "m_pAlarmPictureWndSelectd";
const char kAlarmPictureWndNotSelected[] = "m_pAlarmPictureWndNonSelectd";

// A fraction of a side in whole pixels, kept on the picture.
int PictureFraction(int side, float fraction, int from = 0)
{
    const float pixels = float(side) * fraction;
    if (!std::isfinite(pixels))
        return 0;
    return int(std::clamp(pixels, 0.0f, float(side - from)));
}

// The rectangle's part of the picture; the whole picture for the whole
// rectangle and for one with no area inside the picture.
QImage CutPicture(const QImage& image, const corvane::AlarmPictureRect& rect)
{
    if (rect.fLeft == 0.0f && rect.fTop == 0.0f && rect.fWidth == 1.0f && rect.fHeight == 1.0f)
        return image;
    const int left = PictureFraction(image.width(), rect.fLeft);
    const int top = PictureFraction(image.height(), rect.fTop);
    const QRect region(left, top, PictureFraction(image.width(), rect.fWidth, left),
                       PictureFraction(image.height(), rect.fHeight, top));
    return region.isEmpty() ? image : image.copy(region);
}

QByteArray EncodeJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", kAlarmPictureWndJpegQuality);
    return bytes;
}

QImage DecodePicture(const unsigned char* data, unsigned int length)
{
    const QImage image = Foundry::OutsidePicture::Decode(data, length, kAlarmPictureWndLogger);
    if (image.isNull())
        FOUNDRY_LOG_DEBUG(kAlarmPictureWndLogger, "%s", kUndecodedPicture);
    return image;
}

}  // namespace

CAlarmPictureWnd::CAlarmPictureWnd(QWidget* parent) : QFrame(parent)
{
    InitAlarmPictureWndResources();
    setObjectName(QString::fromLatin1(kAlarmPictureWndNotSelected));
    setMouseTracking(true);
    m_pController = new Corvane::CAlarmPictureController(this);
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new CorvaGUIToolkit::CLabel(this);
    m_pLabel->setObjectName(QStringLiteral("m_pLabelAlarmPicture"));
    // The picture follows the window; it must never hold the window's size up.
    m_pLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLabel->setMouseTracking(true);
    m_pLabel->setAlignment(Qt::AlignCenter);
    // A tip longer than a thumbnail is wide goes on over lines.
    m_pLabel->setWordWrap(true);
    m_pLabel->setStyleSheet(CorvaGUIToolkit::CFile::ReadAll({QStringLiteral("Corvane.qss")},
                                                            QStringLiteral(":/Corvane/Qss/Qss/Corvane/")));
    m_pLabel->setText(tr("Please config the storage server"));
    layout->addWidget(m_pLabel, 0, 0);
    connect(m_pLabel, &CorvaGUIToolkit::CLabel::SignalDoubleClicked, this,
            &CAlarmPictureWnd::SignalAlarmPictureDoubleClicked);
    connect(m_pLabel, &CorvaGUIToolkit::CLabel::SignalMouseClicked, this, &CAlarmPictureWnd::OnLabelClicked);
}

CAlarmPictureWnd::~CAlarmPictureWnd() = default;

Corvane::CAlarmPictureController& CAlarmPictureWnd::Controller()
{
    if (!m_pController)
        m_pController = new Corvane::CAlarmPictureController(this);
    // Each signal reaches each slot once, however often a download starts.
    disconnect(m_pController, nullptr, this, nullptr);
    connect(m_pController, &Corvane::CAlarmPictureController::SignalAlarmImageDownloadSucceed, this,
            &CAlarmPictureWnd::OnAlarmImageDownloadSucceed);
    connect(m_pController, &Corvane::CAlarmPictureController::SignalAlarmImageDownloadFailed, this,
            &CAlarmPictureWnd::OnAlarmImageDownloadFailed);
    connect(m_pController, &Corvane::CAlarmPictureController::SignalAlarmImageDownloadFinished, this,
            &CAlarmPictureWnd::OnAlarmImageDownloadFinished);
    return *m_pController;
}

void CAlarmPictureWnd::SetAlarmParameter(int id, const std::string& url, unsigned int cloudChannelId)
{
    if (!url.empty() && url == m_strUrl)
        return;
    m_strUrl = url;
    m_iLoginID = id;
    ClearPicture();
    if (url.empty())
        return;
    Corvane::CAlarmPictureController& controller = Controller();
    if (m_enumUrlType == corvane::AlarmPictureUrlType::PictureUrl)
        controller.DownloadAlarmImage(id, url, corvane::ImageDownloadParam::kDevice);
    else if (cloudChannelId != 0xFFFFFFFFu)
        controller.DownloadAlarmImageFromSkylet(cloudChannelId, url);
    else
        controller.DownloadAlarmImage(id, url, corvane::ImageDownloadParam::kStorageServer);
}

bool CAlarmPictureWnd::IsCurrentUrl(const QByteArray& url) const
{
    // Up to its first NUL, as the controller hands it over.
    return !url.isEmpty() && std::string(url.constData()) == m_strUrl;
}

void CAlarmPictureWnd::OnAlarmImageDownloadSucceed(QByteArray strImageUrl)
{
    if (!IsCurrentUrl(strImageUrl) || !m_pController)
        return;
    corvane::AlarmImageStruct picture;
    if (!m_pController->GetAlarmImage(picture, m_strUrl))
        return;
    const auto* data = reinterpret_cast<const unsigned char*>(picture.data);
    const QImage image = DecodePicture(data, picture.length);
    if (image.isNull())
        return;
    ShowImage(CutPicture(image, m_rectCut), m_pLabel->size());
    m_picBuffer = QByteArray(picture.data, int(picture.length));
}

void CAlarmPictureWnd::OnAlarmImageDownloadFailed(QByteArray strImageUrl, QString strErrorInfo)
{
    if (!IsCurrentUrl(strImageUrl))
        return;
    ClearPicture();
    m_pLabel->setPixmap(QPixmap());
    m_strUrl.clear();
    m_picBuffer.clear();
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Download alarm images failed.") + strErrorInfo, this, false, false, false);
}

void CAlarmPictureWnd::OnAlarmImageDownloadFinished(QString strErrorInfo)
{
    if (strErrorInfo.isEmpty())
        return;
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(
        strErrorInfo, QString(), tr("Download alarm images failed."), this);
}

void CAlarmPictureWnd::OnLabelClicked()
{
    emit SignalClicked();
}

bool CAlarmPictureWnd::ShowPictureByBuffer(const unsigned char* data, unsigned int length,
                                           const corvane::AlarmPictureRect& rect)
{
    const QImage image = DecodePicture(data, length);
    if (image.isNull())
        return false;
    const QImage cut = CutPicture(image, rect);
    m_picBuffer = EncodeJpeg(cut);
    ShowImage(cut, m_pLabel->size());
    return true;
}

void CAlarmPictureWnd::SetEmpityPicture()
{
    const QImage image(QString::fromLatin1(kAlarmPictureWndEmptyImage));
    m_picBuffer = EncodeJpeg(image);
    ShowImage(image, m_pLabel->size());
}

void CAlarmPictureWnd::SetShowTip(const QString& tip)
{
    ClearPicture();
    m_strUrl.clear();
    m_iLoginID = -1;
    m_picBuffer.clear();
    m_pLabel->setText(tip);
}

void CAlarmPictureWnd::SetShowConfig()
{
    SetShowTip(tr("Please config the storage server"));
}

void CAlarmPictureWnd::ClearPicture()
{
    m_image = QImage();
    m_pLabel->clear();
}

const unsigned char* CAlarmPictureWnd::GetPicBuffer(unsigned int& length) const
{
    length = static_cast<unsigned int>(m_picBuffer.size());
    return m_picBuffer.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(m_picBuffer.constData());
}

bool CAlarmPictureWnd::IsSupportAlarmImage(corvane::IAbstractChannel* channel, int storageServerLoginId) const
{
    return m_pController && Corvane::CAlarmPictureController::IsSupportAlarmImage(channel, storageServerLoginId);
}

void CAlarmPictureWnd::SetPictureRectToCut(const corvane::AlarmPictureRect& rect)
{
    m_rectCut = rect;
}

void CAlarmPictureWnd::SetPictureSizeScaleWindow(bool on)
{
    m_bScaleWindow = on;
}

void CAlarmPictureWnd::SetPictureScaleOrigin(bool on)
{
    m_bScaleOrigin = on;
}

void CAlarmPictureWnd::SetAddIconShowTopLeft(bool show)
{
    m_bAddIconShown = show;
    if (show && !m_pAddIcon) {
        m_pAddIcon = new QLabel(this);
        m_pAddIcon->move(0, 0);
        m_pAddIcon->setFixedSize(kAlarmPictureWndAddIconSize, kAlarmPictureWndAddIconSize);
        m_pAddIcon->setStyleSheet(QString::fromLatin1(kAlarmPictureWndAddIconStyle));
    }
    if (m_pAddIcon) {
        m_pAddIcon->setVisible(show);
        m_pAddIcon->raise();
    }
}

void CAlarmPictureWnd::SetWindowSelected(bool selected)
{
    m_bSelected = selected;
    setObjectName(QString::fromLatin1(selected ? kAlarmPictureWndSelected : kAlarmPictureWndNotSelected));
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void CAlarmPictureWnd::SetPicStyleSheet(const QString& styleSheet)
{
    m_pLabel->setStyleSheet(styleSheet);
}

QString CAlarmPictureWnd::GetShowTip() const
{
    return m_image.isNull() ? m_pLabel->text() : QString();
}

bool CAlarmPictureWnd::IsAddIconShown() const
{
    return m_pAddIcon != nullptr && !m_pAddIcon->isHidden();
}

bool CAlarmPictureWnd::IsDownloading() const
{
    return m_pController && m_pController->IsDownloading();
}

void CAlarmPictureWnd::resizeEvent(QResizeEvent* event)
{
    if (!m_image.isNull() && !m_picBuffer.isEmpty()) {
        const QImage kept =
            DecodePicture(reinterpret_cast<const unsigned char*>(m_picBuffer.constData()), unsigned(m_picBuffer.size()));
        if (!kept.isNull())
            ShowImage(CutPicture(kept, m_rectCut), event->size());
    }
    QFrame::resizeEvent(event);
}

// Scale to the window; or keep the aspect ratio; or shrink each side that
// is too long, never enlarging.
void CAlarmPictureWnd::ShowImage(const QImage& image, const QSize& area)
{
    m_image = image;
    const int W = image.width(), H = image.height(), w = area.width(), h = area.height();
    QSize target(std::min(W, w), std::min(H, h));
    if (m_bScaleWindow) {
        target = area;
    } else if (m_bScaleOrigin) {
        if (w <= 0 || h <= 0 || W <= 0 || H <= 0) {
            m_pLabel->setPixmap(QPixmap());
            return;
        }
        const float pictureRatio = float(double(H) / double(W));
        const float areaRatio = float(double(h) / double(w));
        target = pictureRatio > areaRatio ? QSize(W * h / H, h) : QSize(w, H * w / W);
    }
    if (target.isEmpty()) {
        m_pLabel->setPixmap(QPixmap());
        return;
    }
    m_pLabel->setPixmap(
        QPixmap::fromImage(image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
