#pragma once

#include "KPX/Mutex.h"
#include "logical/PublicInterface/ILocalFile.h"

namespace corvane {

// The index of locally saved clips and pictures over tables VideoFile and
// PictureFile. Writes may come from any thread: one lock per record kind
// keeps each add's insert and the read of its new ID together. Finds take
// no lock. The local data manager owns the one instance.
class CLocalFile : public ILocalFile
{
public:
    CLocalFile() = default;
    CLocalFile(const CLocalFile&) = delete;
    CLocalFile& operator=(const CLocalFile&) = delete;

    std::uint32_t AddVideoFile(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                               const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                               std::int64_t endTime, std::uint32_t fileSize) override;
    void ModifyVideoFile(std::uint32_t id, const std::string& fileName, const std::string& filePath,
                         const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                         std::int64_t endTime, std::uint32_t fileSize, std::uint32_t cameraID) override;
    void RemoveVideoFile(std::uint32_t id) override;
    void RemoveVideoFileByPath(const std::string& filePath) override;
    bool FindVideoFile(VideoFileStruct& file, std::uint32_t id) const override;
    bool FindVideoFileByPath(VideoFileStruct& file, const std::string& filePath) const override;
    bool FindVideoFilesByCameraID(std::vector<VideoFileStruct>& files, std::uint32_t cameraID, std::int64_t begin,
                                  std::int64_t end) const override;
    bool FindVideoFilesByGroupID(std::vector<VideoFileStruct>& files, std::uint32_t groupID, std::int64_t begin,
                                 std::int64_t end) const override;

    std::uint32_t AddPictureFile(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                                 std::int64_t occurTime, std::uint32_t fileSize) override;
    void RemovePictureFile(std::uint32_t id) override;
    bool FindPictureFile(PictureFileStruct& file, std::uint32_t id) const override;
    bool FindPictureFileByPath(PictureFileStruct& file, const std::string& filePath) const override;
    bool FindPictureFilesByCameraID(std::vector<PictureFileStruct>& files, std::uint32_t cameraID, std::int64_t begin,
                                    std::int64_t end) const override;
    bool FindPictureFilesByGroupID(std::vector<PictureFileStruct>& files, std::uint32_t groupID, std::int64_t begin,
                                   std::int64_t end) const override;

private:
    KPX_Mutex m_videoMutex;
    KPX_Mutex m_pictureMutex;
};

}  // namespace corvane
