#include "Featrix/TargetAnalysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Featrix/PictureSearchCapability.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"
#include "support/PictureSearchSite.h"

namespace target_analysis_test {

using simsite::CSite;

constexpr int kLogin = 14;

class TargetAnalysisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(corvane::test::AddPictureSearchDevice(*CSite::Instance(), kLogin));
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    // Both analyses over the same bytes: human bodies, then faces.
    static std::vector<std::vector<Featrix::AnalysedTarget>> Analyse(const std::vector<std::uint8_t>& bytes,
                                                                     bool& humanOk, bool& faceOk)
    {
        unsigned int count = 0;
        Featrix::HumanRecognitionTargetsListXML humans("");
        humanOk = Featrix::HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(
            humans, bytes.data(), static_cast<unsigned int>(bytes.size()), count, kLogin);
        EXPECT_EQ(count, humans.vecTargets.size());
        Featrix::FCRecognitionTargetsListXML faces("");
        faceOk = Featrix::ConfigCapXML::GetFCRecognitionTargetsList(
            faces, bytes.data(), static_cast<unsigned int>(bytes.size()), count, kLogin, 1);
        EXPECT_EQ(count, faces.vecTargets.size());
        return {{humans.vecTargets.begin(), humans.vecTargets.end()}, {faces.vecTargets.begin(), faces.vecTargets.end()}};
    }

    static void Answer(const std::string& document)
    {
        ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "TargetAnalysis", document));
    }
};

TEST_F(TargetAnalysisTest, DeviceFindsThePicturesTargetsWithTheirModels)
{
    const std::vector<std::uint8_t> picture = Bytes("a picture of a few people");
    const std::vector<simsite::TargetRect> expected = simsite::TargetsOfPicture(picture);
    bool humanOk = false;
    bool faceOk = false;
    for (const auto& targets : Analyse(picture, humanOk, faceOk)) {
        ASSERT_EQ(targets.size(), expected.size());
        for (std::size_t i = 0; i < targets.size(); ++i) {
            EXPECT_NEAR(targets[i].fX, expected[i].x, 1e-4);
            EXPECT_NEAR(targets[i].fY, expected[i].y, 1e-4);
            EXPECT_NEAR(targets[i].fWidth, expected[i].width, 1e-4);
            EXPECT_NEAR(targets[i].fHeight, expected[i].height, 1e-4);
            EXPECT_EQ(targets[i].strModelData, simsite::ModelOfPicture(picture, static_cast<int>(i) + 1));
        }
    }
    EXPECT_TRUE(humanOk && faceOk);
}

TEST_F(TargetAnalysisTest, RefusedOrMalformedAnswersFail)
{
    const std::vector<std::uint8_t> picture = Bytes("picture");
    const struct
    {
        const char* shows;
        std::function<void()> arrange;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"no picture", [] {}, {}},
        {"a device that refuses",
         [] {
             CSite::Instance()->ScriptOutcome("Featrix.GetHumanRecognitionTargetsList", simsite::Outcome::Failure(23));
             CSite::Instance()->ScriptOutcome("Featrix.GetFCRecognitionTargetsList", simsite::Outcome::Failure(23));
         },
         picture},
        {"an answer cut short", [] { Answer("<TargetList><Target><x>0.1"); }, picture},
        {"an answer of another kind", [] { Answer("<Capabilities/>"); }, picture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        corvane::test::LogCapture log;
        c.arrange();
        bool humanOk = true;
        bool faceOk = true;
        const auto found = Analyse(c.bytes, humanOk, faceOk);
        EXPECT_FALSE(humanOk);
        EXPECT_FALSE(faceOk);
        EXPECT_TRUE(found[0].empty() && found[1].empty());
    }
}

TEST_F(TargetAnalysisTest, OnlyTargetsThatFitAreTaken)
{
    std::string many = "<TargetList>";
    for (int i = 0; i < 100; ++i)
        many += "<Target><x>0.1</x><y>0.1</y><width>0.2</width><height>0.2</height><modelData>m</modelData></Target>";
    many += "</TargetList>";
    const std::string oversizedModel(Featrix::kMostModelDataBytes + 1, 'm');
    const struct
    {
        const char* shows;
        std::string answer;
        std::size_t taken;
    } cases[] = {
        {"a hundred targets: the first forty", many, Featrix::kMostAnalysisTargets},
        {"a place outside the picture or no number",
         "<TargetList><Target><x>0.9</x><y>0.1</y><width>0.2</width><height>0.2</height></Target>"
         "<Target><x>-0.1</x><y>0.1</y><width>0.2</width><height>0.2</height></Target>"
         "<Target><x>nan</x><y>0.1</y><width>0.2</width><height>0.2</height></Target>"
         "<Target><x>0.1</x><y>0.1</y><width>0.2</width><height>0.2</height></Target></TargetList>",
         1},
        {"model data too long",
         "<TargetList><Target><x>0.1</x><y>0.1</y><width>0.2</width><height>0.2</height><modelData>" +
             oversizedModel + "</modelData></Target></TargetList>",
         0},
        {"no target", "<TargetList/>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Answer(c.answer);
        bool humanOk = false;
        bool faceOk = false;
        const auto found = Analyse(Bytes("picture"), humanOk, faceOk);
        EXPECT_TRUE(humanOk && faceOk);
        EXPECT_EQ(found[0].size(), c.taken);
        EXPECT_EQ(found[1].size(), c.taken);
    }
}

}  // namespace target_analysis_test
