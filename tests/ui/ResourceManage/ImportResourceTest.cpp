#include "ui/ResourceManage/ImportResource.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include "CorvaGUIToolkit/PicBaseLabel.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PictureGroup.h"

#include "CorvaGUIToolkit/SnapShotDialog.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/PublicClientController.h"
#include "ResourceOperatorTest.h"
#include "SimulatedSite/Site.h"
#include "logical/Entity/ChannelControllerGroup.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/RegionGroup.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "support/HeldSiteCall.h"
#include "support/LinkageCommits.h"
#include "support/Screenshot.h"
#include "ui/ResourceManage/ChannelCaptureList.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/ImportResourceDialog.h"
#include "ui/ResourceManage/GroupTreeView.h"
#include "ui/ResourceManage/ImportGroupWidget.h"

namespace import_resource_test {

constexpr unsigned long kEnd = ~0ul;

// The site with one more recorder, in no group yet, and an empty group
// "Spare" to import into.
class ImportResourceTest : public resource_operator_test::ResourceOperatorTest
{
protected:
    void SetUp() override
    {
        ResourceOperatorTest::SetUp();
        simsite::DeviceInfo relay;
        relay.guid = "REC-8";
        relay.name = "Relay Recorder";
        relay.channels = {{"", 1, "Dock"}, {"", 2, "Ramp"}};
        relay.alarmInputs = {{"", 1, "Gate Contact"}, {"", 2, "Beam"}};
        relay.alarmOutputs = {{"", 1, "Siren"}};
        ASSERT_TRUE(Site().AddDevice(relay));
        simsite::DeviceInfo lift;
        lift.guid = "ACS-7";
        lift.name = "Lift Controller";
        lift.category = corvane::Device::AccessControlDevice;
        lift.controllers = {{"", 1, "Car One"}, {"", 2, "Car Two"}};
        ASSERT_TRUE(Site().AddDevice(lift));
        ASSERT_TRUE(m_facade.CreateGroup(QStringLiteral("Spare"), false, kEnd));
        m_spare = GroupID("Spare");
        Deliver();
    }

    std::unique_ptr<CImportResource> OpenPage(CImportResource::ResourceType kind)
    {
        auto page = std::make_unique<CImportResource>(nullptr, kind);
        page->SetOperateGroup(m_spare);
        if (kind == CImportResource::EncodeChannel)
            QTest::mouseClick(Find<QPushButton>(*page, "m_pBtnListView"), Qt::LeftButton);
        return page;
    }
    template <class Widget>
    static Widget* Find(QWidget& page, const char* name)
    {
        auto* widget = page.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The device row of that name in the page's device tree.
    static QModelIndex DeviceRow(QWidget& page, const QString& name)
    {
        const QAbstractItemModel* model = Find<CGroupTreeView>(page, "m_pDeviceTreeView")->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == name)
                return model->index(row, 0);
        }
        ADD_FAILURE() << "no device row " << name.toStdString();
        return {};
    }
    static void SelectOnly(QWidget& page, const QModelIndex& row)
    {
        auto* tree = Find<CGroupTreeView>(page, "m_pDeviceTreeView");
        tree->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    static void Click(QWidget& page, const char* button)
    {
        QTest::mouseClick(Find<QPushButton>(page, button), Qt::LeftButton);
        Deliver();
    }

    // How many nodes of the kind the group holds.
    static std::size_t Count(unsigned int groupID, CImportResource::ResourceType kind)
    {
        const auto group = Tree().FindGroupByID(groupID);
        if (!group)
            return 0;
        switch (kind) {
            case CImportResource::AlarmInput: {
                corvane::CAlarmInputGroup::NodeList inputs;
                group->GetAllAlarmInputs(inputs, true);
                return inputs.size();
            }
            case CImportResource::AlarmOutput: {
                corvane::CAlarmOutputGroup::NodeList outputs;
                group->GetAllAlarmOutputs(outputs);
                return outputs.size();
            }
            case CImportResource::RegionInput: {
                corvane::CRegionGroup::RegionList regions;
                group->GetAllRegions(regions);
                return regions.size();
            }
            case CImportResource::ChannelController: {
                corvane::CChannelControllerGroup::NodeList controllers;
                group->GetAllChannelControllers(controllers);
                return controllers.size();
            }
            default: {
                corvane::CCameraGroup::CameraList cameras;
                group->GetAllCameras(cameras);
                return cameras.size();
            }
        }
    }


    CGroupMgrInterface m_facade;
    unsigned int m_spare = 0;
};

struct KindCase
{
    const char* what;
    CImportResource::ResourceType kind;
    std::size_t count;
    const char* allThere;
};

const KindCase kKinds[] = {
    {"channels", CImportResource::EncodeChannel, 2, "The selected channel(s) are already existed in the group."},
    {"alarm inputs", CImportResource::AlarmInput, 2, "The selected alarm input(s) are already existed in the group."},
    {"alarm outputs", CImportResource::AlarmOutput, 1,
     "The selected alarm output(s) are already existed in the group."},
};

// The elements of one device row of a kind, and how many there are.
struct DeviceCase
{
    const char* what;
    CImportResource::ResourceType kind;
    const char* device;
    std::size_t count;
};

TEST_F(ImportResourceTest, ASelectionIsImportedOnceAndARepeatAddsNothing)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        const auto page = OpenPage(c.kind);
        SelectOnly(*page, DeviceRow(*page, QStringLiteral("Relay Recorder")));

        Click(*page, "m_pBtnImportSelect");
        EXPECT_EQ(Count(m_spare, c.kind), c.count);
        EXPECT_EQ(OpenNotices(), QStringList{QStringLiteral("Import succeed!")});
        CloseNotices();

        Click(*page, "m_pBtnImportSelect");
        EXPECT_EQ(Count(m_spare, c.kind), c.count) << "a repeat adds nothing";
        EXPECT_EQ(OpenNotices(), QStringList{QString::fromLatin1(c.allThere)});
        CloseNotices();
    }
}

// Cloud channels, alarm-panel zones and channel controllers come from their
// own managers, each by the key its row holds.
TEST_F(ImportResourceTest, EachFamilyOfElementsIsImportedFromItsDeviceRow)
{
    const DeviceCase cases[] = {
        {"the channel of a cloud device", CImportResource::EncodeChannel, "Cloud 41", 1},
        {"the zones of an alarm panel", CImportResource::RegionInput, "Warehouse Panel", 2},
        {"the channel controllers of an access controller", CImportResource::ChannelController, "Lift Controller", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto page = OpenPage(c.kind);
        SelectOnly(*page, DeviceRow(*page, QString::fromLatin1(c.device)));
        Click(*page, "m_pBtnImportSelect");
        EXPECT_EQ(Count(m_spare, c.kind), c.count);
        EXPECT_EQ(OpenNotices(), QStringList{QStringLiteral("Import succeed!")});
        CloseNotices();
        // The group side lists what came into the group.
        auto* groups = Find<CImportGroupWidget>(*page, "m_pImportGroupWidget");
        const QModelIndex spare = groups->CurrentGroupViewIndex();
        ASSERT_TRUE(spare.isValid());
        EXPECT_EQ(static_cast<std::size_t>(spare.model()->rowCount(spare)), c.count);
    }
}

TEST_F(ImportResourceTest, ADeviceRowImportsTheDeviceIntoItsOwnGroupOnce)
{
    const auto page = OpenPage(CImportResource::EncodeChannel);
    auto* tree = Find<CGroupTreeView>(*page, "m_pDeviceTreeView");
    const QModelIndex relay = DeviceRow(*page, QStringLiteral("Relay Recorder"));

    emit tree->SignalClicked(relay, CorvaGUIToolkit::SecondActionIconRole);
    Deliver();
    const unsigned int group = GroupID("Relay Recorder");
    EXPECT_EQ(Count(group, CImportResource::EncodeChannel), 2u);
    EXPECT_EQ(OpenNotices(), QStringList{QStringLiteral("Import succeed!")});
    CloseNotices();

    emit tree->SignalClicked(relay, CorvaGUIToolkit::SecondActionIconRole);
    Deliver();
    EXPECT_EQ(Count(group, CImportResource::EncodeChannel), 2u);
    EXPECT_EQ(OpenNotices(),
              QStringList{QStringLiteral("All channel(s) of this device are already existed in the group.")});
}

// The tree changes while the device logs in (the device above it leaves the
// client): the import takes the device's own row, found again by its GUID,
// not the row that moved into its place.
TEST_F(ImportResourceTest, ADeviceRowImportFindsItsRowAgainAfterTheLoginWait)
{
    const auto page = OpenPage(CImportResource::EncodeChannel);
    auto* tree = Find<CGroupTreeView>(*page, "m_pDeviceTreeView");
    const QModelIndex relay = DeviceRow(*page, QStringLiteral("Relay Recorder"));
    ASSERT_GT(relay.row(), 0);
    const std::string above = relay.sibling(relay.row() - 1, 0).data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
    const std::optional<simsite::DeviceInfo> leaving = Site().FindDeviceByGUID(above);
    ASSERT_TRUE(leaving);
    corvane::test::CHeldSiteCall held(Site(), "NVX_Login_V30", [&] {
        EXPECT_TRUE(Site().SetDeviceAdded(leaving->family, leaving->id, false));
        for (Dataloom::CIMarbDeviceManagerModel* devices : page->findChildren<Dataloom::CIMarbDeviceManagerModel*>())
            devices->Refresh();
        Deliver();
        EXPECT_NE(relay.data().toString(), QStringLiteral("Relay Recorder")) << "the rows moved";
    });
    held.Watch();
    emit tree->SignalClicked(relay, CorvaGUIToolkit::SecondActionIconRole);
    Deliver();
    EXPECT_TRUE(held.Looked());
    EXPECT_EQ(Count(GroupID("Relay Recorder"), CImportResource::EncodeChannel), 2u);
    EXPECT_EQ(OpenNotices(), QStringList{QStringLiteral("Import succeed!")});
}

// The device row of another maker's camera and of an alarm panel gives its
// plug-in's device object: its button imports the device into a group of
// its name.
TEST_F(ImportResourceTest, ATransportDeviceOrAlarmPanelRowImportsItsDevice)
{
    const DeviceCase cases[] = {
        {"another maker's camera", CImportResource::ThirdPartyChannel, "Bay Camera", 1},
        {"an alarm panel", CImportResource::RegionInput, "Warehouse Panel", 2},
    };
    // The site imported the panel into a group of its name already.
    ASSERT_TRUE(m_facade.DeleteGroup(GroupID("Warehouse Panel")));
    Deliver();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto page = OpenPage(c.kind);
        auto* tree = Find<CGroupTreeView>(*page, "m_pDeviceTreeView");
        const QModelIndex row = DeviceRow(*page, QString::fromLatin1(c.device));
        emit tree->SignalClicked(row, CorvaGUIToolkit::SecondActionIconRole);
        Deliver();
        EXPECT_EQ(Count(GroupID(c.device), c.kind), c.count);
        EXPECT_EQ(OpenNotices(), QStringList{QStringLiteral("Import succeed!")});
        CloseNotices();
    }
}

TEST_F(ImportResourceTest, WithoutGroupManagementEveryWayInIsRefused)
{
    const auto page = OpenPage(CImportResource::EncodeChannel);
    auto* tree = Find<CGroupTreeView>(*page, "m_pDeviceTreeView");
    const QModelIndex relay = DeviceRow(*page, QStringLiteral("Relay Recorder"));
    SelectOnly(*page, relay);
    // The buttons were enabled when the page opened; the right is gone since.
    m_operator.refused = {corvane::Permission::GroupManage};
    const std::size_t logged = m_log.operations.size();

    Click(*page, "m_pBtnImportSelect");
    Click(*page, "m_pBtnImportAll");
    emit tree->SignalClicked(relay, CorvaGUIToolkit::SecondActionIconRole);
    Deliver();

    EXPECT_EQ(Count(m_spare, CImportResource::EncodeChannel), 0u);
    corvane::CGroupManager::GroupList groups;
    Tree().GetAllGroups(groups);
    for (const auto& group : groups)
        EXPECT_NE(group->GetName(), "Relay Recorder") << "no group made for the device";
    EXPECT_EQ(m_log.operations.size(), logged);
}

// "Import All" over every device: each resource not imported is named once,
// its device's name only where it is not the resource's own, with the reason
// its device manager or the group manager gave.
TEST_F(ImportResourceTest, ImportAllNamesEachFailedResourceOnceWithItsReason)
{
    simsite::DeviceInfo reception;
    reception.family = simsite::DeviceFamily::Cloud;
    reception.id = 42;
    reception.accountID = 2;
    reception.name = "Reception Cloud Camera";
    reception.channels = {{"", 1, "Reception Cloud Camera"}};
    ASSERT_TRUE(Site().AddDevice(reception));
    const QString full = Controller()->GetErrorInfoByCode(0, 212);
    const struct
    {
        const char* what;
        int bigChannels;
        QString expected;
    } cases[] = {
        {"every channel, cloud channels included, is imported", 0, QString()},
        {"the group is full after 256 cameras", 251,
         QStringLiteral("Import failed! This group has maximum cameras. Failed list:\nBig Recorder C249: ") + full +
             QStringLiteral("\nBig Recorder C250: ") + full + QStringLiteral("\nBig Recorder C251: ") + full +
             QStringLiteral("\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bigChannels > 0) {
            simsite::DeviceInfo big;
            big.guid = "REC-99";
            big.name = "Big Recorder";
            for (int number = 1; number <= c.bigChannels; ++number)
                big.channels.push_back({"", number, "C" + std::to_string(number)});
            ASSERT_TRUE(Site().AddDevice(big));
        }
        const auto page = OpenPage(CImportResource::EncodeChannel);
        CloseNotices();
        Click(*page, "m_pBtnImportAll");
        EXPECT_EQ(Events().join('|').toStdString(), c.expected.toStdString());
        corvane::CCameraGroup::CameraList imported;
        Tree().FindCamerasByGroupID(imported, m_spare);
        for (const auto& camera : imported)
            ASSERT_TRUE(Tree().DeleteCamera(m_spare, camera->GetID()));
        Deliver();
    }
}

// Each camera Import All makes starts with the client linkage of every
// exception and detection event, sounding its kind's alarm and showing the
// camera itself; a camera's events go into the linkage file in one commit.
TEST_F(ImportResourceTest, ImportAllGivesEachCameraItsDefaultLinkageInOneCommit)
{
    const struct
    {
        std::vector<int> events;
        int sound;
    } defaults[] = {
        {{10, 13, 102, 105, 103}, 2},
        {{11, 12, 100, 101, 104, 15, 106, 107, 108, 109, 110, 111, 112, 113}, 1},
    };
    const auto page = OpenPage(CImportResource::EncodeChannel);
    const std::uint32_t before = corvane::test::LinkageCommits();
    Click(*page, "m_pBtnImportAll");

    corvane::CCameraGroup::CameraList imported;
    Tree().FindCamerasByGroupID(imported, m_spare);
    std::vector<std::string> linked;
    for (const auto& camera : imported) {
        corvane::TriggerActionStruct action;
        // Another maker's channel keeps no linkage.
        if (!camera->GetEvent(action, static_cast<corvane::Event::EventType>(10)))
            continue;
        linked.push_back(camera->GetCameraName());
        for (const auto& kind : defaults) {
            for (int event : kind.events) {
                SCOPED_TRACE(camera->GetCameraName() + " event " + std::to_string(event));
                ASSERT_TRUE(camera->GetEvent(action, static_cast<corvane::Event::EventType>(event)));
                EXPECT_TRUE(action.AudioWarning && action.EmailLinkage && action.MapAlarm && action.AlarmAutoPreview &&
                            action.MonitorWarning);
                EXPECT_EQ(action.AlarmSoundID, kind.sound);
                EXPECT_EQ(action.LinkCameraID, static_cast<std::int32_t>(camera->GetID()));
            }
        }
    }
    EXPECT_EQ(linked, (std::vector<std::string>{"Door_Lobby Recorder", "Desk_Lobby Recorder", "Yard_Lobby Recorder",
                                                "Gate_Yard Recorder", "Dock_Relay Recorder", "Ramp_Relay Recorder"}));
    EXPECT_EQ(corvane::test::LinkageCommits() - before, linked.size());
}

TEST_F(ImportResourceTest, InThePictureViewTheSelectedChannelIsImportedAndTheSelectionMovesOn)
{
    auto page = std::make_unique<CImportResource>(nullptr, CImportResource::EncodeChannel);
    page->SetOperateGroup(m_spare);
    auto* pictures = Find<CorvaGUIToolkit::CPictureGroup>(*page, "CPictureGroup");
    unsigned int relay = CorvaGUIToolkit::CPictureGroup::kNoGroup;
    for (unsigned int id = 1; id < 64; ++id) {
        if (pictures->GroupTitle(id) == QStringLiteral("Relay Recorder"))
            relay = id;
    }
    CorvaGUIToolkit::CPicLabelList* list = nullptr;
    ASSERT_TRUE(pictures->GetPicListbyLsh(relay, &list));
    const QList<CorvaGUIToolkit::CPicBaseLabel*> labels = list->GetPicLabels();
    ASSERT_EQ(labels.size(), 2);
    QTest::mouseClick(labels.at(0), Qt::LeftButton);
    ASSERT_TRUE(labels.at(0)->IsSelected());

    Click(*page, "m_pBtnImportSelect");

    EXPECT_EQ(Count(m_spare, CImportResource::EncodeChannel), 1u);
    EXPECT_FALSE(labels.at(0)->IsSelected());
    EXPECT_TRUE(labels.at(1)->IsSelected()) << "on to the next channel";
}

TEST_F(ImportResourceTest, TabsFollowTheKindOrderAndEachShowsAnIcon)
{
    const auto page = OpenPage(CImportResource::Door);
    auto* tabs = Find<QTabWidget>(*page, "m_pTabTitle");
    QStringList texts;
    QStringList pages;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        texts << tabs->tabText(tab);
        pages << tabs->widget(tab)->objectName();
        EXPECT_FALSE(tabs->tabIcon(tab).pixmap(24, 24).isNull()) << tabs->tabText(tab).toStdString();
        EXPECT_EQ(tabs->tabToolTip(tab), tabs->tabText(tab));
    }
    EXPECT_EQ(texts, (QStringList{"Encode Channel", "Alarm Input", "Alarm Output", "ThirdParty Channel", "RegionInput",
                                  "Door", "Channel Controller"}));
    EXPECT_EQ(pages, (QStringList{"m_pTabEncode", "m_pTabAlarmIn", "m_pTabAlarmOutput", "m_pTabThirdParty",
                                  "m_pTabRegionIn", "m_pTabAcsDoors", "m_pTabAcsControllers"}))
        << "each text stands over its own kind's page";
    EXPECT_EQ(tabs->currentIndex(), 5) << "the door tab opens";
}

// The dialog as the operator sees it: the roof recorder's captures as
// thumbnails, a capture opened in the viewer, and the controller tab.
TEST_F(ImportResourceTest, ScreenshotsOfTheImportDialog)
{
    ASSERT_TRUE(AddRoofRecorder(7));
    CImportResourceDialog dialog(nullptr, CImportResource::EncodeChannel);
    dialog.SetOperateGroup(m_spare);
    auto* pictures = dialog.findChild<CorvaGUIToolkit::CPictureGroup*>(QStringLiteral("CPictureGroup"));
    ASSERT_NE(pictures, nullptr);
    Deliver();
    QMetaObject::invokeMethod(dialog.findChild<CChannelCaptureList*>(), "OnLoadCaptureTimerOut");
    QList<CorvaGUIToolkit::CPicBaseLabel*> labels;
    for (unsigned int id = 1; id < 64; ++id) {
        CorvaGUIToolkit::CPicLabelList* list = nullptr;
        if (pictures->GroupTitle(id) == QStringLiteral("Roof Recorder") && pictures->GetPicListbyLsh(id, &list))
            labels = list->GetPicLabels();
    }
    ASSERT_EQ(labels.size(), 4);
    dialog.show();
    pictures->verticalScrollBar()->setValue(pictures->verticalScrollBar()->maximum());
    labels.at(1)->SetSelected(true);
    corvane::test::Screenshot(QStringLiteral("import-thumbnails"), &dialog);
    EXPECT_TRUE(QFileInfo(labels.first()->GetPicPath()).isFile()) << "the roof recorder's captures are shown";
    QTest::mouseDClick(labels.first(), Qt::LeftButton);
    auto* viewer = dialog.findChild<CorvaGUIToolkit::CSnapShotDialog*>();
    ASSERT_NE(viewer, nullptr);
    corvane::test::Screenshot(QStringLiteral("import-snapshot-viewer"), viewer);
    viewer->close();

    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("m_pTabTitle"));
    tabs->setCurrentIndex(tabs->count() - 1);
    corvane::test::Screenshot(QStringLiteral("import-channel-controllers"), &dialog);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), QStringLiteral("Channel Controller"));
}

}  // namespace import_resource_test
