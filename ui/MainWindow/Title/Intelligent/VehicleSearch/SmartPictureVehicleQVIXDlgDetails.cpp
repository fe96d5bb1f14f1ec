// A clicked thumbnail opened large: the picture downloaded from the device
// with the vehicle framed, the line of its attributes and the clip around
// it; and either of the picture and the clip maximised over the page. The
// download goes through the search facade, whose device login goes to the
// device's own address only.
#include <QImage>
#include <QPixmap>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "logical/PublicInterface/LoginParam.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXDlg.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXRequests.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui_SmartPictureVehicleQVIXDlg.h"

namespace Corvane {

namespace {

// The client language in which the attribute line is shown.
constexpr int kVehicleDetailsLineLanguage = 1;

bool VehicleDetailsLineShown()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() ==
           kVehicleDetailsLineLanguage;
}

}  // namespace

void CSmartPictureVehicleQVIXDlg::OnPictrueClicked(uint uLsh)
{
    const bool lineShown = VehicleDetailsLineShown();
    if (lineShown)
        ui->m_pLabelDetail->show();
    const auto found = m_mapPicInfo.constFind(uLsh);
    if (!m_listPicIDs.contains(uLsh) || found == m_mapPicInfo.constEnd() || uLsh == m_uShownPicID)
        return;
    // A copy: the records may change while the download waits.
    const Rewindcore::VehicleQVIXImageInfo record = found.value();
    const corvane::LoginParam login = CurrentDeviceLogin();
    m_uClickedPicID = uLsh;
    const QImage picture = SmartPictureDetails::DownloadPictureImage(
                               &corvane::CSmartImageSearchController::DownloadPicture, login, record.strPicUrl)
                               .image;
    // Without a picture the frame, the line and the clip stay as they were.
    if (picture.isNull())
        return;
    m_uShownPicID = uLsh;
    ShowDetails(record, picture);
    if (!lineShown)
        ui->m_pLabelDetail->hide();
}

void CSmartPictureVehicleQVIXDlg::ShowDetails(const Rewindcore::VehicleQVIXImageInfo& record, const QImage& picture)
{
    CBigPictureFrame* frame = ui->m_pVehicleSearchFrameBigPicture;
    frame->SetPictureRect(record.rect.fX, record.rect.fY, record.rect.fWidth, record.rect.fHeight);
    frame->SetPixmap(QPixmap::fromImage(picture).scaled(frame->width(), frame->height(), Qt::IgnoreAspectRatio,
                                                        Qt::FastTransformation),
                     QPixmap());
    const SmartPictureDetails::ClipCameraChoice clip = SmartPictureDetails::ChooseClipCamera(
        m_vecSearchCameras, record.iChannel, SmartPictureDetails::SdkChannelConverter());
    if (clip.bFailed) {
        ShowNotice(SmartPictureDetails::ChannelConversionNotice(clip.uError));
        return;
    }
    const QString brand = VehicleQVIXRequests::BrandNameOf(m_vecBrandMap, record.iBrand);
    if (VehicleQVIXRequests::ReplacesDetailLine(brand, record.strColor, record.strVehicleType, record.strPlate))
        ui->m_pLabelDetail->setText(DetailLine(record, brand, clip.strCameraName));
    if (record.pPlaybackFile)
        ui->m_pVehicleSearchFrame_BigPicture->SetPlaybackParams(clip.pCamera, {record.pPlaybackFile.get()});
}

// The item's text for an exact keyword; "unknown", a keyword the box lacks
// and the box's "All" (the empty keyword) give no text.
QString CSmartPictureVehicleQVIXDlg::KeywordText(const QComboBox* box, const std::string& keyword)
{
    if (keyword.empty() || keyword == "unknown")
        return QString();
    const int index =
        box->findData(QString::fromStdString(keyword), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index < 0 ? QString() : box->itemText(index);
}

QString CSmartPictureVehicleQVIXDlg::DetailLine(const Rewindcore::VehicleQVIXImageInfo& record, const QString& brand,
                                                const QString& cameraName)
{
    const CDataTransPublic& texts = *CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>::InstanceWith(this);
    VehicleQVIXRequests::DetailTexts line;
    line.strCamera = cameraName;
    line.strBrand = brand;
    line.strColor = KeywordText(ui->m_pComboBoxVehicleColor, record.strColor);
    line.strType = KeywordText(ui->m_pComboBoxVehicleType, record.strVehicleType);
    line.strPlate = QString::fromUtf8(record.strPlate.c_str(), static_cast<int>(record.strPlate.size()));
    line.strDirection = texts.GetVehicleDirectionTrans(record.strDirection);
    line.strDriverBelt = texts.GetSafeBeltTrans(record.strDriverBelt);
    line.strDriverSunVisor = texts.GetSunBoardTrans(record.strDriverSunVisor);
    line.strPhone = texts.GetUserPhoneTrans(record.strPhone);
    line.strCopilotSunVisor = texts.GetSunBoardTrans(record.strCopilotSunVisor);
    line.strCopilotBelt = texts.GetSafeBeltTrans(record.strCopilotBelt);
    return VehicleQVIXRequests::DetailLine(line);
}

void CSmartPictureVehicleQVIXDlg::OnSignalDoubleClicked()
{
    if (sender() == ui->m_pVehicleSearchFrameBigPicture) {
        m_bBigPicMax = !m_bBigPicMax;
        ui->widget_2->setVisible(!m_bBigPicMax);
        ui->m_pVehicleSearchFrame_BigPicture->setVisible(!m_bBigPicMax);
        if (!m_bBigPicMax)
            ChangePictureSize();
        ui->m_pVehicleSearchFrameBigPicture->SetMaxBtnStyle(m_bBigPicMax);
    } else if (sender() == ui->m_pVehicleSearchFrame_BigPicture) {
        m_bPlayWndMax = !m_bPlayWndMax;
        ui->widget_2->setVisible(!m_bPlayWndMax);
        ui->widget_4->setVisible(!m_bPlayWndMax);
        if (!m_bPlayWndMax)
            ChangePictureSize();
        ui->m_pVehicleSearchFrame_BigPicture->SetMaxBtnStyle(m_bPlayWndMax);
    }
}

}  // namespace Corvane
