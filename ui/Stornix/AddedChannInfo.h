#pragma once

#include <cstdint>

#include <QList>
#include <QMetaType>

// One channel written into the recorder's table; the page makes a row of it
// once the recorder tells that it took the channel.
struct tagAddedChannInfo
{
    char address[129] = {};  // NUL-terminated, local 8-bit
    std::uint16_t port = 0;
    int deviceChannel = -1;  // the channel on the IP device
    int slotNumber = -1;     // the stream slot + 1: the row's channel number
};
using ADDED_CHANN_INFO = tagAddedChannInfo;

Q_DECLARE_METATYPE(tagAddedChannInfo)

// Lists of it cross threads in signals under the name "QList<ADDED_CHANN_INFO>".
inline void RegisterAddedChannInfoList()
{
    qRegisterMetaType<QList<tagAddedChannInfo>>("QList<ADDED_CHANN_INFO>");
}
