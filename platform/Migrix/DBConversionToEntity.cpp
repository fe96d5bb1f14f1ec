#include "Migrix/DBConversionToEntity.h"

namespace Migrix {

bool CDBConversionToEntity::FromNetSysToEntity(const std::string& earlier, const std::string& target)
{
    static const ConversionPlan plan{nullptr,
                                     {"INSERT INTO main.Grouping (ID, Name, Sequence) "
                                      "SELECT GroupID, COALESCE(GroupName, ''), SortNo FROM earlier.Groups",
                                      "INSERT INTO main.Camera (ID, GroupID, Name, ChannelID, StreamType) "
                                      "SELECT CameraID, GroupID, COALESCE(CameraName, ''), CameraID, StreamType "
                                      "FROM earlier.Cameras"},
                                     // The other nodes of the groups, and the views and their
                                     // grids, which name the cameras.
                                     {"Grouping", "Camera", "AlarmInputNode", "RegionNode", "AlarmOutputNode",
                                      "DoorNode", "ChannelControllerNode", "DecodeOutputNode", "ViewInfo",
                                      "CustomSplit"}};
    return Convert(earlier, target, plan);
}

}  // namespace Migrix
