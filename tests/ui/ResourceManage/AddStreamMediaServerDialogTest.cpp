#include "ui/ResourceManage/AddStreamMediaServerDialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "support/Screenshot.h"
#include "support/ShownTip.h"

namespace add_stream_media_server_dialog_test {

using Corvane::tagDeviceLoginParam;

struct Typed
{
    bool range = false;
    QString name;
    QString address;
    QString endAddress;
    QString port = QStringLiteral("554");
};

// Types into the add dialog as an operator would and presses its confirm
// button; the dialog's result.
int Add(const Typed& typed, tagDeviceLoginParam& record, QString* tip = nullptr)
{
    CAddStreamMediaServerDialog dialog(nullptr, false, Corvane::OneAddress, &record);
    dialog.show();
    if (typed.range)
        dialog.findChild<QRadioButton*>("m_pRadioBtnIPRegion")->click();
    dialog.findChild<QLineEdit*>("m_pLineEditDevName")->setText(typed.name);
    dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText(typed.address);
    dialog.findChild<QLineEdit*>("m_pEndIpLEdit")->setText(typed.endAddress);
    dialog.findChild<QLineEdit*>("m_pPortLEdit")->setText(typed.port);
    dialog.GetConfirmBtn()->click();
    if (tip)
        *tip = corvane::test::ShownTip() ? corvane::test::ShownTip()->text() : QString();
    return dialog.result();
}

TEST(AddStreamMediaServerDialogTest, AcceptedInputIsWrittenTrimmed)
{
    struct Case
    {
        const char* shows;
        Typed typed;
        Corvane::AddMode mode;
        QString address;
        QString endAddress;
    };
    const Case cases[] = {
        {"one address, blanks around it", {false, "A", " 10.0.0.1 ", "", "554"}, Corvane::OneAddress, "10.0.0.1", ""},
        {"an IPv6 address", {false, "B", "fe80:0:0::1", "", "554"}, Corvane::OneAddress, "fe80::1", ""},
        {"leading zeros are no octal", {false, "C", "192.168.001.010", "", "554"}, Corvane::OneAddress,
         "192.168.1.10", ""},
        {"a range's end takes the start's block as typed", {true, "", "192.168.001.10", "192.168.1.20", "8000"},
         Corvane::AddressRange, "192.168.1.10", "192.168.001.20"},
        {"a range whose end is typed with zeros", {true, "", "10.0.0.5", "010.000.0.07", "554"},
         Corvane::AddressRange, "10.0.0.5", "10.0.0.07"},
        {"a range of one address", {true, "", "192.168.1.20", "192.168.1.20", "554"}, Corvane::AddressRange,
         "192.168.1.20", "192.168.1.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        tagDeviceLoginParam record;
        ASSERT_EQ(Add(c.typed, record), QDialog::Accepted);
        EXPECT_EQ(record.addMode, c.mode);
        EXPECT_EQ(record.address, c.address);
        EXPECT_EQ(record.endAddress, c.endAddress);
        EXPECT_EQ(record.port, c.typed.port.toUShort());
        EXPECT_EQ(record.userName, QStringLiteral("admin"));
        EXPECT_TRUE(record.password.isEmpty());
    }
}

TEST(AddStreamMediaServerDialogTest, RefusedInputKeepsTheDialogOpenWithATipAtTheField)
{
    struct Case
    {
        const char* shows;
        Typed typed;
        QString tip;
    };
    const Case cases[] = {
        {"no name", {false, "", "10.0.0.1", "", "554"}, "Nick name cannot be empty."},
        {"no address", {false, "A", "", "", "554"}, "Address cannot be empty."},
        {"a host name", {false, "A", "relay.example", "", "554"}, "IP Address not correct."},
        {"no port", {false, "A", "10.0.0.1", "", ""}, "Port No. ranges from 1 to 65535."},
        {"a range across blocks", {true, "", "192.168.1.20", "192.168.2.5", "554"},
         "The IP address can not cross section."},
        {"a range ending before it starts", {true, "", "192.168.1.20", "192.168.1.19", "554"},
         "the end ip can not smaller than the start ip."},
        {"a range start that is no address", {true, "", "192.168.1", "192.168.1.19", "554"},
         "IP Address is not correct."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        tagDeviceLoginParam record;
        QString tip;
        EXPECT_NE(Add(c.typed, record, &tip), QDialog::Accepted);
        EXPECT_EQ(tip, c.tip);
    }
}

TEST(AddStreamMediaServerDialogTest, AModifyTellsWhetherTheAddressOrPortChanged)
{
    struct Case
    {
        const char* shows;
        QString address;
        QString port;
        bool changed;
    };
    const Case cases[] = {
        {"nothing touched", "10.0.0.9", "8000", false},
        {"the port", "10.0.0.9", "8001", true},
        {"the address typed with a leading zero only", "10.0.0.09", "8000", false},
        {"the address", "10.0.0.10", "8000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        tagDeviceLoginParam record;
        record.name = QStringLiteral("Relay");
        record.address = QStringLiteral("10.0.0.9");
        record.port = 8000;
        record.addMode = Corvane::OneAddress;
        CAddStreamMediaServerDialog dialog(nullptr, true, Corvane::OneAddress, &record);
        EXPECT_FALSE(dialog.findChild<QRadioButton*>("m_pRadioBtnIPRegion")->isEnabled());
        EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pPortLEdit")->text(), QStringLiteral("8000"));
        dialog.ShowIPAndPort(c.address, c.port);
        dialog.GetConfirmBtn()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.IsModifyIpOrPort(), c.changed);
        if (c.changed)
            corvane::test::Screenshot(QStringLiteral("stream-media-server-modify"), &dialog);
    }
}

TEST(AddStreamMediaServerDialogTest, SwitchingModesEmptiesTheFieldsAndResetsThePort)
{
    tagDeviceLoginParam record;
    CAddStreamMediaServerDialog dialog(nullptr, false, Corvane::OneAddress, &record);
    dialog.show();
    dialog.findChild<QRadioButton*>("m_pRadioBtnIPRegion")->click();
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("m_pEndIpLEdit")->isVisible());
    EXPECT_FALSE(dialog.findChild<QLineEdit*>("m_pLineEditDevName")->isVisible());
    dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText("10.0.0.1");
    dialog.findChild<QLineEdit*>("m_pPortLEdit")->setText("9000");
    dialog.findChild<QRadioButton*>("m_pRadioBtnIP")->click();
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("m_pIpLEdit")->text().isEmpty());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pPortLEdit")->text(), QStringLiteral("554"));
    EXPECT_FALSE(dialog.findChild<QLineEdit*>("m_pEndIpLEdit")->isVisible());
    dialog.SetTitle(QStringLiteral("Add"));
    dialog.findChild<QLineEdit*>("m_pLineEditDevName")->setText("Relay West");
    dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText("192.0.2.40");
    corvane::test::Screenshot(QStringLiteral("stream-media-server-add"), &dialog);
}

}  // namespace add_stream_media_server_dialog_test
