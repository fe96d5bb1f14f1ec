#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/BottomPictureWnd.h"

#include <algorithm>

#include <QBuffer>
#include <QGridLayout>
#include <QPixmap>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/PublicInterface/AlarmPictureRect.h"

namespace {

constexpr char kLogger[] = "BottomPictureWnd";

bool IsWholePicture(const corvane::AlarmPictureRect& rect)
{
    return rect.fLeft == 0.0F && rect.fTop == 0.0F && rect.fWidth == 1.0F && rect.fHeight == 1.0F;
}

}  // namespace

CBottomPictureWnd::CBottomPictureWnd(QWidget* parent)
    : QFrame(parent), m_pLabelFacePicture(new CorvaGUIToolkit::CLabel(this))
{
    m_pLabelFacePicture->setObjectName(QStringLiteral("m_pLabelFacePicture"));
    m_pLabelFacePicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLabelFacePicture->setAlignment(Qt::AlignCenter);
    m_pLabelFacePicture->setMouseTracking(true);
    m_pLabelFacePicture->setText(tr("Please config the storage server"));
    m_pLabelFacePicture->setStyleSheet(
        CorvaGUIToolkit::CFile::ReadAll(QStringLiteral(":/Corvane/Qss/Qss/Corvane/Corvane.qss")));
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLabelFacePicture);
    setMouseTracking(true);
    connect(m_pLabelFacePicture, &CorvaGUIToolkit::CLabel::SignalDoubleClicked, this,
            &CBottomPictureWnd::SignalAlarmPictureDoubleClicked);
}

void CBottomPictureWnd::ShowPictureByBuffer(const unsigned char* bytes, unsigned int length,
                                            const corvane::AlarmPictureRect& rect)
{
    QPixmap picture = QPixmap::fromImage(Foundry::OutsidePicture::Decode(bytes, length, kLogger));
    if (picture.isNull()) {
        FOUNDRY_LOG_DEBUG(kLogger, "Alarm picture of %u bytes does not decode; the shown one stays.", length);
        return;
    }
    if (!IsWholePicture(rect)) {
        const QRect cut(static_cast<int>(picture.width() * rect.fLeft), static_cast<int>(picture.height() * rect.fTop),
                        static_cast<int>(picture.width() * rect.fWidth),
                        static_cast<int>(picture.height() * rect.fHeight));
        if (!cut.isEmpty())
            picture = picture.copy(cut);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 70);
    m_pLabelFacePicture->setPixmap(picture.scaled(TargetSize(m_pLabelFacePicture->size(), picture.size()),
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_jpegCopy = jpeg;
}

QSize CBottomPictureWnd::TargetSize(const QSize& room, const QSize& picture) const
{
    if (m_bStretch)
        return room;
    const int w = room.width();
    const int h = room.height();
    const int pw = picture.width();
    const int ph = picture.height();
    if (m_bKeepProportions) {
        if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0)
            return QSize();
        if (static_cast<float>(double(ph) / pw) > static_cast<float>(double(h) / w))
            return QSize(pw * h / ph, h);
        return QSize(w, ph * w / pw);
    }
    return QSize(std::min(pw, w), std::min(ph, h));
}

const unsigned char* CBottomPictureWnd::GetPicBuffer(unsigned int& length) const
{
    length = static_cast<unsigned int>(m_jpegCopy.size());
    return m_jpegCopy.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(m_jpegCopy.constData());
}

void CBottomPictureWnd::SetPicStyleSheet(const QString& styleSheet)
{
    m_pLabelFacePicture->setStyleSheet(styleSheet);
}

void CBottomPictureWnd::DropPicture()
{
    m_pLabelFacePicture->clear();
    m_strAlarmImageUrl.clear();
    m_jpegCopy.clear();
}

void CBottomPictureWnd::SetShowConfig()
{
    DropPicture();
    m_pLabelFacePicture->setText(tr("Please config the storage server"));
}

void CBottomPictureWnd::SetPictureSizeScaleWindow(bool stretch)
{
    m_bStretch = stretch;
}

void CBottomPictureWnd::SetPictureScaleOrigin(bool keepProportions)
{
    m_bKeepProportions = keepProportions;
}

std::string CBottomPictureWnd::GetAlarmImageUrl() const
{
    return m_strAlarmImageUrl;
}

void CBottomPictureWnd::OnAlarmImageDownloadSucceed(QByteArray /*strImageUrl*/) {}

void CBottomPictureWnd::OnAlarmImageDownloadFailed(QByteArray strImageUrl, QString strErrorInfo)
{
    if (strImageUrl.isEmpty() || strImageUrl.toStdString() != m_strAlarmImageUrl)
        return;
    DropPicture();
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Download alarm images failed.") + strErrorInfo, this, false, false, false);
}

void CBottomPictureWnd::OnAlarmImageDownloadFinished(QString strErrorInfo)
{
    if (strErrorInfo.isEmpty())
        return;
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(
        strErrorInfo, QString(), tr("Download alarm images failed."), this);
}

void CBottomPictureWnd::resizeEvent(QResizeEvent* event)
{
    if (!m_pLabelFacePicture->pixmap(Qt::ReturnByValue).isNull() && !m_jpegCopy.isEmpty()) {
        const QPixmap picture = QPixmap::fromImage(Foundry::OutsidePicture::Decode(m_jpegCopy, kLogger, "JPEG"));
        if (!picture.isNull())
            m_pLabelFacePicture->setPixmap(
                picture.scaled(TargetSize(size(), picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            FOUNDRY_LOG_DEBUG(kLogger, "The kept alarm picture does not decode.");
    }
    QFrame::resizeEvent(event);
}
