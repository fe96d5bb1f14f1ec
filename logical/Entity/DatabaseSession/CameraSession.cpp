#include "logical/Entity/DatabaseSession/CameraSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kTable("Camera");

// Column order of table Camera.
const char* const kColumns =
    "ID, GroupID, Name, ChannelID, PID, IsSubsystem, StreamType, ProtocolType, SMSID, TranscoderStreamIDInfoID, "
    "Sequence, PreviewMode, RotateType, ChannelGUID, PlaybackStreamType, VideoLevel, DoorID, StreamProtocolType, "
    "StreamTypeDisplay";

CameraInfo ReadRow(Rowkeep::CSQLite3Recordset& rs)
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
    Rowkeep::CSQLite3Recordset rs;
    kTable.SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        cameras.push_back(ReadRow(rs));
}

std::int32_t CameraSession::QueryMaxID()
{
    return kTable.QueryMaxID();
}

void CameraSession::Insert(const CameraInfo& camera)
{
    kTable.Insert(kColumns, {AsColumn(camera.ID),
                             AsColumn(camera.GroupID),
                             Cut(camera.Name, CameraInfo::kNameWidth),
                             AsColumn(camera.ChannelID),
                             Cut(camera.PID, CameraInfo::kPIDWidth),
                             camera.IsSubsystem,
                             camera.StreamType,
                             camera.ProtocolType,
                             AsColumn(camera.SMSID),
                             AsColumn(camera.TranscoderStreamIDInfoID),
                             camera.Sequence,
                             camera.PreviewMode,
                             camera.RotateType,
                             Cut(camera.ChannelGUID, CameraInfo::kChannelGUIDWidth),
                             camera.PlaybackStreamType,
                             camera.VideoLevel,
                             AsColumn(camera.DoorID),
                             camera.StreamProtocolType,
                             AsColumn(camera.StreamTypeDisplay)});
}

void CameraSession::Remove(unsigned int id)
{
    kTable.Remove(id);
}

void CameraSession::UpdateName(const std::string& name, unsigned int id)
{
    kTable.Update("Name", Cut(name, CameraInfo::kNameWidth), id);
}

void CameraSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    kTable.Update("GroupID", AsColumn(groupId), id);
}

void CameraSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kTable.UpdateSequence(sequence, id);
}

void CameraSession::UpdateStreamType(Stream::StreamType streamType, unsigned int id)
{
    kTable.Update("StreamType", streamType, id);
}

void CameraSession::UpdatePlaybackStreamType(Stream::StreamType streamType, unsigned int id)
{
    kTable.Update("PlaybackStreamType", streamType, id);
}

void CameraSession::UpdateStreamTypeDisplay(unsigned int streamTypeDisplay, unsigned int id)
{
    kTable.Update("StreamTypeDisplay", AsColumn(streamTypeDisplay), id);
}

void CameraSession::UpdateVideoLevel(Stream::SkyletVideoClarity videoLevel, unsigned int id)
{
    kTable.Update("VideoLevel", videoLevel, id);
}

void CameraSession::UpdateRotateType(Stream::RotateType rotateType, unsigned int id)
{
    kTable.Update("RotateType", rotateType, id);
}

void CameraSession::UpdateProtocolType(Stream::ProtocolType protocolType, unsigned int id)
{
    kTable.Update("ProtocolType", protocolType, id);
}

void CameraSession::UpdatePreviewMode(Stream::PreviewMode previewMode, unsigned int id)
{
    kTable.Update("PreviewMode", previewMode, id);
}

void CameraSession::UpdateStreamProtocolType(Stream::StreamProtocolType streamProtocolType, unsigned int id)
{
    kTable.Update("StreamProtocolType", streamProtocolType, id);
}

void CameraSession::UpdateTranscoderStreamIDInfoID(unsigned int transcoderStreamIDInfoID, unsigned int id)
{
    kTable.Update("TranscoderStreamIDInfoID", AsColumn(transcoderStreamIDInfoID), id);
}

void CameraSession::UpdateSMSID(unsigned int smsId, unsigned int id)
{
    kTable.Update("SMSID", AsColumn(smsId), id);
}

void CameraSession::UpdateDoorID(unsigned int doorId, unsigned int id)
{
    kTable.Update("DoorID", AsColumn(doorId), id);
}

void CameraSession::Begin()
{
    EntityConn().Begin();
}

void CameraSession::Commit()
{
    EntityConn().Commit();
}

}  // namespace corvane
