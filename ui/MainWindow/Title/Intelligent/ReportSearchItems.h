#pragma once

// What the report search managers that search by camera or by group share:
// the cameras of a search, each with the group it was taken from, and the
// devices to log in for them. GUI thread.

#include <cstdint>
#include <string>

#include <QList>
#include <QVector>

#include "logical/PublicInterface/CameraStruct.h"

namespace Corvane {

struct ReportSearchItem
{
    // -1 when the search is not by group.
    std::int32_t iGroupID = -1;
    corvane::CameraStruct struCamera;
};

namespace ReportSearchItems {

// Whether the group tree the groups' cameras are read from exists.
bool HasGroupModel();
// Appends the cameras of each group, in the tree's order, each with its
// group; false, with nothing appended, when there is no group tree.
bool AppendGroupCameras(QVector<ReportSearchItem>& items, const QVector<unsigned int>& groupIds);
// The cameras, none by group.
QVector<ReportSearchItem> Ungrouped(const QVector<corvane::CameraStruct>& cameras);
// The device GUIDs of the items in order; empty ones only with withEmpty.
QList<std::string> DeviceGUIDs(const QVector<ReportSearchItem>& items, bool withEmpty);
QVector<std::int64_t> ToTimes(const QVector<long>& times);

}  // namespace ReportSearchItems

}  // namespace Corvane
