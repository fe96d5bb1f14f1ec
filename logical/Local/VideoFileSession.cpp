#include "logical/Local/VideoFileSession.h"

#include "logical/Common/LocalDBConn.h"
#include "logical/Local/FileSessionUtil.h"

namespace corvane {

using namespace FileSessionUtil;

namespace {

constexpr std::size_t kVideoFileNameWidth = VideoFileStruct::kFileNameWidth;
constexpr std::size_t kPathWidth = VideoFileStruct::kPathWidth;

void ReadVideoFile(Rowkeep::CSQLite3Recordset& rs, VideoFileStruct& file)
{
    file.ID = ReadUInt(rs, 0);
    file.CameraID = ReadUInt(rs, 1);
    file.FileName = Cut(rs.GetString(2), kVideoFileNameWidth);
    file.FilePath = Cut(rs.GetString(3), kPathWidth);
    file.PicturePath = Cut(rs.GetString(4), kPathWidth);
    file.OccurTime = rs.GetDateTime(5);
    file.BeginTime = rs.GetDateTime(6);
    file.EndTime = rs.GetDateTime(7);
    file.FileSize = ReadUInt(rs, 8);
}

// FileName to FileSize as stored, columns 2 to 8.
Rowkeep::CSQLite3Params StoredValues(const std::string& fileName, const std::string& filePath,
                                     const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                                     std::int64_t endTime, std::uint32_t fileSize)
{
    return {Cut(fileName, kVideoFileNameWidth),
            Cut(filePath, kPathWidth),
            Cut(picturePath, kPathWidth),
            DateTime(occurTime),
            DateTime(beginTime),
            DateTime(endTime),
            fileSize};
}

}  // namespace

bool VideoFileSession::QueryByID(VideoFileStruct& file, std::uint32_t id)
{
    return QueryFirst("SELECT * FROM VideoFile WHERE ID = ?", {id}, file, ReadVideoFile);
}

bool VideoFileSession::QueryByPath(VideoFileStruct& file, const std::string& filePath)
{
    return QueryFirst("SELECT * FROM VideoFile WHERE FilePath = ?", {Cut(filePath, kPathWidth)}, file, ReadVideoFile);
}

void VideoFileSession::QueryByCameraID(std::vector<VideoFileStruct>& files, const std::vector<std::uint32_t>& cameraIDs)
{
    files.clear();
    Rowkeep::CSQLite3Params params;
    const std::string sql = "SELECT * FROM VideoFile WHERE " + CameraCondition(cameraIDs, params);
    QueryRows(sql, params, files, ReadVideoFile);
}

void VideoFileSession::QueryByCameraID(std::vector<VideoFileStruct>& files, const std::vector<std::uint32_t>& cameraIDs,
                                       std::int64_t begin, std::int64_t end)
{
    files.clear();
    Rowkeep::CSQLite3Params params;
    std::string sql = "SELECT * FROM VideoFile WHERE " + CameraCondition(cameraIDs, params);
    sql += TimeCondition(begin, end, params);
    QueryRows(sql, params, files, ReadVideoFile);
}

std::uint32_t VideoFileSession::QueryMaxID()
{
    return static_cast<std::uint32_t>(LocalConn().QueryMax("VideoFile"));
}

bool VideoFileSession::Insert(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                              const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                              std::int64_t endTime, std::uint32_t fileSize)
{
    Rowkeep::CSQLite3Params values{cameraID};
    const Rowkeep::CSQLite3Params stored =
        StoredValues(fileName, filePath, picturePath, occurTime, beginTime, endTime, fileSize);
    values.insert(values.end(), stored.begin(), stored.end());
    return LocalConn().Execute(
        "INSERT INTO VideoFile (CameraID, FileName, FilePath, PicturePath, OccurTime, BeginTime, EndTime, FileSize)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        values);
}

void VideoFileSession::Update(std::uint32_t id, const std::string& fileName, const std::string& filePath,
                              const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                              std::int64_t endTime, std::uint32_t fileSize, std::uint32_t cameraID)
{
    Rowkeep::CSQLite3Params values =
        StoredValues(fileName, filePath, picturePath, occurTime, beginTime, endTime, fileSize);
    values.insert(values.end(), {id, cameraID});
    LocalConn().Execute(
        "UPDATE VideoFile SET FileName = ?, FilePath = ?, PicturePath = ?, OccurTime = ?, BeginTime = ?,"
        " EndTime = ?, FileSize = ? WHERE ID = ? AND CameraID = ?",
        values);
}

void VideoFileSession::Remove(std::uint32_t id)
{
    LocalConn().Execute("DELETE FROM VideoFile WHERE ID = ?", {id});
}

void VideoFileSession::RemoveByFilePath(const std::string& filePath)
{
    LocalConn().Execute("DELETE FROM VideoFile WHERE FilePath = ?", {Cut(filePath, kPathWidth)});
}

bool VideoFileSession::Begin()
{
    return LocalConn().Begin();
}

bool VideoFileSession::Commit()
{
    return LocalConn().Commit();
}

}  // namespace corvane
