#pragma once

#include <cstdint>

#include <QString>
#include <QVariant>
#include <vector>

namespace Dataloom {

// Which resources a logic model hangs under its groups.
struct LogicNodeParam
{
    // The slots of nodeKinds this data controller lists; the other slots
    // name kinds of node (doors, alarm outputs ...) it does not list.
    enum Slot
    {
        // A folder slot asks for one folder row of the kind under each group
        // instead of the resources themselves (the group tree editor's tree).
        EncodeFolderSlot = 0,
        CameraSlot = 1,
        AlarmInputFolderSlot = 4,
        AlarmInputSlot = 5,
        AlarmOutputFolderSlot = 7,
        AlarmOutputSlot = 8,
        RegionFolderSlot = 9,
        RegionSlot = 10,
        DoorFolderSlot = 11,
        DoorSlot = 12,
        ChannelControllerFolderSlot = 13,
        ChannelControllerSlot = 14,
        SlotCount = 15,
    };

    // 1: resources that are offline when they are listed are left out.
    std::uint8_t bOnlineOnly = 0;
    // 1: alarm inputs of every type; 0 leaves type 4 out, as the group manager does.
    std::uint8_t bAllAlarmInputs = 1;
    // Only resources of this plug-in; empty: of every plug-in.
    QString strPluginID;
    std::uint8_t nodeKinds[SlotCount] = {};
};

// Rows a logic model hangs under every camera row (a camera's regions, say):
// each with its name as text and its value under CameraResourceValueRole.
struct StruResouceOfCameraParam
{
    struct Entry
    {
        QString name;
        QVariant value;
    };
    std::uint8_t bShow = 0;
    std::vector<Entry> entries;
};

}  // namespace Dataloom
