#pragma once

// What the channel management page's two source files share: its table's
// columns and roles and the controller it asks for rights.
#include <Qt>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"

namespace camera_import {

constexpr int kChannelNoRole = Qt::UserRole + 1;  // 257: the channel number, column 0
constexpr int kFullIpRole = 396;
constexpr int kMaxChannels = NVX_IP_CHANNELS_PER_GROUP;

enum Column
{
    IndexColumn,
    NameColumn,
    DeviceChannelColumn,
    IpColumn,
    PortColumn,
    ColumnCount
};

inline CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

}  // namespace camera_import
