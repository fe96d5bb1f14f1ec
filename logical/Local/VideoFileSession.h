#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/PublicInterface/VideoFileStruct.h"

namespace corvane {

// Table VideoFile of the local database. The database assigns the IDs.
class VideoFileSession
{
public:
    static bool QueryByID(VideoFileStruct& file, std::uint32_t id);
    // The path is compared as stored, cut to its column width.
    static bool QueryByPath(VideoFileStruct& file, const std::string& filePath);
    // The list is emptied first.
    static void QueryByCameraID(std::vector<VideoFileStruct>& files, const std::vector<std::uint32_t>& cameraIDs);
    static void QueryByCameraID(std::vector<VideoFileStruct>& files, const std::vector<std::uint32_t>& cameraIDs,
                                std::int64_t begin, std::int64_t end);
    // 0 when the table is empty.
    static std::uint32_t QueryMaxID();
    // False when the row could not be stored.
    static bool Insert(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                       const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                       std::int64_t endTime, std::uint32_t fileSize);
    // Rewrites the row with that ID when it belongs to that camera.
    static void Update(std::uint32_t id, const std::string& fileName, const std::string& filePath,
                       const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                       std::int64_t endTime, std::uint32_t fileSize, std::uint32_t cameraID);
    static void Remove(std::uint32_t id);
    static void RemoveByFilePath(const std::string& filePath);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
