// The picture side of the alarm preview: the picture URL text of an alarm
// row as a list of URLs, and who holds the pictures, handed to the picture
// area.
#include "ui/AlarmEvent/AlarmPreviewDlg.h"

#include <QStringList>

#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"
#include "ui/AlarmEvent/AlarmPictureController.h"
#include "ui/AlarmEvent/AlarmPreviewDlgShared.h"
#include "ui/AlarmEvent/ui_AlarmPreviewDlg.h"

namespace Corvane {

namespace {

using namespace alarm_preview;

const QString kPreviewUrlSeparator = QStringLiteral("##");

}  // namespace

void CAlarmPreviewDlg::ParsePicUrl(QString strUrl, QVector<QString>& vecUrl)
{
    if (strUrl.isEmpty())
        return;
    vecUrl.clear();
    for (const QString& url : strUrl.split(kPreviewUrlSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive)) {
        if (!url.isEmpty())
            vecUrl.append(url);
    }
    if (vecUrl.isEmpty())
        vecUrl.append(QString());
}

bool CAlarmPreviewDlg::IsUrlSupport2Pic(QString strUrl, QString& strFirst, QString& strSecond)
{
    if (strUrl.isEmpty())
        return false;
    const QStringList urls = strUrl.split(kPreviewUrlSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (urls.size() < 2)
        return false;
    strFirst = urls.at(0);
    strSecond = urls.at(1);
    return true;
}

void CAlarmPreviewDlg::UpdateAlarmPic(unsigned int uCameraID, const QVector<QString>& vecUrl,
                                      corvane::Device::DeviceCategory enumCategory,
                                      const corvane::AlarmPictureUrlType::enumAlarmPictureUrlType& enumUrlType)
{
    CAlarmPicDisplayFrame* pictures = m_pUi->m_pPictureWidget;
    const corvane::ICamera* camera = FindCamera(uCameraID);
    if (!camera) {
        const bool cloud = enumCategory == corvane::Device::CloudDevice;
        m_pUi->m_pBtnConfig->setVisible(!cloud);
        pictures->ClearPicture(!cloud);
        pictures->UpdateAlarmPicture(-1, vecUrl, kNone, enumUrlType);
        return;
    }
    if (enumUrlType == corvane::AlarmPictureUrlType::PictureUrl) {
        // The pictures lie on the device, which must be logged in to give them.
        pictures->ClearPicture(true);
        if (camera->GetUserID() != -1) {
            pictures->UpdateAlarmPicture(camera->GetUserID(), vecUrl, kNone, enumUrlType);
        } else {
            ShowNotice(tr("Camera is offline."), this);
        }
        return;
    }
    if (camera->GetDeviceCategoty() == corvane::Device::CloudDevice) {
        // The cloud service gives one picture of an alarm.
        m_pUi->m_pBtnConfig->hide();
        pictures->UpdateAlarmPicture(-1, vecUrl.mid(0, 1), camera->GetChannelID(), enumUrlType);
        return;
    }
    m_pUi->m_pBtnConfig->show();
    const ChannelCopy channel = CopyCameraChannel(*camera);
    if (!channel || channel->GetStorageServerGUID().empty()) {
        pictures->ClearPicture(true);
        pictures->UpdateAlarmPicture(-1, vecUrl, kNone, enumUrlType);
        return;
    }
    // The storage server that records the camera holds the pictures.
    corvane::AbstractMarbDeviceStruct server;
    if (!FindStorageServer(*channel, server))
        return;
    if (!pictures->IsSupportAlarmImage(channel.get(), server.UserID))
        pictures->ClearPicture(true);
    pictures->UpdateAlarmPicture(server.UserID, vecUrl, kNone, enumUrlType);
}

void CAlarmPreviewDlg::ShowAlarmPictures(const QModelIndex& miAlarm, unsigned int uCameraID)
{
    QVector<QString> urls;
    ParsePicUrl(RowText(miAlarm, AlarmRolePictureUrl), urls);
    UpdateAlarmPic(uCameraID, urls, corvane::Device::DeviceCategory(RowUInt(miAlarm, AlarmRoleDeviceCategory)),
                   corvane::AlarmPictureUrlType::enumAlarmPictureUrlType(RowUInt(miAlarm, AlarmRolePictureUrlType)));
}

void CAlarmPreviewDlg::UpdateAlarmUrl(unsigned int uAlarmID, unsigned int uPulseNo)
{
    if (uAlarmID == kNone)
        return;
    const QModelIndexList listIndexs = ValidPreviewIndexs();
    const int position = FindAlarmPosition(listIndexs, m_uCurAlarmIndex);
    if (position < 0)
        return;
    const QModelIndex miAlarm = listIndexs.at(position);
    const QString urlText = RowText(miAlarm, AlarmRolePictureUrl);
    if (RowUInt(miAlarm, AlarmRoleAlarmID) != uAlarmID || urlText.isEmpty())
        return;
    if (miAlarm.data(AlarmRoleKind).toInt() == kPulseRow && RowUInt(miAlarm, AlarmRolePulseNo) != uPulseNo)
        return;
    const unsigned int linked = RowUInt(miAlarm, AlarmRoleLinkCamera);
    const corvane::ICamera* camera = FindCamera(linked);
    if (!camera)
        return;
    const ChannelCopy channel(corvane::CInterfaceSet::Instance()->CreateChannelCopyByID(
        camera->GetChannelGUID(), camera->GetChannelID(), camera->GetPluginID()));
    if (!channel)
        return;
    corvane::AbstractMarbDeviceStruct server;
    if (FindStorageServer(*channel, server)) {
        QVector<QString> urls;
        ParsePicUrl(urlText, urls);
        UpdateAlarmPic(linked, urls, channel->GetDeviceCategoty(),
                       corvane::AlarmPictureUrlType::enumAlarmPictureUrlType(RowUInt(miAlarm, AlarmRolePictureUrlType)));
    } else if (channel->GetStorageServerGUID().empty() && channel->GetDeviceCategoty() == corvane::Device::CloudDevice) {
        // A cloud alarm's URL text is one URL.
        UpdateAlarmPic(linked, {urlText}, corvane::Device::CloudDevice, corvane::AlarmPictureUrlType::PictureBuffer);
    }
}

}  // namespace Corvane
