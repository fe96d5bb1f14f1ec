#pragma once

#include <cstdint>

#include <QMetaType>
#include <QString>

namespace Corvane {

// How a stream media server was entered in the add dialog; 0 offers one
// address only.
enum AddMode : std::int32_t
{
    OneAddressOnly = 0,
    AddressRange = 1,
    OneAddress = 2,
    IPServer = 3,
};

// The request record of one stream media server or a range of them, made
// by the server page, filled by the add dialog.
struct tagDeviceLoginParam
{
    bool spareFlag = false;
    std::uint16_t port = 8000;
    std::uint16_t spareValue = 0;
    AddMode addMode = OneAddressOnly;
    QString name;
    QString address;
    QString endAddress;
    QString spareText;
    QString serial;
    QString userName;
    QString password;
    std::uint32_t serverId = 0;
};

}  // namespace Corvane

// Crosses from the page's workers to the GUI thread.
using LDEVICE_LOGIN_INFO = Corvane::tagDeviceLoginParam*;
Q_DECLARE_METATYPE(LDEVICE_LOGIN_INFO)
