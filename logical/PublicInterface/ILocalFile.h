#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/PublicInterface/PictureFileStruct.h"
#include "logical/PublicInterface/VideoFileStruct.h"

namespace corvane {

// The index of the clips and pictures the client saved on the local disk,
// one record per file, keyed by camera. Times are seconds since 1970; the
// time spans of the list operations include both ends. Handed to the
// plug-ins, so the order of the operations is fixed.
class ILocalFile
{
public:
    virtual ~ILocalFile() = default;

    // The new record's ID, or 0 when it could not be stored.
    virtual std::uint32_t AddVideoFile(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                                       const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                                       std::int64_t endTime, std::uint32_t fileSize) = 0;
    // Rewrites the record with that ID when it belongs to that camera; the
    // camera stays.
    virtual void ModifyVideoFile(std::uint32_t id, const std::string& fileName, const std::string& filePath,
                                 const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                                 std::int64_t endTime, std::uint32_t fileSize, std::uint32_t cameraID) = 0;
    virtual void RemoveVideoFile(std::uint32_t id) = 0;
    virtual void RemoveVideoFileByPath(const std::string& filePath) = 0;
    // False, with the record untouched, when there is none.
    virtual bool FindVideoFile(VideoFileStruct& file, std::uint32_t id) const = 0;
    virtual bool FindVideoFileByPath(VideoFileStruct& file, const std::string& filePath) const = 0;
    // The list is replaced; always true.
    virtual bool FindVideoFilesByCameraID(std::vector<VideoFileStruct>& files, std::uint32_t cameraID,
                                          std::int64_t begin, std::int64_t end) const = 0;
    // False, with the list untouched, for an unknown group; a group without
    // cameras leaves the list untouched too.
    virtual bool FindVideoFilesByGroupID(std::vector<VideoFileStruct>& files, std::uint32_t groupID, std::int64_t begin,
                                         std::int64_t end) const = 0;

    // The new record's ID, or 0 when it could not be stored.
    virtual std::uint32_t AddPictureFile(std::uint32_t cameraID, const std::string& fileName,
                                         const std::string& filePath, std::int64_t occurTime,
                                         std::uint32_t fileSize) = 0;
    virtual void RemovePictureFile(std::uint32_t id) = 0;
    virtual bool FindPictureFile(PictureFileStruct& file, std::uint32_t id) const = 0;
    virtual bool FindPictureFileByPath(PictureFileStruct& file, const std::string& filePath) const = 0;
    virtual bool FindPictureFilesByCameraID(std::vector<PictureFileStruct>& files, std::uint32_t cameraID,
                                            std::int64_t begin, std::int64_t end) const = 0;
    virtual bool FindPictureFilesByGroupID(std::vector<PictureFileStruct>& files, std::uint32_t groupID,
                                           std::int64_t begin, std::int64_t end) const = 0;
};

}  // namespace corvane
