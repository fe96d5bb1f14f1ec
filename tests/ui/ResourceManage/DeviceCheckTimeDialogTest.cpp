#include "ui/ResourceManage/DeviceCheckTimeDialog.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "ClockSiteTest.h"
#include "CorvaGUIToolkit/TableView.h"
#include "support/Screenshot.h"

namespace corvane::test {
namespace device_check_time_dialog_test {

class DeviceCheckTimeDialogTest : public ClockSiteTest
{
protected:
    static QAbstractItemModel& List(CDeviceCheckTimeDialog& dialog)
    {
        return *dialog.findChild<CorvaGUIToolkit::CTableView*>("pDeviceView")->model();
    }
    static void Tick(CDeviceCheckTimeDialog& dialog, int row)
    {
        List(dialog).setData(List(dialog).index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    static void Confirm(CDeviceCheckTimeDialog& dialog) { dialog.GetConfirmBtn()->click(); }
};

TEST_F(DeviceCheckTimeDialogTest, ListsEveryMakerDeviceByNameAddressAndSerial)
{
    QWidget window;
    CDeviceCheckTimeDialog dialog(&window);
    const QAbstractItemModel& list = List(dialog);
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Batch SyncTime"));
    QStringList headers;
    for (int column = 0; column < list.columnCount(); ++column)
        headers << list.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"Nick Name", "IP Address", "Device Serial No."}));
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows << QStringList{list.index(row, 0).data().toString(), list.index(row, 1).data().toString(),
                            list.index(row, 2).data().toString()}
                    .join('|');
    EXPECT_EQ(rows, (QStringList{"Lobby Recorder|192.0.2.11|SN-11", "Yard Recorder|192.0.2.12|SN-12",
                                 "Roof Recorder|192.0.2.13|SN-13"}));
    EXPECT_TRUE(list.flags(list.index(0, 0)) & Qt::ItemIsUserCheckable);
    Tick(dialog, 1);
    Screenshot(QStringLiteral("batch-synctime"), &dialog);
}

TEST_F(DeviceCheckTimeDialogTest, ConfirmingWithNothingTickedDoesNothingAndStaysOpen)
{
    CDeviceCheckTimeDialog dialog(nullptr);
    dialog.show();
    Confirm(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ClockRequests().empty());
    EXPECT_TRUE(Events().isEmpty());
}

TEST_F(DeviceCheckTimeDialogTest, SetsTheTickedClocksLogsTheAcceptedAndNamesTheRefusing)
{
    struct Case
    {
        const char* shows;
        std::vector<int> rows;
        std::vector<std::string> asked;
        std::vector<std::string> logged;
        QString notice;
    };
    const Case cases[] = {
        {"one of two refuses", {0, 1}, {"NVR-1", "NVR-2"}, {"Lobby Recorder"},
         "Yard Recorder device synchronization failed."},
        {"all accept", {0, 2}, {"NVR-1", "NVR-3"}, {"Lobby Recorder", "Roof Recorder"},
         "Device synchronization success."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Site()->ClearJournal();
        Dataloom::CInformationMgr().ClearEventList();
        const std::vector<std::string> before = ClockLog();
        CDeviceCheckTimeDialog dialog(nullptr);
        for (int row : c.rows)
            Tick(dialog, row);
        Confirm(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(ClockRequests(), c.asked);
        std::vector<std::string> logged = ClockLog();
        for (const std::string& name : before)
            logged.erase(std::find(logged.begin(), logged.end(), name));
        EXPECT_EQ(logged, c.logged);
        EXPECT_EQ(Events(), QStringList{c.notice});
    }
}

}  // namespace device_check_time_dialog_test
}  // namespace corvane::test
