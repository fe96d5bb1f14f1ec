#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// One row of the local operation log. The operation kinds (LogType) and
// element kinds are the codes of the log vocabulary.
struct OperationLogStruct
{
    static constexpr std::size_t kNameWidth = 64;  // device, group, element and user names

    OperationLogStruct() = default;
    OperationLogStruct(std::int32_t id, std::int32_t logType, std::int64_t occurTime, const std::string& deviceName,
                       std::int32_t deviceCategory, const std::string& groupName, const std::string& elementName,
                       std::int32_t elementType, std::int32_t elementID, const std::string& userName,
                       std::int32_t userID, std::int32_t videoFileID, std::int32_t pictureFileID,
                       const std::string& detailInfo);

    std::int32_t ID = -1;  // assigned by the database; not written
    std::int32_t LogType = 0;
    std::int64_t OccurTime = 0;  // seconds since 1970
    std::string DeviceName;
    std::int32_t DeviceCategory = 0;
    std::string GroupName;
    std::string ElementName;
    std::int32_t ElementType = -1;
    std::int32_t ElementID = -1;
    std::string UserName;  // in clear here; the table holds it encrypted
    std::int32_t UserID = -1;
    std::int32_t VideoFileID = -1;    // the related local video file record
    std::int32_t PictureFileID = -1;  // the related local picture file record
    std::string DetailInfo;
};

}  // namespace corvane
