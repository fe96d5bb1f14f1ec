#include "ui/ResourceManage/GroupResourceMgr.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SiteEvent.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ShownNotices.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/ResourceManage/AddGroup.h"
#include "ui/ResourceManage/GroupResModel.h"
#include "ui/ResourceManage/GroupTreeView.h"

namespace group_resource_mgr_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using CorvaGUIToolkit::CDialogScript;

const QString kAddGroupDialog = QStringLiteral("Corvane::CAddGroup");
const QString kWarningDialog = QStringLiteral("CorvaGUIToolkit::CWarningDlg");

// The editor over the resource site (groups "Lobby Recorder", "Yard
// Recorder", "Warehouse Panel"), its operator holding the group-management
// right unless a test takes it away.
class GroupResourceMgrTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        m_operator.granted = {corvane::Permission::GroupManage};
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Information().CloseAllNotices();
        Information().ClearEventList();
        CDialogScript::Clear();
        Dataloom::LogicNodeParam cameras;
        cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
        m_groupModel = std::make_unique<Dataloom::CLogicModel>(Host().GetIGroupManager(), nullptr, cameras);
        m_editor = std::make_unique<CGroupResourceMgr>();
        m_editor->SetGroupMgrModel(m_groupModel.get());
        Deliver();
    }
    void TearDown() override
    {
        m_editor.reset();
        m_groupModel.reset();
        CDialogScript::Clear();
        Information().CloseAllNotices();
        Information().ClearEventList();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }
    static Dataloom::CInformationMgr& Information()
    {
        static Dataloom::CInformationMgr information;
        return information;
    }
    // The texts of the notices open at the bottom right of the screen.
    static QStringList Notices() { return corvane::test::ShownNotices(); }
    static std::vector<std::string> GroupNames()
    {
        corvane::CGroupManager::GroupList groups;
        Tree().GetAllGroups(groups);
        std::vector<std::string> names;
        for (const auto& group : groups)
            names.push_back(group->GetName());
        return names;
    }

    CGroupTreeView& View() const { return *m_editor->GetGroupTreeView(); }
    QAbstractItemModel& TreeModel() const { return *View().model(); }
    QModelIndex GroupRow(const QString& name) const
    {
        for (int row = 0; row < TreeModel().rowCount(); ++row) {
            if (TreeModel().index(row, 0).data().toString() == name)
                return TreeModel().index(row, 0);
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return QModelIndex();
    }
    QStringList RowNames() const
    {
        QStringList names;
        for (int row = 0; row < TreeModel().rowCount(); ++row)
            names.append(TreeModel().index(row, 0).data().toString());
        return names;
    }
    void Select(const QStringList& names)
    {
        View().clearSelection();
        for (const QString& name : names)
            View().selectionModel()->select(GroupRow(name), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QAction* GroupMenuEntry(const QString& text) const
    {
        for (QAction* action : View().GetMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }
    // Right-clicks the row; the menu that pops up is read and closed.
    std::vector<std::pair<QString, bool>> MenuOn(const QModelIndex& row)
    {
        std::vector<std::pair<QString, bool>> entries;
        QTimer::singleShot(0, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    entries.emplace_back(action->text(), action->isEnabled());
            }
            menu->close();
        });
        emit View().SignalItemRightClicked(row);
        return entries;
    }
    QToolButton* Button(const char* name) const { return m_editor->findChild<QToolButton*>(name); }
    // Answers the next add-group dialog with the name typed and OK clicked.
    static void AnswerName(const QString& name)
    {
        CDialogScript::Push({kAddGroupDialog, std::nullopt, [name](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->setText(name);
                                 static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
                             }});
    }
    void TakeRight()
    {
        m_operator.granted.clear();
        m_editor->UpdateAfterSwitchUser(false);
    }
    std::size_t RightAsked() const
    {
        std::size_t asked = 0;
        for (const auto& right : m_operator.asked)
            asked += right.right == corvane::Permission::GroupManage ? 1 : 0;
        return asked;
    }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    std::unique_ptr<Dataloom::CLogicModel> m_groupModel;
    std::unique_ptr<CGroupResourceMgr> m_editor;
};

TEST_F(GroupResourceMgrTest, TheTreeListsTheGroupsWithAFolderPerKindAndPickingReportsGroupAndFolder)
{
    EXPECT_EQ(RowNames(), (QStringList{"Lobby Recorder", "Yard Recorder", "Warehouse Panel"}));
    const QModelIndex lobby = GroupRow("Lobby Recorder");
    ASSERT_GE(TreeModel().rowCount(lobby), 3);
    const QModelIndex encode = TreeModel().index(0, 0, lobby);
    EXPECT_EQ(encode.data(CorvaGUIToolkit::NodeKindRole).toUInt(), 2u);
    EXPECT_FALSE(encode.data(CorvaGUIToolkit::ActionIconRole).isValid()) << "folders offer no action";
    EXPECT_EQ(lobby.data(CorvaGUIToolkit::ActionTextRole).toString(), "Delete");

    QSignalSpy picked(m_editor.get(), &CGroupResourceMgr::SignalGroupResourceItemClicked);
    View().setCurrentIndex(lobby);
    View().setCurrentIndex(encode);
    ASSERT_EQ(picked.count(), 2);
    EXPECT_EQ(picked.at(0).at(0).toUInt(), GroupID("Lobby Recorder"));
    EXPECT_EQ(picked.at(0).at(1).toInt(), -1);
    EXPECT_EQ(picked.at(1).at(0).toUInt(), GroupID("Lobby Recorder"));
    EXPECT_EQ(picked.at(1).at(1).toInt(), 2);
}

TEST_F(GroupResourceMgrTest, AGroupAddedByNameIsListedAndBecomesCurrent)
{
    AnswerName(QStringLiteral("  Lobby  "));
    Button("m_pAddGroupBtn")->click();
    Deliver();

    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Lobby Recorder", "Yard Recorder", "Warehouse Panel", "Lobby"}));
    EXPECT_EQ(View().currentIndex(), GroupRow("Lobby"));
    EXPECT_EQ(m_log.Types(), std::vector<int>{100});
}

// Every refusal of the group manager leaves the groups, the tree and the
// log as they were; the facade shows the refusal.
TEST_F(GroupResourceMgrTest, RefusedAddRenameAndDeleteLeaveNothingHalfMade)
{
    const std::vector<std::string> before = GroupNames();
    AnswerName(QStringLiteral("Yard Recorder"));
    Button("m_pAddGroupBtn")->click();
    AnswerName(QStringLiteral("Warehouse Panel"));
    emit View().SignalItemDoubleClicked(GroupRow("Lobby Recorder"));
    Deliver();

    EXPECT_EQ(GroupNames(), before);
    EXPECT_EQ(RowNames(), (QStringList{"Lobby Recorder", "Yard Recorder", "Warehouse Panel"}));
    EXPECT_TRUE(m_log.operations.empty());
    const QString nameTaken = Controller()->GetErrorInfoByCode(0, 210);
    EXPECT_EQ(Information().GetEventList(),
              (QStringList{QStringLiteral("create group failed! ") + nameTaken,
                           QStringLiteral("Lobby Recorder modify group failed! ") + nameTaken}));
}

TEST_F(GroupResourceMgrTest, RenameAndConfirmedDeleteGoThroughTheFacade)
{
    AnswerName(QStringLiteral("Front Door"));
    emit View().SignalItemDoubleClicked(GroupRow("Lobby Recorder"));
    Deliver();
    ASSERT_EQ(GroupNames(), (std::vector<std::string>{"Front Door", "Yard Recorder", "Warehouse Panel"}));
    EXPECT_EQ(RowNames(), (QStringList{"Front Door", "Yard Recorder", "Warehouse Panel"})) << "the tree follows";

    CDialogScript::Push(0, kWarningDialog);
    emit View().SignalClicked(GroupRow("Yard Recorder"), CorvaGUIToolkit::ActionIconRole);
    Deliver();
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Front Door", "Yard Recorder", "Warehouse Panel"}))
        << "not confirmed";

    CDialogScript::Push(1, kWarningDialog);
    emit View().SignalClicked(GroupRow("Yard Recorder"), CorvaGUIToolkit::ActionIconRole);
    Deliver();
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Front Door", "Warehouse Panel"}));
    EXPECT_EQ(m_log.Types(), (std::vector<int>{101, 102}));
}

TEST_F(GroupResourceMgrTest, DeletingTwoSelectedGroupsAsksOnceAndDeletesTheLowerFirst)
{
    Select({"Lobby Recorder", "Warehouse Panel"});
    CDialogScript::Push(1, kWarningDialog);
    Button("m_pDeleteGroupBtn")->click();
    Deliver();

    EXPECT_EQ(GroupNames(), std::vector<std::string>{"Yard Recorder"});
    ASSERT_EQ(m_log.operations.size(), 2u);
    EXPECT_EQ(m_log.operations[0].GroupName, "Warehouse Panel");
    EXPECT_EQ(m_log.operations[1].GroupName, "Lobby Recorder");
    int asked = 0;
    for (const CDialogScript::Shown& shown : CDialogScript::Journal())
        asked += shown.ClassName == kWarningDialog ? 1 : 0;
    EXPECT_EQ(asked, 1);
}

TEST_F(GroupResourceMgrTest, TheGroupMenuOffersTheMovesThatApplyOnlyWithTheRight)
{
    const auto enabled = [this](const QString& group) {
        std::vector<std::pair<QString, bool>> state;
        for (const auto& entry : MenuOn(GroupRow(group))) {
            if (entry.first == "Move Up" || entry.first == "Move Down" || entry.first == "Delete")
                state.push_back(entry);
        }
        return state;
    };
    using State = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(enabled("Lobby Recorder"), (State{{"Move Up", false}, {"Move Down", true}, {"Delete", true}}));
    EXPECT_EQ(enabled("Warehouse Panel"), (State{{"Move Up", true}, {"Move Down", false}, {"Delete", true}}));

    TakeRight();
    EXPECT_EQ(enabled("Yard Recorder"), (State{{"Move Up", false}, {"Move Down", false}, {"Delete", false}}));
    const auto own = MenuOn(GroupRow("Yard Recorder"));
    ASSERT_GE(own.size(), 2u);
    EXPECT_TRUE(own[0].second && own[1].second) << "the view's own entries stay";
}

// Channel controllers get their folder once a controller is on the site, and
// the folder's menu refreshes their names.
TEST_F(GroupResourceMgrTest, AChannelControllerFolderOffersItsNameRefresh)
{
    simsite::DeviceInfo lift;
    lift.guid = "ACS-7";
    lift.name = "Lift Controller";
    lift.category = corvane::Device::AccessControlDevice;
    lift.controllers = {{"", 1, "Car One"}};
    ASSERT_TRUE(Site().AddDevice(lift));
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    emit Controller()->SignalSupportDeviceTypeUpdated();
    Deliver();
    const QModelIndex lobby = GroupRow("Lobby Recorder");
    QModelIndex folder;
    for (int row = 0; row < TreeModel().rowCount(lobby); ++row) {
        if (TreeModel().index(row, 0, lobby).data(CorvaGUIToolkit::NodeKindRole).toUInt() == 18)
            folder = TreeModel().index(row, 0, lobby);
    }
    ASSERT_TRUE(folder.isValid());
    const auto entries = MenuOn(folder);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, QStringLiteral("Update Channel Controller Name"));
}

// The right is asked when the operator acts, whatever the path; without it
// the order stays.
TEST_F(GroupResourceMgrTest, ReorderingWithoutTheRightChangesNothingOnEveryPath)
{
    struct Path
    {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Path> paths = {
        {"Move Up", [this] { GroupMenuEntry("Move Up")->trigger(); }},
        {"Move Down", [this] { GroupMenuEntry("Move Down")->trigger(); }},
        {"drag and drop", [this] { emit View().SignalDrop(0, -1); }},
    };
    TakeRight();
    const std::vector<std::string> before = GroupNames();
    for (const Path& path : paths) {
        View().setCurrentIndex(GroupRow("Yard Recorder"));
        Select({"Yard Recorder"});
        const std::size_t asked = RightAsked();
        path.act();
        Deliver();
        EXPECT_EQ(GroupNames(), before) << path.name;
        EXPECT_EQ(RightAsked(), asked + 1) << path.name;
    }
    EXPECT_TRUE(m_log.operations.empty());
}

TEST_F(GroupResourceMgrTest, WithTheRightTheMenuAndDropsReorder)
{
    View().setCurrentIndex(GroupRow("Yard Recorder"));
    GroupMenuEntry("Move Up")->trigger();
    Deliver();
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Yard Recorder", "Lobby Recorder", "Warehouse Panel"}));
    EXPECT_EQ(RowNames(), (QStringList{"Yard Recorder", "Lobby Recorder", "Warehouse Panel"}));

    EXPECT_EQ(View().currentIndex().data().toString(), QStringLiteral("Yard Recorder")) << "the moved row stays current";

    View().setCurrentIndex(GroupRow("Lobby Recorder"));
    GroupMenuEntry("Move Down")->trigger();
    Deliver();
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Yard Recorder", "Warehouse Panel", "Lobby Recorder"}));
    EXPECT_EQ(View().currentIndex().data().toString(), QStringLiteral("Lobby Recorder"));

    // Groups dropped on the upper half of a row go just above it, in their
    // order; on the lower half of the last row, to the end.
    Select({"Warehouse Panel", "Lobby Recorder"});
    emit View().SignalDrop(0, -1);
    Deliver();
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Warehouse Panel", "Lobby Recorder", "Yard Recorder"}));
    Select({"Warehouse Panel"});
    emit View().SignalDrop(3, -1);
    Deliver();
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Lobby Recorder", "Yard Recorder", "Warehouse Panel"}));
    EXPECT_EQ(RowNames(), (QStringList{"Lobby Recorder", "Yard Recorder", "Warehouse Panel"}));
}

TEST_F(GroupResourceMgrTest, WithoutTheRightAddRenameAndDeleteAskForItAndDoNothing)
{
    TakeRight();
    EXPECT_FALSE(Button("m_pAddGroupBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pDeleteGroupBtn")->isEnabled());
    const std::vector<std::string> before = GroupNames();
    const std::size_t asked = RightAsked();
    AnswerName(QStringLiteral("Never"));
    emit View().SignalItemDoubleClicked(GroupRow("Lobby Recorder"));
    CDialogScript::Push(1, kWarningDialog);
    emit View().SignalClicked(GroupRow("Lobby Recorder"), CorvaGUIToolkit::ActionIconRole);
    GroupMenuEntry("New")->trigger();
    GroupMenuEntry("Delete")->trigger();
    Deliver();

    EXPECT_EQ(GroupNames(), before);
    EXPECT_EQ(RightAsked(), asked + 4);
    EXPECT_EQ(CDialogScript::PendingCount(), 2) << "no dialog was opened";
}

// The devices ticked are imported, one group each named after the device,
// through the facade on the GUI thread while the pass waits.
TEST_F(GroupResourceMgrTest, AddingByDeviceNameMakesOneGroupPerTickedDevice)
{
    CDialogScript::Push({kAddGroupDialog, std::nullopt, [](CorvaGUIToolkit::CBaseDialog& dialog) {
                             dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckbox"))->setChecked(true);
                             QAbstractItemModel* devices =
                                 dialog.findChild<QTreeView*>(QStringLiteral("m_pTableView"))->model();
                             for (int row = 0; row < devices->rowCount(); ++row) {
                                 const QModelIndex device = devices->index(row, 0);
                                 if (device.data().toString() == "Bay Camera")
                                     devices->setData(device, Qt::Checked, Qt::CheckStateRole);
                             }
                             static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
                         }});
    Button("m_pAddGroupBtn")->click();
    Deliver();

    EXPECT_EQ(GroupNames(),
              (std::vector<std::string>{"Lobby Recorder", "Yard Recorder", "Warehouse Panel", "Bay Camera"}));
    EXPECT_EQ(View().currentIndex(), GroupRow("Bay Camera"));
    EXPECT_EQ(Notices(), QStringList{"Import succeed!"});
}

struct ImportEventCase
{
    const char* name;
    std::int32_t kind;
    Foundry::Error::_ErrorCode error;
    bool withCamera;
    std::vector<std::string> failedCameras;
    // The notice with %1 for the error text of the code.
    const char* notice;
    bool listed;
};

void PrintTo(const ImportEventCase& event, std::ostream* os)
{
    *os << event.name;
}

class GroupResourceMgrImportEventTest : public GroupResourceMgrTest,
                                        public ::testing::WithParamInterface<ImportEventCase>
{
};

TEST_P(GroupResourceMgrImportEventTest, TheImportIsReportedAsItEnded)
{
    const ImportEventCase& event = GetParam();
    corvane::IGroupManagerObserver::Param report;
    report.kind = event.kind;
    report.error = event.error;
    if (event.withCamera)
        report.cameraIDs.push_back(CameraID("Gate_Yard Recorder"));
    for (const std::string& name : event.failedCameras) {
        corvane::AbstractChannelStruct channel;
        channel.ChannelName = name;
        report.failedChannels.push_back(channel);
    }
    emit m_groupModel->SignalSiteEvent(Dataloom::CSiteEvent(report));
    Deliver();

    const QString text =
        QString::fromUtf8(event.notice).arg(Controller()->GetErrorInfoByCode(event.error.source, event.error.code));
    EXPECT_EQ(Notices(), QStringList{text});
    EXPECT_EQ(Information().GetEventList().contains(text), event.listed);
}

INSTANTIATE_TEST_SUITE_P(
    Events, GroupResourceMgrImportEventTest,
    ::testing::Values(
        ImportEventCase{"nothing imported",
                        corvane::IGroupManagerObserver::kImportFinished,
                        {0, 0},
                        false,
                        {},
                        "There is no resource to be imported.",
                        false},
        ImportEventCase{
            "imported", corvane::IGroupManagerObserver::kImportFinished, {0, 0}, true, {}, "Import succeed!", false},
        ImportEventCase{"failed with a code",
                        corvane::IGroupManagerObserver::kImportFailed,
                        {0, 103},
                        false,
                        {"Gate", "Dock"},
                        "Import failed! %1 Failed list:\nGate\nDock",
                        true},
        ImportEventCase{"failed without a code",
                        corvane::IGroupManagerObserver::kImportFailed,
                        {0, 0},
                        false,
                        {"Gate"},
                        "Import failed! Failed list:\nGate",
                        true}),
    [](const ::testing::TestParamInfo<ImportEventCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(GroupResourceMgrTest, AnImportedCameraGetsTheDefaultMotionLinkageAndIsLogged)
{
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    corvane::IGroupManagerObserver::Param report;
    report.kind = corvane::IGroupManagerObserver::kImportFinished;
    report.createdGroupName = "Yard Recorder";
    report.cameraIDs.push_back(gate);
    report.alarmInputIDs.push_back(AlarmInputID("Fence_Yard Recorder"));
    QSignalSpy process(Controller(), &CPublicClientController::SignalImportProcess);
    emit m_groupModel->SignalSiteEvent(Dataloom::CSiteEvent(report));
    Deliver();

    EXPECT_EQ(m_log.Types(), (std::vector<int>{100, 103, 103}));
    // The linkage writes of cameras, then of alarm inputs, are each bracketed as one import.
    std::vector<int> steps;
    for (const QList<QVariant>& step : process)
        steps.push_back(step.at(0).toInt());
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 1, 2, 0}));
    corvane::CGroupManager::CameraPtr camera = Tree().FindCameraByID(gate);
    ASSERT_TRUE(camera);
    corvane::TriggerActionStruct motion;
    ASSERT_TRUE(camera->GetEvent(motion, static_cast<corvane::Event::EventType>(11)));
    EXPECT_TRUE(motion.AudioWarning);
    EXPECT_EQ(motion.AlarmSoundID, 1);
    EXPECT_TRUE(motion.EmailLinkage && motion.MapAlarm && motion.AlarmAutoPreview && motion.MonitorWarning);
    EXPECT_EQ(motion.LinkCameraID, static_cast<std::int32_t>(gate));
}

}  // namespace group_resource_mgr_test
