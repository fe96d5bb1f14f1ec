#include "ui/ResourceManage/GroupTreeView.h"

#include <gtest/gtest.h>

#include <memory>

#include <QTest>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"

namespace group_tree_view_test {

// Six groups ("G0" to "G5") of three cameras each ("G0 K0" ...), in a view
// large enough to show every row; G1 is expanded.
class GroupTreeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int group = 0; group < 6; ++group) {
            auto* item = m_model.AppendItem(nullptr, Item(QStringLiteral("G%1").arg(group), 1));
            for (int camera = 0; camera < 3; ++camera)
                m_model.AppendItem(item, Item(QStringLiteral("G%1 K%2").arg(group).arg(camera), 6));
        }
        m_view.setModel(&m_model);
        m_view.resize(300, 600);
        m_view.expand(Group(1));
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    }
    // The application keeps the modifiers of the last input event: a click
    // without any on empty space, so that no later test sees Ctrl held.
    void TearDown() override { QTest::mouseClick(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 590)); }

    static std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> Item(const QString& text, unsigned int kind)
    {
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>(text);
        item->SetData(kind, CorvaGUIToolkit::NodeKindRole);
        return item;
    }
    QModelIndex Group(int row) const { return m_model.index(row, 0); }
    QModelIndex Camera(int group, int row) const { return m_model.index(row, 0, Group(group)); }
    QPoint Upper(const QModelIndex& index) const { return m_view.visualRect(index).topLeft() + QPoint(10, 2); }
    QPoint Lower(const QModelIndex& index) const { return m_view.visualRect(index).bottomLeft() + QPoint(10, -1); }
    void Press(const QModelIndex& index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(m_view.viewport(), Qt::LeftButton, modifiers, m_view.visualRect(index).center());
        QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, modifiers, m_view.visualRect(index).center());
    }
    QStringList Selected() const
    {
        QStringList names;
        for (const QModelIndex& index : m_view.SelectedRows())
            names.append(index.data().toString());
        names.sort();
        return names;
    }

    CorvaGUIToolkit::CTreeViewModel m_model;
    CGroupTreeView m_view;
};

TEST_F(GroupTreeViewTest, ADropIsReportedAsTheRowsBetweenWhichItFalls)
{
    struct Case
    {
        const char* name;
        QModelIndex dragged;
        QPoint at;
        int iChild;
        int iParent;
    };
    const Case cases[] = {
        {"group on a group's upper half", Group(4), Upper(Group(2)), 2, -1},
        {"group on a group's lower half", Group(0), Lower(Group(5)), 6, -1},
        {"camera on a camera's upper half", Camera(1, 0), Upper(Camera(1, 2)), 2, 1},
        {"camera on the last camera's lower half", Camera(1, 0), Lower(Camera(1, 2)), 3, 1},
        {"camera on an expanded group", Camera(1, 0), Upper(Group(1)), 0, 1},
        {"camera on a collapsed group", Camera(1, 0), Lower(Group(3)), 3, 3},
    };
    for (const Case& test : cases) {
        Press(test.dragged);
        int iChild = -7;
        int iParent = -7;
        ASSERT_TRUE(m_view.DropReport(test.at, iChild, iParent)) << test.name;
        EXPECT_EQ(iChild, test.iChild) << test.name;
        EXPECT_EQ(iParent, test.iParent) << test.name;
    }
    Press(Camera(1, 0));
    int iChild = 0;
    int iParent = 0;
    EXPECT_FALSE(m_view.DropReport(QPoint(10, 590), iChild, iParent)) << "below the last row";
}

TEST_F(GroupTreeViewTest, APressOnEmptySpaceKeepsTheSelection)
{
    Press(Group(2));
    QTest::mousePress(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 590));
    EXPECT_EQ(m_view.currentIndex(), Group(2));
    EXPECT_EQ(Selected(), QStringList{"G2"});
}

TEST_F(GroupTreeViewTest, ShiftSelectsARunOfGroupsButNeverMixesParents)
{
    Press(Group(2));
    Press(Group(5), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList{"G2", "G3", "G4", "G5"}));

    Press(Group(2));
    Press(Camera(1, 1), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), QStringList{"G2"}) << "a camera while a group is current";
}

TEST_F(GroupTreeViewTest, CtrlTogglesOnlyCamerasOfTheGroupLastPressed)
{
    m_view.expand(Group(2));
    Press(Camera(1, 0));
    Press(Camera(1, 2), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (QStringList{"G1 K0", "G1 K2"}));
    Press(Camera(2, 1), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (QStringList{"G1 K0", "G1 K2"})) << "a camera of another group";
    Press(Camera(1, 0), Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList{"G1 K2"});
}

}  // namespace group_tree_view_test
