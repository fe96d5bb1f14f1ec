#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"

namespace corvane::test {
namespace camera_session_test {

CameraInfo MakeCamera(std::uint32_t id, std::uint32_t groupId, std::int32_t sequence = -1)
{
    CameraInfo camera;
    camera.ID = id;
    camera.GroupID = groupId;
    camera.Name = "Camera " + std::to_string(id);
    camera.Sequence = sequence;
    return camera;
}

std::vector<std::uint32_t> CameraIDsOf(std::uint32_t groupId)
{
    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, groupId);
    std::vector<std::uint32_t> ids;
    for (const CameraInfo& camera : cameras)
        ids.push_back(camera.ID);
    return ids;
}

using CameraSessionTest = DatabaseTest;

TEST_F(CameraSessionTest, EmptyTableHasNoCamerasAndMaxIDZero)
{
    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, 1);
    EXPECT_TRUE(cameras.empty());
    EXPECT_EQ(CameraSession::QueryMaxID(), 0);
}

TEST_F(CameraSessionTest, EveryColumnReadsBackAsInserted)
{
    CameraInfo camera;
    camera.ID = 12;
    camera.GroupID = 3;
    camera.Name = "Gate's View";
    camera.ChannelID = 33;
    camera.PID = "plugin.o'brien";
    camera.IsSubsystem = 2;
    camera.StreamType = Stream::StreamType(1);
    camera.RotateType = Stream::RotateType(2);
    camera.ProtocolType = Stream::ProtocolType(5);
    camera.PreviewMode = Stream::PreviewMode(1);
    camera.StreamProtocolType = Stream::StreamProtocolType(3);
    camera.SMSID = 4;
    camera.TranscoderStreamIDInfoID = 8;
    camera.Sequence = 6;
    camera.ChannelGUID = "{6B29FC40-CA47-1067-B31D-00DD010662DA}";
    camera.PlaybackStreamType = Stream::StreamType(1);
    camera.VideoLevel = Stream::SuperDefinition;
    camera.DoorID = 9;
    camera.StreamTypeDisplay = 5;
    CameraSession::Insert(camera);

    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, 3);
    ASSERT_EQ(cameras.size(), 1u);
    const CameraInfo& read = cameras[0];
    EXPECT_EQ(read.ID, 12u);
    EXPECT_EQ(read.GroupID, 3u);
    EXPECT_EQ(read.Name, "Gate's View");
    EXPECT_EQ(read.ChannelID, 33u);
    EXPECT_EQ(read.PID, "plugin.o'brien");
    EXPECT_EQ(read.IsSubsystem, 2);
    EXPECT_EQ(read.StreamType, 1);
    EXPECT_EQ(read.RotateType, 2);
    EXPECT_EQ(read.ProtocolType, 5);
    EXPECT_EQ(read.PreviewMode, 1);
    EXPECT_EQ(read.StreamProtocolType, 3);
    EXPECT_EQ(read.SMSID, 4u);
    EXPECT_EQ(read.TranscoderStreamIDInfoID, 8u);
    EXPECT_EQ(read.Sequence, 6);
    EXPECT_EQ(read.ChannelGUID, camera.ChannelGUID);
    EXPECT_EQ(read.PlaybackStreamType, 1);
    EXPECT_EQ(read.VideoLevel, Stream::SuperDefinition);
    EXPECT_EQ(read.DoorID, 9u);
    EXPECT_EQ(read.StreamTypeDisplay, 5u);
    EXPECT_EQ(CameraSession::QueryMaxID(), 12);
}

TEST_F(CameraSessionTest, DefaultRecordStoresNoneAsMinusOneAndReadsItBack)
{
    CameraSession::Insert(MakeCamera(1, 2));

    for (const char* column : {"ChannelID", "SMSID", "TranscoderStreamIDInfoID", "DoorID", "Sequence"})
        EXPECT_EQ(StoredInt(std::string("SELECT ") + column + " FROM Camera WHERE ID = 1"), -1) << column;
    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, 2);
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].SMSID, 0xFFFFFFFFu);
    EXPECT_EQ(cameras[0].TranscoderStreamIDInfoID, 0xFFFFFFFFu);
    EXPECT_EQ(cameras[0].DoorID, 0xFFFFFFFFu);
    EXPECT_EQ(cameras[0].VideoLevel, Stream::HighDefinition);
    EXPECT_EQ(cameras[0].StreamTypeDisplay, 7u);
}

TEST_F(CameraSessionTest, QueryReturnsOnlyTheGroupInSequenceOrder)
{
    CameraSession::Insert(MakeCamera(1, 5, 2));
    CameraSession::Insert(MakeCamera(2, 5, 0));
    CameraSession::Insert(MakeCamera(3, 6, 0));
    CameraSession::Insert(MakeCamera(4, 5, 1));
    CameraSession::Insert(MakeCamera(6, 5));  // created since the last save: -1, loads first
    CameraSession::Insert(MakeCamera(5, 5));

    EXPECT_EQ(CameraIDsOf(5), (std::vector<std::uint32_t>{5, 6, 2, 4, 1}));
    EXPECT_EQ(CameraIDsOf(6), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(CameraSession::QueryMaxID(), 6);  // over all groups
}

TEST_F(CameraSessionTest, UnknownKindIsStillReturned)
{
    CameraInfo camera = MakeCamera(1, 1);
    camera.IsSubsystem = 3;
    CameraSession::Insert(camera);

    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, 1);
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].IsSubsystem, 3);
}

TEST_F(CameraSessionTest, RemoveDeletesOneRowAndIgnoresUnknownIDs)
{
    CameraSession::Insert(MakeCamera(1, 1));
    CameraSession::Insert(MakeCamera(2, 1));

    CameraSession::Remove(1);
    CameraSession::Remove(42);

    EXPECT_EQ(CameraIDsOf(1), (std::vector<std::uint32_t>{2}));
}

}  // namespace camera_session_test
}  // namespace corvane::test
