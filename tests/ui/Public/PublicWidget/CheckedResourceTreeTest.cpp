#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>
#include <tuple>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/AlarmInputLogicModel.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/RegionLogicModel.h"
#include "ModelRows.h"
#include "ResourceSiteTest.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "ui/Public/PublicWidget/CheckedAlarmInModel.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/Public/PublicWidget/CheckedRegionModel.h"
#include "CorvaPlayWindow/ui/PublicWidget/CombinationModelWithClearItem.h"

namespace corvane::test {
namespace checked_resource_tree_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr int kStored = CorvaGUIToolkit::StoredCheckStateRole;

using CheckedResourceTreeTest = ResourceSiteTest;

TEST_F(CheckedResourceTreeTest, TheCameraTreeShowsTheGroupsWithTheirCameras)
{
    CCheckedEncodeGroupModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    EXPECT_THAT(ModelRows(model), ElementsAre("Lobby Recorder", "Yard Recorder", "Warehouse Panel"));
    const QModelIndex lobby = RowNamed(model, "Lobby Recorder");
    EXPECT_EQ(lobby.data(CorvaGUIToolkit::NodeKindRole).toUInt(), Dataloom::GroupNode);
    ASSERT_EQ(model.rowCount(lobby), 3);
    std::vector<unsigned int> ids;
    for (int row = 0; row < 3; ++row) {
        const QModelIndex camera = model.index(row, 0, lobby);
        EXPECT_EQ(camera.data(CorvaGUIToolkit::NodeKindRole).toUInt(), Dataloom::CameraNode);
        EXPECT_EQ(camera.data(CorvaGUIToolkit::CameraIDRole).toUInt(),
                  CameraID(camera.data().toString().toStdString()));
        EXPECT_TRUE(model.flags(camera) & Qt::ItemIsUserCheckable);
    }
    EXPECT_EQ(model.rowCount(RowNamed(model, "Yard Recorder")), 1);
    EXPECT_EQ(model.rowCount(RowNamed(model, "Warehouse Panel")), 0) << "a panel has no cameras";
    EXPECT_TRUE(model.flags(lobby) & Qt::ItemIsUserCheckable) << "every row has a box";
}

// A camera going offline or disabled on its device greys its row in the
// pages' camera tree, its state in the tool tip; coming back clears it.
TEST_F(CheckedResourceTreeTest, OfflineAndDisabledCamerasAreGreyedAsTheirStateChanges)
{
    CCheckedEncodeGroupModel model(nullptr);
    const std::string desk = Site().FindDeviceByGUID("REC-1")->channels[1].guid;
    const auto look = [&model](const std::string& camera) {
        const QModelIndex row = Child(model, "Lobby Recorder", camera);
        EXPECT_TRUE(row.isValid()) << camera;
        return std::make_pair(row.data(Qt::ForegroundRole).isValid(), row.data(Qt::ToolTipRole).toString());
    };
    EXPECT_EQ(look("Desk_Lobby Recorder"), std::make_pair(false, QString()));
    struct Step
    {
        const char* what;
        std::function<bool()> change;
        QString tip;
    };
    const Step steps[] = {
        {"offline", [&] { return Site().SetElementOnline(desk, false); }, "Desk_Lobby Recorder (Offline)"},
        {"online again", [&] { return Site().SetElementOnline(desk, true); }, QString()},
        {"disabled", [&] { return Site().SetElementEnabled(desk, false); }, "Desk_Lobby Recorder (Disabled)"},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.change()) << step.what;
        const auto shown = std::make_pair(!step.tip.isEmpty(), step.tip);
        // The plug-in reports the change from its own thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return look("Desk_Lobby Recorder") == shown; }, 5000))
            << step.what << ": the tip is \"" << look("Desk_Lobby Recorder").second.toStdString() << '"';
        EXPECT_EQ(look("Door_Lobby Recorder"), std::make_pair(false, QString())) << step.what << ": the others stay";
    }
}

// Each case starts from a fresh tree and ticks rows as a view or a page would.
TEST_F(CheckedResourceTreeTest, OnlyTickedCamerasAreReportedInTreeOrder)
{
    using Tick = std::function<void(CCheckedEncodeGroupModel&)>;
    const auto set = [](const std::string& group, const std::string& camera, int state, int role) {
        return [=](CCheckedEncodeGroupModel& model) {
            ASSERT_TRUE(model.setData(Child(model, group, camera), state, role));
        };
    };
    struct Case
    {
        const char* what;
        std::vector<Tick> ticks;
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {"nothing ticked", {}, {}},
        {"ticked through the view",
         {set("Yard Recorder", "Gate_Yard Recorder", Qt::Checked, Qt::CheckStateRole)},
         {"Gate_Yard Recorder"}},
        {"written straight to the stored state",
         {set("Lobby Recorder", "Desk_Lobby Recorder", Qt::Checked, kStored)},
         {"Desk_Lobby Recorder"}},
        {"tree order, not ticking order",
         {set("Yard Recorder", "Gate_Yard Recorder", Qt::Checked, Qt::CheckStateRole),
          set("Lobby Recorder", "Yard_Lobby Recorder", Qt::Checked, Qt::CheckStateRole),
          set("Lobby Recorder", "Door_Lobby Recorder", Qt::Checked, Qt::CheckStateRole)},
         {"Door_Lobby Recorder", "Yard_Lobby Recorder", "Gate_Yard Recorder"}},
        {"a ticked group alone counts for nothing",
         {[](CCheckedEncodeGroupModel& model) {
             model.setData(RowNamed(model, "Lobby Recorder"), Qt::Checked, Qt::CheckStateRole);
         }},
         {}},
        {"a partly checked camera does not count",
         {set("Lobby Recorder", "Door_Lobby Recorder", Qt::PartiallyChecked, Qt::CheckStateRole)},
         {}},
        {"unticked again",
         {set("Lobby Recorder", "Door_Lobby Recorder", Qt::Checked, kStored),
          set("Lobby Recorder", "Door_Lobby Recorder", 0, 10)},
         {}},
    };
    for (const Case& c : cases) {
        CCheckedEncodeGroupModel model(nullptr);
        for (const Tick& tick : c.ticks)
            tick(model);
        std::vector<unsigned int> expected;
        for (const std::string& camera : c.reported)
            expected.push_back(CameraID(camera));
        EXPECT_EQ(model.GetCheckedCameras(), expected) << c.what;
    }
}

TEST_F(CheckedResourceTreeTest, TheShownStateIsTheStoredOneOnceWritten)
{
    CCheckedEncodeGroupModel model(nullptr);
    const QModelIndex desk = Child(model, "Lobby Recorder", "Desk_Lobby Recorder");
    EXPECT_FALSE(desk.data(kStored).isValid()) << "no state before one is written";
    EXPECT_EQ(desk.data(Qt::CheckStateRole), QVariant(0)) << "yet the box shows, unticked";

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setData(desk, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(desk.data(kStored).toUInt(), 2u) << "the view's state is kept as the stored one";
    EXPECT_EQ(desk.data(Qt::CheckStateRole).toUInt(), 2u);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{kStored});

    model.setData(RowNamed(model, "Lobby Recorder"), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(desk.data(Qt::CheckStateRole).toUInt(), 2u) << "a group's state is not pushed down";
    EXPECT_EQ(RowNamed(model, "Lobby Recorder").data(Qt::CheckStateRole).toUInt(), 0u);
}

TEST_F(CheckedResourceTreeTest, SetCheckedCamerasTicksExactlyTheCamerasFound)
{
    CCheckedEncodeGroupModel model(nullptr);
    const QModelIndex lobby = RowNamed(model, "Lobby Recorder");
    model.setData(lobby, Qt::Checked, Qt::CheckStateRole);
    model.setData(Child(model, "Lobby Recorder", "Door_Lobby Recorder"), Qt::Checked, Qt::CheckStateRole);

    model.SetCheckedCameras({CameraID("Gate_Yard Recorder"), 999999, CameraID("Desk_Lobby Recorder")});
    EXPECT_EQ(model.GetCheckedCameras(),
              (std::vector<unsigned int>{CameraID("Desk_Lobby Recorder"), CameraID("Gate_Yard Recorder")}))
        << "unknown IDs are ignored, and the result is in tree order";
    EXPECT_EQ(lobby.data(Qt::CheckStateRole).toUInt(), 2u) << "group rows are not touched";

    model.SetCheckedCameras({});
    EXPECT_THAT(model.GetCheckedCameras(), IsEmpty());

    model.SetCheckedCameras({CameraID("Yard_Lobby Recorder")});
    model.ClearAllChecked();
    EXPECT_THAT(model.GetCheckedCameras(), IsEmpty());
    EXPECT_EQ(Child(model, "Lobby Recorder", "Yard_Lobby Recorder").data(Qt::CheckStateRole).toUInt(), 0u);
    EXPECT_EQ(lobby.data(Qt::CheckStateRole).toUInt(), 2u);
}

TEST_F(CheckedResourceTreeTest, TheThreeTreesHaveTheAllHeader)
{
    const std::vector<std::function<std::unique_ptr<QAbstractItemModel>()>> trees = {
        [] { return std::make_unique<CCheckedEncodeGroupModel>(nullptr); },
        [] { return std::make_unique<CCheckedAlarmInModel>(nullptr); },
        [] { return std::make_unique<CCheckedRegionModel>(nullptr); },
    };
    for (const auto& make : trees) {
        const std::unique_ptr<QAbstractItemModel> tree = make();
        const char* name = tree->metaObject()->className();
        EXPECT_EQ(tree->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "All") << name;
        EXPECT_EQ(tree->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0) << name;
        EXPECT_TRUE(tree->headerData(0, Qt::Horizontal, CorvaGUIToolkit::HeaderCheckableRole).toBool()) << name;
        EXPECT_EQ(tree->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x81) << name;
    }
}

TEST_F(CheckedResourceTreeTest, TheAlarmInputTreeCarriesEachInputsType)
{
    CCheckedAlarmInModel model(nullptr);
    EXPECT_THAT(ModelRows(model, RowNamed(model, "Lobby Recorder")),
                ElementsAre("Contact_Lobby Recorder", "Smoke_Lobby Recorder"));
    const std::vector<std::tuple<std::string, std::string, int>> types = {
        {"Lobby Recorder", "Contact_Lobby Recorder", 0},
        {"Lobby Recorder", "Smoke_Lobby Recorder", 2},
        {"Yard Recorder", "Fence_Yard Recorder", 4}};
    for (const auto& [group, name, type] : types) {
        const QModelIndex input = Child(model, group, name);
        ASSERT_TRUE(input.isValid()) << name;
        EXPECT_EQ(input.data(CorvaGUIToolkit::AlarmInputIDRole).toUInt(), AlarmInputID(name));
        EXPECT_EQ(input.data(CorvaGUIToolkit::AlarmInputTypeRole), QVariant(type)) << name;
    }
    model.setData(Child(model, "Yard Recorder", "Fence_Yard Recorder"), Qt::Checked, Qt::CheckStateRole);
    model.setData(Child(model, "Lobby Recorder", "Smoke_Lobby Recorder"), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(model.GetCheckedAlarmIns(),
              (std::vector<unsigned int>{AlarmInputID("Smoke_Lobby Recorder"), AlarmInputID("Fence_Yard Recorder")}));
}

// A second recorder of the same name joins the group of the first.
TEST_F(CheckedResourceTreeTest, AnAlarmInputImportedLaterArrivesWithItsTypeAndNoChangeSignal)
{
    CCheckedAlarmInModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    simsite::DeviceInfo second;
    second.guid = "REC-3";
    second.name = "Lobby Recorder";
    second.alarmInputs = {{"", 1, "Glass"}};
    second.alarmInputs[0].type = 3;
    ASSERT_TRUE(Site().AddDevice(second));
    ASSERT_TRUE(ImportMarb("REC-3"));
    Deliver();

    EXPECT_THAT(ModelRows(model, RowNamed(model, "Lobby Recorder")),
                ElementsAre("Contact_Lobby Recorder", "Smoke_Lobby Recorder", "Glass_Lobby Recorder"));
    const QModelIndex glass = Child(model, "Lobby Recorder", "Glass_Lobby Recorder");
    EXPECT_EQ(glass.data(CorvaGUIToolkit::AlarmInputIDRole).toUInt(), AlarmInputID("Glass_Lobby Recorder"));
    EXPECT_EQ(glass.data(CorvaGUIToolkit::AlarmInputTypeRole), QVariant(3));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changed.count(), 0) << "writing the type raises no change";
}

TEST_F(CheckedResourceTreeTest, TheTreesFollowGroupsCreatedMovedAndDeleted)
{
    CCheckedRegionModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_NE(Tree().CreateGroup("Front Desk", false, 1), nullptr);
    Deliver();
    EXPECT_THAT(ModelRows(model), ElementsAre("Lobby Recorder", "Front Desk", "Yard Recorder", "Warehouse Panel"));

    ASSERT_TRUE(Tree().ChangeGroupOrder(GroupID("Warehouse Panel"), 0));
    Deliver();
    EXPECT_THAT(ModelRows(model), ElementsAre("Warehouse Panel", "Lobby Recorder", "Front Desk", "Yard Recorder"));
    EXPECT_THAT(ModelRows(model, model.index(0, 0)), ElementsAre("Dock_Warehouse Panel", "Door_Warehouse Panel"))
        << "a moved group keeps its rows";

    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Lobby Recorder")));
    Deliver();
    EXPECT_THAT(ModelRows(model), ElementsAre("Warehouse Panel", "Front Desk", "Yard Recorder"));
}

TEST_F(CheckedResourceTreeTest, TheRegionTreeReportsTickedRegions)
{
    CCheckedRegionModel model(nullptr);
    EXPECT_THAT(ModelRows(model, RowNamed(model, "Yard Recorder")), ElementsAre("Perimeter_Yard Recorder"));
    EXPECT_THAT(ModelRows(model, RowNamed(model, "Warehouse Panel")),
                ElementsAre("Dock_Warehouse Panel", "Door_Warehouse Panel"));
    EXPECT_THAT(ModelRows(model, RowNamed(model, "Lobby Recorder")), IsEmpty());
    EXPECT_THAT(model.GetCheckedRegions(), IsEmpty());

    const QModelIndex door = Child(model, "Warehouse Panel", "Door_Warehouse Panel");
    model.setData(door, Qt::Checked, Qt::CheckStateRole);
    model.setData(Child(model, "Yard Recorder", "Perimeter_Yard Recorder"), Qt::Checked, kStored);
    EXPECT_EQ(model.GetCheckedRegions(),
              (std::vector<unsigned int>{Child(model, "Yard Recorder", "Perimeter_Yard Recorder").data(821).toUInt(),
                                         door.data(CorvaGUIToolkit::RegionIDRole).toUInt()}));
    EXPECT_EQ(door.data(CorvaGUIToolkit::NodeKindRole).toUInt(), Dataloom::RegionNode);
}

TEST_F(CheckedResourceTreeTest, TheNodeParametersChooseTheResources)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<Dataloom::CLogicModel>(corvane::IGroupManager*)> make;
        std::string group;
        std::vector<std::string> resources;
    };
    const auto param = [](Dataloom::LogicNodeParam::Slot slot, bool allInputs, const QString& plugin) {
        Dataloom::LogicNodeParam made;
        made.bAllAlarmInputs = allInputs ? 1 : 0;
        made.strPluginID = plugin;
        made.nodeKinds[slot] = 1;
        return made;
    };
    const std::vector<Case> cases = {
        {"alarm inputs of type 4 left out",
         [&](corvane::IGroupManager* groups) {
             return std::make_unique<Dataloom::CAlarmInputLogicModel>(
                 groups, nullptr, param(Dataloom::LogicNodeParam::AlarmInputSlot, false, QString()));
         },
         "Yard Recorder",
         {}},
        {"regions of the panels' plug-in only",
         [&](corvane::IGroupManager* groups) {
             return std::make_unique<Dataloom::CRegionLogicModel>(
                 groups, nullptr, param(Dataloom::LogicNodeParam::RegionSlot, true, kPanelPlugin));
         },
         "Yard Recorder",
         {}},
        {"cameras that are online only",
         [&](corvane::IGroupManager* groups) {
             Dataloom::LogicNodeParam online = param(Dataloom::LogicNodeParam::CameraSlot, true, QString());
             online.bOnlineOnly = 1;
             return std::make_unique<Dataloom::CEncodeLogicModel>(groups, nullptr, online);
         },
         "Lobby Recorder",
         {"Door_Lobby Recorder", "Yard_Lobby Recorder"}},
        {"cameras and regions under one group",
         [&](corvane::IGroupManager* groups) {
             Dataloom::LogicNodeParam both = param(Dataloom::LogicNodeParam::RegionSlot, true, QString());
             both.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
             return std::make_unique<Dataloom::CEncodeLogicModel>(groups, nullptr, both);
         },
         "Yard Recorder",
         {"Gate_Yard Recorder", "Perimeter_Yard Recorder"}},
    };
    ASSERT_TRUE(Site().SetElementOnline(Site().FindDeviceByGUID("REC-1")->channels[1].guid, false));
    const auto deskIsOffline = [desk = CameraID("Desk_Lobby Recorder")] {
        CameraStruct camera;
        return Host().GetIGroupManager()->GetCameraStructByID(camera, desk) && !camera.Online;
    };
    ASSERT_TRUE(QTest::qWaitFor(deskIsOffline, 5000)) << "the state reaches the group tree from the plug-in's thread";
    for (const Case& c : cases) {
        const std::unique_ptr<Dataloom::CLogicModel> model = c.make(Host().GetIGroupManager());
        EXPECT_EQ(ModelRows(*model, RowNamed(*model, c.group)), c.resources) << c.what;
        EXPECT_EQ(model->rowCount(), 3) << c.what << ": every group is listed";
    }
    EXPECT_EQ(
        Dataloom::CEncodeLogicModel(nullptr, nullptr, param(Dataloom::LogicNodeParam::CameraSlot, true, {})).rowCount(),
        0)
        << "without a group manager the tree is empty";
}

// Translates the "Clear" row as another language would.
class CFrenchClear : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QByteArray(context) == "CCombinationModelWithClearItem" && QByteArray(source) == "Clear"
                   ? QStringLiteral("Effacer")
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST_F(CheckedResourceTreeTest, TheClearRowLeadsTheCombinationInAnyLanguage)
{
    CFrenchClear french;
    QCoreApplication::installTranslator(&french);
    CCombinationModelWithClearItem combined(nullptr);
    QCoreApplication::removeTranslator(&french);
    QAbstractItemModelTester tester(&combined, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CCheckedEncodeGroupModel cameras(nullptr);
    combined.AddModel(&cameras);

    EXPECT_THAT(ModelRows(combined), ElementsAre("Effacer", "Lobby Recorder", "Yard Recorder", "Warehouse Panel"));
    const QModelIndex clear = combined.index(0, 0);
    EXPECT_EQ(clear.data(CorvaGUIToolkit::ClearItemRole).toString(), "Clear");
    EXPECT_FALSE(combined.flags(clear) & Qt::ItemIsEditable);
    EXPECT_EQ(combined.rowCount(clear), 0);
    EXPECT_EQ(combined.columnCount(), 1);
    EXPECT_FALSE(combined.index(1, 0).data(CorvaGUIToolkit::ClearItemRole).isValid());
    EXPECT_THAT(ModelRows(combined, combined.index(2, 0)), ElementsAre("Gate_Yard Recorder"));
}

}  // namespace checked_resource_tree_test
}  // namespace corvane::test
