#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <string>
#include <vector>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/IMarbDeviceModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "Dataloom/NodeKind.h"
#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
#include "plugins/DevicePlugins/TestSite.h"
#include "DevicePlugins/TransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"

namespace device_mgr_model_test {

using ::testing::ElementsAre;
using namespace Dataloom;
using namespace DevicePlugins::test;

// The display texts of the rows under parent.
std::vector<std::string> Rows(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows.push_back(model.index(row, 0, parent).data().toString().toStdString());
    return rows;
}

QModelIndex RowNamed(const QAbstractItemModel& model, const QString& name, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data().toString() == name)
            return index;
    }
    return QModelIndex();
}

// The test site of the device plug-ins, with an access controller and a
// decoder of the maker's besides.
class DeviceMgrModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildTestSite(m_site);
        simsite::DeviceInfo entrance;
        entrance.guid = "ACS-1";
        entrance.name = "Entrance Controller";
        entrance.category = corvane::Device::AccessControlDevice;
        entrance.doors = {{"", 1, "Front Door"}};
        entrance.zones = {{"", 1, "Hall"}};
        entrance.alarmInputs = {{"", 1, "Exit Button"}};
        ASSERT_TRUE(m_site.AddDevice(entrance));
        simsite::DeviceInfo decoder;
        decoder.guid = "DEC-1";
        decoder.name = "Wall Decoder";
        decoder.category = corvane::Device::DecodeDevice;
        ASSERT_TRUE(m_site.AddDevice(decoder));
    }

    void TearDown() override
    {
        EXPECT_EQ(m_marb.GetOutstandingCopyCount(), 0u) << "every element copy a model read is given back";
        EXPECT_EQ(m_thirdParty.GetOutstandingCopyCount(), 0u);
        EXPECT_EQ(m_panels.GetOutstandingCopyCount(), 0u);
    }

    static MarbDeviceNodeParam MarbParam(bool offline, std::vector<unsigned int> categories, bool elements,
                                         int channels)
    {
        MarbDeviceNodeParam param;
        param.bWithOffline = offline ? 1 : 0;
        param.vecDeviceCategories = std::move(categories);
        param.bWithElements = elements ? 1 : 0;
        param.nChannelRows = channels;
        return param;
    }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_marb{m_site};
    DevicePlugins::CSkyletManager m_skylet{m_site};
    DevicePlugins::CTransportThirdPartyDeviceManager m_thirdParty{m_site};
    DevicePlugins::CFerrantDeviceManager m_panels{m_site};
};

TEST_F(DeviceMgrModelTest, TheMakersDevicesAreListedAsTheParametersAsk)
{
    struct Case
    {
        const char* what;
        MarbDeviceNodeParam param;
        std::vector<std::string> devices;
    };
    const std::vector<Case> cases = {
        {"every device",
         MarbParam(true, {}, false, 0),
         {"Lobby Recorder", "Empty Recorder", "Entrance Controller", "Wall Decoder"}},
        {"logged-in devices only", MarbParam(false, {}, false, 0), {"Lobby Recorder"}},
        {"access controllers and decoders",
         MarbParam(true, {102, 1}, false, 0),
         {"Entrance Controller", "Wall Decoder"}},
    };
    for (const Case& c : cases) {
        CIMarbDeviceManagerModel model(&m_marb, c.param, nullptr);
        EXPECT_EQ(Rows(model), c.devices) << c.what;
    }

    CIMarbDeviceManagerModel model(&m_marb, MarbParam(true, {}, true, 1), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex recorder = RowNamed(model, "Lobby Recorder");
    EXPECT_EQ(recorder.data(CorvaGUIToolkit::DeviceGUIDRole).toString(), kRecorderGUID);
    EXPECT_EQ(recorder.data(CorvaGUIToolkit::NodeKindRole).toUInt(), MarbDeviceNode);
    EXPECT_EQ(recorder.data(DeviceCategoryRole).toInt(), corvane::Device::EncodeDevice);
    EXPECT_THAT(Rows(model, recorder), ElementsAre("Door", "Desk", "Spare")) << "a recorder lists its channels";
    EXPECT_EQ(RowNamed(model, "Wall Decoder").data(CorvaGUIToolkit::NodeKindRole).toUInt(), MatrixDeviceNode);

    const QModelIndex entrance = RowNamed(model, "Entrance Controller");
    EXPECT_EQ(entrance.data(CorvaGUIToolkit::NodeKindRole).toUInt(), AccessControlDeviceNode);
    ASSERT_THAT(Rows(model, entrance), ElementsAre("Front Door", "Hall", "Exit Button"));
    const std::vector<std::pair<unsigned int, int>> elements = {
        {ACSDoorNode, ACSDoorIDRole}, {ZoneNode, ACSZoneIDRole}, {ACSAlarmInputNode, ACSAlarmInputIDRole}};
    for (int row = 0; row < 3; ++row) {
        const QModelIndex element = model.index(row, 0, entrance);
        EXPECT_EQ(element.data(CorvaGUIToolkit::NodeKindRole).toUInt(), elements[row].first);
        const QString guid = element.data(elements[row].second).toString();
        ASSERT_TRUE(m_site.FindElement(guid.toStdString()).has_value()) << "row " << row << " names its element";
        EXPECT_EQ(m_site.FindElement(guid.toStdString())->element.name, element.data().toString().toStdString());
    }
}

TEST_F(DeviceMgrModelTest, DeviceModelsFollowTheRowsAndHoldTheirDevices)
{
    CIMarbDeviceManagerModel model(&m_marb, MarbParam(true, {102, 1}, false, 0), nullptr);
    std::vector<CIMarbDeviceModel*> models;
    ASSERT_TRUE(model.FindDeviceModels(models));
    ASSERT_EQ(models.size(), 2u);
    const std::vector<std::string> guids = {"ACS-1", "DEC-1"};
    for (std::size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i]->GetDeviceGUID(), guids[i]) << "row " << i;
        ASSERT_NE(models[i]->GetDevice(), nullptr) << "row " << i;
        EXPECT_EQ(models[i]->GetDevice()->GetDeviceGUID(), guids[i]) << "row " << i;
    }
    std::vector<CIMarbDeviceModel*> again{nullptr};
    ASSERT_TRUE(model.FindDeviceModels(again));
    EXPECT_EQ(again, (std::vector<CIMarbDeviceModel*>{nullptr, models[0], models[1]}))
        << "a second call appends the same entries";

    CIMarbDeviceManagerModel none(nullptr, MarbParam(true, {}, false, 0), nullptr);
    std::vector<CIMarbDeviceModel*> nothing;
    EXPECT_FALSE(none.FindDeviceModels(nothing));
    EXPECT_TRUE(nothing.empty());
}

TEST_F(DeviceMgrModelTest, DevicesAreFoundByGUIDOrIDAndMissesAreNull)
{
    CIMarbDeviceManagerModel marb(&m_marb, MarbParam(true, {}, false, 0), nullptr);
    ASSERT_NE(marb.FindDeviceByDeviceGUID(kRecorderGUID), nullptr);
    EXPECT_EQ(marb.FindDeviceByDeviceGUID(kRecorderGUID)->DeviceName, "Lobby Recorder");
    EXPECT_EQ(marb.FindDeviceByDeviceGUID(kRecorderGUID)->UserID, kRecorderLogin);
    ASSERT_NE(marb.FindDeviceModelByDeviceGUID("DEC-1"), nullptr);
    EXPECT_EQ(marb.FindDeviceModelByDeviceGUID("DEC-1")->Data(Qt::DisplayRole).toString(), "Wall Decoder");
    EXPECT_EQ(marb.FindDeviceByDeviceGUID("NO-SUCH"), nullptr);
    EXPECT_EQ(marb.FindDeviceModelByDeviceGUID(""), nullptr);

    FerrantDeviceParam panelParam;
    panelParam.bWithOffline = 1;
    panelParam.bWithZones = 1;
    CIFerrantDeviceMgrModel panels(&m_panels, panelParam, nullptr);
    ASSERT_NE(panels.FindDeviceByDeviceID(kPanelID), nullptr);
    EXPECT_EQ(panels.FindDeviceByDeviceID(kPanelID)->DeviceID, static_cast<int>(kPanelID));
    ASSERT_NE(panels.FindDeviceModelByDeviceID(kPanelID), nullptr);
    EXPECT_EQ(panels.FindDeviceModelByDeviceID(kPanelID)->ChildCount(), 3);
    EXPECT_EQ(panels.FindDeviceByDeviceID(kPanelID + 1), nullptr);
    EXPECT_EQ(panels.FindDeviceModelByDeviceID(0), nullptr);

    CIMarbDeviceManagerModel none(nullptr, MarbParam(true, {}, false, 0), nullptr);
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_EQ(none.FindDeviceByDeviceGUID(kRecorderGUID), nullptr);
}

TEST_F(DeviceMgrModelTest, TheOtherFamiliesListTheirDevicesWithIDsAndElements)
{
    TransportThirdPartyDeviceNodeParam transportParam;
    transportParam.bChannelRows = 1;
    CITransportThirdPartyDeviceMgrModel transport(&m_thirdParty, transportParam, nullptr);
    ASSERT_EQ(transport.rowCount(), 1);
    const QModelIndex bay = transport.index(0, 0);
    EXPECT_EQ(bay.data(CorvaGUIToolkit::DeviceIDRole).toUInt(), kThirdPartyID);
    EXPECT_EQ(bay.data(CorvaGUIToolkit::NodeKindRole).toUInt(), TransportDeviceNode);
    EXPECT_EQ(bay.data(DeviceCategoryRole).toInt(), corvane::Device::TransportThirdPartyDevice);
    EXPECT_EQ(transport.rowCount(bay), 1);

    SkyletAccountParam skyletParam;
    skyletParam.bDeviceRows = 1;
    skyletParam.bChannelRows = 1;
    CISkyletAccountMgrModel skylet(&m_skylet, skyletParam, nullptr);
    ASSERT_THAT(Rows(skylet), ElementsAre("Cloud Camera"));
    EXPECT_EQ(skylet.index(0, 0).data(CorvaGUIToolkit::DeviceIDRole).toUInt(), kCloudDeviceID);
    EXPECT_EQ(skylet.index(0, 0).data(CorvaGUIToolkit::NodeKindRole).toUInt(), SkyletDeviceNode);
    EXPECT_THAT(Rows(skylet, skylet.index(0, 0)), ElementsAre("Cloud 1", "Cloud 2"));
    skyletParam.bChannelRows = 0;
    EXPECT_EQ(CISkyletAccountMgrModel(&m_skylet, skyletParam, nullptr).rowCount(skylet.index(0, 0)), 0);

    FerrantDeviceParam panelParam;
    panelParam.bWithOffline = 1;
    panelParam.bWithZones = 1;
    CIFerrantDeviceMgrModel panels(&m_panels, panelParam, nullptr);
    ASSERT_EQ(panels.rowCount(), 1);
    const QModelIndex panel = panels.index(0, 0);
    EXPECT_EQ(panel.data(CorvaGUIToolkit::NodeKindRole).toUInt(), FerrantDeviceNode);
    ASSERT_EQ(panels.rowCount(panel), 3);
    for (int row = 0; row < 3; ++row) {
        const QModelIndex zone = panels.index(row, 0, panel);
        EXPECT_EQ(zone.data(CorvaGUIToolkit::NodeKindRole).toUInt(), ZoneNode);
        const auto found = m_site.FindElementByID(simsite::DeviceFamily::AlarmPanel, simsite::ElementKind::Zone,
                                                  zone.data(FerrantZoneIDRole).toInt());
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->element.name, zone.data().toString().toStdString());
    }
}

TEST_F(DeviceMgrModelTest, RefreshFollowsTheManagersDevices)
{
    CIMarbDeviceManagerModel model(&m_marb, MarbParam(true, {}, false, 0), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    ASSERT_TRUE(m_site.RemoveDevice(kRecorderLogin));
    simsite::DeviceInfo added;
    added.guid = "REC-9";
    added.name = "Garage Recorder";
    ASSERT_TRUE(m_site.AddDevice(added));
    model.Refresh();
    EXPECT_THAT(Rows(model), ElementsAre("Empty Recorder", "Entrance Controller", "Wall Decoder", "Garage Recorder"));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.FindDeviceByDeviceGUID(kRecorderGUID), nullptr) << "a device that is gone is no longer found";
    EXPECT_NE(model.FindDeviceByDeviceGUID("REC-9"), nullptr);

    // A listing that fails leaves the rows as they are.
    m_site.ScriptOutcome(std::string(DevicePlugins::CMarbDeviceManager::kPluginID) + ".GetAllAbstractDeviceStructs",
                         simsite::Outcome::Failure(1));
    m_site.ClearDevices();
    model.Refresh();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_NE(model.FindDeviceByDeviceGUID("REC-9"), nullptr);
}

}  // namespace device_mgr_model_test
