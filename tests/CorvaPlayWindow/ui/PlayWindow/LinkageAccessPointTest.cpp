// The access-point link dialog over the client's door groups: presetting a
// door, choosing one in the tree, "Clear", the check box and OK by key.
#include "CorvaPlayWindow/ui/PlayWindow/LinkageAccessPoint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "CorvaGUIToolkit/FilterViewContainer.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "Dataloom/PublicClientController.h"
#include "platform/Dataloom/RecordGroups.h"
#include "support/Screenshot.h"

namespace linkage_access_point_test {

using CorvaPlayWindow::CLinkageAccessPoint;

corvane::DoorStruct Door(std::uint32_t id, const char* name)
{
    corvane::DoorStruct door;
    door.ID = id;
    door.Name = name;
    return door;
}

// Two door groups: 1 with doors 31 "Front Door" and 32 "Back Door", 2 with 40 "Vault".
class LinkageAccessPointTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_groups.AddDoor(1, Door(31, "Front Door"));
        m_groups.AddDoor(1, Door(32, "Back Door"));
        m_groups.AddDoor(2, Door(40, "Vault"));
        m_client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_client->InitController(nullptr, nullptr, nullptr, &m_groups);
    }
    void TearDown() override
    {
        m_client->UninitController();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    }

    template <class Widget>
    static Widget* Part(const CLinkageAccessPoint& dialog, const char* name)
    {
        return dialog.findChild<Widget*>(QString::fromLatin1(name));
    }
    static CGroupComboBox* Doors(const CLinkageAccessPoint& dialog)
    {
        return Part<CGroupComboBox>(dialog, "m_pLinkageAccessPoint");
    }
    static QString Shown(const CLinkageAccessPoint& dialog)
    {
        return Doors(dialog)->count() == 1 ? Doors(dialog)->itemText(0) : QString();
    }
    // Presses the row of the door tree with that text, as the user would.
    static void Press(const CLinkageAccessPoint& dialog, const QString& text)
    {
        CGroupComboBox* combo = Doors(dialog);
        combo->showPopup();
        auto* view = combo->GetViewContainer()->findChild<CorvaGUIToolkit::CTreeView*>();
        view->expandAll();
        const QModelIndexList found = combo->LocationModel()->match(combo->LocationModel()->index(0, 0),
                                                                    Qt::DisplayRole, text, 1, Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.front()).center());
    }

    dataloom_test::CRecordGroups m_groups{{{1, {}, {}}, {2, {}, {}}}};
    CPublicClientController* m_client = nullptr;
};

TEST_F(LinkageAccessPointTest, APresetDoorIsCheckedAndShown)
{
    struct Case
    {
        const char* what;
        std::uint32_t preset;
        bool checked;
        const char* shown;
    };
    const Case cases[] = {
        {"no door", CLinkageAccessPoint::kNoDoor, false, ""},
        {"a door of the first group", 32, true, "Back Door"},
        {"a door of the second group", 40, true, "Vault"},
        {"a door no longer in the groups", 77, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLinkageAccessPoint dialog(nullptr);
        dialog.SetAccessPoint(c.preset);
        EXPECT_EQ(Part<QCheckBox>(dialog, "m_pEnableCheckBox")->isChecked(), c.checked);
        EXPECT_EQ(Doors(dialog)->isEnabled(), c.checked);
        EXPECT_EQ(Part<QLabel>(dialog, "label")->isEnabled(), c.checked);
        EXPECT_EQ(Shown(dialog), QString::fromLatin1(c.shown));
    }
}

TEST_F(LinkageAccessPointTest, OKGivesTheChosenDoorOnlyWhileTheBoxIsChecked)
{
    struct Case
    {
        const char* what;
        const char* pressed;  // null: nothing pressed
        bool uncheckAfter;
        std::uint32_t door;
    };
    const Case cases[] = {
        {"a door chosen in the tree", "Vault", false, 40},
        {"a group cannot be chosen", "Group 2", false, 31},
        {"Clear empties the choice", "Clear", false, CLinkageAccessPoint::kNoDoor},
        {"unchecked after choosing", "Vault", true, CLinkageAccessPoint::kNoDoor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLinkageAccessPoint dialog(nullptr);
        dialog.show();
        dialog.SetAccessPoint(31);
        Press(dialog, QString::fromLatin1(c.pressed));
        if (QString::fromLatin1(c.pressed) == "Clear") {
            EXPECT_FALSE(Doors(dialog)->GetViewContainer()->isVisible()) << "Clear closes the popup";
            EXPECT_EQ(Doors(dialog)->count(), 0);
        }
        if (c.uncheckAfter)
            Part<QCheckBox>(dialog, "m_pEnableCheckBox")->setChecked(false);
        Doors(dialog)->HidePupup();
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetDoorID(), c.door);
    }
}

TEST_F(LinkageAccessPointTest, ReturnEnterAndSelectActAsOK)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        SCOPED_TRACE(key);
        CLinkageAccessPoint dialog(nullptr);
        dialog.show();
        dialog.SetAccessPoint(32);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetDoorID(), 32u);
    }
}

TEST_F(LinkageAccessPointTest, WithoutDoorGroupsNothingCanBeChosen)
{
    m_client->UninitController();
    CLinkageAccessPoint dialog(nullptr);
    dialog.SetAccessPoint(31);
    EXPECT_FALSE(Part<QCheckBox>(dialog, "m_pEnableCheckBox")->isChecked()) << "no model: the box keeps its state";
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_EQ(dialog.GetDoorID(), CLinkageAccessPoint::kNoDoor);
    EXPECT_EQ(dialog.height(), 200);
    EXPECT_GE(dialog.width(), 400);
    EXPECT_EQ(dialog.GetTitle(), "Linkage Access Point Configure");
    EXPECT_EQ(Part<QLabel>(dialog, "label")->text(), "Linkage Access Point:");
}

// The label keeps its whole text beside the door box, the box its least
// width, both inside the dialog. Under Xvfb with CORVANE_SCREENSHOT_DIR set,
// the dialog with its tree open is saved there.
TEST_F(LinkageAccessPointTest, TheLabelAndTheDoorBoxFit)
{
    CLinkageAccessPoint dialog(nullptr);
    dialog.SetAccessPoint(32);
    dialog.move(60, 60);
    dialog.show();
    QApplication::processEvents();
    const QLabel* label = Part<QLabel>(dialog, "label");
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << "the label is not clipped";
    const CGroupComboBox* doors = Doors(dialog);
    EXPECT_GE(doors->width(), 240);
    for (const QWidget* part : {static_cast<const QWidget*>(label), static_cast<const QWidget*>(doors)})
        EXPECT_TRUE(dialog.rect().contains(QRect(part->mapTo(&dialog, QPoint(0, 0)), part->size())));

    if (!qEnvironmentVariableIsEmpty("CORVANE_SCREENSHOT_DIR")) {
        // Opened once the dialog is in front, so that the tree stands over it.
        QTimer::singleShot(200, &dialog, [&dialog] { QTest::mouseClick(Doors(dialog), Qt::LeftButton); });
        corvane::test::Screenshot("door-link-dialog-tree-open", &dialog);
    }
}

}  // namespace linkage_access_point_test
