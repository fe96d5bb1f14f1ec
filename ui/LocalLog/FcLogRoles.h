#pragma once

// The alarm-log tool's table: its seven columns and the item-data roles its
// rows carry, written by the face-alarm search and the file readers, read by
// the writer and the picture window.
namespace Corvane::FcLog {

enum Column : int
{
    CheckColumn = 0,
    PictureColumn = 1,
    DeviceIPColumn = 2,
    DeviceNameColumn = 3,
    AlarmTimeColumn = 4,
    AlarmTypeColumn = 5,
    DetailColumn = 6,
    ColumnCount = 7,
};

enum Role : int
{
    DeviceNameRole = 707,
    AlarmTimeRole = 1157,
    DetailRole = 1158,
    AlarmTypeRole = 1159,
    // The pictures: URLs on the storage server (searched rows) or paths
    // relative to the file's folder (opened rows).
    SnapPictureRole = 1160,
    ContrastPictureRole = 1161,
    ThirdPictureRole = 1162,
};

}  // namespace Corvane::FcLog
