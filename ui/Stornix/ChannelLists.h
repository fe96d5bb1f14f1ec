#pragma once

// The channel lists the recorder threads hand to the GUI thread in queued
// signals, under the names their connections use.
#include <QList>
#include <QMetaType>

#include "ui/Stornix/AddDevChannelInfo.h"
#include "ui/Stornix/AddedChannInfo.h"

Q_DECLARE_METATYPE(tagAddDevChannelInfo)

namespace StornixTable {

// Registers "QList<ADD_DEV_CHANNEL_INFO>" and "QList<ADDED_CHANN_INFO>"; any number of times.
void RegisterChannelLists();

}  // namespace StornixTable
