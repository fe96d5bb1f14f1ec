#include "Rewindcore/SearchLabelFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Rewindcore/PlaybackCamera.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/PlaybackParam.h"
#include "Rewindcore/Rewindcore.h"
#include "RewindcoreSite.h"

namespace search_label_file_test {

using namespace rewindcore_site;
using Rewindcore::CLabelFile;
using Rewindcore::CPlaybackFile;
using Rewindcore::CSearchLabelFile;
using Rewindcore::CSearchObserver;

class SearchLabelFileTest : public CRewindcoreSiteTest
{
protected:
    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        simsite::CChannelMedia& media = simsite::CSite::Instance()->Media();
        media.AddTag(kChannelGUID, kT0 + 1000, "door closed");
        media.AddTag(kChannelGUID, kT0 + 100, "door open");
        media.AddTag(kChannelGUID, kT0 + 700, "in the gap");
        media.AddTag(kChannelGUID, kT0 + 950, "car");
        media.AddTag("another-channel", kT0 + 120, "door elsewhere");
        for (const simsite::RecordSpan& span : Recordings())
            m_files.push_back(Rewindcore::MakeRecordFile(span.fileKind, span.fileName, span.begin, span.end, 0,
                                                         span.recordType, span.card));
        ASSERT_TRUE(m_search.RegisterObserver(&m_log));
    }

    std::vector<CPlaybackFile*> FilesAAndB() const { return {m_files[0].get(), m_files[1].get()}; }

    // Searches and lets the device answer; the tags found as name@seconds after kT0.
    std::vector<std::string> Found(const std::string& text)
    {
        EXPECT_TRUE(m_search.SearchLabelFiles(&m_camera, FilesAAndB(), text));
        EXPECT_TRUE(Advance(kConnectDelayMs));
        return Results();
    }

    std::vector<std::string> Results() const
    {
        std::vector<CPlaybackFile*> files;
        EXPECT_TRUE(m_search.GetFiles(files));
        std::vector<std::string> tags;
        for (const CPlaybackFile* file : files) {
            EXPECT_EQ(Rewindcore::PlaybackFileKind::Label, file->GetFileKind());
            EXPECT_EQ(file->GetFileBegTime(), file->GetFileEndTime());
            tags.push_back(file->GetFileName() + "@" + std::to_string(file->GetFileBegTime() - kT0));
        }
        return tags;
    }

    // The stream handle of a playback of the channel.
    int PlayingStream()
    {
        std::vector<CPlaybackFile*> files;
        for (const auto& file : m_files)
            files.push_back(file.get());
        EXPECT_TRUE(m_playback.SetParams(nullptr, &m_camera, files));
        Rewindcore::PlaybackParam from;
        from.tmStart = kT0 + 900;
        EXPECT_TRUE(m_playback.StartSequencePlayback(from));
        return m_playback.GetStreamHandle();
    }

    std::vector<std::string> SiteTags() const
    {
        std::vector<std::string> tags;
        for (const simsite::TagInfo& tag : simsite::CSite::Instance()->Media().FindTags(kChannelGUID, kT0, kT0 + 3600))
            tags.push_back(tag.name + "@" + std::to_string(tag.time - kT0));
        return tags;
    }

    std::vector<std::unique_ptr<CPlaybackFile>> m_files;
    CSearchLog m_log;
    CSearchLabelFile m_search;
    Rewindcore::CPlaybackCamera m_playback;
};

TEST_F(SearchLabelFileTest, FindsTheTagsInsideTheFilesInTimeOrderAndByText)
{
    EXPECT_EQ(std::vector<std::string>({"door open@100", "car@950", "door closed@1000"}), Found(""));
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchSucceeded}), m_log.States());
    EXPECT_EQ(3u, m_log.Params().back().uFileCount);
    EXPECT_EQ(std::vector<std::string>({"door open@100", "door closed@1000"}), Found("door"));
    EXPECT_TRUE(Found("nothing like it").empty());
}

TEST_F(SearchLabelFileTest, ASearchNeedsACameraAndFiles)
{
    EXPECT_FALSE(m_search.SearchLabelFiles(nullptr, FilesAAndB(), ""));
    EXPECT_EQ(Rewindcore::kErrorBadArgument, LastError());
    EXPECT_FALSE(m_search.SearchLabelFiles(&m_camera, {}, ""));
    EXPECT_FALSE(m_search.SearchLabelFiles(&m_camera, {nullptr}, ""));
    EXPECT_EQ(Rewindcore::kErrorBadArgument, LastError());
    ASSERT_TRUE(Advance(kConnectDelayMs));
    EXPECT_TRUE(m_log.States().empty());
}

TEST_F(SearchLabelFileTest, ATagSetOnThePlayingRecordingJoinsTheResultsInTimeOrder)
{
    const int stream = PlayingStream();
    EXPECT_EQ(CSearchLabelFile::kNoLabel, m_search.InsertLabelFile(kT0 + 960, stream, "marker"));
    EXPECT_EQ(Rewindcore::kErrorNotEnabled, LastError()) << "no search yet";

    Found("");
    EXPECT_EQ(2u, m_search.InsertLabelFile(kT0 + 960, stream, "marker"));
    EXPECT_EQ(std::vector<std::string>({"door open@100", "car@950", "marker@960", "door closed@1000"}), Results());
    EXPECT_EQ(
        std::vector<std::string>({"door open@100", "in the gap@700", "car@950", "marker@960", "door closed@1000"}),
        SiteTags())
        << "the device keeps it";

    EXPECT_EQ(CSearchLabelFile::kNoLabel, m_search.InsertLabelFile(kT0 + 960, stream + 1000, "lost"));
    EXPECT_EQ(Rewindcore::kErrorUnknownStream, LastError());
    ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
    EXPECT_EQ(CSearchLabelFile::kNoLabel, m_search.InsertLabelFile(kT0 + 960, stream, "after the stop"));
    EXPECT_EQ(Rewindcore::kErrorUnknownStream, LastError());
}

TEST_F(SearchLabelFileTest, RenamingAndRemovingChangeTheDeviceAndTheResults)
{
    Found("");
    ASSERT_TRUE(m_search.ModifyLabelFile(1, "truck"));
    const auto* renamed = [this] {
        std::vector<CPlaybackFile*> files;
        m_search.GetFiles(files);
        return dynamic_cast<const CLabelFile*>(files.at(1));
    }();
    ASSERT_NE(nullptr, renamed);
    EXPECT_EQ("truck", renamed->GetFileName());
    EXPECT_GT(renamed->GetLabelID(), 0);

    ASSERT_TRUE(m_search.DeleteLabelFiles(0));
    EXPECT_EQ(std::vector<std::string>({"truck@950", "door closed@1000"}), Results());
    EXPECT_EQ(std::vector<std::string>({"in the gap@700", "truck@950", "door closed@1000"}), SiteTags());

    EXPECT_FALSE(m_search.ModifyLabelFile(2, "beyond"));
    EXPECT_EQ(Rewindcore::kErrorUnknownTag, LastError());
    EXPECT_FALSE(m_search.DeleteLabelFiles(7));
    EXPECT_EQ(Rewindcore::kErrorUnknownTag, LastError());

    simsite::CSite::Instance()->ScriptOutcome("Rewindcore.DeleteLabelFiles", simsite::Outcome::Failure(55));
    EXPECT_FALSE(m_search.DeleteLabelFiles(0));
    EXPECT_EQ(55, LastError());
    EXPECT_EQ(2u, Results().size()) << "a refused removal removes nothing";
}

TEST_F(SearchLabelFileTest, TagsCannotChangeWhileASearchRuns)
{
    const int stream = PlayingStream();
    Found("");
    ASSERT_TRUE(m_search.SearchLabelFiles(&m_camera, FilesAAndB(), ""));
    EXPECT_EQ(CSearchLabelFile::kNoLabel, m_search.InsertLabelFile(kT0 + 960, stream, "marker"));
    EXPECT_EQ(Rewindcore::kErrorBusy, LastError());
    EXPECT_FALSE(m_search.DeleteLabelFiles(0));
    EXPECT_EQ(Rewindcore::kErrorBusy, LastError());
    ASSERT_TRUE(Advance(kConnectDelayMs));
    EXPECT_EQ(3u, Results().size());
}

}  // namespace search_label_file_test
