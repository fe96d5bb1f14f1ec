// The Search button of a picture-search page: what it refuses and says,
// which of the ticked cameras it searches and names, that a refused search
// leaves the results on show alone, and that a device whose
// abilities cannot be read searches with its own defaults, not with what the
// device searched before offered.
#include <gtest/gtest.h>

#include <functional>

#include "SmartPictureWndChoiceTestAccess.h"
#include "SmartPictureWndSiteFixture.h"
#include "logical/PublicInterface/ICamera.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace smart_picture_wnd_search_test {

using Corvane::SmartPictureType;

class SmartPictureWndSearchTest : public SmartPictureWndSiteFixture
{
protected:
    std::size_t Searches() const
    {
        std::size_t count = 0;
        for (const simsite::SdkCall& call : Site().GetJournal()) {
            const bool answer =
                call.function.size() > 7 && call.function.compare(call.function.size() - 7, 7, ".Answer") == 0;
            if (call.function.rfind("Rewindcore.Search", 0) == 0 && !answer)
                ++count;
        }
        return count;
    }
};

struct RefusalCase
{
    const char* shows;
    SmartPictureType type;
    std::function<void(SmartPictureWndSearchTest&)> arrange;
    const char* notice;
};

TEST_F(SmartPictureWndSearchTest, RefusedSearchesSayWhyAndSearchNothing)
{
    using T = SmartPictureWndSearchTest;
    const RefusalCase cases[] = {
        {"no camera checked", Corvane::SmartPictureVehicle, [](T&) {}, "Please select cameras."},
        {"only cameras whose pictures cannot be searched", Corvane::SmartPictureHuman,
         [](T& t) {
             t.RemoveCapability(kOtherGUID, "JpegCaptureAbility");
             t.CheckCameras({{"Other Recorder", "Q1"}, {"Other Recorder", "Q2"}});
         },
         "Not searched: Q1_Other Recorder, Q2_Other Recorder. A search covers the cameras of one device that offer "
         "picture search."},
        {"start equal to end", Corvane::SmartPictureVehicle,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}});
             t.SetSeconds(1);
         },
         "The start time can't be later than or equal to end time."},
        {"two cameras of one device on the vehicle page", Corvane::SmartPictureVehicle,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
         },
         "The device does not support multiple channels."},
        {"two cameras on the behaviour page", Corvane::SmartPictureBehavior,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
         },
         "The device does not support multiple channels."},
        {"two cameras for faces on a device without multiple channels", Corvane::SmartPictureFace,
         [](T& t) {
             t.SetCapability(kPictureGUID, "FaceDataLibraryCap", {"isSupportFCSearchByPicture"});
             t.CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
         },
         "The device does not support multiple channels."},
        {"two cameras for human bodies without the multi-channel ability", Corvane::SmartPictureHuman,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
         },
         "The device does not support multiple channels."},
        {"search by picture without a picture", Corvane::SmartPictureFace,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}});
             SelectData(t.Child<QComboBox>("m_pSearchTypeCmb"), "Picture");
         },
         "Please select a picture at least."},
        {"face comparison on a device that compares no faces", Corvane::SmartPictureFace,
         [](T& t) {
             t.SetCapability(kPictureGUID, "FaceDataLibraryCap", {"isSupportMultiChannel"});
             t.CheckCameras({{"Picture Recorder", "P1"}});
             SelectData(t.Child<QComboBox>("m_pSearchTypeCmb"), "EventType");
             SelectData(t.Child<QComboBox>("m_pComboBoxEventType"), "faceContrast");
         },
         "The device is not supported."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.shows);
        Page(c.type);
        SetSeconds(60);
        c.arrange(*this);
        Site().ClearJournal();
        Search();
        EXPECT_EQ(Notices(), QStringList{QString::fromLatin1(c.notice)});
        EXPECT_EQ(Searches(), 0u);
    }
}

// A ticked group counts as its cameras. The search covers the ticked cameras
// that can be searched, of the device of the first of them, and one notice
// names the ticked cameras it leaves out.
TEST_F(SmartPictureWndSearchTest, TheSearchCoversTheSearchableCamerasOfOneDeviceAndNamesTheOthers)
{
    using T = SmartPictureWndSearchTest;
    const char* const kLeftOut = "Not searched: %1. A search covers the cameras of one device that offer picture search.";
    const struct
    {
        const char* shows;
        std::function<void(T&)> arrange;
        std::vector<const char*> searched;
        const char* leftOut;
    } cases[] = {
        {"a group of one device's cameras",
         [](T& t) { t.CheckGroup("Picture Recorder"); },
         {"P1_Picture Recorder", "P2_Picture Recorder"},
         nullptr},
        {"cameras of two devices",
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P2"}, {"Other Recorder", "Q1"}});
         },
         {"P2_Picture Recorder"},
         "Q1_Other Recorder"},
        {"two ticked groups of two devices",
         [](T& t) {
             t.CheckGroup("Other Recorder");
             t.CheckGroup("Picture Recorder");
         },
         {"P1_Picture Recorder", "P2_Picture Recorder"},
         "Q1_Other Recorder, Q2_Other Recorder"},
        {"a camera whose pictures cannot be searched first in the tree",
         [](T& t) {
             ASSERT_TRUE(Site().SetCapability(t.m_logins.at(kPictureGUID), "JpegCaptureAbility:1",
                                              "<JpegCaptureAbility/>"));
             t.CheckGroup("Picture Recorder");
         },
         {"P2_Picture Recorder"},
         "P1_Picture Recorder"},
        {"a device that does not answer its picture-capture ability",
         [](T& t) {
             t.CheckGroup("Picture Recorder");
             t.CheckGroup("Other Recorder");
             Site().ScriptOutcome("Featrix_JpegCaptureAbility", simsite::Outcome::Failure(23));
         },
         {"P2_Picture Recorder"},
         "P1_Picture Recorder, Q1_Other Recorder, Q2_Other Recorder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        SetCapability(kPictureGUID, "IntelliCap", {"isSupportHumanMultiChannel"});
        Page(Corvane::SmartPictureHuman);
        Child<QAbstractButton>("m_pCheckBoxByPicture")->setChecked(false);
        SetSeconds(60);
        c.arrange(*this);
        Site().ClearJournal();
        Search();
        std::vector<unsigned int> expected;
        for (const char* camera : c.searched)
            expected.push_back(CameraID(camera));
        std::vector<unsigned int> searched;
        for (const corvane::ICamera* camera : Corvane::SmartPictureWndChoiceTestAccess(*m_page).SearchCameras())
            searched.push_back(camera->GetCameraID());
        EXPECT_EQ(searched, expected);
        EXPECT_GT(Searches(), 0u);
        EXPECT_EQ(Notices(), c.leftOut ? QStringList{QString::fromLatin1(kLeftOut).arg(QLatin1String(c.leftOut))}
                                       : QStringList());
        RemoveCapability(kPictureGUID, "JpegCaptureAbility:1");
    }
}

// A notice that would name more cameras than it can show counts the rest.
TEST_F(SmartPictureWndSearchTest, ALongListOfCamerasLeftOutIsCounted)
{
    for (int number = 1; number <= 10; ++number) {
        simsite::ElementInfo channel;
        channel.number = number;
        channel.name = "R" + std::to_string(number);
        simsite::DeviceInfo device;
        device.guid = "REC-R" + std::to_string(number);
        device.name = "Roadside " + std::to_string(number);
        device.channels = {channel};
        ASSERT_TRUE(Site().AddDevice(device));
        ASSERT_TRUE(ImportMarb(device.guid));
    }
    Deliver();
    Page(Corvane::SmartPictureFace);
    SetSeconds(60);
    CheckCameras({{"Picture Recorder", "P1"}});
    for (int number = 1; number <= 10; ++number)
        CheckGroup("Roadside " + std::to_string(number));
    Search();
    QStringList named;
    for (int number = 1; number <= 8; ++number)
        named << QStringLiteral("R%1_Roadside %1").arg(number);
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("Not searched: %1 and 2 more. A search covers the cameras of one "
                                                    "device that offer picture search.")
                                         .arg(named.join(QStringLiteral(", ")))});
}

TEST_F(SmartPictureWndSearchTest, StartOneSecondBeforeEndIsAccepted)
{
    Page(Corvane::SmartPictureVehicle);
    CheckCameras({{"Picture Recorder", "P1"}});
    SetSeconds(2);
    Search();
    EXPECT_TRUE(WaitFor([this] { return Cells().size() == 2; }));
    EXPECT_TRUE(Notices().isEmpty());
}

TEST_F(SmartPictureWndSearchTest, ARefusedSearchLeavesTheResultsAndThePagerAlone)
{
    Page(Corvane::SmartPictureVehicle);
    CheckCameras({{"Picture Recorder", "P1"}});
    SetSeconds(60);
    Search();
    ASSERT_TRUE(WaitFor([this] { return Cells().size() == 25; }));
    const auto shown = ShownSlots();
    auto* pager = Child<Corvane::CPageController>("m_pPageController");
    ASSERT_EQ(pager->GetPageCount(), 3);

    CheckCameras({{"Picture Recorder", "P1"}}, false);
    Search();
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("Please select cameras.")});
    EXPECT_EQ(Cells().size(), 25u);
    EXPECT_EQ(ShownSlots(), shown);
    EXPECT_EQ(pager->GetPageCount(), 3);

    // The pager still turns the pages of the earlier search.
    CheckCameras({{"Picture Recorder", "P1"}});
    NextPage();
    EXPECT_TRUE(WaitFor([&] { return !ShownSlots().empty() && ShownSlots().front() == shown.front() + 25; }));
}

TEST_F(SmartPictureWndSearchTest, AFailedCapabilityReadDoesNotKeepTheOtherDevicesAbilities)
{
    SetCapability(kPictureGUID, "FaceDataLibraryCap", {"isSupportFCSearchByPicture", "isSupportMultiChannel"});
    RemoveCapability(kOtherGUID, "FaceDataLibraryCap");
    Page(Corvane::SmartPictureFace);
    SetSeconds(600);
    SelectData(Child<QComboBox>("m_pSearchTypeCmb"), "EventType");
    SelectData(Child<QComboBox>("m_pComboBoxEventType"), "faceContrast");

    CheckCameras({{"Picture Recorder", "P1"}});
    Site().ClearJournal();
    Search();
    EXPECT_TRUE(Notices().isEmpty());
    EXPECT_EQ(Calls("SearchFaceImagesByQVIX").size(), 1u);

    // The other recorder does not answer its face-library abilities: it
    // searches with the defaults, which compare no faces.
    CheckCameras({{"Picture Recorder", "P1"}}, false);
    CheckCameras({{"Other Recorder", "Q1"}});
    for (const char* kind : {"Featrix_FDLibCapAbility", "Featrix_FaceDataLibraryCap", "Featrix_FaceDataLibraryCap"})
        Site().ScriptOutcome(kind, simsite::Outcome::Failure(23));
    Site().ClearJournal();
    LogCapture log;
    Search();
    EXPECT_TRUE(log.Contains("face-library capability of the device logged in as " +
                             std::to_string(m_logins.at(kOtherGUID)) + " failed"))
        << log.Text();
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("The device is not supported.")});
    EXPECT_TRUE(Calls("SearchFaceImagesByQVIX").empty());
}

}  // namespace smart_picture_wnd_search_test
}  // namespace corvane::test
