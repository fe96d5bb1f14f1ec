#include "logical/Local/LocalFile.h"

#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Local/PictureFileSession.h"
#include "logical/Local/VideoFileSession.h"

namespace corvane {

namespace {

// The IDs of the group's cameras in the group's order; false for an unknown
// group. A group without cameras leaves the caller's list as it was.
bool FindGroupCameras(std::uint32_t groupID, std::vector<std::uint32_t>& cameraIDs)
{
    CGroupManager::CameraList cameras;
    if (!Foundry::CSingleton<CGroupManager>::Instance()->FindCamerasByGroupID(cameras, groupID))
        return false;
    for (const CGroupManager::CameraPtr& camera : cameras)
        cameraIDs.push_back(camera->GetID());
    return true;
}

}  // namespace

std::uint32_t CLocalFile::AddVideoFile(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                                       const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                                       std::int64_t endTime, std::uint32_t fileSize)
{
    KPX_Guard guard(m_videoMutex);
    // A failed insert must not hand out the ID of an older record.
    if (!VideoFileSession::Insert(cameraID, fileName, filePath, picturePath, occurTime, beginTime, endTime, fileSize))
        return 0;
    return VideoFileSession::QueryMaxID();
}

void CLocalFile::ModifyVideoFile(std::uint32_t id, const std::string& fileName, const std::string& filePath,
                                 const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                                 std::int64_t endTime, std::uint32_t fileSize, std::uint32_t cameraID)
{
    KPX_Guard guard(m_videoMutex);
    VideoFileSession::Update(id, fileName, filePath, picturePath, occurTime, beginTime, endTime, fileSize, cameraID);
}

void CLocalFile::RemoveVideoFile(std::uint32_t id)
{
    KPX_Guard guard(m_videoMutex);
    VideoFileSession::Remove(id);
}

void CLocalFile::RemoveVideoFileByPath(const std::string& filePath)
{
    KPX_Guard guard(m_videoMutex);
    VideoFileSession::RemoveByFilePath(filePath);
}

bool CLocalFile::FindVideoFile(VideoFileStruct& file, std::uint32_t id) const
{
    return VideoFileSession::QueryByID(file, id);
}

bool CLocalFile::FindVideoFileByPath(VideoFileStruct& file, const std::string& filePath) const
{
    return VideoFileSession::QueryByPath(file, filePath);
}

bool CLocalFile::FindVideoFilesByCameraID(std::vector<VideoFileStruct>& files, std::uint32_t cameraID,
                                          std::int64_t begin, std::int64_t end) const
{
    VideoFileSession::QueryByCameraID(files, {cameraID}, begin, end);
    return true;
}

bool CLocalFile::FindVideoFilesByGroupID(std::vector<VideoFileStruct>& files, std::uint32_t groupID, std::int64_t begin,
                                         std::int64_t end) const
{
    std::vector<std::uint32_t> cameraIDs;
    if (!FindGroupCameras(groupID, cameraIDs))
        return false;
    if (!cameraIDs.empty())
        VideoFileSession::QueryByCameraID(files, cameraIDs, begin, end);
    return true;
}

std::uint32_t CLocalFile::AddPictureFile(std::uint32_t cameraID, const std::string& fileName,
                                         const std::string& filePath, std::int64_t occurTime, std::uint32_t fileSize)
{
    KPX_Guard guard(m_pictureMutex);
    if (!PictureFileSession::Insert(cameraID, fileName, filePath, occurTime, fileSize))
        return 0;
    return PictureFileSession::QueryMaxID();
}

void CLocalFile::RemovePictureFile(std::uint32_t id)
{
    KPX_Guard guard(m_pictureMutex);
    PictureFileSession::Remove(id);
}

bool CLocalFile::FindPictureFile(PictureFileStruct& file, std::uint32_t id) const
{
    return PictureFileSession::QueryByID(file, id);
}

bool CLocalFile::FindPictureFileByPath(PictureFileStruct& file, const std::string& filePath) const
{
    return PictureFileSession::QueryByPath(file, filePath);
}

bool CLocalFile::FindPictureFilesByCameraID(std::vector<PictureFileStruct>& files, std::uint32_t cameraID,
                                            std::int64_t begin, std::int64_t end) const
{
    PictureFileSession::QueryByCameraID(files, {cameraID}, begin, end);
    return true;
}

bool CLocalFile::FindPictureFilesByGroupID(std::vector<PictureFileStruct>& files, std::uint32_t groupID,
                                           std::int64_t begin, std::int64_t end) const
{
    std::vector<std::uint32_t> cameraIDs;
    if (!FindGroupCameras(groupID, cameraIDs))
        return false;
    if (!cameraIDs.empty())
        PictureFileSession::QueryByCameraID(files, cameraIDs, begin, end);
    return true;
}

}  // namespace corvane
