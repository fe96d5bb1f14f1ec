#include "logical/Local/LocalFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <QDir>
#include <QFile>

#include "DatabaseTest.h"
#include "Entity/GroupTreeTest.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/PictureFileSession.h"
#include "logical/Local/VideoFileSession.h"
#include "support/LogCapture.h"

namespace corvane {

static auto Tie(const VideoFileStruct& f)
{
    return std::tie(f.ID, f.CameraID, f.FileName, f.FilePath, f.PicturePath, f.OccurTime, f.BeginTime, f.EndTime,
                    f.FileSize);
}

static auto Tie(const PictureFileStruct& f)
{
    return std::tie(f.ID, f.CameraID, f.FileName, f.FilePath, f.OccurTime, f.FileSize);
}

bool operator==(const VideoFileStruct& a, const VideoFileStruct& b)
{
    return Tie(a) == Tie(b);
}

bool operator==(const PictureFileStruct& a, const PictureFileStruct& b)
{
    return Tie(a) == Tie(b);
}

std::ostream& operator<<(std::ostream& out, const VideoFileStruct& f)
{
    return out << "{video " << f.ID << ", camera " << f.CameraID << ", " << f.FileName << ", " << f.FilePath << ", "
               << f.PicturePath << ", " << f.OccurTime << "/" << f.BeginTime << "/" << f.EndTime << ", " << f.FileSize
               << "}";
}

std::ostream& operator<<(std::ostream& out, const PictureFileStruct& f)
{
    return out << "{picture " << f.ID << ", camera " << f.CameraID << ", " << f.FileName << ", " << f.FilePath << ", "
               << f.OccurTime << ", " << f.FileSize << "}";
}

namespace test {
namespace local_file_test {

// Local times on whole seconds, so that the stored texts give them back exactly.
std::int64_t At(const char* text)
{
    std::int64_t t = 0;
    EXPECT_TRUE(Foundry::TimeUtil::StrDatetime2TimeT(text, t)) << text;
    return t;
}

template <class Record>
std::vector<std::uint32_t> IDs(std::vector<Record> files)
{
    std::vector<std::uint32_t> ids;
    for (const Record& file : files)
        ids.push_back(file.ID);
    std::sort(ids.begin(), ids.end());
    return ids;
}

class LocalFileTest : public DatabaseTest
{
protected:
    std::uint32_t AddClip(std::uint32_t cameraID, const std::string& name, std::int64_t occurTime)
    {
        return m_files.AddVideoFile(cameraID, name, "/clips/" + name, "/clips/" + name + ".jpg", occurTime,
                                    occurTime - 60, occurTime + 60, 2048);
    }
    std::uint32_t AddPicture(std::uint32_t cameraID, const std::string& name, std::int64_t occurTime)
    {
        return m_files.AddPictureFile(cameraID, name, "/pics/" + name, occurTime, 100);
    }

    // Closes the Local database and leaves a file in its place that is not
    // one and cannot be replaced, so every statement fails.
    void BreakLocalDatabase()
    {
        CLocalDBConn* conn = Foundry::CSingleton<CLocalDBConn>::Instance();
        QFile::remove(QString::fromStdString(conn->GetFilePath()));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(conn->GetFilePath())));
        conn->Reopen();
    }

    CLocalFile m_files;
};

TEST_F(LocalFileTest, RecordsGetAscendingIDsAndComeBackWhole)
{
    const std::int64_t occur = At("2031-05-06 07:08:09");
    EXPECT_EQ(AddPicture(5, "a.jpg", occur), 1u) << "the first record of an empty table";
    EXPECT_EQ(AddPicture(5, "b.jpg", occur), 2u);
    EXPECT_EQ(AddClip(5, "a.mp4", occur), 1u);
    const std::uint32_t id =
        m_files.AddVideoFile(0xFFFFFFF0u, "it's.mp4", "/clips/it's here.mp4", "/clips/'p'.jpg", occur,
                             At("2031-05-06 07:00:00"), At("2031-05-06 07:30:00"), 4000000000u);
    EXPECT_EQ(id, 2u);

    VideoFileStruct clip;
    ASSERT_TRUE(m_files.FindVideoFile(clip, id));
    const VideoFileStruct expected{id,
                                   0xFFFFFFF0u,
                                   "it's.mp4",
                                   "/clips/it's here.mp4",
                                   "/clips/'p'.jpg",
                                   occur,
                                   At("2031-05-06 07:00:00"),
                                   At("2031-05-06 07:30:00"),
                                   4000000000u};
    EXPECT_EQ(clip, expected);
    VideoFileStruct byPath;
    ASSERT_TRUE(m_files.FindVideoFileByPath(byPath, "/clips/it's here.mp4"));
    EXPECT_EQ(byPath, expected);

    PictureFileStruct picture;
    ASSERT_TRUE(m_files.FindPictureFileByPath(picture, "/pics/b.jpg"));
    EXPECT_EQ(picture, (PictureFileStruct{2, 5, "b.jpg", "/pics/b.jpg", occur, 100}));
}

TEST_F(LocalFileTest, TimesKeepAllSixtyFourBits)
{
    const std::int64_t times[] = {At("2038-01-19 03:14:08") + 3600 * 24, At("2106-02-07 06:28:16") + 1,
                                  At("9999-12-30 23:59:59")};
    for (const std::int64_t t : times) {
        const std::uint32_t clipID = AddClip(1, "late.mp4", t);
        VideoFileStruct clip;
        ASSERT_TRUE(m_files.FindVideoFile(clip, clipID));
        EXPECT_EQ(clip.OccurTime, t);
        EXPECT_EQ(clip.BeginTime, t - 60);
        EXPECT_EQ(clip.EndTime, t + 60);

        PictureFileStruct picture;
        ASSERT_TRUE(m_files.FindPictureFile(picture, AddPicture(1, "late.jpg", t)));
        EXPECT_EQ(picture.OccurTime, t);
    }
}

TEST_F(LocalFileTest, TextsAreCutToTheirColumnWidths)
{
    const std::string name70(70, 'n');
    const std::string path300 = "/clips/" + std::string(293, 'p');
    const std::uint32_t clipID =
        m_files.AddVideoFile(1, name70, path300, path300 + ".jpg", At("2024-01-01 00:00:00"), 0, 0, 1);
    VideoFileStruct clip;
    ASSERT_TRUE(m_files.FindVideoFile(clip, clipID));
    EXPECT_EQ(clip.FileName, name70.substr(0, 64));
    EXPECT_EQ(clip.FilePath, path300.substr(0, 260));
    EXPECT_EQ(clip.PicturePath, path300.substr(0, 260));
    VideoFileStruct byPath;
    EXPECT_TRUE(m_files.FindVideoFileByPath(byPath, path300)) << "a long path is found as it was stored";

    const std::uint32_t pictureID = m_files.AddPictureFile(1, name70, path300, At("2024-01-01 00:00:00"), 1);
    PictureFileStruct picture;
    ASSERT_TRUE(m_files.FindPictureFile(picture, pictureID));
    EXPECT_EQ(picture.FileName, name70.substr(0, 64));
    EXPECT_EQ(picture.FilePath, path300) << "picture paths have no width";
}

TEST_F(LocalFileTest, ModifyingAClipRewritesThatRecordOnly)
{
    const std::int64_t t = At("2024-03-01 10:00:00");
    const std::uint32_t first = AddClip(7, "1.mp4", t);
    const std::uint32_t second = AddClip(7, "2.mp4", t);
    const std::uint32_t third = AddClip(7, "3.mp4", t);
    const std::uint32_t otherCamera = AddClip(8, "4.mp4", t);
    VideoFileStruct before[4];
    const std::uint32_t ids[] = {first, second, third, otherCamera};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(m_files.FindVideoFile(before[i], ids[i]));

    m_files.ModifyVideoFile(second, "2b.mp4", "/clips/2b.mp4", "/clips/2b.jpg", t + 1, t, t + 600, 9999, 7);
    m_files.ModifyVideoFile(otherCamera, "x.mp4", "/x.mp4", "/x.jpg", t, t, t, 1, 7);  // not camera 7's record

    const VideoFileStruct expected[] = {
        before[0],
        {second, 7, "2b.mp4", "/clips/2b.mp4", "/clips/2b.jpg", t + 1, t, t + 600, 9999},
        before[2],
        before[3]};
    for (int i = 0; i < 4; ++i) {
        VideoFileStruct after;
        ASSERT_TRUE(m_files.FindVideoFile(after, ids[i]));
        EXPECT_EQ(after, expected[i]);
    }
}

TEST_F(LocalFileTest, RemovedRecordsAreGoneAndTheirIDsAreNotReused)
{
    const std::int64_t t = At("2024-03-01 10:00:00");
    const std::uint32_t a = AddClip(1, "a.mp4", t);
    const std::uint32_t b = AddClip(1, "b.mp4", t);
    const std::uint32_t picture = AddPicture(1, "p.jpg", t);
    m_files.RemoveVideoFile(b);
    m_files.RemoveVideoFileByPath("/clips/a.mp4");
    m_files.RemovePictureFile(picture);
    m_files.RemoveVideoFile(999);  // unknown: nothing

    VideoFileStruct untouched;
    untouched.FileName = "as it was";
    EXPECT_FALSE(m_files.FindVideoFile(untouched, a));
    EXPECT_FALSE(m_files.FindVideoFile(untouched, b));
    EXPECT_FALSE(m_files.FindVideoFileByPath(untouched, "/clips/b.mp4"));
    VideoFileStruct expected;
    expected.FileName = "as it was";
    EXPECT_EQ(untouched, expected);
    PictureFileStruct gone;
    EXPECT_FALSE(m_files.FindPictureFile(gone, picture));
    EXPECT_FALSE(m_files.FindPictureFileByPath(gone, "/pics/p.jpg"));

    EXPECT_EQ(AddClip(1, "c.mp4", t), b + 1) << "an operation log naming a removed clip must not name a new one";
}

TEST_F(LocalFileTest, CameraListsTakeBothEndsOfTheSpanAndEmptyTheListFirst)
{
    const std::int64_t begin = At("2024-06-01 00:00:00");
    const std::int64_t end = At("2024-06-30 23:59:59");
    const std::uint32_t atBegin = AddPicture(3, "begin.jpg", begin);
    const std::uint32_t inside = AddPicture(3, "inside.jpg", begin + 3600);
    const std::uint32_t atEnd = AddPicture(3, "end.jpg", end);
    AddPicture(3, "before.jpg", begin - 1);
    AddPicture(3, "after.jpg", end + 1);
    AddPicture(4, "other.jpg", begin + 3600);
    const std::uint32_t clip = AddClip(3, "c.mp4", end);

    struct Case
    {
        const char* what;
        std::int64_t begin;
        std::int64_t end;
        std::vector<std::uint32_t> pictures;
    };
    const Case cases[] = {
        {"the whole month", begin, end, {atBegin, inside, atEnd}},
        {"one instant", begin, begin, {atBegin}},
        {"end before begin", end, begin, {}},
    };
    for (const Case& c : cases) {
        std::vector<PictureFileStruct> pictures(2);  // the list is emptied first
        EXPECT_TRUE(m_files.FindPictureFilesByCameraID(pictures, 3, c.begin, c.end)) << c.what;
        EXPECT_EQ(IDs(pictures), c.pictures) << c.what;
    }
    std::vector<VideoFileStruct> clips(3);
    EXPECT_TRUE(m_files.FindVideoFilesByCameraID(clips, 3, begin, end));
    EXPECT_EQ(IDs(clips), std::vector<std::uint32_t>{clip});
}

TEST_F(LocalFileTest, TheSessionsListCamerasWithoutASpanAndNoCameraMeansNoRow)
{
    const std::int64_t t = At("2024-06-01 00:00:00");
    AddClip(5, "a.mp4", t);
    AddClip(9, "b.mp4", t + 1000000);
    AddClip(6, "c.mp4", t);
    AddPicture(9, "p.jpg", t);

    std::vector<VideoFileStruct> clips(1);
    VideoFileSession::QueryByCameraID(clips, {5, 9});
    EXPECT_EQ(IDs(clips), (std::vector<std::uint32_t>{1, 2}));
    VideoFileSession::QueryByCameraID(clips, {});
    EXPECT_TRUE(clips.empty());
    std::vector<PictureFileStruct> pictures;
    PictureFileSession::QueryByCameraID(pictures, {9});
    EXPECT_EQ(IDs(pictures), std::vector<std::uint32_t>{1});
}

TEST_F(LocalFileTest, ConcurrentAddsHandOutEveryIDOnce)
{
    constexpr int kThreads = 4;
    constexpr int kAdds = 10;
    std::vector<std::vector<std::uint32_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([this, i, &ids] {
            for (int n = 0; n < kAdds; ++n)
                ids[i].push_back(AddPicture(static_cast<std::uint32_t>(i), "p" + std::to_string(n) + ".jpg", 0));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::set<std::uint32_t> all;
    for (int i = 0; i < kThreads; ++i) {
        for (const std::uint32_t id : ids[i]) {
            PictureFileStruct picture;
            ASSERT_TRUE(m_files.FindPictureFile(picture, id));
            EXPECT_EQ(picture.CameraID, static_cast<std::uint32_t>(i)) << "the ID names the thread's own record";
            all.insert(id);
        }
    }
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kAdds));
}

TEST_F(LocalFileTest, WithoutADatabaseAddsGiveNoIDAndFindsNothing)
{
    AddClip(1, "a.mp4", 0);
    BreakLocalDatabase();
    LogCapture log;
    EXPECT_EQ(AddClip(1, "b.mp4", 0), 0u);
    EXPECT_EQ(AddPicture(1, "b.jpg", 0), 0u);
    VideoFileStruct clip;
    EXPECT_FALSE(m_files.FindVideoFile(clip, 1));
    std::vector<VideoFileStruct> clips(1);
    EXPECT_TRUE(m_files.FindVideoFilesByCameraID(clips, 1, 0, 1));
    EXPECT_TRUE(clips.empty());
    EXPECT_TRUE(log.Contains("FATAL Vexl data base error"));
}

TEST_F(LocalFileTest, TheLocalDataManagerHoldsTheStoreWhileItRuns)
{
    CLocalDataManager manager;
    EXPECT_EQ(manager.GetLocalFile(), nullptr);
    manager.InitManager();
    CLocalFile* files = manager.GetLocalFile();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->AddPictureFile(1, "a.jpg", "/a.jpg", 0, 1), 1u);
    manager.UninitManager();
    EXPECT_EQ(manager.GetLocalFile(), nullptr);
}

// The group lists ask the group manager for the group's cameras.
class LocalFileGroupTest : public GroupTreeTest
{
protected:
    CLocalFile m_files;
};

TEST_F(LocalFileGroupTest, GroupListsCoverTheGroupsCamerasOnly)
{
    const std::uint32_t a = NewGroup("A")->GetID();
    const std::uint32_t empty = NewGroup("Empty")->GetID();
    const std::uint32_t b = NewGroup("B")->GetID();
    StoreCamera(1, a, 0, "chan-1");
    StoreCamera(2, a, 1, "chan-2");
    StoreCamera(3, b, 0, "chan-3");
    Restart();

    const std::int64_t t = At("2024-06-01 12:00:00");
    const std::uint32_t clip1 = m_files.AddVideoFile(1, "1.mp4", "/1.mp4", "", t, t, t, 1);
    const std::uint32_t clip2 = m_files.AddVideoFile(2, "2.mp4", "/2.mp4", "", t, t, t, 1);
    m_files.AddVideoFile(3, "3.mp4", "/3.mp4", "", t, t, t, 1);
    m_files.AddVideoFile(2, "late.mp4", "/late.mp4", "", t + 7200, t, t, 1);
    const std::uint32_t picture3 = m_files.AddPictureFile(3, "3.jpg", "/3.jpg", t, 1);

    std::vector<VideoFileStruct> clips;
    EXPECT_TRUE(m_files.FindVideoFilesByGroupID(clips, a, t - 60, t + 60));
    EXPECT_EQ(IDs(clips), (std::vector<std::uint32_t>{clip1, clip2}));
    std::vector<PictureFileStruct> pictures;
    EXPECT_TRUE(m_files.FindPictureFilesByGroupID(pictures, b, t, t));
    EXPECT_EQ(IDs(pictures), std::vector<std::uint32_t>{picture3});

    std::vector<VideoFileStruct> kept(2);
    EXPECT_TRUE(m_files.FindVideoFilesByGroupID(kept, empty, t - 60, t + 60));
    EXPECT_EQ(kept.size(), 2u) << "a group without cameras leaves the list as it was";
    EXPECT_FALSE(m_files.FindVideoFilesByGroupID(kept, 999, t - 60, t + 60));
    std::vector<PictureFileStruct> keptPictures(1);
    EXPECT_FALSE(m_files.FindPictureFilesByGroupID(keptPictures, 999, t - 60, t + 60));
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(keptPictures.size(), 1u);
}

}  // namespace local_file_test
}  // namespace test
}  // namespace corvane
