// The rule that turns the ticked cameras' records into the cameras of one
// search, over records the tree no longer holds as well: which record
// decides a refusal, a camera ticked twice, and what a page's choice for a
// camera that has gone does.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchCameraChoice.h"

#include <gtest/gtest.h>

#include <vector>

#include "SmartPictureWndSiteFixture.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

namespace corvane::test {
namespace search_camera_choice_test {

using Corvane::GoneCamera;
using Corvane::SearchCameraVerdict;

class SearchCameraChoiceTest : public SmartPictureWndSiteFixture
{
};

TEST_F(SearchCameraChoiceTest, TheFirstRecordThatBreaksTheRuleGivesTheVerdict)
{
    const corvane::CameraStruct p1 = Camera("P1_Picture Recorder");
    const corvane::CameraStruct p2 = Camera("P2_Picture Recorder");
    const corvane::CameraStruct q1 = Camera("Q1_Other Recorder");
    // P2 leaves the tree after it was ticked.
    const corvane::CameraStruct gone = p2;
    ASSERT_TRUE(Tree().DeleteCamera(gone.CameraID));
    Deliver();
    Corvane::CSmartSearchCameraModel tree(Host().GetIGroupManager(), nullptr, Corvane::SmartPictureHuman);

    const struct
    {
        const char* shows;
        QVector<corvane::CameraStruct> ticked;
        GoneCamera onGone;
        SearchCameraVerdict verdict;
        std::vector<unsigned int> taken;
    } cases[] = {
        {"nothing ticked", {}, GoneCamera::RefusesTheSearch, SearchCameraVerdict::NothingTicked, {}},
        {"one camera", {p1}, GoneCamera::RefusesTheSearch, SearchCameraVerdict::Searched, {p1.CameraID}},
        {"a camera ticked in two groups counts once",
         {p1, p1},
         GoneCamera::RefusesTheSearch,
         SearchCameraVerdict::Searched,
         {p1.CameraID}},
        {"a second device", {p1, q1}, GoneCamera::RefusesTheSearch, SearchCameraVerdict::SeveralDevices, {p1.CameraID}},
        {"a second device before a camera gone",
         {p1, q1, gone},
         GoneCamera::RefusesTheSearch,
         SearchCameraVerdict::SeveralDevices,
         {p1.CameraID}},
        {"a camera gone before a second device",
         {p1, gone, q1},
         GoneCamera::RefusesTheSearch,
         SearchCameraVerdict::CameraGone,
         {p1.CameraID}},
        {"the first camera gone", {gone, p1}, GoneCamera::RefusesTheSearch, SearchCameraVerdict::CameraGone, {}},
        {"a camera gone left out", {gone, p1}, GoneCamera::IsLeftOut, SearchCameraVerdict::Searched, {p1.CameraID}},
        {"a camera gone left out leaves two devices",
         {p1, gone, q1},
         GoneCamera::IsLeftOut,
         SearchCameraVerdict::SeveralDevices,
         {p1.CameraID}},
        {"only a camera gone, left out", {gone}, GoneCamera::IsLeftOut, SearchCameraVerdict::NothingTicked, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        const Corvane::SearchCameraChoice choice = Corvane::ChooseSearchCameras(c.ticked, tree, c.onGone);
        EXPECT_EQ(choice.verdict, c.verdict);
        EXPECT_EQ(IDsOf(choice.cameras), c.taken);
        std::vector<unsigned int> records;
        for (const corvane::CameraStruct& record : choice.records)
            records.push_back(record.CameraID);
        EXPECT_EQ(records, c.taken) << "each camera with its record";
    }
}

}  // namespace search_camera_choice_test
}  // namespace corvane::test
