#pragma once

// What the picture search tests share: the recorder channel of the playback
// library's tests, now answering every kind of picture search, and requests
// for the hour before the device's clock.

#include <string>
#include <vector>

#include <QApplication>
#include <QDateTime>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"

#include "Featrix/PictureSearchDescriptions.h"
#include "Rewindcore/PictureSearchParams.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "platform/Rewindcore/RewindcoreSite.h"

namespace picture_search_site {

using namespace rewindcore_site;

// A picture of every kind a minute, and a face library of 30 persons.
inline simsite::PictureSearchRates PictureRates()
{
    simsite::PictureSearchRates rates;
    rates.face = 60;
    rates.human = 60;
    rates.vehicle = 60;
    rates.behavior = 60;
    rates.seed = 25;
    rates.libraryPersons = 30;
    return rates;
}

// The recorder as the device-manager plug-in shows it.
class CRecorderDevice : public corvane::IAbstractDevice
{
public:
    std::string GetPluginID() const override { return "test"; }
    corvane::LoginParam GetLoginParam() const override
    {
        corvane::LoginParam login;
        login.Address = Recorder().address;
        login.Port = Recorder().port;
        return login;
    }
};

// Its requests are public: test cases are tables of lambdas.
class CPictureSearchSiteTest : public CRewindcoreSiteTest
{
public:
    static constexpr std::time_t kBegin = kT0;
    static constexpr std::time_t kEnd = kT0 + 3599;
    static constexpr int kLibraryPersons = 30;

    CSiteCamera& Camera() { return m_camera; }
    std::vector<corvane::ICamera*> Cameras() { return {&m_camera}; }

    static std::string DeviceTime(std::time_t time)
    {
        return QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate).left(19).toStdString();
    }

    template <class Window>
    static Window InTheHour(Window window)
    {
        window.strStartTime = DeviceTime(kBegin);
        window.strEndTime = DeviceTime(kEnd);
        window.iSearchResultPosition = 0;
        window.iMaxResults = 25;
        return window;
    }

    template <class Param>
    static Param SdkInTheHour(Param param)
    {
        param.iChannel = 1;
        param.tmBegin = kBegin;
        param.tmEnd = kEnd;
        return param;
    }

    static Rewindcore::SearchVehicleImageParam VehicleParam()
    {
        return SdkInTheHour(Rewindcore::SearchVehicleImageParam());
    }
    static Rewindcore::SearchBehaviorImageParam BehaviorParam()
    {
        return SdkInTheHour(Rewindcore::SearchBehaviorImageParam());
    }
    static Rewindcore::SearchFaceImageByFeatureParam FeatureParam()
    {
        return SdkInTheHour(Rewindcore::SearchFaceImageByFeatureParam());
    }
    static Featrix::HumanRecognitionSearchDescriptionXML HumanDescription()
    {
        return InTheHour(Featrix::HumanRecognitionSearchDescriptionXML(std::string()));
    }
    static Featrix::FCRecognitionSearchDescriptionXML FaceDescription()
    {
        return InTheHour(Featrix::FCRecognitionSearchDescriptionXML(std::string()));
    }
    static Featrix::VehicleRecognitionSearchDescriptionXML VehicleDescription()
    {
        return InTheHour(Featrix::VehicleRecognitionSearchDescriptionXML(std::string()));
    }
    static Featrix::CaptureSearchDescription CaptureDescription()
    {
        return InTheHour(Featrix::CaptureSearchDescription(std::string()));
    }
    static Featrix::FaceDataSearchCond LibraryCondition()
    {
        Featrix::FaceDataSearchCond condition{std::string()};
        condition.iMaxResults = 100;
        return condition;
    }

protected:
    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        ASSERT_TRUE(simsite::CSite::Instance()->SetCapability(kLoginID, simsite::kPictureSearchKind,
                                                              simsite::PictureSearchDocument(PictureRates())));
    }
};

// The same for the controllers: their notices are delivered with
// sendPostedEvents, and the notices they show are closed after each case.
class CPictureSearchControllerTest : public CPictureSearchSiteTest
{
public:
    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    static void Settle(std::int64_t milliseconds)
    {
        ASSERT_TRUE(Advance(milliseconds));
        QApplication::sendPostedEvents();
    }

protected:
    void SetUp() override
    {
        CPictureSearchSiteTest::SetUp();
        Information()->ClearEventList();
    }

    void TearDown() override
    {
        Information()->CloseAllNotices();
        Information()->ClearEventList();
        CPictureSearchSiteTest::TearDown();
    }
};

}  // namespace picture_search_site
