#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/PublicInterface/PictureFileStruct.h"

namespace corvane {

// Table PictureFile of the local database. The database assigns the IDs.
class PictureFileSession
{
public:
    static bool QueryByID(PictureFileStruct& file, std::uint32_t id);
    static bool QueryByPath(PictureFileStruct& file, const std::string& filePath);
    // The list is emptied first.
    static void QueryByCameraID(std::vector<PictureFileStruct>& files, const std::vector<std::uint32_t>& cameraIDs);
    static void QueryByCameraID(std::vector<PictureFileStruct>& files, const std::vector<std::uint32_t>& cameraIDs,
                                std::int64_t begin, std::int64_t end);
    // 0 when the table is empty.
    static std::uint32_t QueryMaxID();
    // False when the row could not be stored.
    static bool Insert(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                       std::int64_t occurTime, std::uint32_t fileSize);
    static void Remove(std::uint32_t id);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
