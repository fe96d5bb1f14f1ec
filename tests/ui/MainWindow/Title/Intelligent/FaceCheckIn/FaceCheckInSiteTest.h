#pragma once

// The report site with "Gate Recorder" (G1 on channel 1, G2 on 2), reached
// at its own address, whose face check-in keeps two libraries, 20 persons
// seen on G1 in library 1 and one on G2 in library 2.

#include <string>

#include <QTreeView>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInCamera.h"

namespace Corvane {

// window: the persons the device answers at once whatever it is asked, 0
// for what it is asked; persons: those seen on G1 in library 1, "Person 1"
// on, each with the picture of seed 1000 + n.
inline std::string CheckInDocument(int polls, int window = 0, int persons = 20)
{
    std::string document = "<FaceCheckIn><Library><id>1</id><name>Staff</name></Library>"
                           "<Library><id>2</id><name>Visitors</name></Library>";
    for (int n = 1; n <= persons; ++n)
        document += "<Person><name>Person " + std::to_string(n) + "</name><library>1</library><channel>1</channel>"
                    "<count>" + std::to_string(n) + "</count><seed>" + std::to_string(1000 + n) + "</seed></Person>";
    document += "<Person><name>Guest</name><library>2</library><channel>2</channel><count>1</count>"
                "<seed>77</seed></Person>";
    return document + "<polls>" + std::to_string(polls) + "</polls><window>" + std::to_string(window) +
           "</window></FaceCheckIn>";
}

// Ticks the camera in the check-in page's tree as a click on its box does,
// which also reads the device's libraries; false when the tree has no such camera.
inline bool TickCheckInCamera(QWidget& page, unsigned int cameraID)
{
    const auto* tree = page.findChild<QTreeView*>(QStringLiteral("m_pCameraTreeView"));
    QAbstractItemModel* model = tree ? tree->model() : nullptr;
    for (int g = 0; model && g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        for (int row = 0; row < model->rowCount(group); ++row) {
            const QModelIndex index = model->index(row, 0, group);
            if (index.data(CorvaGUIToolkit::CameraIDRole).toUInt() != cameraID)
                continue;
            model->setData(index, int(Qt::Checked), Qt::CheckStateRole);
            QMetaObject::invokeMethod(&page, "OnCameraTreeIndexSelected", Q_ARG(QModelIndex, index));
            return true;
        }
    }
    return false;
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
