#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FCtrastTreeView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <string>
#include <vector>

#include "CorvaGUIToolkit/Menu.h"
#include "Dataloom/FCExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicModel.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "support/ShownNotices.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"

namespace corvane::test {
namespace fctrast_tree_view_test {

using ::testing::ElementsAre;

constexpr Stream::StreamType kMain = Stream::StreamType(0);
constexpr Stream::StreamType kSub = Stream::StreamType(1);

// The panel over the resource tree of the site: "Lobby Recorder" (Door,
// Desk, Yard) and "Yard Recorder" (Gate), groups with their cameras.
class FCtrastTreeViewTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        m_model = std::make_unique<Dataloom::CLogicModel>(
            Host().GetIGroupManager(), nullptr, ResourceTreeParam::Listing(Dataloom::LogicNodeParam::CameraSlot));
        m_panel = std::make_unique<CFCtrastTreeView>();
        m_panel->SetModel(m_model.get());
        QObject::connect(m_panel.get(), &CFCtrastTreeView::SignelModelIndexList, m_panel.get(),
                         [this](const QModelIndexList& rows, Stream::StreamType type) {
                             m_choices.push_back({std::vector<QModelIndex>(rows.begin(), rows.end()), type});
                         });
        qRegisterMetaType<QModelIndexList>("QModelIndexList");
    }

    void TearDown() override
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        m_panel.reset();
        m_model.reset();
        ResourceSiteTest::TearDown();
    }

    Dataloom::CFCExpandTreeView& View() const
    {
        return *m_panel->findChild<Dataloom::CFCExpandTreeView*>(QStringLiteral("m_pGroupView"));
    }

    QModelIndex Row(const std::string& group, const std::string& camera = {}) const
    {
        return camera.empty() ? RowNamed(*m_model, group) : Child(*m_model, group, camera);
    }

    void Select(const std::vector<QModelIndex>& rows) const
    {
        QItemSelection selection;
        for (const QModelIndex& row : rows)
            selection.select(row, row);
        View().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // The stream type the site stores for the camera, read apart from the panel.
    static Stream::StreamType StoredStreamType(const std::string& camera)
    {
        ICamera* copy = Host().GetIGroupManager()->CreateCameraCopy(CameraID(camera));
        const Stream::StreamType type = copy ? copy->GetStreamType() : Stream::StreamType(-1);
        Host().GetIGroupManager()->DestroyCameraCopy(copy);
        return type;
    }

    void StoreStreamType(const std::string& group, const std::string& camera, Stream::StreamType type) const
    {
        ICamera* node = m_model->FindCameraByCameraIndex(Row(group, camera));
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->SetStreamType(type));
    }

    // The panel's own entry of that text.
    QAction* Entry(const QString& text) const
    {
        for (QAction* action : m_panel->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    QStringList Entries() const
    {
        QStringList texts;
        for (auto* menu : m_panel->findChildren<CorvaGUIToolkit::CMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
            for (const QAction* action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        }
        return texts;
    }

    CorvaGUIToolkit::CMenu* ShownMenu() const
    {
        for (auto* menu : m_panel->findChildren<CorvaGUIToolkit::CMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (menu->isVisible())
                return menu;
        }
        return nullptr;
    }

    static std::vector<QModelIndex> Listed(const QSignalSpy& spy, int call)
    {
        const QModelIndexList list = spy.at(call).at(0).value<QModelIndexList>();
        return std::vector<QModelIndex>(list.begin(), list.end());
    }

    // What the panel asked its owner to switch, in order.
    struct Choice
    {
        std::vector<QModelIndex> rows;
        Stream::StreamType type;
    };

    std::unique_ptr<Dataloom::CLogicModel> m_model;
    std::unique_ptr<CFCtrastTreeView> m_panel;
    std::vector<Choice> m_choices;
};

// The panel's own "Main Stream" and "Sub Stream" switch the one selected
// camera and say so once; choosing the type it has changes nothing.
TEST_F(FCtrastTreeViewTest, TheCameraMenuSwitchesTheSelectedCameraOnlyWhenTheTypeDiffers)
{
    struct StreamCase
    {
        const char* name;
        Stream::StreamType initial;
        const char* entry;
        Stream::StreamType expected;
        bool notice;
    };
    const StreamCase cases[] = {
        {"sub chosen on the main stream", kMain, "Sub Stream", kSub, true},
        {"sub chosen on the sub stream", kSub, "Sub Stream", kSub, false},
        {"main chosen on the sub stream", kSub, "Main Stream", kMain, true},
        {"main chosen on the main stream", kMain, "Main Stream", kMain, false},
    };
    m_panel->CreateMenuNew();
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        Dataloom::CInformationMgr().CloseAllNotices();
        StoreStreamType("Lobby Recorder", "Desk_Lobby Recorder", c.initial);
        Select({Row("Lobby Recorder", "Desk_Lobby Recorder")});
        ASSERT_NE(Entry(c.entry), nullptr);
        Entry(c.entry)->trigger();
        EXPECT_EQ(StoredStreamType("Desk_Lobby Recorder"), c.expected);
        EXPECT_EQ(m_panel->GetCameraStreamType(Row("Lobby Recorder", "Desk_Lobby Recorder")), c.expected);
        EXPECT_EQ(ShownNotices(),
                  c.notice ? QStringList{QStringLiteral("Save successful. It will take effect after reconnecting.")}
                           : QStringList());
    }
}

TEST_F(FCtrastTreeViewTest, TheCameraMenuLeavesEverythingButOneSelectedCameraOfTheTreeModelAlone)
{
    m_panel->CreateMenuNew();
    QAction* sub = Entry(QStringLiteral("Sub Stream"));
    ASSERT_NE(sub, nullptr);

    Select({Row("Lobby Recorder", "Door_Lobby Recorder"), Row("Lobby Recorder", "Desk_Lobby Recorder")});
    sub->trigger();
    Select({Row("Lobby Recorder")});
    sub->trigger();
    EXPECT_EQ(StoredStreamType("Door_Lobby Recorder"), kMain) << "two rows selected";
    EXPECT_EQ(StoredStreamType("Desk_Lobby Recorder"), kMain) << "two rows selected";

    // Behind a proxy the panel names no camera, whatever the camera's type.
    StoreStreamType("Yard Recorder", "Gate_Yard Recorder", kSub);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(m_model.get());
    m_panel->SetModel(&proxy);
    const QModelIndex gate = Child(proxy, "Yard Recorder", "Gate_Yard Recorder");
    EXPECT_EQ(m_panel->GetCameraStreamType(gate), kMain);
    EXPECT_FALSE(m_panel->SetCameraStreamType(gate, kMain));
    Select({gate});
    Entry(QStringLiteral("Main Stream"))->trigger();
    EXPECT_EQ(StoredStreamType("Gate_Yard Recorder"), kSub);
    EXPECT_TRUE(ShownNotices().isEmpty());
}

TEST_F(FCtrastTreeViewTest, AStreamTypeTheCameraRefusesIsNoSuccess)
{
    EXPECT_FALSE(m_panel->SetCameraStreamType(Row("Lobby Recorder", "Door_Lobby Recorder"), Stream::StreamType(6)));
    EXPECT_FALSE(m_panel->SetCameraStreamType(QModelIndex(), kSub));
    EXPECT_FALSE(m_panel->SetCameraStreamType(Row("Lobby Recorder"), kSub)) << "a group is no camera";
    EXPECT_EQ(StoredStreamType("Door_Lobby Recorder"), kMain);
}

// The tree's own menu asks the owner which type to mark, and the chosen
// entry reaches the owner with the selected rows.
TEST_F(FCtrastTreeViewTest, TheTreeMenuMarksTheOwnersAnswerAndPassesTheChoiceOn)
{
    struct MarkCase
    {
        const char* name;
        bool same;
        Stream::StreamType type;
        bool mainMarked;
        bool subMarked;
    };
    const MarkCase cases[] = {
        {"all on the main stream", true, kMain, true, false},
        {"all on the sub stream", true, kSub, false, true},
        {"mixed streams", false, kSub, false, false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy asked(m_panel.get(), &CFCtrastTreeView::SignalGroupSet);
        const QMetaObject::Connection answer =
            QObject::connect(m_panel.get(), &CFCtrastTreeView::SignalGroupSet, m_panel.get(),
                             [&] { m_panel->SetShowTpye(c.same, c.type); });
        Select({Row("Lobby Recorder")});
        ASSERT_NE(View().PrepareStreamMenu(), nullptr);
        QObject::disconnect(answer);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_THAT(Listed(asked, 0), ElementsAre(Row("Lobby Recorder")));
        EXPECT_EQ(View().GetMainStreamAction()->isChecked(), c.mainMarked);
        EXPECT_EQ(View().GetSubStreamAction()->isChecked(), c.subMarked);

        m_choices.clear();
        View().GetSubStreamAction()->trigger();
        ASSERT_EQ(m_choices.size(), 1u);
        EXPECT_THAT(m_choices[0].rows, ElementsAre(Row("Lobby Recorder")));
        EXPECT_EQ(m_choices[0].type, kSub);
    }
    Select({});
    EXPECT_EQ(View().PrepareStreamMenu(), nullptr) << "no menu without a selected row";
}

TEST_F(FCtrastTreeViewTest, ADoubleClickOpensOnlyALoneCameraUnderAGroup)
{
    struct DoubleClickCase
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> selected;
        std::pair<std::string, std::string> clicked;
        bool opens;
    };
    const std::pair<std::string, std::string> door{"Lobby Recorder", "Door_Lobby Recorder"};
    const std::pair<std::string, std::string> desk{"Lobby Recorder", "Desk_Lobby Recorder"};
    const std::pair<std::string, std::string> lobby{"Lobby Recorder", ""};
    const DoubleClickCase cases[] = {
        {"a camera alone", {door}, door, true},
        {"a camera among two selected", {door, desk}, door, false},
        {"a top-level group", {lobby}, lobby, false},
    };
    for (const DoubleClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QModelIndex> rows;
        for (const auto& [group, camera] : c.selected)
            rows.push_back(Row(group, camera));
        Select(rows);
        QSignalSpy opened(m_panel.get(), &CFCtrastTreeView::SignalItemDoubleClicked);
        const QModelIndex clicked = Row(c.clicked.first, c.clicked.second);
        emit View().SignalDoubleClicked(clicked);
        ASSERT_EQ(opened.size(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(opened.at(0).at(0).toModelIndex(), clicked);
        }
    }
}

TEST_F(FCtrastTreeViewTest, ANullModelIsRememberedButTheTreeKeepsTheOldOne)
{
    EXPECT_EQ(m_panel->CurrentGroupViewIndex(), m_model->index(0, 0)) << "the first row becomes current";
    QSignalSpy current(m_panel.get(), &CFCtrastTreeView::SignalCurrentIndexChanged);
    Select({Row("Yard Recorder")});
    EXPECT_EQ(current.size(), 1);

    m_panel->SetModel(nullptr);
    EXPECT_EQ(m_panel->GetModel(), nullptr);
    EXPECT_EQ(View().model(), m_model.get());
    current.clear();
    Select({Row("Lobby Recorder")});
    EXPECT_EQ(current.size(), 0) << "selection changes are no longer passed on";

    m_panel->SetCurrentGroupViewIndex(Row("Yard Recorder"));
    m_panel->SetCurrentIndex(QModelIndex());
    EXPECT_EQ(m_panel->CurrentGroupViewIndex(), Row("Yard Recorder"));
    m_panel->SetCurrentGroupViewIndex(QModelIndex());
    EXPECT_FALSE(m_panel->CurrentGroupViewIndex().isValid());
}

TEST_F(FCtrastTreeViewTest, TheTitleLineShowsTheOwnersText)
{
    m_panel->SetTitle(QStringLiteral("Camera"));
    m_panel->show();
    auto* title = m_panel->findChild<QLabel*>(QStringLiteral("m_pLabelName"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Camera"));
    EXPECT_TRUE(title->isVisible());
    m_panel->SetTitleVisible(false);
    EXPECT_FALSE(title->isVisible());
    EXPECT_TRUE(View().isHeaderHidden());
}

// Whichever of the two builders runs first decides the menus.
TEST_F(FCtrastTreeViewTest, TheFirstMenuBuilderDecidesTheMenus)
{
    const QStringList streamMenus{"Main Stream", "Sub Stream",      "All Expand",    "All Shrink",
                                  "|",           "All Main Stream", "All Sub Stream"};
    const QStringList editMenus{"Modify", "Delete", "Update Camera Name", "All Expand", "All Shrink", "|",
                                "Modify", "Delete", "Update Camera Name"};
    m_panel->CreateMenuNew();
    m_panel->CreateMenu();
    EXPECT_EQ(Entries(), streamMenus);

    CFCtrastTreeView other;
    other.CreateMenu();
    other.CreateMenuNew();
    QStringList otherEntries;
    for (auto* menu : other.findChildren<CorvaGUIToolkit::CMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (const QAction* action : menu->actions())
            otherEntries << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    EXPECT_EQ(otherEntries, editMenus);
}

TEST_F(FCtrastTreeViewTest, TheStreamMenusShowForASelectedGroupOrCameraOnly)
{
    m_panel->OnShowMenu(QPoint());
    EXPECT_EQ(ShownMenu(), nullptr) << "no menu before it is built";
    m_panel->CreateMenuNew();

    Select({});
    m_panel->OnShowMenu(QPoint());
    EXPECT_EQ(ShownMenu(), nullptr) << "nothing selected";

    QSignalSpy asked(m_panel.get(), &CFCtrastTreeView::SignalGroupSet);
    Select({Row("Lobby Recorder")});
    m_panel->OnShowMenu(QPoint());
    ASSERT_NE(ShownMenu(), nullptr);
    EXPECT_TRUE(ShownMenu()->actions().contains(Entry(QStringLiteral("All Sub Stream"))));
    ShownMenu()->close();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_THAT(Listed(asked, 0), ElementsAre(Row("Lobby Recorder")));

    // The group entries ask the owner as the tree's own menu does.
    m_choices.clear();
    Entry(QStringLiteral("All Sub Stream"))->trigger();
    ASSERT_EQ(m_choices.size(), 1u);
    EXPECT_THAT(m_choices[0].rows, ElementsAre(Row("Lobby Recorder")));
    EXPECT_EQ(m_choices[0].type, kSub);

    Select({Row("Lobby Recorder", "Door_Lobby Recorder")});
    m_panel->OnShowMenu(QPoint());
    ASSERT_NE(ShownMenu(), nullptr);
    EXPECT_TRUE(ShownMenu()->actions().contains(Entry(QStringLiteral("Sub Stream"))));
    ShownMenu()->close();
}

TEST_F(FCtrastTreeViewTest, TheEditMenusAllowModifyingOneRowOnly)
{
    m_panel->ItemRightClicked(Row("Lobby Recorder", "Door_Lobby Recorder"));
    EXPECT_EQ(ShownMenu(), nullptr) << "no menu before it is built";
    m_panel->CreateMenu();

    struct RightClickCase
    {
        const char* name;
        std::vector<QModelIndex> selected;
        QModelIndex clicked;
        bool modify;
    };
    const RightClickCase cases[] = {
        {"one camera",
         {Row("Lobby Recorder", "Door_Lobby Recorder")},
         Row("Lobby Recorder", "Door_Lobby Recorder"),
         true},
        {"two cameras",
         {Row("Lobby Recorder", "Door_Lobby Recorder"), Row("Lobby Recorder", "Desk_Lobby Recorder")},
         Row("Lobby Recorder", "Door_Lobby Recorder"),
         false},
        {"one group", {Row("Lobby Recorder")}, Row("Lobby Recorder"), true},
        {"two groups", {Row("Lobby Recorder"), Row("Yard Recorder")}, Row("Yard Recorder"), false},
    };
    for (const RightClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        m_panel->ItemRightClicked(c.clicked);
        CorvaGUIToolkit::CMenu* menu = ShownMenu();
        ASSERT_NE(menu, nullptr);
        const bool groupMenu = menu->actions().first()->text() == QStringLiteral("All Expand");
        EXPECT_EQ(groupMenu, !c.clicked.parent().isValid());
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Modify")) {
                EXPECT_EQ(action->isEnabled(), c.modify);
            } else if (!action->isSeparator()) {
                EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
            }
        }
        menu->close();
    }
    m_panel->ItemRightClicked(QModelIndex());
    EXPECT_EQ(ShownMenu(), nullptr);
}

}  // namespace fctrast_tree_view_test
}  // namespace corvane::test
