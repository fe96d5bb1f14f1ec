#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "CorvaGUIToolkit/FilterViewContainer.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "CorvaPlayWindow/ui/PublicWidget/CombinationModelWithClearItem.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"

namespace group_combo_box_test {

using CorvaGUIToolkit::CTreeViewItem;

// The trigger-camera chooser of the event pages: "Clear", then the camera
// groups "Lobby" (Door, Desk, Yard) and "Gate" (Barrier).
class GroupComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddTheGroups();
        m_combined.AddModel(&m_cameras);
        m_combo.SetLocationModel(&m_combined);
        m_combo.show();
    }

    void AddTheGroups()
    {
        m_pLobby = AddGroup("Lobby", {"Door", "Desk", "Yard"});
        m_pGate = AddGroup("Gate", {"Barrier"});
    }

    CTreeViewItem* AddGroup(const QString& name, const QStringList& cameras, int row = -1)
    {
        auto group = std::make_unique<CTreeViewItem>(name);
        CTreeViewItem* added = m_cameras.InsertItem(nullptr, row < 0 ? m_cameras.rowCount() : row, std::move(group));
        for (const QString& camera : cameras)
            m_cameras.AppendItem(added, std::make_unique<CTreeViewItem>(camera));
        return added;
    }

    // Rows of the combination: "Clear" is row 0, so groups start at 1.
    QModelIndex At(int group, int camera) const { return m_combined.index(camera, 0, m_combined.index(group, 0)); }

    QString Shown() const
    {
        return m_combo.count() == 1 ? m_combo.itemText(0) : QString("<%1 items>").arg(m_combo.count());
    }

    // Presses an item of the popup as the user would.
    void Press(const QModelIndex& index)
    {
        m_combo.showPopup();
        auto* view = m_combo.GetViewContainer()->findChild<CorvaGUIToolkit::CTreeView*>();
        view->expandAll();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    CorvaGUIToolkit::CTreeViewModel m_cameras;
    CTreeViewItem* m_pLobby = nullptr;
    CTreeViewItem* m_pGate = nullptr;
    CCombinationModelWithClearItem m_combined{nullptr};
    CGroupComboBox m_combo;
};

TEST_F(GroupComboBoxTest, AChosenResourceIsShownAndSignalledOnce)
{
    QSignalSpy changed(&m_combo, &CGroupComboBox::SignalCurrentIndexChanged);
    m_combo.SetCurrentIndex(m_combined.index(1, 0));
    EXPECT_EQ(changed.count(), 0) << "a group is never the choice";
    EXPECT_FALSE(m_combo.GetCurrentIndex().isValid());

    m_combo.SetCurrentIndex(At(1, 1));
    m_combo.SetCurrentIndex(At(1, 1));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), At(1, 1));
    EXPECT_EQ(m_combo.GetCurrentIndex(), At(1, 1));
    EXPECT_EQ(Shown(), "Desk");

    m_combo.SetCurrentIndex(2, 0);
    EXPECT_EQ(Shown(), "Barrier");
    EXPECT_EQ(changed.count(), 2);

    m_combo.ClearCurrentIndex();
    EXPECT_EQ(m_combo.count(), 0);
    EXPECT_FALSE(m_combo.GetCurrentIndex().isValid());
    EXPECT_EQ(changed.count(), 2) << "clearing tells no one";
}

TEST_F(GroupComboBoxTest, PressingAResourceChoosesItAndPressingClearIsLeftToTheOwner)
{
    QSignalSpy pressed(&m_combo, &CGroupComboBox::SignalPressed);
    QSignalSpy changed(&m_combo, &CGroupComboBox::SignalCurrentIndexChanged);
    Press(At(1, 2));
    EXPECT_FALSE(m_combo.GetViewContainer()->isVisible()) << "a resource closes the popup";
    EXPECT_EQ(Shown(), "Yard");
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(changed.count(), 1);

    Press(At(1, 2));
    EXPECT_EQ(pressed.count(), 1) << "pressing the chosen resource again tells no one";
    EXPECT_EQ(changed.count(), 1);

    // The owner's handler of the event pages.
    QObject::connect(&m_combo, &CGroupComboBox::SignalPressed, &m_combo, [this](QModelIndex index) {
        if (index.data(CorvaGUIToolkit::ClearItemRole).toString() == "Clear") {
            m_combo.ClearCurrentIndex();
            m_combo.HidePupup();
        }
    });
    Press(m_combined.index(0, 0));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(changed.count(), 1) << "\"Clear\" is only reported";
    EXPECT_EQ(m_combo.count(), 0);
    EXPECT_FALSE(m_combo.GetViewContainer()->isVisible());
}

TEST_F(GroupComboBoxTest, TheChoiceFollowsRowsAddedAboveIt)
{
    m_combo.SetCurrentIndex(At(2, 0));
    QSignalSpy changed(&m_combo, &CGroupComboBox::SignalCurrentIndexChanged);
    AddGroup("Hall", {"Stairs"}, 1);
    EXPECT_EQ(m_combo.GetCurrentIndex().data().toString(), "Barrier");
    EXPECT_EQ(m_combo.GetCurrentIndex().parent().row(), 3);

    m_cameras.InsertItem(m_pGate, 0, std::make_unique<CTreeViewItem>("Turnstile"));
    EXPECT_EQ(m_combo.GetCurrentIndex().data().toString(), "Barrier");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Shown(), "Barrier");
}

TEST_F(GroupComboBoxTest, RemovingTheChosenResourceChoosesItsNearestSibling)
{
    struct Case
    {
        const char* what;
        int chosen;
        std::vector<int> removed;
        QString shown;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"the camera that takes its row", 1, {1}, "Yard", true},
        {"the previous one when it was the last", 2, {2}, "Desk", true},
        {"a camera above it moves it up", 2, {0}, "Yard", true},
        {"none when the group is empty", 0, {2, 1, 0}, "<0 items>", false},
    };
    for (const Case& c : cases) {
        m_cameras.Clear();
        m_combo.ClearCurrentIndex();
        AddTheGroups();
        m_combo.SetCurrentIndex(At(1, c.chosen));
        QSignalSpy changed(&m_combo, &CGroupComboBox::SignalCurrentIndexChanged);
        for (int row : c.removed)
            m_cameras.RemoveItem(m_pLobby, row);
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_EQ(m_combo.GetCurrentIndex().isValid(), c.valid) << c.what;
        if (!c.valid) {
            ASSERT_GE(changed.count(), 1) << c.what;
            EXPECT_FALSE(changed.last()[0].toModelIndex().isValid()) << c.what << ": an invalid index is signalled";
        }
    }
}

TEST_F(GroupComboBoxTest, RemovingTheChosenGroupChoosesTheFirstResourceThere)
{
    // Without "Clear" in front, the first group's first camera takes over.
    CGroupComboBox combo;
    combo.SetLocationModel(&m_cameras);
    combo.SetCurrentIndex(m_cameras.index(0, 0, m_cameras.index(1, 0)));
    QSignalSpy changed(&combo, &CGroupComboBox::SignalCurrentIndexChanged);
    m_cameras.RemoveItem(nullptr, 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(combo.GetCurrentIndex().data().toString(), "Door");
    EXPECT_EQ(combo.itemText(0), "Door");

    // With "Clear" first there is no resource to fall back on.
    m_combo.SetCurrentIndex(At(1, 0));
    QSignalSpy cleared(&m_combo, &CGroupComboBox::SignalCurrentIndexChanged);
    m_cameras.RemoveItem(nullptr, 0);
    ASSERT_EQ(cleared.count(), 1);
    EXPECT_FALSE(cleared[0][0].toModelIndex().isValid());
    EXPECT_EQ(m_combo.count(), 0);
}

TEST_F(GroupComboBoxTest, ARenameOfTheChosenResourceShowsWithoutASignal)
{
    m_combo.SetCurrentIndex(At(1, 1));
    QSignalSpy changed(&m_combo, &CGroupComboBox::SignalCurrentIndexChanged);
    m_cameras.setData(m_cameras.IndexFromItem(m_pLobby->Child(1)), "Front Desk", Qt::DisplayRole);
    EXPECT_EQ(Shown(), "Front Desk");
    m_cameras.setData(m_cameras.IndexFromItem(m_pLobby->Child(0)), "Main Door", Qt::DisplayRole);
    EXPECT_EQ(Shown(), "Front Desk") << "another camera's rename changes nothing";

    // A change that covers several rows, the chosen one among them.
    m_pLobby->Child(1)->SetData("Reception", Qt::DisplayRole);
    emit m_cameras.dataChanged(m_cameras.IndexFromItem(m_pLobby->Child(0)),
                               m_cameras.IndexFromItem(m_pLobby->Child(2)));
    EXPECT_EQ(Shown(), "Reception");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(GroupComboBoxTest, WithNothingChosenTheFirstResourceToArriveIsTaken)
{
    m_cameras.Clear();
    m_combo.ClearCurrentIndex();
    QSignalSpy changed(&m_combo, &CGroupComboBox::SignalCurrentIndexChanged);

    CTreeViewItem* hall = AddGroup("Hall", {});
    EXPECT_EQ(changed.count(), 0) << "a group is remembered, not chosen";
    CTreeViewItem* roof = AddGroup("Roof", {});
    m_cameras.AppendItem(roof, std::make_unique<CTreeViewItem>("Antenna"));
    EXPECT_EQ(changed.count(), 0) << "only resources of the remembered group are taken";
    m_cameras.AppendItem(hall, std::make_unique<CTreeViewItem>("Stairs"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(Shown(), "Stairs");
    EXPECT_EQ(m_combo.GetCurrentIndex(), At(1, 0));

    m_combo.ClearCurrentIndex();
    m_cameras.AppendItem(roof, std::make_unique<CTreeViewItem>("Mast"));
    ASSERT_EQ(changed.count(), 2) << "with no group remembered, any group's resource is taken";
    EXPECT_EQ(Shown(), "Mast");
}

}  // namespace group_combo_box_test
