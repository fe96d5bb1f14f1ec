#include <gtest/gtest.h>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <vector>

#include "CorvaGUIToolkit/LocationViewWidget.h"

namespace location_view_widget_test {

using CorvaGUIToolkit::CLocationViewWidget;

// Two groups of cameras in a tree view, the search line attached to it.
class LocationViewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddGroup("Lobby", {"Door", "Desk"});
        AddGroup("Yard", {"Gate", "Back Door"});
        m_view.setModel(&m_model);
        m_search.SetView(&m_view);
    }

    void AddGroup(const QString& name, const QStringList& cameras)
    {
        auto* group = new QStandardItem(name);
        for (const QString& camera : cameras)
            group->appendRow(new QStandardItem(camera));
        m_model.appendRow(group);
    }

    // The rows left visible, as "group" or "group/camera".
    std::vector<QString> Visible() const
    {
        std::vector<QString> rows;
        for (int row = 0; row < m_model.rowCount(); ++row) {
            const QModelIndex group = m_model.index(row, 0);
            if (m_view.isRowHidden(row, QModelIndex()))
                continue;
            rows.push_back(group.data().toString());
            for (int child = 0; child < m_model.rowCount(group); ++child) {
                if (!m_view.isRowHidden(child, group))
                    rows.push_back(group.data().toString() + "/" + m_model.index(child, 0, group).data().toString());
            }
        }
        return rows;
    }

    QStandardItemModel m_model;
    QTreeView m_view;
    CLocationViewWidget m_search;
};

TEST_F(LocationViewWidgetTest, TypedTextHidesTheRowsThatDoNotHoldIt)
{
    struct Case
    {
        const char* what;
        QString text;
        std::vector<QString> visible;
    };
    const std::vector<Case> cases = {
        {"no text shows the whole tree",
         "",
         {"Lobby", "Lobby/Door", "Lobby/Desk", "Yard", "Yard/Gate", "Yard/Back Door"}},
        {"a camera keeps its group, case ignored", "DOOR", {"Lobby", "Lobby/Door", "Yard", "Yard/Back Door"}},
        {"a group keeps all its cameras", "yard", {"Yard", "Yard/Gate", "Yard/Back Door"}},
        {"no match hides everything", "Hall", {}},
    };
    for (const Case& c : cases) {
        m_search.clear();
        QTest::keyClicks(&m_search, c.text);
        EXPECT_EQ(Visible(), c.visible) << c.what;
    }
    m_search.ClearFilterText();
    EXPECT_EQ(Visible().size(), 6u);
}

TEST_F(LocationViewWidgetTest, MatchesAreUnfoldedAndRowsAddedWhileFilteringAreFiltered)
{
    QTest::keyClicks(&m_search, "gate");
    EXPECT_TRUE(m_view.isExpanded(m_model.index(1, 0)));
    EXPECT_FALSE(m_view.isExpanded(m_model.index(0, 0)));

    m_model.item(0)->appendRow(new QStandardItem("Side Gate"));
    AddGroup("Hall", {"Stairs"});
    EXPECT_EQ(Visible(), (std::vector<QString>{"Lobby", "Lobby/Side Gate", "Yard", "Yard/Gate"}));
}

}  // namespace location_view_widget_test
