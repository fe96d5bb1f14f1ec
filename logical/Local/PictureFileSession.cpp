#include "logical/Local/PictureFileSession.h"

#include "logical/Common/LocalDBConn.h"
#include "logical/Local/FileSessionUtil.h"

namespace corvane {

using namespace FileSessionUtil;

namespace {

constexpr std::size_t kPictureFileNameWidth = PictureFileStruct::kFileNameWidth;

void ReadPictureFile(Rowkeep::CSQLite3Recordset& rs, PictureFileStruct& file)
{
    file.ID = ReadUInt(rs, 0);
    file.CameraID = ReadUInt(rs, 1);
    file.FileName = Cut(rs.GetString(2), kPictureFileNameWidth);
    file.FilePath = rs.GetString(3);
    file.OccurTime = rs.GetDateTime(4);
    file.FileSize = ReadUInt(rs, 5);
}

}  // namespace

bool PictureFileSession::QueryByID(PictureFileStruct& file, std::uint32_t id)
{
    return QueryFirst("SELECT * FROM PictureFile WHERE ID = ?", {id}, file, ReadPictureFile);
}

bool PictureFileSession::QueryByPath(PictureFileStruct& file, const std::string& filePath)
{
    return QueryFirst("SELECT * FROM PictureFile WHERE FilePath = ?", {filePath}, file, ReadPictureFile);
}

void PictureFileSession::QueryByCameraID(std::vector<PictureFileStruct>& files,
                                         const std::vector<std::uint32_t>& cameraIDs)
{
    files.clear();
    Rowkeep::CSQLite3Params params;
    const std::string sql = "SELECT * FROM PictureFile WHERE " + CameraCondition(cameraIDs, params);
    QueryRows(sql, params, files, ReadPictureFile);
}

void PictureFileSession::QueryByCameraID(std::vector<PictureFileStruct>& files,
                                         const std::vector<std::uint32_t>& cameraIDs, std::int64_t begin,
                                         std::int64_t end)
{
    files.clear();
    Rowkeep::CSQLite3Params params;
    std::string sql = "SELECT * FROM PictureFile WHERE " + CameraCondition(cameraIDs, params);
    sql += TimeCondition(begin, end, params);
    QueryRows(sql, params, files, ReadPictureFile);
}

std::uint32_t PictureFileSession::QueryMaxID()
{
    return static_cast<std::uint32_t>(LocalConn().QueryMax("PictureFile"));
}

bool PictureFileSession::Insert(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                                std::int64_t occurTime, std::uint32_t fileSize)
{
    return LocalConn().Execute(
        "INSERT INTO PictureFile (CameraID, FileName, FilePath, OccurTime, FileSize) VALUES (?, ?, ?, ?, ?)",
        {cameraID, Cut(fileName, kPictureFileNameWidth), filePath, DateTime(occurTime), fileSize});
}

void PictureFileSession::Remove(std::uint32_t id)
{
    LocalConn().Execute("DELETE FROM PictureFile WHERE ID = ?", {id});
}

bool PictureFileSession::Begin()
{
    return LocalConn().Begin();
}

bool PictureFileSession::Commit()
{
    return LocalConn().Commit();
}

}  // namespace corvane
