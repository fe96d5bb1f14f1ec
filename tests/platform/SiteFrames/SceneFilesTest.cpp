#include "SiteFrames/SceneFiles.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>
#include <vector>

#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "support/PictureSearchSite.h"

namespace scene_files_test {

using simsite::CSite;
using simsite::PictureKind;
using simsite::SceneSource;
using simsite::SitePicture;

constexpr std::int64_t kNow = 1767225600;

class SceneFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(corvane::test::AddPictureSearchDevice(*CSite::Instance(), 5));
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    // count pictures of the kind on its channel of the picture-search device, from the 0-based match from.
    static std::vector<SceneSource> ScenesOf(PictureKind kind, int channel, std::uint64_t from, std::uint64_t count)
    {
        simsite::PictureQuery query;
        query.kind = kind;
        query.channels = {channel};
        query.begin = kNow - 86400 * 30;
        query.end = kNow;
        std::vector<SceneSource> scenes;
        for (const SitePicture& picture :
             simsite::FindPictures(*CSite::Instance(), corvane::test::kPictureDeviceGUID, query, from, count))
            scenes.push_back({picture, "Camera " + std::to_string(channel)});
        EXPECT_EQ(scenes.size(), count);
        return scenes;
    }

    // Whether the file was handed out painted ahead: a scene painted ahead
    // is the same buffer each time, one painted when asked a new one.
    static bool PaintedAhead(const SceneSource& scene)
    {
        return simsite::SceneFile(scene).constData() == simsite::SceneFile(scene).constData();
    }
};

// Each kind's scenes painted ahead are the bytes the scene paints to now,
// handed out without painting again; a scene not asked for ahead is painted
// when asked.
TEST_F(SceneFilesTest, ScenesPaintedAheadAreTheScenesBytes)
{
    for (const auto& [kind, channel] : {std::pair<PictureKind, int>{PictureKind::Face, 1},
                                        {PictureKind::Human, 2},
                                        {PictureKind::Vehicle, 3},
                                        {PictureKind::Behavior, 4}}) {
        const std::vector<SceneSource> scenes = ScenesOf(kind, channel, 500, 4);
        const std::vector<SceneSource> ahead(scenes.begin(), scenes.begin() + 3);
        simsite::PaintScenesAhead(ahead);
        for (const SceneSource& scene : scenes) {
            const QByteArray file = simsite::SceneFile(scene);
            EXPECT_FALSE(file.isEmpty()) << static_cast<int>(kind);
            EXPECT_EQ(file, simsite::PaintScene(scene)) << static_cast<int>(kind) << " " << scene.picture.slot;
        }
        for (const SceneSource& scene : ahead)
            EXPECT_TRUE(PaintedAhead(scene)) << static_cast<int>(kind) << " " << scene.picture.slot;
        EXPECT_FALSE(PaintedAhead(scenes.back())) << static_cast<int>(kind);
    }
}

// What a scene is painted from decides its bytes: another camera name or a
// picture the site changed since is painted anew, never handed the bytes
// painted for the other.
TEST_F(SceneFilesTest, AChangedSceneIsPaintedAnew)
{
    const SceneSource painted = ScenesOf(PictureKind::Vehicle, 3, 20, 1).front();
    simsite::PaintScenesAhead({painted});
    ASSERT_TRUE(PaintedAhead(painted));

    SceneSource renamed = painted;
    renamed.cameraName = "Gate";
    SceneSource replated = painted;
    replated.picture.plate = "ZZ999";
    for (const SceneSource& changed : {renamed, replated}) {
        const QByteArray file = simsite::SceneFile(changed);
        EXPECT_NE(file, simsite::SceneFile(painted)) << changed.cameraName << " " << changed.picture.plate;
        EXPECT_EQ(file, simsite::PaintScene(changed)) << changed.cameraName << " " << changed.picture.plate;
    }
    // The site's new picture of the slot takes the place of the old one.
    simsite::PaintScenesAhead({replated});
    EXPECT_TRUE(PaintedAhead(replated));
    EXPECT_FALSE(PaintedAhead(painted));
}

// The painted scenes kept are bounded: past the bound the oldest go and
// are painted again when asked for, with the same bytes.
TEST_F(SceneFilesTest, TheOldestPaintedScenesMakeRoom)
{
    const std::vector<SceneSource> scenes = ScenesOf(PictureKind::Human, 2, 0, simsite::kMostScenesAhead + 2);
    simsite::PaintScenesAhead(scenes);
    for (std::size_t i = 0; i < scenes.size(); ++i)
        EXPECT_EQ(PaintedAhead(scenes[i]), i >= 2) << i;
    EXPECT_EQ(simsite::SceneFile(scenes.front()), simsite::PaintScene(scenes.front()));
}

}  // namespace scene_files_test
