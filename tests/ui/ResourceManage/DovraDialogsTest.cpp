#include "ui/ResourceManage/DovraNetinfoDlg.h"

#include <gtest/gtest.h>

#include <cstring>

#include <QLineEdit>
#include <QPushButton>

#include "Dataloom/InformationMgr.h"
#include "SimulatedSite/Site.h"
#include "support/FullSerialCamera.h"
#include "support/Screenshot.h"
#include "support/ShownTip.h"
#include "ui/ResourceManage/DovraComebackDlg.h"
#include "ui/ResourceManage/DovraDeviceInfo.h"

namespace dovra_dialogs_test {

using Corvane::tagDovraDeviceInfoV20;

// A camera found on the network: MAC 44-19-b6-00-00-21, password "cam-pw",
// address 192.0.2.21:8000 behind gateway 192.0.2.1.
class DovraDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        simsite::DeviceInfo camera;
        camera.guid = "CAM-21";
        camera.name = "Found Camera";
        camera.serialNo = "DS-21";
        camera.mac = "44-19-b6-00-00-21";
        camera.password = "cam-pw";
        camera.address = "192.0.2.21";
        camera.port = 8000;
        camera.added = false;
        ASSERT_TRUE(Site()->AddDevice(camera));
        m_device = {};
        std::strcpy(m_device.szSerialNumber, "DS-21");
        std::strcpy(m_device.szMAC, "44-19-b6-00-00-21");
        std::strcpy(m_device.szIPv4Address, "192.0.2.210");
        std::strcpy(m_device.szIPv4SubnetMask, "255.255.255.0");
        std::strcpy(m_device.szIPv4Gateway, "192.0.2.1");
        std::strcpy(m_device.szSoftwareVersion, "V5.5.0");
        m_device.dwPort = 8000;
        m_device.byGatewayFlag = 1;
    }
    void TearDown() override
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        Site()->Reset();
    }
    static simsite::CSite* Site() { return simsite::CSite::Instance(); }
    static QLineEdit* Field(QWidget& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }

    tagDovraDeviceInfoV20 m_device{};
};

TEST_F(DovraDialogsTest, ANetworkChangeReachesTheDeviceAndTheRecordOnlyWhenTaken)
{
    struct Case
    {
        const char* shows;
        QString password;
        int result;
        QString address;
    };
    const Case cases[] = {
        {"a wrong password", "nope", QDialog::Rejected, "192.0.2.210"},
        {"the device's password", "cam-pw", QDialog::Accepted, "192.0.2.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        CDovraNetinfoDlg dialog(nullptr, &m_device);
        Field(dialog, "m_pLineEditIpAddr")->setText(" 192.0.2.9 ");
        Field(dialog, "m_pLineEditPort")->setText("8001");
        Field(dialog, "m_pLineEditPassword_2")->setText(c.password);
        if (c.result == QDialog::Accepted)
            corvane::test::Screenshot(QStringLiteral("discovery-network-parameters"), &dialog);
        dialog.GetConfirmBtn()->click();
        EXPECT_EQ(dialog.result(), c.result) << "a refusal is no success";
        EXPECT_STREQ(m_device.szIPv4Address, c.address.toLatin1().constData()) << "no characters of the old one left";
    }
    EXPECT_EQ(Site()->FindDeviceByGUID("CAM-21")->address, "192.0.2.9");
    EXPECT_EQ(Site()->FindDeviceByGUID("CAM-21")->port, 8001);
    for (const simsite::SdkCall& call : Site()->GetCalls("DOVRA_ModifyDeviceNetParam"))
        for (const std::string& argument : call.arguments)
            EXPECT_EQ(argument.find("cam-pw"), std::string::npos) << "no password in the journal";
}

TEST_F(DovraDialogsTest, InputThatDoesNotFitOrIsWrongIsRefusedBeforeAnythingIsSent)
{
    struct Case
    {
        const char* shows;
        const char* field;
        QString text;
        QString tip;
    };
    const Case cases[] = {
        {"a port below 2000", "m_pLineEditPort", "1999", "Port No. ranges from 2000 to 65535."},
        {"no mask", "m_pLineEditSubnetMask", "", "Subnet mask cannot be empty."},
        {"a mask with holes", "m_pLineEditSubnetMask", "255.0.255.0", "Subnet Mask not correct."},
        {"an address too long for the device", "m_pLineEditIpAddr", "fe80::1234:5678:9abc",
         "The address is too long for the device."},
        {"no gateway", "m_pLineEditGateway", "", "Default gateway cannot be empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        CDovraNetinfoDlg dialog(nullptr, &m_device);
        dialog.show();
        Field(dialog, c.field)->setValidator(nullptr);
        Field(dialog, c.field)->setText(c.text);
        dialog.GetConfirmBtn()->click();
        ASSERT_NE(corvane::test::ShownTip(), nullptr);
        EXPECT_EQ(corvane::test::ShownTip()->text(), c.tip);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_TRUE(Site()->GetCalls("DOVRA_ModifyDeviceNetParam").empty());
}

TEST_F(DovraDialogsTest, ThePasswordResetNeedsACodeAndTellsWhetherTheDeviceDidIt)
{
    CDovraComebackDlg refused(nullptr, &m_device);
    refused.show();
    refused.GetConfirmBtn()->click();
    EXPECT_TRUE(refused.isVisible()) << "no code, nothing sent";
    EXPECT_TRUE(Site()->GetCalls("DOVRA_ResetDefaultPasswd").empty());

    CDovraComebackDlg dialog(nullptr, &m_device);
    Field(dialog, "m_pLineEditPasswordComeback")->setText("  ");
    corvane::test::Screenshot(QStringLiteral("discovery-restore-password"), &dialog);
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Site()->FindDeviceByGUID("CAM-21")->password.empty());
    EXPECT_EQ(Site()->GetCalls("DOVRA_ResetDefaultPasswd").front().arguments, std::vector<std::string>{"DS-21"});

    std::strcpy(m_device.szSerialNumber, "DS-99");
    CDovraComebackDlg unknown(nullptr, &m_device);
    Field(unknown, "m_pLineEditPasswordComeback")->setText("1234");
    unknown.GetConfirmBtn()->click();
    EXPECT_EQ(unknown.result(), QDialog::Rejected);
}

// A discovery report's serial number may fill its 48 bytes unterminated:
// what follows it in the record is no part of it.
TEST_F(DovraDialogsTest, ASerialNumberThatFillsItsFieldReachesTheDeviceWhole)
{
    ASSERT_TRUE(corvane::test::AddFullSerialCamera(m_device));
    CDovraComebackDlg dialog(nullptr, &m_device);
    Field(dialog, "m_pLineEditPasswordComeback")->setText("1234");
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Site()->FindDeviceByGUID("CAM-48")->password.empty());
}

}  // namespace dovra_dialogs_test
