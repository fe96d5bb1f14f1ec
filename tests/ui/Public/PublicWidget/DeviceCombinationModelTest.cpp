#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QPixmap>
#include <QSignalSpy>

#include <memory>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "Dataloom/NodeKind.h"
#include "ModelRows.h"
#include "ResourceSiteTest.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "ui/Public/PublicWidget/CheckedACSDeviceModel.h"
#include "ui/Public/PublicWidget/CheckedDeviceModel.h"
#include "ui/Public/PublicWidget/CheckedFerrantDeviceModel.h"
#include "ui/Public/PublicWidget/CheckedMatrixModel.h"
#include "ui/Public/PublicWidget/EncodeDeviceCombinationModel.h"

namespace corvane::test {
namespace device_combination_model_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<std::string> kAllDevices = {"Bay Camera",          "Cloud 41",     "Lobby Recorder", "Yard Recorder",
                                              "Entrance Controller", "Wall Decoder", "Warehouse Panel"};

Dataloom::MarbDeviceNodeParam PageMarbParam(std::vector<unsigned int> categories = {})
{
    Dataloom::MarbDeviceNodeParam param;
    param.bWithOffline = 1;
    param.vecDeviceCategories = std::move(categories);
    param.bWithElements = 1;
    return param;
}

std::unique_ptr<CDeviceCombinationModel> AllFamilies(bool showAction)
{
    return std::make_unique<CDeviceCombinationModel>(nullptr, true, true, true, showAction, true, PageMarbParam(), true,
                                                     Dataloom::FerrantDeviceParam());
}

// The actions a device row offers, as "Refresh" and "Import to Group".
std::vector<std::string> Actions(const QModelIndex& device)
{
    std::vector<std::string> actions;
    for (int role : {CorvaGUIToolkit::ActionTextRole, CorvaGUIToolkit::SecondActionTextRole}) {
        if (device.data(role).isValid())
            actions.push_back(device.data(role).toString().toStdString());
    }
    return actions;
}

using DeviceCombinationModelTest = ResourceSiteTest;

TEST_F(DeviceCombinationModelTest, TheMergedListHoldsTheFamiliesInTheirOrder)
{
    const std::unique_ptr<CDeviceCombinationModel> all = AllFamilies(false);
    CDeviceCombinationModel& model = *all;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(ModelRows(model), kAllDevices);
    const std::vector<unsigned int> kinds = {Dataloom::TransportDeviceNode,     Dataloom::SkyletDeviceNode,
                                             Dataloom::MarbDeviceNode,          Dataloom::MarbDeviceNode,
                                             Dataloom::AccessControlDeviceNode, Dataloom::MatrixDeviceNode,
                                             Dataloom::FerrantDeviceNode};
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.index(row, 0).data(CorvaGUIToolkit::NodeKindRole).toUInt(), kinds[row]) << row;
    EXPECT_THAT(ModelRows(model, RowNamed(model, "Entrance Controller")),
                ElementsAre("Front", "Back", "Hall", "Button"));
    EXPECT_THAT(Actions(model.index(2, 0)), IsEmpty()) << "no actions without bShowAction";

    EXPECT_NE(model.GetTransportThirdPartyDeviceMgrModel(), nullptr);
    EXPECT_NE(model.GetSkyletAccountMgrModel(), nullptr);
    EXPECT_NE(model.GetMarbDeviceMgrModel(), nullptr);
    EXPECT_NE(model.FerrantDeviceMgrModel(), nullptr);
}

TEST_F(DeviceCombinationModelTest, DevicesAreFoundByGUIDOrIDAndAMissIsNull)
{
    const std::unique_ptr<CDeviceCombinationModel> all = AllFamilies(false);
    const CDeviceCombinationModel& model = *all;
    ASSERT_NE(model.GetDevice(std::string("REC-2")), nullptr);
    EXPECT_EQ(model.GetDevice(std::string("REC-2"))->DeviceName, "Yard Recorder");
    EXPECT_EQ(model.GetDevice(std::string("NO-SUCH")), nullptr);
    ASSERT_NE(model.GetDevice(static_cast<unsigned int>(kPanelID)), nullptr);
    EXPECT_EQ(model.GetDevice(static_cast<unsigned int>(kPanelID))->DeviceName, "Warehouse Panel");
    EXPECT_EQ(model.GetDevice(static_cast<unsigned int>(kThirdPartyID)), nullptr) << "only panels are found by ID";
    ASSERT_NE(model.FindDeviceModelByDeviceGUID("ACS-1"), nullptr);
    EXPECT_EQ(model.FindDeviceModelByDeviceGUID("ACS-1")->ChildCount(), 4);
    EXPECT_EQ(model.FindDeviceModelByDeviceGUID("NO-SUCH"), nullptr);
    ASSERT_NE(model.FindDeviceModelByDeviceID(kPanelID), nullptr);
    EXPECT_EQ(model.FindDeviceModelByDeviceID(kPanelID)->Data(Qt::DisplayRole).toString(), "Warehouse Panel");
    EXPECT_EQ(model.FindDeviceModelByDeviceID(99), nullptr);

    const CDeviceCombinationModel withoutMaker(nullptr, false, true, true, false, true, PageMarbParam(), true,
                                               Dataloom::FerrantDeviceParam());
    EXPECT_EQ(withoutMaker.GetMarbDeviceMgrModel(), nullptr);
    for (const char* guid : {"REC-1", "ACS-1", ""})
        EXPECT_EQ(withoutMaker.GetDevice(std::string(guid)), nullptr) << guid;
    EXPECT_EQ(withoutMaker.FindDeviceModelByDeviceGUID("REC-1"), nullptr);
}

TEST_F(DeviceCombinationModelTest, TheEncodingDeviceListOffersTheFamiliesAskedFor)
{
    using Param = CEncodeDeviceCombinationModel::EncodeDeviceCombinationModelParam;
    struct Case
    {
        const char* what;
        Param param;
        std::vector<std::string> devices;
        bool transport, skylet, marb;
    };
    const std::vector<Case> cases = {
        {"nothing asked", {false, false, false}, {}, false, false, false},
        {"transport devices only", {true, false, false}, {"Bay Camera"}, true, false, false},
        {"every family",
         {true, true, true},
         {"Bay Camera", "Cloud 41", "Lobby Recorder", "Yard Recorder", "Entrance Controller", "Wall Decoder"},
         true,
         true,
         true},
    };
    for (const Case& c : cases) {
        CEncodeDeviceCombinationModel model(nullptr, c.param);
        EXPECT_EQ(ModelRows(model), c.devices) << c.what;
        EXPECT_EQ(model.GetTransportThirdPartyDeviceMgrModel() != nullptr, c.transport) << c.what;
        EXPECT_EQ(model.GetSkyletDeviceMgrModel() != nullptr, c.skylet) << c.what;
        EXPECT_EQ(model.GetMarbDeviceMgrModel() != nullptr, c.marb) << c.what;
    }

    CEncodeDeviceCombinationModel model(nullptr, {true, true, true});
    EXPECT_THAT(Actions(RowNamed(model, "Bay Camera")), ElementsAre("Import to Group"));
    EXPECT_THAT(Actions(RowNamed(model, "Lobby Recorder")), ElementsAre("Refresh", "Import to Group"));
    EXPECT_THAT(Actions(RowNamed(model, "Cloud 41")), ElementsAre("Refresh", "Import to Group"));
    EXPECT_THAT(ModelRows(model, RowNamed(model, "Lobby Recorder")), ElementsAre("Door", "Desk", "Yard"))
        << "the import page sees the channels";
    const QModelIndex recorder = RowNamed(model, "Lobby Recorder");
    EXPECT_FALSE(recorder.data(CorvaGUIToolkit::ActionIconRole).value<QPixmap>().isNull());
    EXPECT_FALSE(recorder.data(CorvaGUIToolkit::SecondActionIconRole).value<QPixmap>().isNull());
}

TEST_F(DeviceCombinationModelTest, WithoutManagerPluginsTheListsAreEmpty)
{
    Host().Uninit();
    CEncodeDeviceCombinationModel encode(nullptr, {true, true, true});
    EXPECT_EQ(encode.rowCount(), 0);
    EXPECT_EQ(encode.GetMarbDeviceMgrModel(), nullptr);
    const std::unique_ptr<CDeviceCombinationModel> merged = AllFamilies(true);
    EXPECT_EQ(merged->rowCount(), 0);
    EXPECT_EQ(merged->GetDevice(std::string("REC-1")), nullptr);
    EXPECT_EQ(merged->FerrantDeviceMgrModel(), nullptr);
}

// A device added to the site after the list was made arrives at the next
// refresh of its family, decorated as if it had been there.
TEST_F(DeviceCombinationModelTest, ADeviceAddedLaterIsDecoratedQuietly)
{
    const std::unique_ptr<CDeviceCombinationModel> all = AllFamilies(true);
    CDeviceCombinationModel& model = *all;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_THAT(Actions(RowNamed(model, "Warehouse Panel")), ElementsAre("Import to Group"));
    EXPECT_THAT(Actions(RowNamed(model, "Bay Camera")), ElementsAre("Import to Group"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    simsite::DeviceInfo recorder;
    recorder.guid = "REC-9";
    recorder.name = "Garage Recorder";
    ASSERT_TRUE(Site().AddDevice(recorder));
    simsite::DeviceInfo transport;
    transport.family = simsite::DeviceFamily::ThirdParty;
    transport.name = "Dock Camera";
    ASSERT_TRUE(Site().AddDevice(transport));
    simsite::DeviceInfo panel;
    panel.family = simsite::DeviceFamily::AlarmPanel;
    panel.name = "Office Panel";
    ASSERT_TRUE(Site().AddDevice(panel));
    model.GetMarbDeviceMgrModel()->Refresh();
    model.GetTransportThirdPartyDeviceMgrModel()->Refresh();
    model.FerrantDeviceMgrModel()->Refresh();

    EXPECT_EQ(inserted.count(), 3);
    EXPECT_EQ(changed.count(), 0) << "the decoration raises no change";
    EXPECT_THAT(Actions(RowNamed(model, "Garage Recorder")), ElementsAre("Refresh", "Import to Group"));
    const QModelIndex dock = RowNamed(model, "Dock Camera");
    EXPECT_EQ(dock.data(Dataloom::DeviceCategoryRole).toInt(), 7);
    EXPECT_THAT(Actions(dock), ElementsAre("Import to Group")) << "a transport device has nothing to refresh";
    EXPECT_THAT(Actions(RowNamed(model, "Office Panel")), ElementsAre("Import to Group"))
        << "a panel that comes later is offered what the panels there already are";
    EXPECT_EQ(dock.row(), 1) << "the new transport device stays in its family's place";
}

TEST_F(DeviceCombinationModelTest, TheCheckedListReportsTickedDevicesPerFamily)
{
    CCheckedDeviceModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(ModelRows(model), kAllDevices);
    EXPECT_THAT(Actions(model.index(0, 0)), IsEmpty());
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_THAT(model.GetCheckedMarbDeviceGUIDs(), IsEmpty());

    model.SetAllCheckState(Qt::Checked);
    EXPECT_EQ(model.GetCheckedSkyletDeviceIDs(), std::vector<unsigned int>{kCloudDeviceID});
    EXPECT_EQ(model.GetCheckedTransportThirdPartyDeviceIDs(), std::vector<unsigned int>{kThirdPartyID});
    EXPECT_EQ(model.GetCheckedFerrantDeviceIDs(), std::vector<unsigned int>{kPanelID});
    EXPECT_THAT(model.GetCheckedMarbDeviceGUIDs(), ElementsAre("REC-1", "REC-2", "ACS-1", "DEC-1"));
    QList<QModelIndex> marb = model.GetCheckedMarbDevices();
    ASSERT_EQ(marb.size(), 4);
    EXPECT_EQ(marb[0], model.index(2, 0));
    EXPECT_EQ(model.GetCheckedTransportThirdPartyDevices(), QList<QModelIndex>{model.index(0, 0)});
    EXPECT_EQ(model.GetCheckedSkyletDevices(), QList<QModelIndex>{model.index(1, 0)});
    EXPECT_EQ(model.GetCheckedFerrantDevices(), QList<QModelIndex>{model.index(6, 0)});

    model.SetAllCheckState(Qt::Unchecked);
    const QModelIndex entrance = RowNamed(model, "Entrance Controller");
    model.setData(model.index(0, 0, entrance), Qt::Checked, Qt::CheckStateRole);
    model.setData(RowNamed(model, "Bay Camera"), Qt::Checked, Qt::CheckStateRole);
    EXPECT_THAT(model.GetCheckedMarbDeviceGUIDs(), IsEmpty())
        << "a ticked door is no device, and a transport device is no maker's device";
    EXPECT_THAT(model.GetCheckedMarbDevices(), IsEmpty());
    EXPECT_EQ(model.GetCheckedTransportThirdPartyDeviceIDs(), std::vector<unsigned int>{kThirdPartyID});
}

TEST_F(DeviceCombinationModelTest, TheMatrixListReportsTickedMatrixDevices)
{
    CCheckedMatrixModel model(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    Dataloom::CIMarbDeviceManagerModel devices(Host().GetIAbstractMarbDeviceManager(), PageMarbParam({1, 0}), nullptr);
    model.AddModel(&devices);
    EXPECT_THAT(ModelRows(model), ElementsAre("Lobby Recorder", "Yard Recorder", "Wall Decoder"));
    model.SetAllCheckState(Qt::Checked);
    EXPECT_THAT(model.GetCheckedMatrixs(), ElementsAre("DEC-1")) << "only matrix devices count";
    model.setData(RowNamed(model, "Wall Decoder"), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_THAT(model.GetCheckedMatrixs(), IsEmpty());
}

TEST_F(DeviceCombinationModelTest, AccessControlItemsCountByTheirTickedElements)
{
    CCheckedACSDeviceModel model(PageMarbParam({102, 1}), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_THAT(ModelRows(model), ElementsAre("Entrance Controller", "Wall Decoder"));
    const QModelIndex entrance = model.index(0, 0);
    for (const QModelIndex& row : {entrance, model.index(1, 0), model.index(2, 0, entrance)})
        EXPECT_EQ(row.data(Qt::CheckStateRole), QVariant(0)) << "everything starts unchecked";

    model.setData(entrance, Qt::Checked, Qt::CheckStateRole);
    std::vector<std::string> items;
    model.GetCheckedItems(items);
    EXPECT_THAT(items, IsEmpty()) << "a device with elements counts by its elements only";

    model.setData(RowNamed(model, "Back", entrance), Qt::Checked, Qt::CheckStateRole);
    model.setData(RowNamed(model, "Button", entrance), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    model.GetCheckedItems(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Site().FindElement(items[0])->element.name, "Back");
    EXPECT_EQ(Site().FindElement(items[1])->element.name, "Button");
    EXPECT_EQ(items[2], "DEC-1") << "a device without elements counts by its own box";
}

TEST_F(DeviceCombinationModelTest, PanelItemsCountByTheirTickedZones)
{
    struct Case
    {
        const char* what;
        std::uint8_t zones;
        std::vector<std::string> ticked;
        std::vector<unsigned int> items;
    };
    const std::vector<Case> cases = {
        {"a panel without zone rows counts by its box", 0, {"Warehouse Panel"}, {kPanelID}},
        {"a panel with zones counts by its zones", 1, {"Warehouse Panel", "Door"}, {12}},
        {"nothing ticked", 1, {}, {}},
    };
    for (const Case& c : cases) {
        Dataloom::FerrantDeviceParam param;
        param.bWithOffline = 1;
        param.bWithZones = c.zones;
        CCheckedFerrantDeviceModel model(param, nullptr);
        const QModelIndex panel = RowNamed(model, "Warehouse Panel");
        ASSERT_TRUE(panel.isValid()) << c.what;
        for (const std::string& name : c.ticked) {
            const QModelIndex row = name == "Warehouse Panel" ? panel : RowNamed(model, name, panel);
            model.setData(row, Qt::Checked, Qt::CheckStateRole);
        }
        std::vector<unsigned int> items;
        model.GetCheckedItems(items);
        EXPECT_EQ(items, c.items) << c.what;
    }
}

}  // namespace device_combination_model_test
}  // namespace corvane::test
