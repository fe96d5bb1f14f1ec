#include "ui/ResourceManage/DeviceResourceTranslation.h"

#include <QStringList>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"

namespace Corvane {

QString CDeviceResourceTranslation::GetMarbDeviceDescription() const
{
    const QString kinds = QStringList{tr("Encoding Device"), tr("Storage Server")}.join(QLatin1Char('/'));
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetVersionType() != 0
               ? tr("Device: %1").arg(kinds)
               : tr("Marbeck Device: %1").arg(kinds);
}

QString CDeviceResourceTranslation::GetEncodingDeviceDoorStationDescription() const
{
    return tr("Encoding device/Outdoor Device: DVR/DVS/NVR/IPC/IPD/%1 Stornix/%2 encoding server")
               .arg(GetAppName(), GetAppName()) +
           tr("/Outdoor Device/Door Station for Villa/Door Station for Apartment");
}

QString CDeviceResourceTranslation::GetDecoderDescription() const
{
    return tr("Decoding device: Decoder/%1 decoding server").arg(GetAppName());
}

QString CDeviceResourceTranslation::GetStorageServerDescription() const
{
    return tr("Storage device: CVR/%1 storage server").arg(GetAppName());
}

QString CDeviceResourceTranslation::GetIndoorStationMasterStationDescription() const
{
    return tr("Indoor Station/Master Station: Indoor Station/Master Station");
}

QString CDeviceResourceTranslation::GetSecurityControlPanelDescription() const
{
    return tr("Security Control Panel: %1")
        .arg(QStringList{tr("Network Security Control Panel"), tr("Video Security Control Panel"),
                         tr("Panic Alarm Station"), tr("Wireless Security Control Panel")}
                 .join(QLatin1Char('/')));
}

QString CDeviceResourceTranslation::GetAccessControllerDescription() const
{
    return tr("Portalis: %1")
        .arg(QStringList{tr("Access Mainframe"), tr("Fingerprint AIO"), tr("Economical Access Mainframe"),
                         tr("Staff Passage"), tr("Economical Fingerprint Access Mainframe"),
                         tr("Fingerprint Access Control Attendance AIO"), tr("Video Access Control AIO")}
                 .join(QLatin1Char('/')));
}

QString CDeviceResourceTranslation::GetMarbDeviceFullDescription() const
{
    return QStringList{GetMarbDeviceDescription(),
                       GetEncodingDeviceDoorStationDescription(),
                       GetDecoderDescription(),
                       GetStorageServerDescription(),
                       GetIndoorStationMasterStationDescription(),
                       GetSecurityControlPanelDescription(),
                       GetAccessControllerDescription()}
        .join(QLatin1Char('\n'));
}

}  // namespace Corvane
