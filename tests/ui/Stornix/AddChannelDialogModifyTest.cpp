#include "ui/Stornix/AddChannelDialog.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CorvaGUIToolkit/DialogScript.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/RecorderRecords.h"
#include "AddChannelDialogFields.h"
#include "StornixSiteTest.h"
#include "support/ShownNotices.h"
#include "support/ShownTip.h"
#include "ui/Stornix/DeviceLogin.h"
#include "ui/Stornix/IPChannelTable.h"
#include "ui/Stornix/RecordParts.h"
#include "ui/Stornix/RecordText.h"
#include "ui/Stornix/ServerChannel.h"

namespace add_channel_dialog_modify_test {

using corvane::test::Child;
using corvane::test::ShownNotices;
using corvane::test::StornixSiteTest;
using corvane::test::Type;
using StornixTable::FieldText;
using StornixTable::ReadPart;

constexpr char kServer[] = "192.168.10.250";
constexpr char kDuplicate[] = "The channel of this device is already existed.";
constexpr char kDeviceTableFull[] = "The recorder's IP device list is full: the channel cannot be moved to a new device.";

// The recorder's own table (slots 0-2 direct: .101 ch1, .102 ch1, .105 ch2,
// with the cameras' account) with an IP-server channel in slot 3 and a Dynrel
// channel in slot 4.
class AddChannelDialogModifyTest : public StornixSiteTest
{
public:  // the case tables' checks look at the record
    static constexpr int kIPServerSlot = 3;
    static constexpr int kDynrelSlot = 4;

    void SetUp() override
    {
        StornixSiteTest::SetUp();
        CorvaGUIToolkit::CDialogScript::Clear();
        m_pRecord = StornixTable::ReadTable(kRecorderLogin);
        ASSERT_TRUE(m_pRecord);
        // The account the add thread would have stored with each camera.
        for (int entry = 0; entry < 3; ++entry) {
            std::memcpy(m_pRecord->devices[entry].userName, "admin", 5);
            std::memcpy(m_pRecord->devices[entry].password, "Camera123", 9);
        }
        Put(kIPServerSlot, StornixTable::MakeServerChannel(kAddModeIPServer, kServer, "warehouse-cam", "", 8000,
                                                           "admin", "Camera123"));
        Put(kDynrelSlot, StornixTable::MakeServerChannel(kAddModeDynrel, kServer, "dock-cam.dynrel.net", "", 8000,
                                                         "admin", "Camera123"));
        m_before = *m_pRecord;
    }
    void TearDown() override
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CDialogScript::Clear();
        StornixSiteTest::TearDown();
    }

    void Put(int slot, tagAddDevChannelInfo channel, int deviceChannel = 1)
    {
        channel.deviceChannel = deviceChannel;
        ASSERT_EQ(StornixTable::FillSlot(*m_pRecord, slot, channel), StornixTable::FillResult::Filled);
    }
    std::unique_ptr<CAddChannelDialog> Open(int slot)
    {
        auto dialog = std::make_unique<CAddChannelDialog>(nullptr, true);
        dialog->m_pIpParaCfg = m_pRecord.get();
        dialog->SetModChannel(static_cast<unsigned int>(slot));
        dialog->show();
        return dialog;
    }
    static QString Text(QWidget& dialog, const char* name) { return Child(dialog, name)->text(); }
    static bool Shown(QWidget& dialog, const char* name) { return !Child<QWidget>(dialog, name)->isHidden(); }
    bool RecordUnchanged() const { return std::memcmp(m_pRecord.get(), &m_before, sizeof m_before) == 0; }
    // The bytes of the slot that differ from the table before the edit, as "first-last" offsets in the slot.
    std::string ChangedBytes(int slot) const
    {
        const auto* now = reinterpret_cast<const unsigned char*>(&m_pRecord->streams[slot]);
        const auto* was = reinterpret_cast<const unsigned char*>(&m_before.streams[slot]);
        int first = -1;
        int last = -1;
        for (int i = 0; i < int(sizeof(NVX_STREAM_MODE_ENTRY)); ++i) {
            if (now[i] != was[i]) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return first < 0 ? std::string() : std::to_string(first) + "-" + std::to_string(last);
    }

    std::unique_ptr<tagNVX_IPPARACFG_V40> m_pRecord;
    tagNVX_IPPARACFG_V40 m_before{};
};

TEST_F(AddChannelDialogModifyTest, EachKindOfChannelLoadsIntoItsForm)
{
    auto direct = Open(0);
    EXPECT_FALSE(Child<QCheckBox>(*direct, "m_pCheckDNS")->isChecked());
    EXPECT_EQ(Text(*direct, "m_pIpLEdit"), "192.168.10.101");
    EXPECT_EQ(Text(*direct, "m_pPortLEdit"), "8000");
    EXPECT_EQ(Text(*direct, "m_pLineEditDevChanNo"), "1");
    EXPECT_EQ(Text(*direct, "m_pUserNameLEdit"), "admin");
    EXPECT_FALSE(Shown(*direct, "m_pRadioBtnIPServer"));
    EXPECT_FALSE(Shown(*direct, "m_pLineEditDevName"));
    EXPECT_FALSE(Shown(*direct, "m_pComboxDevID"));
    EXPECT_EQ(Child<QLabel>(*direct, "labelIP_DNS")->text(), "Address:");
    EXPECT_EQ(direct->size(), QSize(355, 315));

    auto server = Open(kIPServerSlot);
    EXPECT_TRUE(Child<QCheckBox>(*server, "m_pCheckDNS")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(*server, "m_pRadioBtnIPServer")->isChecked());
    EXPECT_EQ(Text(*server, "m_pIpLEdit"), kServer);
    EXPECT_EQ(Child<QComboBox>(*server, "m_pComboxDevID")->currentIndex(), 0) << "no serial: the name shows";
    EXPECT_EQ(Text(*server, "m_pLineEditDevName"), "warehouse-cam");
    EXPECT_EQ(Child<QLabel>(*server, "m_pLabelDevName")->text(), "Device Name:");
    EXPECT_FALSE(Shown(*server, "m_pPortLEdit"));
    EXPECT_EQ(server->size(), QSize(355, 370));

    auto dynrel = Open(kDynrelSlot);
    EXPECT_TRUE(Child<QRadioButton>(*dynrel, "m_pRadioBtnEZDDNS")->isChecked());
    EXPECT_FALSE(Shown(*dynrel, "m_pComboxDevID"));
    EXPECT_EQ(Text(*dynrel, "m_pIpLEdit"), kServer);
    EXPECT_EQ(Text(*dynrel, "m_pLineEditDevName"), "dock-cam.dynrel.net");
    EXPECT_EQ(Child<QLabel>(*dynrel, "m_pLabelDevName")->text(), "Device Domain Name:");

    // The identifier type shows what each identifier held, typed or loaded.
    auto* type = Child<QComboBox>(*server, "m_pComboxDevID");
    type->setCurrentIndex(1);
    EXPECT_EQ(Child<QLabel>(*server, "m_pLabelDevName")->text(), "Device Serial No.:");
    EXPECT_EQ(Text(*server, "m_pLineEditDevName"), "");
    Type(*server, "m_pLineEditDevName", "IPC-B12-0201");
    type->setCurrentIndex(0);
    EXPECT_EQ(Text(*server, "m_pLineEditDevName"), "warehouse-cam");
    type->setCurrentIndex(1);
    EXPECT_EQ(Text(*server, "m_pLineEditDevName"), "IPC-B12-0201");
    // Another protocol starts from the service's default address and no domain.
    Child<QRadioButton>(*server, "m_pRadioBtnEZDDNS")->click();
    EXPECT_FALSE(Shown(*server, "m_pComboxDevID"));
    EXPECT_EQ(Text(*server, "m_pIpLEdit"), "online.dynrel.net");
    EXPECT_EQ(Text(*server, "m_pLineEditDevName"), "");
    Child<QRadioButton>(*server, "m_pRadioBtnIPServer")->click();
    EXPECT_EQ(Text(*server, "m_pIpLEdit"), kServer);
    EXPECT_EQ(Text(*server, "m_pLineEditDevName"), "IPC-B12-0201");

    // Switching to direct and back keeps what was loaded.
    Child<QCheckBox>(*server, "m_pCheckDNS")->click();
    EXPECT_TRUE(Shown(*server, "m_pPortLEdit"));
    EXPECT_EQ(Text(*server, "m_pPortLEdit"), "8000");
    Child<QCheckBox>(*server, "m_pCheckDNS")->click();
    EXPECT_EQ(Text(*server, "m_pIpLEdit"), kServer);
}

TEST_F(AddChannelDialogModifyTest, AConfirmedEditRewritesOnlyWhatItChanges)
{
    struct Case
    {
        const char* what;
        int slot;
        std::function<void(AddChannelDialogModifyTest&, QWidget&)> edit;
        bool modified;
        std::function<void(const AddChannelDialogModifyTest&)> check;
    };
    const Case cases[] = {
        {"nothing changed: closed, nothing written", 0, [](auto&, QWidget&) {}, false,
         [](const auto& t) { EXPECT_TRUE(t.RecordUnchanged()); }},
        {"an IP server's password: its account bytes only", kIPServerSlot,
         [](auto&, QWidget& d) { Type(d, "m_pPasswordLEdit", "Other456"); }, true,
         [](const auto& t) {
             EXPECT_EQ(t.ChangedBytes(kIPServerSlot), "274-282") << "within the password at 274-289";
             const auto part = ReadPart<NVX_IPSERVER_STREAM>(t.m_pRecord->streams[kIPServerSlot]);
             EXPECT_EQ(FieldText(part.password), "Other456");
         }},
        {"a Dynrel channel's domain: the part rewritten, no serial, port 80", kDynrelSlot,
         [](auto&, QWidget& d) { Type(d, "m_pLineEditDevName", "yard-cam.dynrel.net"); }, true,
         [](const auto& t) {
             const auto part = ReadPart<NVX_DDNS_STREAM>(t.m_pRecord->streams[kDynrelSlot]);
             EXPECT_EQ(FieldText(part.deviceDomain), "yard-cam.dynrel.net");
             EXPECT_EQ(part.domainLength, 19);
             EXPECT_EQ(part.serverPort, 80);
             EXPECT_EQ(part.serialLength, 0);
             EXPECT_EQ(FieldText(part.serialNumber), "");
             EXPECT_EQ(FieldText(part.serverAddress), kServer);
         }},
        {"a direct channel moved to another device of the same account reuses its entry", 0,
         [](auto&, QWidget& d) {
             Type(d, "m_pIpLEdit", "192.168.10.102");
             Type(d, "m_pLineEditDevChanNo", "2");
         },
         true,
         [](const auto& t) {
             EXPECT_EQ(t.m_pRecord->streams[0].deviceIDLow, t.m_before.streams[1].deviceIDLow);
             EXPECT_EQ(t.m_pRecord->streams[0].channel, 2);
             EXPECT_EQ(t.m_pRecord->devices[t.m_before.streams[0].deviceIDLow - 1].enable, 1)
                 << "the old entry stays";
         }},
        {"a direct channel of a new device takes the first free entry", 0,
         [](auto&, QWidget& d) { Type(d, "m_pIpLEdit", "192.168.10.103"); }, true,
         [](const auto& t) {
             const NVX_IPDEVICE_ENTRY* entry = StornixTable::EntryOf(*t.m_pRecord, t.m_pRecord->streams[0]);
             ASSERT_NE(entry, nullptr);
             EXPECT_EQ(FieldText(entry->ipv4), "192.168.10.103");
             EXPECT_EQ(entry->port, 8000);
             EXPECT_EQ(FieldText(entry->password), "Camera123");
         }},
        {"a direct channel turned Dynrel frees the entry no other channel uses", 0,
         [](auto&, QWidget& d) {
             Child<QCheckBox>(d, "m_pCheckDNS")->click();
             Child<QRadioButton>(d, "m_pRadioBtnEZDDNS")->click();
             Type(d, "m_pIpLEdit", kServer);
             Type(d, "m_pLineEditDevName", "gate-cam.dynrel.net");
         },
         true,
         [](const auto& t) {
             EXPECT_EQ(t.m_pRecord->streams[0].streamType, NVX_STREAM_DDNS);
             const int entry = t.m_before.streams[0].deviceIDLow - 1;
             const NVX_IPDEVICE_ENTRY zero{};
             EXPECT_EQ(std::memcmp(&t.m_pRecord->devices[entry], &zero, sizeof zero), 0);
             EXPECT_EQ(ReadPart<NVX_DDNS_STREAM>(t.m_pRecord->streams[0]).serverPort, 80);
         }},
        {"a direct channel turned Dynrel keeps the entry another channel still uses", 2,
         [](AddChannelDialogModifyTest& t, QWidget& d) {
             t.Put(5, StornixTable::MakeDirectChannel("192.168.10.105", 8000, "admin", "Camera123", 1), 1);
             t.m_before = *t.m_pRecord;
             Child<QCheckBox>(d, "m_pCheckDNS")->click();
             Child<QRadioButton>(d, "m_pRadioBtnEZDDNS")->click();
             Type(d, "m_pIpLEdit", kServer);
             Type(d, "m_pLineEditDevName", "stock-cam.dynrel.net");
         },
         true,
         [](const auto& t) {
             EXPECT_EQ(t.m_pRecord->streams[2].streamType, NVX_STREAM_DDNS);
             EXPECT_EQ(t.m_pRecord->streams[5].deviceIDLow, t.m_before.streams[2].deviceIDLow) << "one device";
             EXPECT_EQ(t.m_pRecord->devices[t.m_before.streams[2].deviceIDLow - 1].enable, 1);
             EXPECT_EQ(FieldText(t.m_pRecord->devices[t.m_before.streams[2].deviceIDLow - 1].ipv4), "192.168.10.105");
         }},
        {"an IP server stays on port 7071 whatever the hidden port field says", kIPServerSlot,
         [](auto&, QWidget& d) {
             Type(d, "m_pPortLEdit", "80");
             Type(d, "m_pLineEditDevChanNo", "2");
         },
         true,
         [](const auto& t) {
             const auto part = ReadPart<NVX_IPSERVER_STREAM>(t.m_pRecord->streams[kIPServerSlot]);
             EXPECT_EQ(part.serverPort, 7071);
             EXPECT_EQ(part.channel, 2);
         }},
    };
    const tagNVX_IPPARACFG_V40 original = m_before;
    for (const Case& c : cases) {
        m_before = original;
        *m_pRecord = original;
        auto dialog = Open(c.slot);
        c.edit(*this, *dialog);
        dialog->GetConfirmBtn()->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(dialog->m_bModified, c.modified) << c.what;
        c.check(*this);
    }
}

TEST_F(AddChannelDialogModifyTest, ARefusedEditLeavesTheDialogOpenAndTheRecordAsItWas)
{
    struct Case
    {
        const char* what;
        int slot;
        std::function<void(AddChannelDialogModifyTest&, QWidget&)> edit;
        const char* tip;     // at a field
        const char* notice;  // at the screen's corner
    };
    const Case cases[] = {
        {"channel 65", 0, [](auto&, QWidget& d) { Type(d, "m_pLineEditDevChanNo", "65"); },
         "Device channel No. ranges from 1 to 64.", ""},
        {"port 1999 of a direct channel", 0, [](auto&, QWidget& d) { Type(d, "m_pPortLEdit", "1999"); },
         "Port No. ranges from 2000 to 65535.", ""},
        {"an IP server given by host name", kIPServerSlot,
         [](auto&, QWidget& d) { Type(d, "m_pIpLEdit", "ipserver.local"); }, "IP Address not correct.", ""},
        {"an IP server without its name", kIPServerSlot, [](auto&, QWidget& d) { Type(d, "m_pLineEditDevName", ""); },
         "Device name cannot be empty.", ""},
        {"a Dynrel channel without its domain", kDynrelSlot,
         [](auto&, QWidget& d) { Type(d, "m_pLineEditDevName", " "); }, "Device domain name cannot be empty.", ""},
        {"a direct channel onto one the recorder has", 0,
         [](auto&, QWidget& d) { Type(d, "m_pIpLEdit", "192.168.10.102"); }, "", kDuplicate},
        {"an IP-server channel onto another slot's", kIPServerSlot,
         [](AddChannelDialogModifyTest& t, QWidget& d) {
             t.Put(5, StornixTable::MakeServerChannel(kAddModeIPServer, kServer, "other-cam", "", 8000, "admin",
                                                      "Camera123"));
             t.m_before = *t.m_pRecord;
             Type(d, "m_pLineEditDevName", "other-cam");
         },
         "", kDuplicate},
        {"a new device while every IP-device entry is taken", 0,
         [](AddChannelDialogModifyTest& t, QWidget& d) {
             for (NVX_IPDEVICE_ENTRY& entry : t.m_pRecord->devices)
                 entry.enable = 1;
             t.m_before = *t.m_pRecord;
             Type(d, "m_pIpLEdit", "192.168.10.103");
         },
         "", kDeviceTableFull},
    };
    const tagNVX_IPPARACFG_V40 original = m_before;
    for (const Case& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        m_before = original;
        *m_pRecord = original;
        auto dialog = Open(c.slot);
        c.edit(*this, *dialog);
        dialog->GetConfirmBtn()->click();
        EXPECT_TRUE(dialog->isVisible()) << c.what;
        EXPECT_FALSE(dialog->m_bModified) << c.what;
        EXPECT_TRUE(RecordUnchanged()) << c.what;
        if (*c.tip) {
            ASSERT_NE(corvane::test::ShownTip(), nullptr) << c.what;
            EXPECT_EQ(corvane::test::ShownTip()->text(), c.tip) << c.what;
        }
        if (*c.notice) {
            EXPECT_TRUE(ShownNotices().contains(c.notice)) << c.what;
        }
    }
}

TEST_F(AddChannelDialogModifyTest, ThePagesEntryTellsWhetherTheSlotWasRewritten)
{
    CorvaGUIToolkit::CDialogScript::Push(
        {QStringLiteral("CAddChannelDialog"), std::nullopt, [](CorvaGUIToolkit::CBaseDialog& d) {
             auto& dialog = static_cast<CAddChannelDialog&>(d);
             EXPECT_EQ(dialog.GetTitle(), "Modify Channel");
             EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Modify");
             Type(dialog, "m_pLineEditDevChanNo", "3");
             dialog.GetConfirmBtn()->click();
         }});
    EXPECT_TRUE(ModifyRecorderChannel(nullptr, *m_pRecord, 1));
    EXPECT_EQ(m_pRecord->streams[1].channel, 3);

    CorvaGUIToolkit::CDialogScript::Push(QDialog::Rejected, QStringLiteral("CAddChannelDialog"));
    const tagNVX_IPPARACFG_V40 before = *m_pRecord;
    EXPECT_FALSE(ModifyRecorderChannel(nullptr, *m_pRecord, 1));
    EXPECT_EQ(std::memcmp(&before, m_pRecord.get(), sizeof before), 0);
}

}  // namespace add_channel_dialog_modify_test
