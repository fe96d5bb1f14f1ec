#include "ui/Stornix/ModifyChanNetPara.h"

#include <gtest/gtest.h>

#include <cstring>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "Dataloom/InformationMgr.h"
#include "Dovra/Dovra.h"
#include "SimulatedSite/Site.h"
#include "support/FullSerialCamera.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "support/ShownTip.h"

namespace modify_chan_net_para_test {

using Corvane::tagDovraDeviceInfoV20;
using simsite::CSite;

const char kPassword[] = "cam-secret";

// A camera on the recorder's LAN: MAC 44-19-b6-00-00-31, found at
// 192.0.2.31:8000 with IPv6 2001:db8::31, both IP versions changeable.
class ModifyChanNetParaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        simsite::DeviceInfo camera;
        camera.guid = "CAM-31";
        camera.serialNo = "DS-31";
        camera.mac = "44-19-b6-00-00-31";
        camera.password = kPassword;
        camera.address = "192.0.2.31";
        camera.port = 8000;
        camera.added = false;
        ASSERT_TRUE(Site()->AddDevice(camera));
        std::strcpy(m_device.szSerialNumber, "DS-31");
        std::strcpy(m_device.szMAC, "44-19-b6-00-00-31");
        std::strcpy(m_device.szIPv4Address, "192.0.2.31");
        std::strcpy(m_device.szIPv4SubnetMask, "255.255.255.0");
        std::strcpy(m_device.szIPv4Gateway, "192.0.2.1");
        std::strcpy(m_device.szIPv6Address, "2001:db8::31");
        std::strcpy(m_device.szIPv6Gateway, "2001:db8::1");
        m_device.byIPv6MaskLen = 64;
        m_device.dwPort = 8000;
        m_device.byIPVersion = 0x3;
    }
    void TearDown() override
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        Site()->Reset();
    }
    static CSite* Site() { return CSite::Instance(); }
    template <class T = QLineEdit>
    static T* Child(QWidget& dialog, const char* name)
    {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    // Types the text past the field's validator, as pasted text that got through would be.
    static void Type(QWidget& dialog, const char* field, const QString& text)
    {
        Child(dialog, field)->setValidator(nullptr);
        Child(dialog, field)->setText(text);
    }
    static void Modify(QWidget& dialog) { Child<QPushButton>(dialog, "m_pBtnModifyNetInfo")->click(); }
    std::vector<std::string> SentRecord() const
    {
        const auto calls = Site()->GetCalls("DOVRA_ModifyDeviceNetParam_V40");
        return calls.empty() ? std::vector<std::string>{} : calls.back().arguments;
    }

    tagDovraDeviceInfoV20 m_device{};
};

TEST_F(ModifyChanNetParaTest, TheIPv6RowsFollowTheVersionsTheDeviceReports)
{
    struct Case
    {
        const char* shows;
        std::uint8_t versions;
        bool ipv6BoxShown;
        bool ipv6Editable;
    };
    const Case cases[] = {
        {"both versions: the IPv6 fields may be edited", 0x3, true, true},
        {"IPv4 only: the IPv6 fields are shown disabled", 0x1, true, false},
        {"no version bit: no IPv6 box at all", 0x0, false, false},
        {"the IPv6 bit alone counts as no version", 0x2, false, false},
        {"higher bits are not versions", 0x5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        m_device.byIPVersion = c.versions;
        CModifyChanNetPara dialog(nullptr);
        dialog.ShowInfo(m_device);
        EXPECT_TRUE(Child<QCheckBox>(dialog, "m_pCheckBox_IPv4")->isChecked());
        EXPECT_EQ(Child<QCheckBox>(dialog, "m_pCheckBox_IPv6")->isHidden(), !c.ipv6BoxShown);
        EXPECT_TRUE(Child(dialog, "lineEditIPv6")->isHidden()) << "IPv6 rows start hidden";
        EXPECT_EQ(Child(dialog, "lineEditIPv6")->isEnabled(), c.ipv6Editable || !c.ipv6BoxShown);
        EXPECT_EQ(dialog.size(), QSize(370, 420));
        EXPECT_EQ(Child(dialog, "lineEditSubnetPrefixLength")->text(), "64");
        EXPECT_EQ(Child(dialog, "m_pLineEditPort")->text(), "8000");
    }
}

TEST_F(ModifyChanNetParaTest, TheIPv6BoxGrowsTheDialogAndTheIPv4BoxKeepsItsFields)
{
    CModifyChanNetPara dialog(nullptr);
    dialog.ShowInfo(m_device);
    auto* ipv6 = Child<QCheckBox>(dialog, "m_pCheckBox_IPv6");
    ipv6->setChecked(true);
    EXPECT_EQ(dialog.size(), QSize(370, 520));
    EXPECT_EQ(ipv6->text(), "IPv6(Enable)");
    EXPECT_FALSE(Child(dialog, "lineEditIPv6GateWay")->isHidden());
    ipv6->setChecked(false);
    EXPECT_EQ(dialog.size(), QSize(370, 420));
    EXPECT_EQ(ipv6->text(), "IPv6(Disable)");
    EXPECT_TRUE(Child(dialog, "lineEditIPv6GateWay")->isHidden());

    auto* ipv4 = Child<QCheckBox>(dialog, "m_pCheckBox_IPv4");
    ipv4->setChecked(false);
    EXPECT_EQ(ipv4->text(), "IPv4(Disable)");
    EXPECT_FALSE(Child(dialog, "m_pLineEditIpAddr")->isHidden()) << "unticking leaves the fields as they are";
}

TEST_F(ModifyChanNetParaTest, WrongInputStopsAtItsFieldAndSendsNothing)
{
    struct Case
    {
        const char* shows;
        const char* field;
        QString text;
        QString tip;
        bool withIPv6 = false;
    };
    const Case cases[] = {
        {"an empty address", "m_pLineEditIpAddr", " ", "IP address cannot be empty."},
        {"an address that is none", "m_pLineEditIpAddr", "192.0.2", "IP Address not correct."},
        {"an empty mask", "m_pLineEditSubnetMask", "", "Subnet mask cannot be empty."},
        {"a mask with holes", "m_pLineEditSubnetMask", "255.0.255.0", "Subnet Mask not correct."},
        {"an empty gateway", "m_pLineEditGateway", "", "Default gateway cannot be empty."},
        {"a gateway that is none", "m_pLineEditGateway", "gw", "Default gateway is not correct."},
        {"port 1999", "m_pLineEditPort", "1999", "Device port ranges from 2000 to 65535."},
        {"port 65536", "m_pLineEditPort", "65536", "Device port ranges from 2000 to 65535."},
        {"an empty port counts as 0", "m_pLineEditPort", "", "Device port ranges from 2000 to 65535."},
        {"no password", "m_pLineEditModifyPwd", "  ", "Password cannot be empty."},
        {"an empty IPv6 address", "lineEditIPv6", "", "IPv6 Address cannot be empty.", true},
        {"an IPv6 address that is none", "lineEditIPv6", "2001:db8::31::1", "IPv6 Address is not correct.", true},
        {"prefix length 129", "lineEditSubnetPrefixLength", "129", "Subnet prefix length is not correct.", true},
        {"an empty IPv6 gateway", "lineEditIPv6GateWay", "", "IPv6 Gateway cannot be empty.", true},
        {"an IPv6 gateway that is none", "lineEditIPv6GateWay", "1.2.3.4", "IPv6 Gateway is not correct.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        CModifyChanNetPara dialog(nullptr);
        dialog.ShowInfo(m_device);
        dialog.show();
        Child<QCheckBox>(dialog, "m_pCheckBox_IPv6")->setChecked(c.withIPv6);
        Child(dialog, "m_pLineEditModifyPwd")->setText(kPassword);
        Type(dialog, c.field, c.text);
        Modify(dialog);
        ASSERT_NE(corvane::test::ShownTip(), nullptr);
        EXPECT_EQ(corvane::test::ShownTip()->text(), c.tip);
        EXPECT_EQ(dialog.focusWidget(), Child(dialog, c.field));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.m_bChanged);
    }
    EXPECT_TRUE(Site()->GetCalls("DOVRA_ModifyDeviceNetParam_V40").empty());
}

TEST_F(ModifyChanNetParaTest, TheRecordCarriesWhatTheTickedVersionsSay)
{
    // Journalled: MAC, IPv4 address, mask, gateway, IPv6 address, IPv6 gateway, prefix length, port.
    struct Case
    {
        const char* shows;
        std::uint8_t versions;
        bool ipv4;
        bool ipv6;
        QString gateway;
        QString prefix;
        std::vector<std::string> sent;
    };
    const std::string mac = "44-19-b6-00-00-31";
    const Case cases[] = {
        {"IPv4 alone", 0x3, true, false, "192.0.2.1", "64",
         {mac, "192.0.2.77", "255.255.255.0", "192.0.2.1", "", "", "0", "8100"}},
        {"gateway 0.0.0.0 needs no check", 0x3, true, false, "0.0.0.0", "64",
         {mac, "192.0.2.77", "255.255.255.0", "0.0.0.0", "", "", "0", "8100"}},
        {"gateway 0.0.0.1 is an address", 0x3, true, false, "0.0.0.1", "64",
         {mac, "192.0.2.77", "255.255.255.0", "0.0.0.1", "", "", "0", "8100"}},
        {"IPv4 unticked: its texts are neither checked nor sent", 0x3, false, false, "gw", "64",
         {mac, "", "", "", "", "", "0", "8100"}},
        {"both versions; an empty prefix is 0", 0x3, true, true, "192.0.2.1", "",
         {mac, "192.0.2.77", "255.255.255.0", "192.0.2.1", "2001:db8::77", "2001:db8::1", "0", "8100"}},
        {"IPv6 ticked on a device that cannot change it", 0x1, true, true, "192.0.2.1", "999",
         {mac, "192.0.2.77", "255.255.255.0", "192.0.2.1", "", "", "0", "8100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Site()->ClearJournal();
        m_device.byIPVersion = c.versions;
        CModifyChanNetPara dialog(nullptr);
        dialog.ShowInfo(m_device);
        dialog.show();
        Child<QCheckBox>(dialog, "m_pCheckBox_IPv4")->setChecked(c.ipv4);
        Child<QCheckBox>(dialog, "m_pCheckBox_IPv6")->setChecked(c.ipv6);
        Type(dialog, "m_pLineEditIpAddr", " 192.0.2.77 ");
        Type(dialog, "m_pLineEditGateway", c.gateway);
        Type(dialog, "m_pLineEditPort", "8100");
        Type(dialog, "lineEditIPv6", "2001:db8::77");
        Type(dialog, "lineEditSubnetPrefixLength", c.prefix);
        Child(dialog, "m_pLineEditModifyPwd")->setText(kPassword);
        Modify(dialog);
        EXPECT_EQ(SentRecord(), c.sent);
        EXPECT_TRUE(dialog.m_bChanged);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog never closes by itself";
    }
}

TEST_F(ModifyChanNetParaTest, ASuccessUpdatesTheKeptRecordAndNeverShowsThePassword)
{
    corvane::test::LogCapture log;
    CModifyChanNetPara dialog(nullptr);
    dialog.ShowInfo(m_device);
    Type(dialog, "m_pLineEditIpAddr", "192.0.2.77");
    Type(dialog, "m_pLineEditSubnetMask", "255.255.0.0");
    Type(dialog, "m_pLineEditGateway", "192.0.2.254");
    Type(dialog, "m_pLineEditPort", "8100");
    Child(dialog, "m_pLineEditModifyPwd")->setText(kPassword);
    corvane::test::Screenshot(QStringLiteral("recorder-network-parameters"), &dialog);
    Modify(dialog);

    EXPECT_TRUE(dialog.m_bChanged);
    EXPECT_STREQ(dialog.m_struDeviceInfo.szIPv4Address, "192.0.2.77");
    EXPECT_STREQ(dialog.m_struDeviceInfo.szIPv4SubnetMask, "255.255.0.0");
    EXPECT_STREQ(dialog.m_struDeviceInfo.szIPv4Gateway, "192.0.2.254");
    EXPECT_EQ(dialog.m_struDeviceInfo.dwPort, 8100u);
    EXPECT_STREQ(dialog.m_struDeviceInfo.szIPv6Address, "2001:db8::31") << "IPv6 of the kept record stays";
    EXPECT_STREQ(dialog.m_struDeviceInfo.szMAC, "44-19-b6-00-00-31");
    EXPECT_EQ(Site()->FindDeviceByGUID("CAM-31")->address, "192.0.2.77");
    EXPECT_EQ(Site()->FindDeviceByGUID("CAM-31")->port, 8100);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Modify network parameter succeed."});
    for (const simsite::SdkCall& call : Site()->GetJournal())
        for (const std::string& argument : call.arguments)
            EXPECT_EQ(argument.find(kPassword), std::string::npos) << call.function;
    EXPECT_FALSE(log.Contains(kPassword));
}

TEST_F(ModifyChanNetParaTest, ARefusalTellsWhyAndKeepsTheRecord)
{
    // Each wrong password counts down the device's attempts; the fifth locks it.
    struct Case
    {
        const char* shows;
        std::string password;
        QString notice;
    };
    const Case cases[] = {
        {"a first wrong password", "wrong",
         "Modify network parameter failed!Incorrect password. You still have 4 chances. Please try again.(2024)"},
        {"a second", "wrong", "Modify network parameter failed!Incorrect password. You still have 3 chances. Please "
                              "try again.(2024)"},
        {"a third", "wrong", "Modify network parameter failed!Incorrect password. You still have 2 chances. Please "
                             "try again.(2024)"},
        {"a fourth", "wrong", "Modify network parameter failed!Incorrect password. You still have 1 chances. Please "
                              "try again.(2024)"},
        {"the fifth locks the device", "wrong",
         "Modify network parameter failed!The device is locked. Please try again after 30 min(2018)"},
        {"locked, the right password is refused too", kPassword,
         "Modify network parameter failed!The device is locked. Please try again after 30 min(2018)"},
    };
    CModifyChanNetPara dialog(nullptr);
    dialog.ShowInfo(m_device);
    Type(dialog, "m_pLineEditIpAddr", "192.0.2.77");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Dataloom::CInformationMgr().ClearEventList();
        Child(dialog, "m_pLineEditModifyPwd")->setText(QString::fromStdString(c.password));
        Modify(dialog);
        EXPECT_EQ(Dataloom::CInformationMgr().GetEventList(), QStringList{c.notice});
        EXPECT_FALSE(dialog.m_bChanged);
        EXPECT_STREQ(dialog.m_struDeviceInfo.szIPv4Address, "192.0.2.31");
    }
    EXPECT_EQ(Site()->FindDeviceByGUID("CAM-31")->address, "192.0.2.31");

    Dataloom::CInformationMgr().ClearEventList();
    Site()->ScriptOutcome("DOVRA_ModifyDeviceNetParam_V40", simsite::Outcome::Failure(7));
    Modify(dialog);
    EXPECT_EQ(Dataloom::CInformationMgr().GetEventList(), QStringList{"Modify network parameter failed!(7)"})
        << "any other error has no detail";
}

TEST_F(ModifyChanNetParaTest, TheDefaultPasswordComesBackOnlyWithACode)
{
    struct Case
    {
        const char* shows;
        std::string serial;
        QString code;
        QString notice;
    };
    const Case cases[] = {
        {"a code the device takes", "DS-31", " 1234 ", "Restore default password succeed."},
        {"a device nobody has", "DS-99", "1234", "Restore default password failed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Dataloom::CInformationMgr().CloseAllNotices();
        std::strcpy(m_device.szSerialNumber, c.serial.c_str());
        CModifyChanNetPara dialog(nullptr);
        dialog.ShowInfo(m_device);
        dialog.show();
        Child<QPushButton>(dialog, "m_pBtnComeback")->click();
        ASSERT_NE(corvane::test::ShownTip(), nullptr);
        EXPECT_EQ(corvane::test::ShownTip()->text(), "Password cannot be empty.");
        Child(dialog, "m_pLineEditDefaultPwd")->setText(c.code);
        Child<QPushButton>(dialog, "m_pBtnComeback")->click();
        EXPECT_EQ(corvane::test::ShownNotices(), QStringList{c.notice});
    }
    EXPECT_TRUE(Site()->FindDeviceByGUID("CAM-31")->password.empty());
    EXPECT_EQ(Site()->GetCalls("DOVRA_ResetDefaultPasswd").size(), 2u);
}

// A discovery report's serial number may fill its 48 bytes unterminated:
// what follows it in the record is no part of it.
TEST_F(ModifyChanNetParaTest, ASerialNumberThatFillsItsFieldIsSentWhole)
{
    ASSERT_TRUE(corvane::test::AddFullSerialCamera(m_device));
    CModifyChanNetPara dialog(nullptr);
    dialog.ShowInfo(m_device);
    dialog.show();
    Child(dialog, "m_pLineEditDefaultPwd")->setText("1234");
    Child<QPushButton>(dialog, "m_pBtnComeback")->click();
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Restore default password succeed."});
    EXPECT_TRUE(Site()->FindDeviceByGUID("CAM-48")->password.empty());
}

}  // namespace modify_chan_net_para_test
