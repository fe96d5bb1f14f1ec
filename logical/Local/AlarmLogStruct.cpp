#include "logical/Local/AlarmLogStruct.h"

namespace corvane {

AlarmLogStruct::AlarmLogStruct(std::int32_t id, std::int32_t logType, std::int64_t occurTime,
                               const std::string& deviceName, const std::string& deviceGUID,
                               std::int32_t deviceCategory, const std::string& groupName,
                               const std::string& elementName, std::int32_t elementType, std::int32_t elementID,
                               const std::string& userName, std::int32_t userID, const std::string& relatedChannelNames,
                               const std::string& relatedHDDNames, const std::string& comment,
                               const std::string& pictureUrl, std::int32_t alarmID,
                               const std::string& storageServerGUID, std::int32_t pulseNo,
                               const std::string& detailInfo, std::int32_t storageServerID)
    : ID(id), LogType(logType), OccurTime(occurTime), DeviceName(deviceName), DeviceGUID(deviceGUID),
      DeviceCategory(deviceCategory), GroupName(groupName), ElementName(elementName), ElementType(elementType),
      ElementID(elementID), UserName(userName), UserID(userID), RelatedChannelNames(relatedChannelNames),
      RelatedHDDNames(relatedHDDNames), Comment(comment), PictureUrl(pictureUrl), AlarmID(alarmID),
      StorageServerGUID(storageServerGUID), StorageServerID(storageServerID), PulseNo(pulseNo), DetailInfo(detailInfo)
{
}

}  // namespace corvane
