// The record files the frequent-person search hands out for the clips of a
// detail view: the same clip asked again is the same file, and no more than
// kMostHeldFiles are held however long the view is browsed.
#include "Rewindcore/SearchHFPDImageFile.h"

#include <gtest/gtest.h>

#include <memory>

#include "RewindcoreSite.h"
#include "SimulatedSite/Site.h"
#include "support/PictureSearchSite.h"

namespace search_hfpd_image_file_test {

using rewindcore_site::CSiteCamera;
using Rewindcore::CSearchHFPDImageFile;

constexpr int kLogin = 31;
// 2026-01-01 00:00:00 UTC.
constexpr std::time_t kNow = 1767225600;

class SearchHFPDImageFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        ASSERT_TRUE(corvane::test::AddPictureSearchDevice(site, kLogin));
        m_camera = std::make_unique<CSiteCamera>(corvane::test::PictureCameraRecord(1, kLogin));
    }
    void TearDown() override { simsite::CSite::Instance()->Reset(); }

    std::unique_ptr<CSiteCamera> m_camera;
};

TEST_F(SearchHFPDImageFileTest, TheSameClipIsOneFileAndTheHeldFilesAreBounded)
{
    CSearchHFPDImageFile search;
    Rewindcore::CPlaybackFile* first = search.GetPlaybackFile(kNow, m_camera.get());
    ASSERT_NE(first, nullptr);
    for (int again = 0; again < 1000; ++again)
        ASSERT_EQ(search.GetPlaybackFile(kNow, m_camera.get()), first) << "asked again: the same file";
    EXPECT_EQ(search.HeldPlaybackFiles(), 1u);

    // Browsing on: every other clip is new, while the first stays in use.
    for (std::time_t step = 1; step <= 3 * std::time_t(CSearchHFPDImageFile::kMostHeldFiles); ++step) {
        Rewindcore::CPlaybackFile* file = search.GetPlaybackFile(kNow + 60 * step, m_camera.get());
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(search.GetPlaybackFile(kNow, m_camera.get()), first) << "the clip asked for last stays";
        EXPECT_LE(search.HeldPlaybackFiles(), CSearchHFPDImageFile::kMostHeldFiles);
    }
    EXPECT_EQ(search.HeldPlaybackFiles(), CSearchHFPDImageFile::kMostHeldFiles);

    EXPECT_EQ(search.GetPlaybackFile(kNow, nullptr), nullptr);
    EXPECT_EQ(search.HeldPlaybackFiles(), CSearchHFPDImageFile::kMostHeldFiles) << "no camera, no file";
}

}  // namespace search_hfpd_image_file_test
