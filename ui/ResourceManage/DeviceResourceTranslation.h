#pragma once

// The descriptions of the maker's own device kind shown beside the device-type
// tree and in the device-type choice dialog.

#include <QObject>

#include "ui/CorvaApplication/CORVAString.h"

namespace Corvane {

class CDeviceResourceTranslation : public QObject, public CCORVAString
{
    Q_OBJECT

public:
    QString GetMarbDeviceDescription() const;
    QString GetEncodingDeviceDoorStationDescription() const;
    QString GetDecoderDescription() const;
    QString GetStorageServerDescription() const;
    QString GetIndoorStationMasterStationDescription() const;
    QString GetSecurityControlPanelDescription() const;
    QString GetAccessControllerDescription() const;
    QString GetMarbDeviceFullDescription() const;
};

}  // namespace Corvane
