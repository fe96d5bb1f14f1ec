#include "logical/PublicInterface/OperationLogStruct.h"

namespace corvane {

OperationLogStruct::OperationLogStruct(std::int32_t id, std::int32_t logType, std::int64_t occurTime,
                                       const std::string& deviceName, std::int32_t deviceCategory,
                                       const std::string& groupName, const std::string& elementName,
                                       std::int32_t elementType, std::int32_t elementID, const std::string& userName,
                                       std::int32_t userID, std::int32_t videoFileID, std::int32_t pictureFileID,
                                       const std::string& detailInfo)
    : ID(id), LogType(logType), OccurTime(occurTime), DeviceName(deviceName), DeviceCategory(deviceCategory),
      GroupName(groupName), ElementName(elementName), ElementType(elementType), ElementID(elementID),
      UserName(userName), UserID(userID), VideoFileID(videoFileID), PictureFileID(pictureFileID), DetailInfo(detailInfo)
{
}

}  // namespace corvane
