#include "ui/ResourceManage/ResourceMgr.h"

#include "ui/ResourceManage/GroupRemoteConfigMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/RemoteConfigWindow.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SMSManager.h"
#include "logical/RunningLoops.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/BuildPaths.h"
#include "support/ShownNotices.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/ResourceManage/DeviceResourceMgr.h"
#include "ui/ResourceManage/DragableTableView.h"
#include "ui/ResourceManage/GroupListModel.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/GroupTreeView.h"
#include "ui/ResourceManage/SMSManage.h"

namespace resource_mgr_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using CorvaGUIToolkit::CDialogScript;

const QString kNoRight = QStringLiteral("You have no permission for this operation.");

// Two resource lists of the shape the logic model hands out, as the table shows them.
TEST(GroupListModelTest, ShowsTheListsOneAfterTheOtherWithAddressAndSerialColumns)
{
    QStandardItemModel cameras;
    QStandardItemModel inputs;
    const struct
    {
        QStandardItemModel* list;
        const char* name;
        const char* address;
        int sortKey;
        const char* serial;
    } rows[] = {
        {&cameras, "Door", "10.0.0.9", 9, "SN-1"},
        {&cameras, "Desk", "10.0.0.10", 10, "SN-1"},
        {&inputs, "Smoke", "10.0.0.2", 2, "SN-2"},
    };
    for (const auto& r : rows) {
        auto* item = new QStandardItem(QString::fromLatin1(r.name));
        item->setData(QString::fromLatin1(r.address), 710);
        item->setData(r.sortKey, 711);
        item->setData(QString::fromLatin1(r.serial), 713);
        item->setData(QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Add.png")), Qt::DecorationRole);
        r.list->appendRow(item);
    }
    Corvane::CGroupListModel model;
    model.AddModel(&cameras);
    model.AddModel(&inputs);
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model.index(row, 0).data().toString(), QString::fromLatin1(rows[row].name));
        EXPECT_EQ(model.index(row, 1).data().toString(), QString::fromLatin1(rows[row].address));
        EXPECT_EQ(model.index(row, 1).data(396).toInt(), rows[row].sortKey) << "the address sorts by its key";
        EXPECT_EQ(model.index(row, 2).data().toString(), QString::fromLatin1(rows[row].serial));
        EXPECT_FALSE(model.index(row, 0).data(Qt::DecorationRole).isValid()) << "no icons";
        EXPECT_EQ(model.flags(model.index(row, 2)), model.flags(model.index(row, 0))) << "a row is selected whole";
    }
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("IP"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(cameras.rowCount(), 2) << "the lists stay their owner's";
}

// The device-management panel over the resource site, with the operator
// holding the group-management right unless a test takes it away.
class ResourceMgrTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        m_operator.granted = {corvane::Permission::GroupManage};
        ClearNotices();
        CDialogScript::Clear();
        m_pPanel = std::make_unique<Corvane::CResourceMgr>(nullptr);
        m_pPanel->resize(1024, 700);
        Deliver();
    }
    void TearDown() override
    {
        m_pPanel.reset();
        CDialogScript::Clear();
        ClearNotices();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }
    static void ClearNotices()
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
    }
    static QStringList Shown() { return Dataloom::CInformationMgr().GetEventList(); }
    // The texts of the notices open at the bottom right of the screen.
    static QStringList Notices() { return corvane::test::ShownNotices(); }

    template <class T>
    T* Child(const char* name) const
    {
        T* child = m_pPanel->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    CDragableTableView* Table() const { return Child<CDragableTableView>("m_pCameraTableView"); }
    QString Title() const { return Child<QLabel>("m_pLabelTitle")->text(); }
    QToolButton* Button(const char* name) const { return Child<QToolButton>(name); }

    // The operator takes the rights away after the panel was built, so the
    // buttons still show what they showed when the right was there.
    void TakeRightAway() { m_operator.granted.clear(); }

    // Picks the group (or its folder of that kind) in the group tree, as a
    // click would, and lets the queued listing run.
    void Pick(const std::string& group, int folderKind = -1)
    {
        CGroupTreeView* tree = m_pPanel->findChild<CGroupTreeView*>();
        ASSERT_NE(tree, nullptr);
        QAbstractItemModel* model = tree->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(Dataloom::GroupIDRole).toUInt() != GroupID(group))
                continue;
            QModelIndex pick = index;
            for (int child = 0; folderKind != -1 && child < model->rowCount(index); ++child) {
                if (model->index(child, 0, index).data(657).toInt() == folderKind)
                    pick = model->index(child, 0, index);
            }
            tree->setCurrentIndex(pick);
            // The editor's own report of the pick comes first; a folder the
            // editor does not list is then picked as the panel is told of it.
            Deliver();
            ASSERT_TRUE(QMetaObject::invokeMethod(m_pPanel.get(), "OnGroupResourceItemClicked", Qt::DirectConnection,
                                                  Q_ARG(uint, GroupID(group)), Q_ARG(int, folderKind)));
            Deliver();
            return;
        }
        FAIL() << "no group " << group;
    }
    QStringList Rows() const
    {
        QStringList names;
        const QAbstractItemModel* model = Table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }
    void Select(const QList<int>& rows)
    {
        Table()->clearSelection();
        for (int row : rows) {
            Table()->selectionModel()->select(Table()->model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        if (!rows.isEmpty())
            Table()->selectionModel()->setCurrentIndex(Table()->model()->index(rows.first(), 0),
                                                       QItemSelectionModel::NoUpdate);
    }
    // An access controller of the maker's with one resource of each kind
    // that Config opens besides cameras, imported into a group named after it.
    static bool AddSideEntrance()
    {
        simsite::DeviceInfo station;
        station.guid = "ACS-7";
        station.name = "Side Entrance";
        station.category = corvane::Device::AccessControlDevice;
        const auto element = [](const char* name) {
            simsite::ElementInfo made;
            made.number = 1;
            made.name = name;
            return made;
        };
        station.alarmInputs = {element("Exit")};
        station.alarmOutputs = {element("Siren")};
        station.doors = {element("Gate")};
        station.zones = {element("Hall")};
        station.controllers = {element("Lane")};
        return Site().AddDevice(station) && ImportMarb(station.guid);
    }
    static std::size_t CamerasIn(const std::string& group)
    {
        corvane::CCameraGroup::CameraList cameras;
        Tree().FindCamerasByGroupID(cameras, GroupID(group));
        return cameras.size();
    }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    std::unique_ptr<Corvane::CResourceMgr> m_pPanel;
};

TEST_F(ResourceMgrTest, APageOfItsOwnUnderItsFrame)
{
    corvane::IAbstractWidget& page = *m_pPanel;
    EXPECT_EQ(page.GetFrameID(), QStringLiteral("ResourceManagement"));
    EXPECT_EQ(page.GetTabName(), QStringLiteral("Device Management"));
    EXPECT_EQ(page.GetPanelName(), page.GetMenuName());
    EXPECT_EQ(page.GetOperatorView(), m_pPanel.get());
    EXPECT_TRUE(page.ShowView());
    EXPECT_FALSE(page.IsWorking());

    auto* tabs = Child<QTabWidget>("m_pTabWidget");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Device"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Group"));
    auto* stack = Child<QStackedWidget>("m_pStackedWidget");
    ASSERT_GE(stack->count(), 3) << "two form pages, the plug-ins' pages and the server page";
    EXPECT_EQ(stack->currentIndex(), 2) << "the first page the panel added";

    m_pPanel->SetCurrentTabIndex(1);
    EXPECT_EQ(m_pPanel->GetCurrentTabIndex(), 1);
    EXPECT_EQ(stack->currentIndex(), 1);
    m_pPanel->SetCurrentTabIndex(0);
    EXPECT_EQ(stack->currentIndex(), 2) << "no device kind picked yet";
    m_pPanel->ShowDeviceFram(stack->count() - 3);  // the server page, added last
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("CSMSManage"));

    std::string guid = "left over";
    int reason = 7;
    EXPECT_FALSE(m_pPanel->GetSelectMarbDevGUIID(guid, reason)) << "no device picked in the own-device page";
    EXPECT_EQ(reason, 1);
}

TEST_F(ResourceMgrTest, TheHostsHideAndShowTheTabBar)
{
    auto* tabs = Child<QTabWidget>("m_pTabWidget");
    m_pPanel->show();
    const int shownHeight = tabs->tabBar()->sizeHint().height();
    m_pPanel->HideTabHeader();
    EXPECT_LT(tabs->tabBar()->sizeHint().height(), shownHeight);
    m_pPanel->ShowTabHeader();
    EXPECT_EQ(tabs->tabBar()->sizeHint().height(), shownHeight);
}

TEST_F(ResourceMgrTest, PickingAGroupOrAFolderListsItsResourcesUnderACountedTitle)
{
    const struct
    {
        const char* what;
        int folder;
        QString title;
        QStringList rows;
    } cases[] = {
        {"the group itself",
         -1,
         "Resources of Group Lobby Recorder(5)",
         {"Door_Lobby Recorder", "Desk_Lobby Recorder", "Yard_Lobby Recorder", "Contact_Lobby Recorder",
          "Smoke_Lobby Recorder"}},
        {"its alarm inputs",
         4,
         "Alarm Input Resources of Group Lobby Recorder(2)",
         {"Contact_Lobby Recorder", "Smoke_Lobby Recorder"}},
        {"its encode channels",
         2,
         "Encode Channel Resources of Group Lobby Recorder(3)",
         {"Door_Lobby Recorder", "Desk_Lobby Recorder", "Yard_Lobby Recorder"}},
        {"its doors, none", 16, "Door Resources of Group Lobby Recorder(0)", {}},
    };
    for (const auto& c : cases) {
        Pick("Lobby Recorder", c.folder);
        EXPECT_EQ(Title().toStdString(), c.title.toStdString()) << c.what;
        EXPECT_EQ(Rows().join('|').toStdString(), c.rows.join('|').toStdString()) << c.what;
    }
    Pick("Lobby Recorder");
    const QAbstractItemModel* model = Table()->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nick Name"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Serial No."));
    EXPECT_FALSE(model->index(1, 0).data(Qt::DecorationRole).isValid()) << "no icons in the table";
    EXPECT_EQ(Table()->currentIndex().row(), 0);
}

TEST_F(ResourceMgrTest, ResourcesAddedToTheListedGroupJoinTheTableAndTheCount)
{
    Pick("Lobby Recorder", 2);
    CGroupMgrInterface facade;
    ASSERT_TRUE(
        facade.CameraMoveTo(CameraID("Gate_Yard Recorder"), GroupID("Yard Recorder"), GroupID("Lobby Recorder"), 3));
    Deliver();
    EXPECT_EQ(Rows().size(), 4);
    EXPECT_EQ(Title(), QStringLiteral("Encode Channel Resources of Group Lobby Recorder(4)"));
}

// The count is the group's, not the search's: a search that hides every row
// while a resource arrives, and a resource moved away, keep it true.
TEST_F(ResourceMgrTest, TheTitleCountsTheGroupWhateverTheSearchShowsAndFollowsEveryChange)
{
    Pick("Lobby Recorder");
    auto* search = Child<QLineEdit>("m_pSearchEdit");
    QTest::keyClicks(search, QStringLiteral("no such name"));
    ASSERT_EQ(Table()->model()->rowCount(), 0);
    CGroupMgrInterface facade;
    ASSERT_TRUE(
        facade.CameraMoveTo(CameraID("Gate_Yard Recorder"), GroupID("Yard Recorder"), GroupID("Lobby Recorder"), 3));
    Deliver();
    EXPECT_EQ(Title().toStdString(), "Resources of Group Lobby Recorder(6)") << "while the search hides them all";
    search->clear();
    EXPECT_EQ(Rows().size(), 6);
    EXPECT_EQ(Title().toStdString(), "Resources of Group Lobby Recorder(6)");

    ASSERT_TRUE(
        facade.CameraMoveTo(CameraID("Desk_Lobby Recorder"), GroupID("Lobby Recorder"), GroupID("Yard Recorder"), 0));
    Deliver();
    EXPECT_EQ(Rows().size(), 5);
    EXPECT_EQ(Title().toStdString(), "Resources of Group Lobby Recorder(5)") << "a resource moved away";
}

TEST_F(ResourceMgrTest, TheSearchMatchesPlainTextInAnyCaseAndOnlyThat)
{
    Pick("Lobby Recorder");
    const struct
    {
        const char* typed;
        int rows;
    } cases[] = {
        {"DESK", 1}, {"  smoke ", 1}, {"_lobby", 5}, {"d.sk", 0}, {"D*", 0}, {"", 5},
    };
    auto* search = Child<QLineEdit>("m_pSearchEdit");
    for (const auto& c : cases) {
        search->clear();
        QTest::keyClicks(search, QString::fromLatin1(c.typed));
        EXPECT_EQ(Table()->model()->rowCount(), c.rows) << '"' << c.typed << '"';
    }
}

TEST_F(ResourceMgrTest, ButtonsFollowTheSelectionAndTheRight)
{
    Pick("Lobby Recorder");
    Select({});
    EXPECT_TRUE(Button("m_pBtnImport")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnModify")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnDelete")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnConfig")->isEnabled());
    Select({3});
    EXPECT_TRUE(Button("m_pBtnModify")->isEnabled());
    EXPECT_TRUE(Button("m_pBtnDelete")->isEnabled());
    EXPECT_TRUE(Button("m_pBtnConfig")->isEnabled());
    Select({0, 3});
    EXPECT_FALSE(Button("m_pBtnModify")->isEnabled());
    EXPECT_TRUE(Button("m_pBtnDelete")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnConfig")->isEnabled());

    TakeRightAway();
    Select({3});
    EXPECT_FALSE(Button("m_pBtnImport")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnModify")->isEnabled()) << "an alarm input is renamed with the right only";
    EXPECT_FALSE(Button("m_pBtnDelete")->isEnabled());
    Select({0});
    EXPECT_TRUE(Button("m_pBtnModify")->isEnabled()) << "the camera dialog holds more than the name";
}

TEST_F(ResourceMgrTest, DeleteRemovesTheSelectedResourcesFromTheGroupOnly)
{
    Pick("Lobby Recorder");
    Select({1, 3});
    QTest::mouseClick(Button("m_pBtnDelete"), Qt::LeftButton);
    Deliver();
    EXPECT_EQ(CamerasIn("Lobby Recorder"), 2u);
    EXPECT_EQ(Rows().join('|').toStdString(), "Door_Lobby Recorder|Yard_Lobby Recorder|Smoke_Lobby Recorder");
    EXPECT_EQ(Title(), QStringLiteral("Resources of Group Lobby Recorder(3)"));
    EXPECT_EQ(Table()->currentIndex().row(), 0);
    EXPECT_NE(Tree().FindGroupByID(GroupID("Lobby Recorder")), nullptr);
    EXPECT_EQ(m_log.Types(), (std::vector<int>{105, 105}));
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ResourceMgrTest, WithoutTheRightNoPathChangesAResource)
{
    m_pPanel->show();
    m_pPanel->SetCurrentTabIndex(1);
    Pick("Lobby Recorder");
    TakeRightAway();
    const unsigned int contact = AlarmInputID("Contact_Lobby Recorder");
    const struct
    {
        const char* path;
        std::function<void()> act;
    } paths[] = {
        {"delete",
         [this] {
             Select({0, 3});
             QMetaObject::invokeMethod(m_pPanel.get(), "OnDeleteBtnClicked");
         }},
        {"double click on an alarm input",
         [this] {
             Select({3});
             const QRect cell = Table()->visualRect(Table()->model()->index(3, 0));
             QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
             QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
         }},
        {"import", [this] { QMetaObject::invokeMethod(m_pPanel.get(), "OnImportBtnClicked"); }},
        {"drag to another group",
         [this] {
             Select({0});
             QMetaObject::invokeMethod(m_pPanel.get(), "OnDragItemFromTableList2GroupTree", Q_ARG(int, 0),
                                       Q_ARG(int, 1));
         }},
    };
    for (const auto& p : paths) {
        ClearNotices();
        CDialogScript::Clear();
        p.act();
        Deliver();
        EXPECT_EQ(Notices().join('|').toStdString(), kNoRight.toStdString()) << p.path;
        EXPECT_TRUE(CDialogScript::Journal().empty()) << p.path << ": no dialog opens";
        EXPECT_EQ(CamerasIn("Lobby Recorder"), 3u) << p.path;
        EXPECT_EQ(Tree().FindAlarmInputNodeByID(contact)->GetAlarmInputName(), "Contact_Lobby Recorder") << p.path;
    }
    EXPECT_TRUE(m_log.operations.empty());
}

TEST_F(ResourceMgrTest, ModifyRenamesAnAlarmInputThroughTheNameDialog)
{
    Pick("Lobby Recorder", 4);
    Select({1});
    CDialogScript::Push(
        {QStringLiteral("Corvane::CInputInfoDlg"), QDialog::Accepted, [](CorvaGUIToolkit::CBaseDialog& dialog) {
             auto* line = dialog.findChild<QLineEdit*>();
             ASSERT_NE(line, nullptr);
             EXPECT_EQ(line->text(), QStringLiteral("Smoke_Lobby Recorder"));
             line->setText(QStringLiteral("Kitchen smoke"));
         }});
    QTest::mouseClick(Button("m_pBtnModify"), Qt::LeftButton);
    Deliver();
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CDialogScript::Journal().front().Title, QStringLiteral("Modify Alarm Input"));
    EXPECT_EQ(Tree().FindAlarmInputNodeByID(AlarmInputID("Kitchen smoke"))->GetAlarmInputName(), "Kitchen smoke");
    EXPECT_EQ(Rows().join('|').toStdString(), "Contact_Lobby Recorder|Kitchen smoke");
}

TEST_F(ResourceMgrTest, ACameraRenameWithoutTheRightIsToldNotDropped)
{
    Pick("Lobby Recorder", 2);
    TakeRightAway();
    Select({0});
    CDialogScript::Push(
        {QStringLiteral("CModifyCameraDlg"), QDialog::Accepted, [](CorvaGUIToolkit::CBaseDialog& dialog) {
             for (QLineEdit* line : dialog.findChildren<QLineEdit*>()) {
                 if (line->text() == QStringLiteral("Door_Lobby Recorder"))
                     line->setText(QStringLiteral("Front door"));
             }
         }});
    QTest::mouseClick(Button("m_pBtnModify"), Qt::LeftButton);
    Deliver();
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CDialogScript::Journal().front().Title, QStringLiteral("Modify Camera"));
    EXPECT_EQ(Tree().FindCameraByID(CameraID("Door_Lobby Recorder"))->GetCameraName(), "Door_Lobby Recorder");
    EXPECT_TRUE(Notices().contains(kNoRight));
}

TEST_F(ResourceMgrTest, ImportOpensTheImportDialogOnTheListedKind)
{
    Pick("Lobby Recorder", 4);
    CDialogScript::Push(QDialog::Rejected, QStringLiteral("CImportResourceDialog"));
    QTest::mouseClick(Button("m_pBtnImport"), Qt::LeftButton);
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CDialogScript::Journal().front().ClassName, QStringLiteral("CImportResourceDialog"));
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ResourceMgrTest, DraggingMovesTheSelectedResourcesToTheEndOfTheDroppedOnGroup)
{
    Pick("Lobby Recorder");
    Select({0, 3});
    // Dropped on a resource row of the second group, Yard Recorder.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(m_pPanel.get(), "OnDragItemFromTableList2GroupTree", Q_ARG(int, 0), Q_ARG(int, 1)));
    Deliver();
    EXPECT_EQ(CamerasIn("Lobby Recorder"), 2u);
    EXPECT_EQ(CamerasIn("Yard Recorder"), 2u);
    EXPECT_EQ(Tree().FindAlarmInputNodeByID(AlarmInputID("Contact_Lobby Recorder"))->GetGroupID(),
              GroupID("Yard Recorder"));
}

TEST_F(ResourceMgrTest, NoTextIsClippedAt1024By768)
{
    // The button bar asks for no width of its own: the client's smallest window (800 wide) still holds the panel.
    EXPECT_LE(m_pPanel->minimumSizeHint().width(), 800);
    m_pPanel->resize(1024, 768 - 80);
    m_pPanel->show();
    Pick("Lobby Recorder");
    for (int tab : {0, 1}) {
        m_pPanel->SetCurrentTabIndex(tab);
        QApplication::processEvents();
        for (QToolButton* button : m_pPanel->findChildren<QToolButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
            }
        }
        for (QLabel* label : m_pPanel->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
            }
        }
    }
}

TEST_F(ResourceMgrTest, TheDeviceTypeTreeOffersTheKindsStillOffAndShowsEachKindsPage)
{
    auto* frame = Child<CDeviceResourceMgr>("m_pFrameDeviceResource");
    auto* stack = Child<QStackedWidget>("m_pStackedWidget");
    QAbstractItemModel* tree = frame->GetTreeView()->model();
    const auto kinds = [&] {
        std::vector<int> found;
        for (int row = 0; row < tree->rowCount(); ++row)
            found.push_back(frame->GetItemTypeByIndex(tree->index(row, 0)));
        return found;
    };
    // The cloud, transport and panel kinds wait to be switched on.
    EXPECT_EQ(kinds(), (std::vector<int>{1, -1}));
    const QModelIndex addNode = tree->index(tree->rowCount() - 1, 0);
    EXPECT_EQ(addNode.data().toString(), QStringLiteral("Add Device Type"));

    frame->GetTreeView()->setCurrentIndex(tree->index(0, 0));
    EXPECT_EQ(stack->currentIndex(), 2) << "the own devices' page, the first plug-in's";
    EXPECT_TRUE(frame->GetLableInfo()->text().startsWith(QStringLiteral("Marbeck Device: ")));

    CDialogScript::Push({QStringLiteral("CAddDeviceTypeDlg"), std::nullopt, [](CorvaGUIToolkit::CBaseDialog& dialog) {
                             auto* cloud = dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxSkylet"));
                             ASSERT_NE(cloud, nullptr);
                             EXPECT_TRUE(cloud->isEnabled());
                             cloud->setChecked(true);
                             static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
                         }});
    frame->GetTreeView()->setCurrentIndex(addNode);
    EXPECT_TRUE(Controller()->IsSupportSkylet());
    EXPECT_FALSE(Controller()->IsSupportTransportThirdPartyDevice());
    EXPECT_EQ(kinds(), (std::vector<int>{1, 2, -1})) << "the cloud kind joins before the node";
    EXPECT_EQ(frame->GetTreeView()->currentIndex().row(), 0);

    frame->GetTreeView()->setCurrentIndex(tree->index(1, 0));
    EXPECT_EQ(frame->GetLableInfo()->text(),
              QStringLiteral("Device on %1: The device(s) registered on %1").arg(Controller()->GetSkyletTrans()));
    EXPECT_NE(stack->currentIndex(), 2);
    m_pPanel->SetCurrentTabIndex(1);
    m_pPanel->SetCurrentTabIndex(0);
    EXPECT_EQ(frame->GetLableInfo()->text().left(10), QStringLiteral("Device on ")) << "the kind last picked";

    m_pPanel->ShowAddDeviceTypeNode(false);
    EXPECT_EQ(kinds(), (std::vector<int>{1, 2}));
    m_pPanel->ShowAddDeviceTypeNode(true);
    EXPECT_EQ(kinds(), (std::vector<int>{1, 2, -1}));
}

// The operator switches the stream media servers on under "Add Device
// Type", picks their node and adds the demo's two servers on its page; after
// an exit and a new start the node and both servers are there again.
TEST_F(ResourceMgrTest, AddedStreamMediaServersHaveTheirNodeAndStayAfterANewStart)
{
    // The next start reads the configuration the client wrote.
    const QString setup = DataDir() + QStringLiteral("Setup.xml");
    ASSERT_TRUE(
        QFile::copy(corvane::test::SourcePath(QStringLiteral("resources/maintain/Setup.xml.benchmark")), setup));
    QFile::setPermissions(setup, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Dataloom::CClientConfigManager& configuration =
        *CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
    ASSERT_TRUE(configuration.LoadConfigXml(setup));
    // What the test adds goes with it: the configuration and the servers.
    const std::unique_ptr<void, std::function<void(void*)>> forget(this, [&configuration](void*) {
        configuration.LoadConfigXml(QString());
        corvane::CSMSManager& manager = *Foundry::CSingleton<corvane::CSMSManager>::Instance();
        corvane::CSMSManager::ServerList servers;
        manager.GetAllStreamMediaServers(servers);
        for (const auto& server : servers)
            manager.DeleteStreamMediaServer(server->GetID());
        corvane::test::CRunningLoops::Flush();
    });
    Site().SetStreamMediaServer("192.0.2.40", 554, true);
    Site().SetStreamMediaServer("192.0.2.41", 554, false);
    m_operator.granted.insert(corvane::Permission::SMSManage);
    // A new panel, as a start builds it.
    m_pPanel = std::make_unique<Corvane::CResourceMgr>(nullptr);
    m_pPanel->resize(1024, 700);
    Deliver();

    auto* frame = Child<CDeviceResourceMgr>("m_pFrameDeviceResource");
    const auto serverNode = [&]() -> QModelIndex {
        QAbstractItemModel* tree = frame->GetTreeView()->model();
        for (int row = 0; row < tree->rowCount(); ++row) {
            if (frame->GetItemTypeByIndex(tree->index(row, 0)) == 3)
                return tree->index(row, 0);
        }
        return QModelIndex();
    };
    ASSERT_FALSE(serverNode().isValid()) << "the category starts off";
    CDialogScript::Push({QStringLiteral("CAddDeviceTypeDlg"), std::nullopt, [](CorvaGUIToolkit::CBaseDialog& dialog) {
                             dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxSMS"))->setChecked(true);
                             static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
                         }});
    QAbstractItemModel* tree = frame->GetTreeView()->model();
    frame->GetTreeView()->setCurrentIndex(tree->index(tree->rowCount() - 1, 0));
    const QModelIndex node = serverNode();
    ASSERT_TRUE(node.isValid()) << "the servers' node joins the tree";
    EXPECT_EQ(node.data().toString(), QStringLiteral("Stream Media Server"));
    EXPECT_FALSE(node.data(Qt::DecorationRole).value<QIcon>().isNull());

    const auto showServers = [&]() -> CSMSManage* {
        frame->GetTreeView()->setCurrentIndex(serverNode());
        auto* stack = Child<QStackedWidget>("m_pStackedWidget");
        EXPECT_EQ(frame->GetLableInfo()->text().left(20), QStringLiteral("Stream Media Server:"));
        return qobject_cast<CSMSManage*>(stack->currentWidget());
    };
    CSMSManage* page = showServers();
    ASSERT_NE(page, nullptr) << "the node shows the servers' page";
    for (const char* address : {"192.0.2.40", "192.0.2.41"}) {
        CDialogScript::Push({QStringLiteral("CAddStreamMediaServerDialog"), std::nullopt,
                             [address](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 dialog.findChild<QLineEdit*>("m_pLineEditDevName")
                                     ->setText(QStringLiteral("Media ") + QLatin1String(address));
                                 dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText(QLatin1String(address));
                                 dialog.findChild<QLineEdit*>("m_pPortLEdit")->setText(QStringLiteral("554"));
                                 static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
                             }});
        page->findChild<QAbstractButton*>("m_pBtnAdd")->click();
    }
    const auto listed = [](const CSMSManage& shown) {
        CorvaGUIToolkit::CDialogScript::Clear();
        for (int round = 0; round < 3; ++round) {
            corvane::test::CRunningLoops::Flush();
            QCoreApplication::sendPostedEvents();
        }
        QStringList rows;
        const QAbstractItemModel* model = shown.findChild<CorvaGUIToolkit::CTableView*>("m_pTableViewNVR")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const bool refused = !model->index(row, 0).data(466).toString().isEmpty();
            rows << model->index(row, 0).data().toString() + "|" + model->index(row, 1).data().toString() +
                        (refused ? "|certificate refused" : "");
        }
        rows.sort();
        return rows;
    };
    const QStringList added = listed(*page);
    ASSERT_EQ(added.size(), 2) << added.join(", ").toStdString();
    EXPECT_EQ(added[0], QStringLiteral("Media 192.0.2.40|192.0.2.40"));
    EXPECT_EQ(added[1], QStringLiteral("Media 192.0.2.41|192.0.2.41|certificate refused"));
    EXPECT_EQ(m_log.Types(), (std::vector<int>{8, 8})) << "each add is logged";
    // Names, addresses and the description show whole.
    m_pPanel->show();
    QCoreApplication::processEvents();
    const auto* table = page->findChild<CorvaGUIToolkit::CTableView*>("m_pTableViewNVR");
    for (int column : {0, 1}) {
        const QModelIndex name = table->model()->index(1, column);
        EXPECT_GE(table->visualRect(name).width(),
                  table->fontMetrics().horizontalAdvance(name.data().toString()) + table->iconSize().width())
            << column;
        EXPECT_GE(table->columnWidth(column), table->header()->sectionSizeHint(column)) << column;
    }
    const QLabel* description = frame->GetLableInfo();
    EXPECT_GE(description->height(), description->heightForWidth(description->width()));
    corvane::CSMSManager::ServerList servers;
    Foundry::CSingleton<corvane::CSMSManager>::Instance()->GetAllStreamMediaServers(servers);
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0]->GetPort(), 554);

    // File > Exit and a new start.
    m_pPanel.reset();
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    // The logical stop and start let the servers go and load them again.
    Foundry::CSingleton<corvane::CSMSManager>::Instance()->UninitManager();
    Foundry::CSingleton<corvane::CSMSManager>::Instance()->InitManager();
    ASSERT_TRUE(configuration.LoadConfigXml(setup));
    Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
    m_pPanel = std::make_unique<Corvane::CResourceMgr>(nullptr);
    Deliver();
    frame = Child<CDeviceResourceMgr>("m_pFrameDeviceResource");
    ASSERT_TRUE(serverNode().isValid()) << "the category stays on";
    page = showServers();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(listed(*page), added);
}

// The remote configuration windows the panel opened, by device GUID and channel.
void ScriptRemoteConfig(std::vector<std::string>& opened)
{
    CDialogScript::Push({QStringLiteral("Dataloom::CRemoteConfigWindow"), 0, [&opened](CorvaGUIToolkit::CBaseDialog& d) {
                             const auto& window = static_cast<Dataloom::CRemoteConfigWindow&>(d);
                             opened.push_back(window.GetDeviceGUID() + "/" + std::to_string(window.GetChannel()));
                         }});
}

TEST_F(ResourceMgrTest, ConfigOpensTheResourcesDeviceOnlyWithItsConfigurationRight)
{
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    Pick("Lobby Recorder");
    int door = -1;
    for (int row = 0; row < Table()->model()->rowCount(); ++row)
        if (Table()->model()->index(row, 0).data().toString() == "Door_Lobby Recorder")
            door = row;
    ASSERT_GE(door, 0);
    std::vector<std::string> opened;
    ScriptRemoteConfig(opened);

    Select({door});
    ASSERT_TRUE(Button("m_pBtnConfig")->isEnabled());
    Button("m_pBtnConfig")->click();
    EXPECT_TRUE(opened.empty()) << "no configuration without right 101";

    m_operator.granted.insert(corvane::Permission::DeviceParamConfig);
    Select({door, (door + 1) % Table()->model()->rowCount()});
    QMetaObject::invokeMethod(m_pPanel.get(), "OnConfigBtnClicked", Qt::DirectConnection);
    EXPECT_TRUE(opened.empty()) << "two rows open nothing, even asked directly";

    Select({door});
    Button("m_pBtnConfig")->click();
    EXPECT_EQ(opened, std::vector<std::string>{"REC-1/0"});
    Controller()->UninitAlarmListener();
}

// Config finds the resource of the row by the resource's own ID, asks the
// right on the row's device and opens that resource's device; a row still
// listed for a resource already removed opens nothing. (A removed camera
// stays the model's until its row goes, so its right is still asked.)
TEST_F(ResourceMgrTest, ConfigOpensTheDeviceOfTheListedResourceItself)
{
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    ASSERT_TRUE(AddSideEntrance());
    ASSERT_TRUE(Tree().ImportDevice2Group(kCloudDeviceID, "", "SkyletDevicePlugin", corvane::Device::CloudDevice, false));
    Deliver();
    m_operator.granted.insert(corvane::Permission::DeviceParamConfig);
    struct Case
    {
        const char* group;
        const char* row;
        // Removes the resource behind the row before the table hears of it.
        std::function<bool(const QModelIndex&)> remove;
        // The device whose right is asked, and whose configuration opens
        // (empty for a cloud account's); null for none.
        const char* rightOn;
        const char* opens;
    };
    const Case cases[] = {
        {"Side Entrance", "Exit_Side Entrance", nullptr, "ACS-7", "ACS-7"},
        {"Side Entrance", "Siren_Side Entrance", nullptr, "ACS-7", "ACS-7"},
        {"Side Entrance", "Gate_Side Entrance", nullptr, "ACS-7", "ACS-7"},
        {"Side Entrance", "Hall_Side Entrance", nullptr, "ACS-7", "ACS-7"},
        {"Side Entrance", "Lane_Side Entrance", nullptr, "ACS-7", "ACS-7"},
        {"Lobby Recorder", "Door_Lobby Recorder", nullptr, "REC-1", "REC-1"},
        {"Cloud 41", "Front_Cloud 41", nullptr, "", ""},
        {"Side Entrance", "Siren_Side Entrance",
         [](const QModelIndex& cell) { return Tree().DeleteAlarmOutput(cell.data(701).toUInt()); }, nullptr, nullptr},
        {"Lobby Recorder", "Contact_Lobby Recorder",
         [](const QModelIndex& cell) { return Tree().DeleteAlarmInput(cell.data(696).toUInt()); }, nullptr, nullptr},
        {"Lobby Recorder", "Door_Lobby Recorder",
         [](const QModelIndex& cell) { return Tree().DeleteCamera(cell.data(676).toUInt()); }, "REC-1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + (c.remove ? ", removed" : ""));
        Pick(c.group);
        const int row = Rows().indexOf(QString::fromLatin1(c.row));
        ASSERT_GE(row, 0) << Rows().join('|').toStdString();
        Select({row});
        ASSERT_TRUE(Button("m_pBtnConfig")->isEnabled());
        if (c.remove) {
            ASSERT_TRUE(c.remove(Table()->model()->index(row, 0)));
        }
        std::vector<std::string> opened;
        CDialogScript::Clear();
        ScriptRemoteConfig(opened);
        m_operator.asked.clear();
        Button("m_pBtnConfig")->click();
        const auto right = std::find_if(m_operator.asked.begin(), m_operator.asked.end(), [](const auto& asked) {
            return asked.right == corvane::Permission::DeviceParamConfig;
        });
        EXPECT_EQ(right != m_operator.asked.end() ? right->deviceGUID : "no right asked",
                  c.rightOn ? c.rightOn : "no right asked");
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{std::string(c.opens) + "/0"} : std::vector<std::string>{});
        Deliver();
    }
    Controller()->UninitAlarmListener();
}

TEST_F(ResourceMgrTest, TheRemoteConfigMenuAsksTheRightBeforeEitherEntry)
{
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    Corvane::CGroupRemoteConfigMenu menu(m_pPanel.get());
    menu.SetDeviceGUID("REC-1");
    std::vector<std::string> opened;
    ScriptRemoteConfig(opened);
    ScriptRemoteConfig(opened);
    menu.actions().at(0)->trigger();
    EXPECT_TRUE(opened.empty());
    m_operator.granted.insert(corvane::Permission::DeviceParamConfig);
    menu.actions().at(0)->trigger();
    menu.actions().at(1)->trigger();
    EXPECT_EQ(opened, (std::vector<std::string>{"REC-1/0", "REC-1/0"}));
    EXPECT_EQ(menu.actions().at(0)->text(), QStringLiteral("Basic"));
    EXPECT_EQ(menu.actions().at(1)->text(), QStringLiteral("Advanced"));
    Controller()->UninitAlarmListener();
}

}  // namespace resource_mgr_test
