#include "ui/LocalLog/FCAlarmPictureWidget.h"

#include <QDebug>
#include <QImage>
#include <QPixmap>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Common/Loggers.h"
#include "ui/LocalLog/ClientLog/StoragePicture.h"
#include "ui/Public/PublicWidget/OutsideFile.h"
#include "ui_FCAlarmPictureDialog.h"

namespace Corvane {

namespace {

constexpr int kPictureHeight = 437;
constexpr int kNarrowWidth = 427;
constexpr int kWideWidth = 873;

}  // namespace

CFCAlarmPictureWidget::CFCAlarmPictureWidget(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui_CFCAlarmPictureDialog>())
{
    setFixedSize(900, 600);
    SetCloseBtnVisible(true);
    SetTitle(tr("Detail"));
    m_pUi->setupUi(GetSetUpUiWidget());
    m_strDeviceIP = tr("Device IP") + ":";
    m_strAlarmTime = tr("Alarm Time") + ":";
    m_strDeviceName = tr("Device Name:");
    m_strAlarmType = tr("Alarm Type:");
}

CFCAlarmPictureWidget::~CFCAlarmPictureWidget() = default;

void CFCAlarmPictureWidget::ShowTexts(const PicInfo& info)
{
    m_pUi->m_pLabelDeviceIP->setText(m_strDeviceIP + info.strDeviceIP);
    m_pUi->m_pLabelSnapTime->setText(m_strAlarmTime + info.strAlarmTime);
    m_pUi->m_pLabelDeviceName->setText(m_strDeviceName + info.strDeviceName);
    m_pUi->m_pLabelAlarmType->setText(m_strAlarmType + info.strAlarmType);
    m_pUi->m_pLabelDetail->setText(info.strDetail);
    const bool capture = info.strAlarmType == tr("Face Capture");
    m_sizePicture = QSize(capture ? kWideWidth : kNarrowWidth, kPictureHeight);
}

void CFCAlarmPictureWidget::ShowPicture(QLabel* label, const QImage& picture) const
{
    label->setPixmap(
        QPixmap::fromImage(picture.scaled(m_sizePicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CFCAlarmPictureWidget::ShowFcInfo(PicInfo info)
{
    ShowTexts(info);
    const QImage contrast = OutsideFile::ReadPicture(info.strContrastPic, corvane::loggers::kLogSearch);
    m_pUi->m_pMatchPicFrame->setVisible(!contrast.isNull());
    if (!contrast.isNull())
        ShowPicture(m_pUi->m_pLabelMatchPic, contrast);
    const QImage snap = OutsideFile::ReadPicture(info.strSnapPic, corvane::loggers::kLogSearch);
    if (snap.isNull())
        m_pUi->m_pLabelPic->setPixmap(QPixmap());
    else
        ShowPicture(m_pUi->m_pLabelPic, snap);
}

void CFCAlarmPictureWidget::ShowFcInfo(int iUserID, PicInfo info)
{
    ShowTexts(info);
    m_pUi->m_pLabelPic->setPixmap(QPixmap());
    m_pUi->m_pLabelMatchPic->setPixmap(QPixmap());
    m_pUi->m_pMatchPicFrame->setVisible(!info.strContrastPic.isEmpty());
    if (!info.strContrastPic.isEmpty())
        ShowPicByStorageServer(iUserID, info.strContrastPic, false);
    ShowPicByStorageServer(iUserID, info.strSnapPic, true);
}

void CFCAlarmPictureWidget::ShowPicByStorageServer(int iUserID, const QString& strUrl, bool bSnap)
{
    if (iUserID == -1)
        return;
    int code = 0;
    const QByteArray bytes = StoragePicture::Download(iUserID, CorvaGUIToolkit::ConvertFromUnicode(strUrl), code);
    if (bytes.isEmpty())
        return;
    const QImage picture = Foundry::OutsidePicture::Decode(bytes, corvane::loggers::kLogSearch);
    if (picture.isNull()) {
        qDebug() << "Failed to load image";
        return;
    }
    ShowPicture(bSnap ? m_pUi->m_pLabelPic : m_pUi->m_pLabelMatchPic, picture);
}

}  // namespace Corvane
