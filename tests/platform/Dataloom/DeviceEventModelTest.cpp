#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <thread>

#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/MarbDeviceModel.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
#include "plugins/DevicePlugins/TestSite.h"
#include "logical/PublicInterface/IAbstractSkylet.h"

namespace device_event_model_test {

using namespace DevicePlugins::test;

class DeviceEventModelTest : public ::testing::Test
{
protected:
    void SetUp() override { BuildTestSite(m_site); }

    // A guard report of the device, made on a thread of the site.
    void ReportOnSiteThread(const std::string& key)
    {
        std::thread device([&] { m_site.Arming().ReportFailure(key, 1, 13); });
        device.join();
    }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_marb{m_site};
    DevicePlugins::CSkyletManager m_skylet{m_site};
};

// Reports made on the site's thread arrive on the model's thread, once posted
// events run; a model that is gone gets none.
TEST_F(DeviceEventModelTest, AMakerDevicesReportsArriveOnTheModelsThread)
{
    Dataloom::MarbDeviceNodeParam param;
    param.bWithOffline = 1;
    auto devices = std::make_unique<Dataloom::CIMarbDeviceManagerModel>(&m_marb, param, nullptr);
    Dataloom::CMarbDeviceModel* events = devices->FindDeviceEventModelByDeviceGUID(kRecorderGUID);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(devices->FindDeviceEventModelByDeviceGUID(kRecorderGUID), events) << "one model per device";
    EXPECT_EQ(devices->FindDeviceEventModelByDeviceGUID("NO-SUCH"), nullptr);
    QSignalSpy spy(events, &Dataloom::CMarbDeviceModel::SignalDeviceEvent);

    ReportOnSiteThread(kRecorderGUID);
    EXPECT_EQ(spy.count(), 0) << "nothing runs on the site's thread";
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(spy.count(), 1);
    const auto event = spy.at(0).at(0).value<Dataloom::CMarbDeviceEvent>();
    EXPECT_EQ(event.m_nKind, 16);
    EXPECT_EQ(event.m_strDeviceGUID, kRecorderGUID);
    EXPECT_EQ(event.m_nErrorCode, 13);

    ReportOnSiteThread(kRecorderGUID);
    devices.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(spy.count(), 1) << "none once the model is gone";
    EXPECT_EQ(m_marb.GetOutstandingCopyCount(), 0u) << "the device object went back with the model";
}

TEST_F(DeviceEventModelTest, ACloudDeviceModelHoldsItsDeviceUntilTheAccountModelGoes)
{
    Dataloom::SkyletAccountParam param;
    param.bDeviceRows = 1;
    auto accounts = std::make_unique<Dataloom::CISkyletAccountMgrModel>(&m_skylet, param, nullptr);
    Dataloom::CSkyletDeviceModel* model = accounts->GetSkyletDeviceModel(kCloudDeviceID);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->GetDevice(), nullptr);
    EXPECT_EQ(model->GetDevice()->GetDeviceName(), m_site.GetDevices(simsite::DeviceFamily::Cloud).front().name);
    EXPECT_EQ(accounts->GetSkyletDeviceModel(kCloudDeviceID + 1), nullptr) << "not listed";
    QSignalSpy spy(model, &Dataloom::CSkyletDeviceModel::SignalSkyletDeviceEvent);

    ReportOnSiteThread(simsite::CDeviceArming::CloudKey(int(kCloudDeviceID)));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<Dataloom::CSkyletDeviceEvent>().m_uDeviceID, kCloudDeviceID);
    EXPECT_EQ(m_skylet.GetOutstandingCopyCount(), 1u);
    accounts.reset();
    EXPECT_EQ(m_skylet.GetOutstandingCopyCount(), 0u);
}

}  // namespace device_event_model_test
