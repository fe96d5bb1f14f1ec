#pragma once

// The report site with "Gate Recorder" (G1 on channel 1, G2 on 2), reached
// at its own address, whose face check-in keeps two libraries, 20 persons
// seen on G1 in library 1 and one on G2 in library 2.

#include <string>

#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInCamera.h"

namespace Corvane {

// window: the persons the device answers at once whatever it is asked, 0
// for what it is asked.
inline std::string CheckInDocument(int polls, int window = 0)
{
    std::string document = "<FaceCheckIn><Library><id>1</id><name>Staff</name></Library>"
                           "<Library><id>2</id><name>Visitors</name></Library>";
    for (int n = 1; n <= 20; ++n)
        document += "<Person><name>Person " + std::to_string(n) + "</name><library>1</library><channel>1</channel>"
                    "<count>" + std::to_string(n) + "</count><seed>" + std::to_string(1000 + n) + "</seed></Person>";
    document += "<Person><name>Guest</name><library>2</library><channel>2</channel><count>1</count>"
                "<seed>77</seed></Person>";
    return document + "<polls>" + std::to_string(polls) + "</polls><window>" + std::to_string(window) +
           "</window></FaceCheckIn>";
}

class FaceCheckInSiteTest : public corvane::test::ReportManagerSiteTest
{
protected:
    static constexpr char kGate[] = "REC-71";

    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        // A device still at work is asked again at once.
        CSearchFaceCheckInCamera::SetPollPause(std::chrono::milliseconds(0));
        simsite::DeviceInfo gate;
        gate.guid = kGate;
        gate.name = "Gate Recorder";
        gate.address = "192.0.2.71";
        gate.port = 8000;
        gate.userName = "admin";
        gate.password = "gate-pass";
        gate.channels = {{"", 1, "G1"}, {"", 2, "G2"}};
        ASSERT_TRUE(Site().AddDevice(gate));
        ASSERT_TRUE(ImportMarb(kGate));
        Deliver();
        m_login = SiteLogIn(kGate);
        ASSERT_GE(m_login, 0);
        ASSERT_TRUE(Site().SetCapability(m_login, "FaceCheckIn", CheckInDocument(3)));
        m_door = Controller().GetICameraByID(CameraID("G1_Gate Recorder"));
        ASSERT_NE(m_door, nullptr);
        m_info.strFDIDs = "1";
        m_info.vecChannels = {1};
    }
    void TearDown() override
    {
        CSearchFaceCheckInCamera::SetPollPause(CSearchFaceCheckInCamera::kDefaultPollPause);
        ReportManagerSiteTest::TearDown();
    }

    int m_login = -1;
    // G1, and a window of library 1 on its channel.
    const corvane::ICamera* m_door = nullptr;
    SearchFaceCheckInInfo m_info;
};

}  // namespace Corvane
