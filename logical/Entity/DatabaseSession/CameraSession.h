#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "logical/Entity/DatabaseSession/CameraInfo.h"

namespace corvane {

// Table Camera of the entity database. The session checks no value: the
// camera node checks the ranges of the stream settings before it writes.
class CameraSession
{
public:
    // Appends the cameras of one group in ascending Sequence; those read
    // ahead for the group when they are still as stored.
    static void Query(std::vector<CameraInfo>& cameras, unsigned int groupId);
    // What Query appends for each group, in one read, by the group's stored
    // ID; false when the table could not be read.
    using CamerasByGroup = std::unordered_map<std::int64_t, std::vector<CameraInfo>>;
    static bool QueryEveryGroup(CamerasByGroup& groups);
    // Whether a row of the whole table has a kind (IsSubsystem) outside
    // [lowest, highest]; true also when the table could not be read.
    static bool HasKindOutside(std::int32_t lowest, std::int32_t highest);
    // The largest ID of the whole table, 0 for an empty table.
    static std::int32_t QueryMaxID();
    // Writes every column, Sequence included.
    static void Insert(const CameraInfo& camera);
    static void Remove(unsigned int id);

    // Each writes its one column of the row `id`.
    static void UpdateName(const std::string& name, unsigned int id);
    static void UpdateGroupID(unsigned int groupId, unsigned int id);
    static void UpdateSequence(unsigned long sequence, unsigned int id);
    static void UpdateStreamType(Stream::StreamType streamType, unsigned int id);
    static void UpdatePlaybackStreamType(Stream::StreamType streamType, unsigned int id);
    static void UpdateStreamTypeDisplay(unsigned int streamTypeDisplay, unsigned int id);
    static void UpdateVideoLevel(Stream::SkyletVideoClarity videoLevel, unsigned int id);
    static void UpdateRotateType(Stream::RotateType rotateType, unsigned int id);
    static void UpdateProtocolType(Stream::ProtocolType protocolType, unsigned int id);
    static void UpdatePreviewMode(Stream::PreviewMode previewMode, unsigned int id);
    static void UpdateStreamProtocolType(Stream::StreamProtocolType streamProtocolType, unsigned int id);
    static void UpdateTranscoderStreamIDInfoID(unsigned int transcoderStreamIDInfoID, unsigned int id);
    static void UpdateSMSID(unsigned int smsId, unsigned int id);
    static void UpdateDoorID(unsigned int doorId, unsigned int id);

    // The transaction of the whole entity database.
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
