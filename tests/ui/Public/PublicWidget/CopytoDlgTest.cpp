#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

#include <functional>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "ModelRows.h"
#include "ResourceSiteTest.h"
#include "support/ShownNotices.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/Public/PublicWidget/CopytoDlg.h"

namespace corvane::test {
namespace copyto_dlg_test {

using CorvaGUIToolkit::CDialogScript;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const kPickOne = "Please slect an item to be copyed.";

QStringList OpenNotices()
{
    return corvane::test::ShownNotices();
}

QCheckBox* Box(CorvaGUIToolkit::CBaseDialog& dialog, int number)
{
    return dialog.findChild<QCheckBox*>(QString("m_pCheckBoxItem%1").arg(number));
}

// What the user saw when clicking OK, and whether the dialog stayed open.
struct Outcome
{
    int result = -1;
    bool stayedOpen = false;
    QStringList notices;
};

// Runs the dialog; work is what the user does before clicking OK.
Outcome ClickOK(CCopytoDlg& dialog, const std::function<void(CCopytoDlg&)>& work)
{
    Outcome outcome;
    CDialogScript::Push({QString(), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog&) {
                             work(dialog);
                             QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
                             outcome.stayedOpen = dialog.isVisible();
                             outcome.notices = OpenNotices();
                         }});
    outcome.result = dialog.exec();
    return outcome;
}

class CopytoDlgTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
    }
};

TEST_F(CopytoDlgTest, TheDialogNamesTheSourceAndItsForm)
{
    CCopytoDlg dialog("Lobby Door");
    EXPECT_EQ(dialog.GetTitle(), "Copy Settings to");
    EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelTitle")->text(),
              "This operation will copy settings of Lobby Door to others.");
    EXPECT_EQ(dialog.size(), QSize(650, 500));
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    auto* tree = dialog.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(dialog.findChild<CorvaGUIToolkit::CLocationViewWidget*>("m_pLocationViewWidget")->GetView(), tree);
    EXPECT_EQ(tree->minimumWidth(), 300);

    QStandardItemModel first;
    dialog.SetCopyTreeModel(&first);
    dialog.SetCopyTreeModel(nullptr);
    EXPECT_EQ(tree->model(), &first) << "a null model is ignored";
}

TEST_F(CopytoDlgTest, OKWantsOneOfTheOfferedSettingsTicked)
{
    struct Case
    {
        const char* what;
        QStringList texts;
        std::vector<int> ticked;
        bool accepted;
        std::vector<bool> shown;
    };
    const std::vector<Case> cases = {
        {"no settings offered", {}, {}, true, {false, false, false}},
        {"two offered, none ticked", {"Encoder Record Schedule", "Snapshot Schedule"}, {}, false, {true, true, false}},
        {"two offered, the second ticked",
         {"Encoder Record Schedule", "Snapshot Schedule"},
         {2},
         true,
         {true, true, false}},
        {"a hidden box does not count", {"Encoder Record Schedule"}, {3}, false, {true, false, false}},
        {"more than three texts", {"a", "b", "c", "d"}, {3}, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        CCopytoDlg dialog("Lobby Door");
        dialog.SetCopyItemTexts(c.texts);
        const Outcome outcome = ClickOK(dialog, [&c](CCopytoDlg& shown) {
            for (int number : c.ticked)
                Box(shown, number)->setChecked(true);
        });
        EXPECT_EQ(outcome.result, c.accepted ? QDialog::Accepted : QDialog::Rejected) << c.what;
        EXPECT_EQ(outcome.stayedOpen, !c.accepted) << c.what;
        EXPECT_EQ(outcome.notices, c.accepted ? QStringList() : QStringList{kPickOne}) << c.what;
        for (int number = 1; number <= 3; ++number) {
            EXPECT_EQ(!Box(dialog, number)->isHidden(), c.shown[number - 1]) << c.what << ", box " << number;
            if (c.shown[number - 1]) {
                EXPECT_EQ(Box(dialog, number)->text(), c.texts[number - 1]) << c.what;
            }
        }
        EXPECT_EQ(!dialog.findChild<QLabel*>("m_pLabelCopyItemTitle")->isHidden(), !c.texts.isEmpty()) << c.what;
        Dataloom::CInformationMgr().CloseAllNotices();
    }
}

TEST_F(CopytoDlgTest, TheSettingsAreReadTickedOrNotShownOrNot)
{
    CCopytoDlg dialog("Lobby Door");
    dialog.SetCopyItemTexts({"Encoder Record Schedule", "Snapshot Schedule", "Storage Server Record Schedule"});
    Box(dialog, 1)->setChecked(true);
    Box(dialog, 3)->setChecked(true);
    CopyItemChecks checks = dialog.GetCopyItems();
    EXPECT_TRUE(checks.bItem1);
    EXPECT_FALSE(checks.bItem2);
    EXPECT_TRUE(checks.bItem3);

    dialog.HideCopyItems();
    checks = dialog.GetCopyItems();
    EXPECT_TRUE(checks.bItem1 && checks.bItem3) << "hidden boxes still report their state";
    const Outcome outcome = ClickOK(dialog, [](CCopytoDlg&) {});
    EXPECT_EQ(outcome.result, QDialog::Accepted) << "with nothing offered OK accepts at once";
}

// The camera modification dialog's use: the source camera is filtered out,
// the tree sits behind a proxy, and the ticked cameras are read after OK.
class CopytoDlgWithCamerasTest : public ResourceSiteTest
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        ResourceSiteTest::TearDown();
    }
};

TEST_F(CopytoDlgWithCamerasTest, TheTickedCamerasAreTheTargetsAndNoneIsAllowed)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> ticked;
    };
    const std::vector<Case> cases = {{"two cameras ticked", {"Gate_Yard Recorder", "Desk_Lobby Recorder"}},
                                     {"no camera ticked", {}}};
    for (const Case& c : cases) {
        CCheckedEncodeGroupModel cameras(nullptr);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&cameras);
        CCopytoDlg dialog("Door");
        dialog.HideCopyItems();
        dialog.SetCopyTreeModel(&proxy);
        // The user picks each camera in the tree and ticks it with the space bar.
        const Outcome outcome = ClickOK(dialog, [&c](CCopytoDlg& shown) {
            auto* tree = shown.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
            tree->expandAll();
            for (const std::string& camera : c.ticked) {
                const std::string group = camera.substr(camera.find('_') + 1);
                tree->setCurrentIndex(Child(*tree->model(), group, camera));
                QTest::keyClick(tree, Qt::Key_Space);
            }
        });
        EXPECT_EQ(outcome.result, QDialog::Accepted) << c.what;
        std::vector<unsigned int> expected;
        for (const char* camera : {"Desk_Lobby Recorder", "Gate_Yard Recorder"}) {
            if (std::find(c.ticked.begin(), c.ticked.end(), camera) != c.ticked.end())
                expected.push_back(CameraID(camera));
        }
        EXPECT_EQ(cameras.GetCheckedCameras(), expected) << c.what;
    }
}

}  // namespace copyto_dlg_test
}  // namespace corvane::test
