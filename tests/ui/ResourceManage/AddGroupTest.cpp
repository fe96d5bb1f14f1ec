#include "ui/ResourceManage/AddGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "support/ShownNotices.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/ResourceManage/DeviceListModel.h"

namespace add_group_test {

using CorvaGUIToolkit::CDialogScript;

// The dialog over the resource site's devices, worked as the operator would
// while it runs modally.
class AddGroupTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
    }
    void TearDown() override
    {
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static QLineEdit& Name(QWidget& dialog) { return *dialog.findChild<QLineEdit*>("m_pEditName"); }
    static QCheckBox& ByDevice(QWidget& dialog) { return *dialog.findChild<QCheckBox*>("m_pCheckbox"); }
    static QTreeView& Devices(QWidget& dialog) { return *dialog.findChild<QTreeView*>("m_pTableView"); }
    static void Confirm(CorvaGUIToolkit::CBaseDialog& dialog)
    {
        static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
    }
    static QStringList Notices() { return corvane::test::ShownNotices(); }
    // Runs the dialog with fill as the operator's work; whether the dialog
    // was still open once the work was done is kept.
    int Run(Corvane::CAddGroup& dialog, const std::function<void(CorvaGUIToolkit::CBaseDialog&)>& fill)
    {
        CDialogScript::Push({QString(), std::nullopt, [this, fill](CorvaGUIToolkit::CBaseDialog& shown) {
                                 fill(shown);
                                 m_bStayedOpen = shown.isVisible();
                             }});
        return dialog.exec();
    }

    bool m_bStayedOpen = false;
};

TEST_F(AddGroupTest, NamesThatAreEmptyOrUnchangedNeverComeBack)
{
    struct Case
    {
        const char* name;
        bool rename;
        const char* preset;
        const char* typed;
        int result;
        bool stayedOpen;
        const char* taken;
    };
    const Case cases[] = {
        {"only blanks", false, "", "   ", QDialog::Rejected, true, ""},
        {"unchanged rename", true, "Lobby", " Lobby ", QDialog::Rejected, false, ""},
        {"new name", false, "", "  Yard  ", QDialog::Accepted, false, "Yard"},
        {"renamed", true, "Lobby", "Front Door", QDialog::Accepted, false, "Front Door"},
    };
    for (const Case& test : cases) {
        Corvane::CAddGroup dialog(nullptr, test.rename);
        dialog.SetName(QString::fromUtf8(test.preset));
        const int result = Run(dialog, [&test](CorvaGUIToolkit::CBaseDialog& shown) {
            Name(shown).setText(QString::fromUtf8(test.typed));
            Confirm(shown);
        });
        EXPECT_EQ(result, test.result) << test.name;
        EXPECT_EQ(m_bStayedOpen, test.stayedOpen) << test.name;
        if (result == QDialog::Accepted) {
            EXPECT_EQ(dialog.GetName(), QString::fromUtf8(test.taken)) << test.name;
        }
    }
}

TEST_F(AddGroupTest, RenameModeOffersNoDeviceChoice)
{
    Corvane::CAddGroup dialog(nullptr, true);
    EXPECT_TRUE(ByDevice(dialog).isHidden());
    EXPECT_TRUE(Devices(dialog).isHidden());
    EXPECT_EQ(dialog.size(), QSize(350, 150));
}

TEST_F(AddGroupTest, TickingByDeviceSwapsTheNameForTheListAndNeedsADevice)
{
    Corvane::CDeviceListModel devices(nullptr);
    Corvane::CAddGroup dialog(nullptr, false);
    dialog.SetTableListModel(&devices);
    EXPECT_EQ(dialog.size(), QSize(350, 180));
    const int result = Run(dialog, [](CorvaGUIToolkit::CBaseDialog& shown) {
        Name(shown).setText(QStringLiteral("Typed"));
        ByDevice(shown).setChecked(true);
        EXPECT_TRUE(Name(shown).text().isEmpty());
        EXPECT_FALSE(Name(shown).isEnabled());
        EXPECT_TRUE(Devices(shown).isVisible());
        EXPECT_EQ(shown.size(), QSize(600, 480));
        Confirm(shown);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(m_bStayedOpen);
    EXPECT_EQ(Notices(), QStringList{"Please slect at least one device."});
}

TEST_F(AddGroupTest, UntickingKeepsTheTickedDevicesAndAnEmptyName)
{
    Corvane::CDeviceListModel devices(nullptr);
    Corvane::CAddGroup dialog(nullptr, false);
    dialog.SetTableListModel(&devices);
    ASSERT_GT(devices.rowCount(), 0);
    Run(dialog, [&devices](CorvaGUIToolkit::CBaseDialog& shown) {
        ByDevice(shown).setChecked(true);
        devices.setData(devices.index(0, 0), Qt::Checked, Qt::CheckStateRole);
        ByDevice(shown).setChecked(false);
        EXPECT_TRUE(Name(shown).isEnabled());
        EXPECT_TRUE(Name(shown).text().isEmpty());
        EXPECT_TRUE(Devices(shown).isHidden());
        EXPECT_EQ(shown.size(), QSize(350, 180));
    });
    EXPECT_EQ(devices.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// A click on the header's box ticks, a second one unticks, every device.
TEST_F(AddGroupTest, TheHeadersBoxTicksAndUnticksEveryDevice)
{
    Corvane::CDeviceListModel devices(nullptr);
    devices.SetAllCheckState(Qt::Unchecked);
    // As the group tab shows it: through a filter over the list.
    CorvaGUIToolkit::CSortFilterModel filtered;
    filtered.setSourceModel(&devices);
    Corvane::CAddGroup dialog(nullptr, false);
    dialog.SetTableListModel(&filtered);
    ASSERT_GT(devices.rowCount(), 1);
    const auto rowsIn = [&devices](Qt::CheckState state) {
        for (int row = 0; row < devices.rowCount(); ++row) {
            if (devices.index(row, 0).data(Qt::CheckStateRole).toInt() != state)
                return false;
        }
        return true;
    };
    Run(dialog, [&](CorvaGUIToolkit::CBaseDialog& shown) {
        ByDevice(shown).setChecked(true);
        QWidget* header = Devices(shown).header()->viewport();
        const QPoint box(10, header->height() / 2);
        QTest::mouseClick(header, Qt::LeftButton, {}, box);
        EXPECT_TRUE(rowsIn(Qt::Checked));
        EXPECT_EQ(devices.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
        QTest::mouseClick(header, Qt::LeftButton, {}, box);
        EXPECT_TRUE(rowsIn(Qt::Unchecked));
    });
}

TEST_F(AddGroupTest, TheTypeColumnNamesEachKindOfDevice)
{
    Corvane::CDeviceListModel devices(nullptr);
    const QString cloudName = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetSkyletTrans();
    QMap<QString, QString> types;
    for (int row = 0; row < devices.rowCount(); ++row)
        types[devices.index(row, 0).data().toString()] = devices.index(row, 1).data().toString();

    EXPECT_EQ(devices.headerData(0, Qt::Horizontal).toString(), "Nick Name");
    EXPECT_EQ(devices.headerData(1, Qt::Horizontal).toString(), "Device Type");
    EXPECT_EQ(types.value("Bay Camera"), "Third Party Device");
    EXPECT_EQ(types.value("Cloud 41"), QStringLiteral("Device on %1").arg(cloudName));
    EXPECT_EQ(types.value("Warehouse Panel"), "Ferrant Control Panel");
    EXPECT_EQ(types.value("Lobby Recorder"), "Encoding Device");
}

}  // namespace add_group_test
