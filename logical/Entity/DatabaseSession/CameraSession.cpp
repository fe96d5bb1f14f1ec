#include "logical/Entity/DatabaseSession/CameraSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "Rowkeep/SQLite3Row.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/CameraRowsAhead.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kCameraTable("Camera");

// Column order of table Camera.
const char* const kCameraColumns =
    "ID, GroupID, Name, ChannelID, PID, IsSubsystem, StreamType, ProtocolType, SMSID, TranscoderStreamIDInfoID, "
    "Sequence, PreviewMode, RotateType, ChannelGUID, PlaybackStreamType, VideoLevel, DoorID, StreamProtocolType, "
    "StreamTypeDisplay";

// From a record set or, read in place, from the row a query stands on.
template <class Row>
CameraInfo ReadCameraRow(Row& rs)
{
    CameraInfo camera;
    camera.ID = ReadID(rs, 0);
    camera.GroupID = ReadID(rs, 1);
    camera.Name = ReadText(rs, 2, CameraInfo::kNameWidth);
    camera.ChannelID = ReadID(rs, 3);
    camera.PID = ReadText(rs, 4, CameraInfo::kPIDWidth);
    camera.IsSubsystem = rs.GetInt(5);
    camera.StreamType = Stream::StreamType(rs.GetInt(6));
    camera.ProtocolType = Stream::ProtocolType(rs.GetInt(7));
    camera.SMSID = ReadID(rs, 8);
    camera.TranscoderStreamIDInfoID = ReadID(rs, 9);
    camera.Sequence = rs.GetInt(10);
    camera.PreviewMode = Stream::PreviewMode(rs.GetInt(11));
    camera.RotateType = Stream::RotateType(rs.GetInt(12));
    camera.ChannelGUID = ReadText(rs, 13, CameraInfo::kChannelGUIDWidth);
    camera.PlaybackStreamType = Stream::StreamType(rs.GetInt(14));
    camera.VideoLevel = Stream::SkyletVideoClarity(rs.GetInt(15));
    camera.DoorID = ReadID(rs, 16);
    camera.StreamProtocolType = Stream::StreamProtocolType(rs.GetInt(17));
    camera.StreamTypeDisplay = ReadID(rs, 18);
    return camera;
}

}  // namespace

void CameraSession::Query(std::vector<CameraInfo>& cameras, unsigned int groupId)
{
    if (Foundry::CSingleton<CCameraRowsAhead>::Instance()->Take(AsColumn(groupId), cameras))
        return;
    Rowkeep::CSQLite3Recordset rs;
    kCameraTable.SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        cameras.push_back(ReadCameraRow(rs));
}

bool CameraSession::QueryEveryGroup(CamerasByGroup& groups)
{
    return kCameraTable.SelectEveryGroup(
        [&groups](const Rowkeep::CSQLite3Row& row) { groups[row.GetInt64(1)].push_back(ReadCameraRow(row)); });
}

bool CameraSession::HasKindOutside(std::int32_t lowest, std::int32_t highest)
{
    Rowkeep::CSQLite3Recordset rs;
    if (!EntityConn().Execute("SELECT 1 FROM Camera WHERE IsSubsystem NOT BETWEEN ? AND ? LIMIT 1",
                              {lowest, highest}, rs))
        return true;
    return !rs.IsEOF();
}

std::int32_t CameraSession::QueryMaxID()
{
    return kCameraTable.QueryMaxID();
}

void CameraSession::Insert(const CameraInfo& camera)
{
    kCameraTable.Insert(
        kCameraColumns,
        {AsColumn(camera.ID), AsColumn(camera.GroupID), Cut(camera.Name, CameraInfo::kNameWidth),
         AsColumn(camera.ChannelID), Cut(camera.PID, CameraInfo::kPIDWidth), camera.IsSubsystem, camera.StreamType,
         camera.ProtocolType, AsColumn(camera.SMSID), AsColumn(camera.TranscoderStreamIDInfoID), camera.Sequence,
         camera.PreviewMode, camera.RotateType, Cut(camera.ChannelGUID, CameraInfo::kChannelGUIDWidth),
         camera.PlaybackStreamType, camera.VideoLevel, AsColumn(camera.DoorID), camera.StreamProtocolType,
         AsColumn(camera.StreamTypeDisplay)});
}

void CameraSession::Remove(unsigned int id)
{
    kCameraTable.Remove(id);
}

void CameraSession::UpdateName(const std::string& name, unsigned int id)
{
    kCameraTable.Update("Name", Cut(name, CameraInfo::kNameWidth), id);
}

void CameraSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    kCameraTable.Update("GroupID", AsColumn(groupId), id);
}

void CameraSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kCameraTable.UpdateSequence(sequence, id);
}

void CameraSession::UpdateStreamType(Stream::StreamType streamType, unsigned int id)
{
    kCameraTable.Update("StreamType", streamType, id);
}

void CameraSession::UpdatePlaybackStreamType(Stream::StreamType streamType, unsigned int id)
{
    kCameraTable.Update("PlaybackStreamType", streamType, id);
}

void CameraSession::UpdateStreamTypeDisplay(unsigned int streamTypeDisplay, unsigned int id)
{
    kCameraTable.Update("StreamTypeDisplay", AsColumn(streamTypeDisplay), id);
}

void CameraSession::UpdateVideoLevel(Stream::SkyletVideoClarity videoLevel, unsigned int id)
{
    kCameraTable.Update("VideoLevel", videoLevel, id);
}

void CameraSession::UpdateRotateType(Stream::RotateType rotateType, unsigned int id)
{
    kCameraTable.Update("RotateType", rotateType, id);
}

void CameraSession::UpdateProtocolType(Stream::ProtocolType protocolType, unsigned int id)
{
    kCameraTable.Update("ProtocolType", protocolType, id);
}

void CameraSession::UpdatePreviewMode(Stream::PreviewMode previewMode, unsigned int id)
{
    kCameraTable.Update("PreviewMode", previewMode, id);
}

void CameraSession::UpdateStreamProtocolType(Stream::StreamProtocolType streamProtocolType, unsigned int id)
{
    kCameraTable.Update("StreamProtocolType", streamProtocolType, id);
}

void CameraSession::UpdateTranscoderStreamIDInfoID(unsigned int transcoderStreamIDInfoID, unsigned int id)
{
    kCameraTable.Update("TranscoderStreamIDInfoID", AsColumn(transcoderStreamIDInfoID), id);
}

void CameraSession::UpdateSMSID(unsigned int smsId, unsigned int id)
{
    kCameraTable.Update("SMSID", AsColumn(smsId), id);
}

void CameraSession::UpdateDoorID(unsigned int doorId, unsigned int id)
{
    kCameraTable.Update("DoorID", AsColumn(doorId), id);
}

bool CameraSession::Begin()
{
    return EntityConn().Begin();
}

bool CameraSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
