#include "ui/EventManagement/DownLoadLinkWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "support/ShownNotices.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"

namespace corvane::test {
namespace download_link_widget_test {

constexpr int kGuidRole = Qt::UserRole + 40;
const QString kNoDevice = "At least one device should be selected.";

// A device row: ticked or not, with its value under the role.
QStandardItem* Device(const QString& name, bool ticked, const QString& guid)
{
    auto* item = new QStandardItem(name);
    item->setCheckable(true);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    item->setData(guid, kGuidRole);
    return item;
}

// A group row holding the devices, ticked or not itself.
QStandardItem* AddGroup(QStandardItemModel& model, const QString& name, const QList<QStandardItem*>& devices,
                        bool ticked = false)
{
    auto* group = new QStandardItem(name);
    group->setCheckable(true);
    group->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    for (QStandardItem* device : devices)
        group->appendRow(device);
    model.appendRow(group);
    return group;
}

class DownLoadLinkWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CloseToolkitNotices();
        m_dialog.SetModel(&m_model);
        m_dialog.GetSelectedDevice(m_selected, kGuidRole);
        m_dialog.show();
    }
    void TearDown() override { CloseToolkitNotices(); }

    void Confirm() { m_dialog.GetConfirmBtn()->click(); }
    QStringList Selected() const
    {
        QStringList texts;
        for (const std::string& value : m_selected)
            texts << QString::fromStdString(value);
        return texts;
    }

    CorvaGUIToolkit::CStandardItemModel m_model;
    QList<std::string> m_selected{"left over"};
    ACC::CDownLoadLinkWidget m_dialog;
};

TEST_F(DownLoadLinkWidgetTest, IsASmallDialogWithTheTreeAndItsCloseButton)
{
    EXPECT_EQ(m_dialog.size(), QSize(300, 500));
    EXPECT_TRUE(m_dialog.GetCloseBtn()->isVisible());
    auto* tree = m_dialog.findChild<ACC::CACCTreeViewWidget*>("m_pDownLoadWidget");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetModel(), &m_model);
    m_dialog.SetOperateName("Download Linkage");
    EXPECT_EQ(tree->findChild<QLabel*>("m_pLabelName")->text(), "Download Linkage");
    m_dialog.SetIndentation(9);
    EXPECT_EQ(tree->GetCurrentTreeView()->indentation(), 9);
}

// What the confirm button hands back for given ticks, and whether it closes.
TEST_F(DownLoadLinkWidgetTest, HandsBackTheTickedDevicesInTreeOrderOrSaysNoneIsTicked)
{
    struct Tree
    {
        const char* what;
        std::function<void(QStandardItemModel&)> build;
        QStringList selected;
        bool accepted;
    };
    const Tree cases[] = {
        {"nothing ticked",
         [](QStandardItemModel& m) { AddGroup(m, "Site", {Device("A", false, "guid-a")}); },
         {},
         false},
        {"a ticked device without a value counts as not ticked",
         [](QStandardItemModel& m) { AddGroup(m, "Site", {Device("A", true, "")}); },
         {},
         false},
        {"a ticked group with no ticked device yields nothing",
         [](QStandardItemModel& m) { AddGroup(m, "Site", {Device("A", false, "guid-a")}, true); },
         {},
         false},
        {"two devices in two groups, in tree order",
         [](QStandardItemModel& m) {
             AddGroup(m, "East", {Device("A", false, "guid-a"), Device("B", true, "guid-b")});
             AddGroup(m, "West", {Device("C", true, "guid-c"), Device("D", true, "guid-d")});
         },
         {"guid-b", "guid-c", "guid-d"},
         true},
        {"deeper items are not read",
         [](QStandardItemModel& m) {
             QStandardItem* device = Device("A", false, "guid-a");
             device->appendRow(Device("Channel", true, "guid-ch"));
             AddGroup(m, "Site", {device, Device("B", true, "guid-b")});
         },
         {"guid-b"},
         true},
    };
    for (const Tree& c : cases) {
        m_model.clear();
        CloseToolkitNotices();
        m_dialog.GetSelectedDevice(m_selected, kGuidRole);
        m_dialog.setResult(QDialog::Rejected);
        m_dialog.show();
        c.build(m_model);
        Confirm();
        EXPECT_EQ(Selected(), c.selected) << c.what;
        EXPECT_EQ(m_dialog.result() == QDialog::Accepted, c.accepted) << c.what;
        EXPECT_EQ(m_dialog.isVisible(), !c.accepted) << c.what;
        EXPECT_EQ(ShownToolkitNotices(), c.accepted ? QStringList() : QStringList({kNoDevice})) << c.what;
    }
}

TEST_F(DownLoadLinkWidgetTest, TheListIsEmptiedWhenGivenNotWhenConfirmed)
{
    EXPECT_TRUE(m_selected.isEmpty());
    AddGroup(m_model, "Site", {Device("A", true, "guid-a")});
    m_selected.append("kept");
    Confirm();
    EXPECT_EQ(Selected(), QStringList({"kept", "guid-a"}));
}

TEST_F(DownLoadLinkWidgetTest, ASearchTextIsClearedUnlessTheSearchBoxIsHidden)
{
    auto* search = m_dialog.findChild<CorvaGUIToolkit::CLocationViewWidget*>("m_pLocationViewWidget");
    search->setText("East");
    m_dialog.InitSelectedDeviceList(&m_model);
    EXPECT_TRUE(search->text().isEmpty());
    search->setText("West");
    m_dialog.SetSearchWidgetHide();
    m_dialog.InitSelectedDeviceList(&m_model);
    EXPECT_EQ(search->text(), "West");
    EXPECT_FALSE(search->isVisible());
}

TEST_F(DownLoadLinkWidgetTest, ExpandAllUnfoldsTheGroups)
{
    QStandardItem* group = AddGroup(m_model, "Site", {Device("A", false, "guid-a")});
    m_dialog.ExpandAll();
    auto* tree = m_dialog.findChild<ACC::CACCTreeViewWidget*>("m_pDownLoadWidget");
    EXPECT_TRUE(tree->GetCurrentTreeView()->isExpanded(group->index()));
}

}  // namespace download_link_widget_test
}  // namespace corvane::test
