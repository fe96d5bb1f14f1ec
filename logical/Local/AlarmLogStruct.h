#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// One row of the local alarm log. Texts longer than their width are stored
// cut to it; the other texts are stored whole.
struct AlarmLogStruct
{
    static constexpr std::size_t kNameWidth = 64;  // device, group, element and user names
    static constexpr std::size_t kGUIDWidth = 64;  // device and storage-server GUIDs
    static constexpr std::size_t kCommentWidth = 256;
    static constexpr std::size_t kPictureUrlWidth = 256;
    static constexpr std::size_t kDetailInfoWidth = 512;

    AlarmLogStruct() = default;
    // StorageServerID comes last here although the record keeps it before PulseNo.
    AlarmLogStruct(std::int32_t id, std::int32_t logType, std::int64_t occurTime, const std::string& deviceName,
                   const std::string& deviceGUID, std::int32_t deviceCategory, const std::string& groupName,
                   const std::string& elementName, std::int32_t elementType, std::int32_t elementID,
                   const std::string& userName, std::int32_t userID, const std::string& relatedChannelNames,
                   const std::string& relatedHDDNames, const std::string& comment, const std::string& pictureUrl,
                   std::int32_t alarmID, const std::string& storageServerGUID, std::int32_t pulseNo,
                   const std::string& detailInfo, std::int32_t storageServerID);

    std::int32_t ID = -1;        // from CLocalLog::MakeAlarmLogID
    std::int32_t LogType = 0;    // the alarm type
    std::int64_t OccurTime = 0;  // seconds since 1970
    std::string DeviceName;
    std::string DeviceGUID;
    std::int32_t DeviceCategory = 0;
    std::string GroupName;
    std::string ElementName;
    std::int32_t ElementType = -1;
    std::int32_t ElementID = -1;  // -1 when no element was found for the alarm
    std::string UserName;         // in clear here; the table holds it encrypted
    std::int32_t UserID = -1;
    std::string RelatedChannelNames;
    std::string RelatedHDDNames;
    std::string Comment;
    std::string PictureUrl;
    std::int32_t AlarmID = -1;  // the alarm's identifier in the alarm center
    std::string StorageServerGUID;
    std::int32_t StorageServerID = -1;
    std::int32_t PulseNo = -1;  // -1 for the row of an alarm that began without a pulse
    std::string DetailInfo;     // in the local 8-bit encoding; the table holds UTF-8
};

}  // namespace corvane
