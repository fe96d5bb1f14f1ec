// The linkage source editor as the card-link and cross-device pages drive it:
// the rows each kind and main type shows, the lists it offers, the signals
// the pages follow and the fields it lets the operator change.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QToolTip>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "ui/EventManagement/EventSourceWidget.h"

namespace corvane::test {
namespace event_source_widget_test {

using ACC::CEventSourceWidget;

// The texts of a list in row order.
QStringList Texts(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; model && row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

std::vector<int> Numbers(const QAbstractItemModel* model, int role)
{
    std::vector<int> numbers;
    for (int row = 0; model && row < model->rowCount(); ++row)
        numbers.push_back(model->index(row, 0).data(role).toInt());
    return numbers;
}

std::vector<int> Codes(const std::map<int, QString>& names)
{
    std::vector<int> codes;
    for (const auto& entry : names)
        codes.push_back(entry.first);
    return codes;
}

class EventSourceWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_editor.resize(735, 248);
        m_editor.show();
    }

    template <class T = QWidget>
    T* Find(const char* name) const
    {
        T* widget = m_editor.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }

    bool Shown(const char* name) const { return Find(name)->isVisible(); }

    // What the operator sees of the rows named, each shown or not.
    std::vector<bool> ShownRows(const std::vector<const char*>& names) const
    {
        std::vector<bool> shown;
        for (const char* name : names)
            shown.push_back(Shown(name));
        return shown;
    }

    void HandInLists()
    {
        m_editor.SetSubDevName({{1, "Reader In"}, {2, "Reader Out"}}, {{1, "Zone A"}, {3, "Zone C"}}, {{1, "Case 1"}},
                               {{1, "Front Door"}, {2, "Back Door"}});
    }

    CEventSourceWidget m_editor;
};

const std::vector<const char*> kKindRows = {"m_pEventTypeLabel",
                                            "m_pEventMainTypeComboBox",
                                            "m_pEventSubTypeComboBox",
                                            "m_pCardNoLabel",
                                            "m_pCardNoEdit",
                                            "m_pMacAddressLabel",
                                            "m_pMacEdit",
                                            "m_pEventSourceLeftLabel",
                                            "m_pSourceComboBox",
                                            "m_pEventLinkTmpLabel",
                                            "m_pEventLinkTmpCbx"};

TEST_F(EventSourceWidgetTest, BuiltWithTheDictionarysTypesAndNoKindChosen)
{
    EXPECT_EQ(Texts(Combo("m_pEventMainTypeComboBox")->model()),
              QStringList({"Device Event", "Alarm Input Event", "Door Event", "Card Reader Event"}));
    EXPECT_EQ(Numbers(Combo("m_pEventMainTypeComboBox")->model(), ACC::TypeCodeRole), std::vector<int>({0, 1, 2, 3}));
    EXPECT_EQ(Combo("m_pEventMainTypeComboBox")->currentIndex(), 0);
    // Before a device is chosen the sub-types are the linkable ones.
    auto* dictionary = Foundry::CSingleton<ACC::CACSAlarmDataConvert>::Instance();
    EXPECT_EQ(Numbers(Combo("m_pEventSubTypeComboBox")->model(), ACC::TypeCodeRole),
              Codes(dictionary->GetLinkSubTypes(0)));
    EXPECT_EQ(Combo("m_pEventSubTypeComboBox")->currentText(), "Device Tampering Alarm");
    EXPECT_FALSE(Find<QRadioButton>("m_pEventRadio")->isChecked());
    EXPECT_FALSE(Shown("m_pCardNoEdit"));
    EXPECT_FALSE(Shown("m_pMacEdit"));
    EXPECT_EQ(Find<QLabel>("m_pLinkTypeLabel")->text(), "Link Type:");
    EXPECT_EQ(Find<QLabel>("m_pHostListLabel")->text(), "Host List:");
    EXPECT_EQ(Find<QLabel>("m_pCardNoLabel")->text(), "Card No.:");
    EXPECT_EQ(Find<QLabel>("m_pMacAddressLabel")->text(), "Mac Address:");
}

TEST_F(EventSourceWidgetTest, EachKindShowsItsRowsAndTellsThePage)
{
    const struct
    {
        const char* what;
        const char* radio;
        std::vector<bool> rows;  // as kKindRows
        const char* signal;
    } cases[] = {
        {"card linkage",
         "m_pCardNoRadio",
         {false, false, false, true, true, false, false, true, true, false, false},
         SIGNAL(CardLinkageClicked())},
        {"MAC linkage",
         "m_pMacRadio",
         {false, false, false, false, false, true, true, false, false, false, false},
         SIGNAL(MacLinkageCliked())},
        {"event linkage of a device event",
         "m_pEventRadio",
         {true, true, true, false, false, false, false, false, false, false, false},
         SIGNAL(EventLinkageClicked())},
    };
    m_editor.SetClientLinkOn(false);
    HandInLists();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy spy(&m_editor, c.signal);
        QTest::mouseClick(Find<QRadioButton>(c.radio), Qt::LeftButton);
        EXPECT_TRUE(Find<QRadioButton>(c.radio)->isChecked());
        EXPECT_EQ(ShownRows(kKindRows), c.rows);
        EXPECT_GE(spy.count(), 1);
    }
    QTest::mouseClick(Find<QRadioButton>("m_pCardNoRadio"), Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>("m_pEventSourceLeftLabel")->text(), "Card Reader:");
    EXPECT_EQ(Texts(Combo("m_pSourceComboBox")->model()), QStringList({"Reader In", "Reader Out"}));
}

TEST_F(EventSourceWidgetTest, ChoosingAKindClearsTheCardNumber)
{
    m_editor.SetClientLinkOn(false);
    QTest::mouseClick(Find<QRadioButton>("m_pCardNoRadio"), Qt::LeftButton);
    QTest::keyClicks(m_editor.GetCardNoEdit(), "12345");
    ASSERT_EQ(m_editor.GetCardNoEdit()->text(), "12345");
    QTest::mouseClick(Find<QRadioButton>("m_pEventRadio"), Qt::LeftButton);
    EXPECT_EQ(m_editor.GetCardNoEdit()->text(), "");
}

TEST_F(EventSourceWidgetTest, CardLinkModeHidesTheHostListAndOffersMac)
{
    QSignalSpy event(&m_editor, SIGNAL(EventLinkageClicked()));
    m_editor.SetClientLinkOn(false);
    EXPECT_TRUE(Find<QRadioButton>("m_pEventRadio")->isChecked());
    EXPECT_TRUE(Shown("m_pMacRadio"));
    EXPECT_FALSE(Shown("m_pHostListComboBox"));
    EXPECT_FALSE(Shown("m_pHostListLabel"));
    EXPECT_GE(event.count(), 1);
}

TEST_F(EventSourceWidgetTest, CrossDeviceModeShowsTheHostListWithoutMac)
{
    CorvaGUIToolkit::CStandardItemModel hosts;
    m_editor.SetHostListModel(&hosts);
    m_editor.SetClientLinkOn(true);
    EXPECT_TRUE(Shown("m_pHostListComboBox"));
    EXPECT_TRUE(Shown("m_pHostListLabel"));
    EXPECT_FALSE(Shown("m_pMacRadio"));
    EXPECT_EQ(Combo("m_pHostListComboBox")->model(), &hosts);
    // The mode list alone decides which radios show.
    m_editor.SetModeAbility({"Event", "CardNo", "MAC"});
    EXPECT_TRUE(Shown("m_pMacRadio"));
}

struct MainTypeCase
{
    const char* what;
    int row;
    bool elementRow;
    const char* caption;  // nullptr: not looked at
    QStringList elements;
    std::size_t subTypes;
    bool cardSignal;  // CardLinkageClicked rather than EventLinkageClicked
};

// Sub-type counts: the dictionary's linkable sub-types.
const MainTypeCase kMainTypeCases[] = {
    {"device events need no element", 0, false, nullptr, {}, 41, false},
    {"alarm input events name a zone", 1, true, "Zone:", {"Zone A", "Zone C"}, 6, false},
    {"door events name a door", 2, true, "Door:", {"Front Door", "Back Door"}, 68, true},
    {"card reader events name a reader", 3, true, "Card Reader:", {"Reader In", "Reader Out"}, 62, true},
};

TEST_F(EventSourceWidgetTest, EachMainTypeOffersItsSubTypesAndElements)
{
    for (bool cross : {false, true}) {
        SCOPED_TRACE(cross ? "cross-device mode" : "card-link mode");
        m_editor.SetClientLinkOn(cross);
        HandInLists();
        for (const MainTypeCase& c : kMainTypeCases) {
            SCOPED_TRACE(c.what);
            // From another row, so that the change reaches the editor.
            Combo("m_pEventMainTypeComboBox")->setCurrentIndex(c.row == 0 ? 1 : 0);
            QSignalSpy event(&m_editor, SIGNAL(EventLinkageClicked()));
            QSignalSpy card(&m_editor, SIGNAL(CardLinkageClicked()));
            QSignalSpy count(&m_editor, SIGNAL(SignalSubAbilityCount(int)));
            Combo("m_pEventMainTypeComboBox")->setCurrentIndex(c.row);
            EXPECT_EQ(Shown("m_pEventLinkTmpCbx"), c.elementRow);
            EXPECT_EQ(Shown("m_pEventLinkTmpLabel"), c.elementRow);
            if (c.caption) {
                EXPECT_EQ(Find<QLabel>("m_pEventLinkTmpLabel")->text(), c.caption);
                EXPECT_EQ(Texts(Combo("m_pEventLinkTmpCbx")->model()), c.elements);
            }
            EXPECT_EQ(static_cast<std::size_t>(Combo("m_pEventSubTypeComboBox")->count()), c.subTypes);
            EXPECT_EQ(card.count(), c.cardSignal ? 1 : 0);
            EXPECT_EQ(event.count(), c.cardSignal ? 0 : 1);
            // Only the cross-device page is told how many sub-types there are.
            ASSERT_EQ(count.count(), cross ? 1 : 0);
            if (cross) {
                EXPECT_EQ(count.at(0).at(0).toInt(), static_cast<int>(c.subTypes));
            }
        }
    }
}

TEST_F(EventSourceWidgetTest, EventInputsNameTheirAlarmInputAndOtherAlarmInputEventsAZone)
{
    const struct
    {
        int iSubType;
        const char* caption;
        QStringList elements;
    } cases[] = {
        {0, "Zone:", {"Zone A", "Zone C"}},
        {3, "Zone:", {"Zone A", "Zone C"}},
        {4, "Alarm Input:", {"Case 1"}},
        {5, "Alarm Input:", {"Case 1"}},
    };
    m_editor.SetClientLinkOn(false);
    HandInLists();
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(1);
    QComboBox* subTypes = Combo("m_pEventSubTypeComboBox");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iSubType);
        subTypes->setCurrentIndex(subTypes->findData(c.iSubType, ACC::TypeCodeRole));
        ASSERT_EQ(subTypes->currentData(ACC::TypeCodeRole).toInt(), c.iSubType);
        EXPECT_EQ(Find<QLabel>("m_pEventLinkTmpLabel")->text(), c.caption);
        EXPECT_EQ(Texts(Combo("m_pEventLinkTmpCbx")->model()), c.elements);
    }
}

TEST_F(EventSourceWidgetTest, ADevicesAbilitiesReplaceTheSubTypes)
{
    m_editor.SetClientLinkOn(false);
    m_editor.SetLinkageAbility({{52, "Low Face Image Quality"}, {2, "Network disconnected"}}, {},
                               {{13, "Open Door Timed Out"}},
                               {{74, "Card reading failure attempts reaches the upper limit"}});
    const struct
    {
        int row;
        std::vector<int> codes;
    } cases[] = {{0, {2, 52}}, {1, {}}, {2, {13}}, {3, {74}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Combo("m_pEventMainTypeComboBox")->setCurrentIndex(c.row);
        EXPECT_EQ(Numbers(Combo("m_pEventSubTypeComboBox")->model(), ACC::TypeCodeRole), c.codes);
    }
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(0);
    EXPECT_EQ(Texts(Combo("m_pEventSubTypeComboBox")->model()),
              QStringList({"Network disconnected", "Low Face Image Quality"}));
}

TEST_F(EventSourceWidgetTest, AnAlarmInputHostWithoutSubTypesReportsNoneAndNamesAZone)
{
    m_editor.SetClientLinkOn(true);
    HandInLists();
    m_editor.SetLinkageAbility({{0, "Device Tampering Alarm"}}, {}, {}, {});
    QSignalSpy count(&m_editor, SIGNAL(SignalSubAbilityCount(int)));
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(1);
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 0);
    EXPECT_EQ(Find<QLabel>("m_pEventLinkTmpLabel")->text(), "Zone:");
    EXPECT_EQ(Texts(Combo("m_pEventLinkTmpCbx")->model()), QStringList({"Zone A", "Zone C"}));
}

TEST_F(EventSourceWidgetTest, ModeAbilityShowsTheRadiosItNamesExactly)
{
    const struct
    {
        const char* what;
        std::vector<std::string> modes;
        std::vector<bool> radios;  // event, card, MAC
    } cases[] = {
        {"all three", {"Event", "CardNo", "MAC"}, {true, true, true}},
        {"cards only", {"CardNo"}, {false, true, false}},
        {"event in lower case", {"event", "MAC"}, {false, false, true}},
        {"none", {}, {false, false, false}},
    };
    m_editor.SetClientLinkOn(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_editor.SetModeAbility(c.modes);
        EXPECT_EQ(ShownRows({"m_pEventRadio", "m_pCardNoRadio", "m_pMacRadio"}), c.radios);
        EXPECT_TRUE(Find<QRadioButton>("m_pEventRadio")->isChecked()) << "the kind in force stays";
    }
}

TEST_F(EventSourceWidgetTest, NotModifyableLocksEveryFieldButTheMacText)
{
    const std::vector<const char*> locked = {"m_pEventRadio",
                                             "m_pEventMainTypeComboBox",
                                             "m_pEventSubTypeComboBox",
                                             "m_pCardNoRadio",
                                             "m_pMacRadio",
                                             "m_pCardNoEdit",
                                             "m_pHostListComboBox",
                                             "m_pEventSourceLeftLabel",
                                             "m_pSourceComboBox",
                                             "m_pEventLinkTmpLabel",
                                             "m_pEventLinkTmpCbx"};
    m_editor.SetClientLinkOn(false);
    for (bool modifyable : {false, true}) {
        SCOPED_TRACE(modifyable);
        m_editor.SetModifyable(modifyable);
        for (const char* name : locked)
            EXPECT_EQ(Find(name)->isEnabled(), modifyable) << name;
        EXPECT_TRUE(Find("m_pMacEdit")->isEnabled());
        EXPECT_EQ(m_editor.IsEditing(), modifyable);
    }
    m_editor.SetEventRadioEnabled(false);
    EXPECT_FALSE(m_editor.IsEditing());
    EXPECT_TRUE(Find("m_pCardNoRadio")->isEnabled());
}

TEST_F(EventSourceWidgetTest, MacTextTakesOnlyHexadecimalPairsJoinedByColons)
{
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"AA:bb:01:02:03:04", "AA:bb:01:02:03:04"},
        {"zz", ""},
        {"00-11", "00"},
        {"00:11:22:33:44:55:66", "00:11:22:33:44:55"},
    };
    m_editor.SetClientLinkOn(false);
    QTest::mouseClick(Find<QRadioButton>("m_pMacRadio"), Qt::LeftButton);
    auto* mac = Find<QLineEdit>("m_pMacEdit");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        mac->clear();
        QTest::keyClicks(mac, c.typed);
        EXPECT_EQ(mac->text(), c.kept);
    }
}

TEST(EventSourceModelTest, NamesReplaceTheRowsInNumberOrder)
{
    CorvaGUIToolkit::CStandardItemModel model;
    ACC::SetModelNames(&model, {{9, "old"}});
    ACC::SetModelNames(&model, {{12, "North Gate"}, {3, "Gate"}});
    EXPECT_EQ(Texts(&model), QStringList({"Gate", "North Gate"}));
    EXPECT_EQ(Numbers(&model, ACC::SourceNumberRole), std::vector<int>({3, 12}));
    ACC::SetModelNames(&model, {});
    EXPECT_EQ(model.rowCount(), 0);
}

// The notices shown at the lower right of the screen, closed as they are read.
QStringList TakeNotices()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* notice = qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget)) {
            if (notice->isVisible())
                texts << notice->GetText();
            notice->close();
        }
    }
    return texts;
}

// The card-link page's way: the host's lists handed in, a stored linkage
// shown, the entries checked and read back into the page's record.
class EventSourceRecordTest : public EventSourceWidgetTest
{
protected:
    void SetUp() override
    {
        EventSourceWidgetTest::SetUp();
        m_editor.SetClientLinkOn(false);
        m_editor.SetSubDevName({{5, "Reader In"}, {7, "Reader Out"}}, {{1, "Zone A"}, {2, "Zone B"}}, {{1, "Case 1"}},
                               {{10, "Front Door"}, {11, "Side Door"}, {12, "Back Door"}});
        QToolTip::hideText();
        TakeNotices();
    }

    void TearDown() override { TakeNotices(); }

    // The check's verdict and what it told the operator, tool tip or notice.
    std::pair<bool, QString> Check()
    {
        QToolTip::hideText();
        ACC::EventCardLinkStruct link;
        const bool valid = m_editor.GetEventSourceInfo(link);
        const QStringList notices = TakeNotices();
        return {valid, notices.isEmpty() ? QToolTip::text() : notices.join("|")};
    }

    static ACC::EventCardLinkStruct Link(int model, int mainType = 0, int subType = 0, int element = 0,
                                         const std::string& card = std::string(),
                                         const std::string& mac = std::string())
    {
        ACC::EventCardLinkStruct link;
        link.model = model;
        link.mainEventType = mainType;
        link.subType = subType;
        link.eventSourceID = element;
        link.cardNo = card;
        link.mac = mac;
        return link;
    }
};

TEST_F(EventSourceRecordTest, AStoredSourceReadsBackUnchanged)
{
    const struct
    {
        const char* what;
        ACC::EventCardLinkStruct link;
    } cases[] = {
        {"door event at the side door", Link(0, 2, 13, 11)},
        {"card reader event", Link(0, 3, 2, 7)},
        {"event input at the case input", Link(0, 1, 4, 1)},
        {"device event, no element", Link(0, 0, 52)},
        {"card at the second reader", Link(1, 0, 0, 7, "1234567X")},
        {"MAC address", Link(2, 0, 0, 0, "", "0a:1B:2c:3D:4e:5F")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ACC::EventCardLinkStruct shown = c.link;
        // A card linkage names its reader by place: the second reader is number 7.
        if (shown.model == 1)
            shown.eventSourceID = 2;
        m_editor.SetInitLink(shown);
        ACC::EventCardLinkStruct read;
        read.id = 9;
        read.hostId = "host";
        read.alarmOuts = "1,3,";
        ASSERT_TRUE(m_editor.GetEventSourceInfo(read));
        EXPECT_EQ(read.model, c.link.model);
        EXPECT_EQ(read.mainEventType, c.link.mainEventType);
        EXPECT_EQ(read.subType, c.link.subType);
        EXPECT_EQ(read.eventSourceID, c.link.eventSourceID);
        EXPECT_EQ(read.cardNo, c.link.cardNo);
        EXPECT_EQ(read.mac, c.link.mac);
        // The number, host and targets are the page's.
        EXPECT_EQ(read.id, 9);
        EXPECT_EQ(read.hostId, "host");
        EXPECT_EQ(read.alarmOuts, "1,3,");
    }
}

TEST_F(EventSourceRecordTest, AnEventCarriesTheDeviceEventCodeOfItsPair)
{
    const struct
    {
        int iMainType;
        int iSubType;
        int iEventCode;
    } cases[] = {{0, 2, 0x10302}, {2, 13, 0x30700}, {3, 2, 0x30902}, {1, 0, 0x10315}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iEventCode);
        m_editor.SetInitLink(Link(0, c.iMainType, c.iSubType, 1));
        ACC::EventCardLinkStruct read;
        ASSERT_TRUE(m_editor.GetEventSourceInfo(read));
        EXPECT_EQ(read.subType, c.iSubType);
        EXPECT_EQ(read.subEventType, c.iEventCode);
    }
}

TEST_F(EventSourceRecordTest, AnElementNumberInNoRowShowsTheElementAtThatPlace)
{
    const struct
    {
        const char* what;
        int iNumber;
        int iRow;  // -1: none shown
    } cases[] = {
        {"a number of the list", 11, 1},
        {"third place", 3, 2},
        {"first place", 1, 0},
        {"past the list", 9, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_editor.SetInitLink(Link(0, 2, 13, c.iNumber));
        EXPECT_EQ(Combo("m_pEventLinkTmpCbx")->currentIndex(), c.iRow);
        EXPECT_TRUE(Shown("m_pEventLinkTmpCbx"));
    }
}

TEST_F(EventSourceRecordTest, ANewLinkageShowsADeviceEvent)
{
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(2);
    m_editor.SetInitLink(ACC::EventCardLinkStruct());
    EXPECT_TRUE(Find<QRadioButton>("m_pEventRadio")->isChecked());
    EXPECT_EQ(Combo("m_pEventMainTypeComboBox")->currentIndex(), 0);
    EXPECT_EQ(Combo("m_pEventSubTypeComboBox")->currentIndex(), 0);
    EXPECT_FALSE(Shown("m_pEventLinkTmpCbx"));
    ACC::EventCardLinkStruct read;
    ASSERT_TRUE(m_editor.GetEventSourceInfo(read));
    EXPECT_EQ(read.model, 0);
    EXPECT_EQ(read.eventSourceID, 0);
}

TEST_F(EventSourceRecordTest, EachIncompleteEntryIsRefusedWithItsReason)
{
    const struct
    {
        const char* what;
        ACC::EventCardLinkStruct link;
        bool noSubTypes;  // a device that offers no event
        const char* message;
    } cases[] = {
        {"card number of blanks only", Link(1, 0, 0, 1, "   "), false, "Card No. cannot be empty."},
        {"card without a reader", Link(1, 0, 0, 5, "42"), false, "Please select one card reader."},
        {"door event without a door", Link(0, 2, 0, 9), false, "Please choose an access control point."},
        {"card reader event without a reader", Link(0, 3, 0, 9), false, "Please select one card reader."},
        {"alarm input event without an input", Link(0, 1, 0, 9), false, "Please select one alarm input."},
        {"event of a device that offers none", Link(0), true, "No sub event selected"},
        {"empty MAC address", Link(2), false, "Mac address cannot be empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.noSubTypes)
            m_editor.SetLinkageAbility({}, {}, {}, {});
        m_editor.SetInitLink(c.link);
        EXPECT_EQ(Check(), std::make_pair(false, QString::fromLatin1(c.message)));
    }
}

TEST_F(EventSourceRecordTest, MacAddressesPassOnlyAsSixPairsJoinedByColons)
{
    const struct
    {
        const char* mac;
        bool valid;
        const char* stored;
    } cases[] = {
        {"aA:bB:cC:dD:eE:fF", true, "aA:bB:cC:dD:eE:fF"},
        {"  00:11:22:33:44:55 ", true, "00:11:22:33:44:55"},
        {"00-11-22-33-44-55", false, ""},
        {"001122334455", false, ""},
        {"00:11:22:33:44", false, ""},
        {"00:11:22:33:44:5G", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mac);
        m_editor.SetInitLink(Link(2, 0, 0, 0, "", c.mac));
        ACC::EventCardLinkStruct read;
        read.mac = "untouched";
        QToolTip::hideText();
        EXPECT_EQ(m_editor.GetEventSourceInfo(read), c.valid);
        EXPECT_EQ(read.mac, c.valid ? c.stored : "untouched");
        if (!c.valid) {
            EXPECT_EQ(QToolTip::text(), "Mac address cannot be match format 00:00:00:00:00:00.");
        }
    }
}

TEST_F(EventSourceRecordTest, ACardNumberIsStoredWithoutItsBlanks)
{
    m_editor.SetInitLink(Link(1, 0, 0, 1, " 12345 "));
    ASSERT_EQ(m_editor.GetCardNoEdit()->text(), " 12345 ");
    Combo("m_pSourceComboBox")->setCurrentIndex(1);
    ACC::EventCardLinkStruct read;
    ASSERT_TRUE(m_editor.GetEventSourceInfo(read));
    EXPECT_EQ(read.cardNo, "12345");
    EXPECT_EQ(read.eventSourceID, 7);
}

TEST_F(EventSourceRecordTest, TheCardBoxTakesOnlyDigitsAndX)
{
    m_editor.SetInitLink(Link(1));
    QTest::keyClicks(m_editor.GetCardNoEdit(), "12a x3X-");
    EXPECT_EQ(m_editor.GetCardNoEdit()->text(), "12x3X");
}

TEST(EventSourceUncheckedTest, NoKindCheckedFailsWithoutAWord)
{
    CEventSourceWidget editor;
    editor.show();
    QToolTip::hideText();
    ACC::EventCardLinkStruct read;
    read.cardNo = "untouched";
    EXPECT_FALSE(editor.GetEventSourceInfo(read));
    EXPECT_EQ(read.cardNo, "untouched");
    EXPECT_EQ(QToolTip::text(), "");
    EXPECT_EQ(TakeNotices(), QStringList());
}

// The site's access controllers behind the registry's maker-device manager,
// registered before the editor takes it and given back after.
class SiteHosts
{
protected:
    SiteHosts() : m_pPrevious(Registry()->GetIAbstractMarbDeviceManager())
    {
        Registry()->SetIAbstractMarbDeviceManager(&m_manager);
    }
    ~SiteHosts() { Registry()->SetIAbstractMarbDeviceManager(m_pPrevious); }

    static CInterfaceSet* Registry() { return Foundry::CSingleton<CInterfaceSet>::Instance(); }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_manager{m_site};
    IAbstractMarbDeviceManager* m_pPrevious;
    // Outlives the editor, which keeps it.
    CorvaGUIToolkit::CStandardItemModel m_hosts;
};

// The cross-device page's way: a host list over the site's access
// controllers, each host loading its own lists when it is chosen.
class EventSourceHostTest : public SiteHosts, public EventSourceWidgetTest
{
protected:
    static constexpr const char* kGate = "ACS-SRC-GATE";
    static constexpr const char* kMute = "ACS-SRC-MUTE";

    void SetUp() override
    {
        simsite::DeviceInfo gate;
        gate.guid = kGate;
        gate.name = "Gate Controller";
        gate.category = Device::AccessControlDevice;
        gate.alarmInputs = {Element(1, "Tamper"), Element(2, "Fence")};
        gate.caseAlarmInputs = {Element(1, "Case")};
        gate.doors = {Element(1, "Gate"), Element(2, "Wicket")};
        gate.cardReaders = {Element(1, "Gate In"), Element(2, "Gate Out")};
        gate.accessLinkage.sourceKeywords = {"DoorOpenTimeout", ";",          "CardAndPasswdFail", "AlarmResume",
                                             "CaseSensorAlarm", "NoSuchEvent"};
        ASSERT_TRUE(m_site.AddDevice(gate));
        simsite::DeviceInfo mute = gate;
        mute.guid = kMute;
        mute.name = "Mute Controller";
        mute.accessLinkage.sourceKeywords = {";", ";"};
        ASSERT_TRUE(m_site.AddDevice(mute));
        AddHost("Gate Controller", kGate);
        AddHost("Mute Controller", kMute);
        m_editor.SetHostListModel(&m_hosts);
        m_editor.SetClientLinkOn(true);
        EventSourceWidgetTest::SetUp();
        QToolTip::hideText();
    }

    void TearDown() override { TakeNotices(); }

    static simsite::ElementInfo Element(int number, const std::string& name)
    {
        simsite::ElementInfo element;
        element.number = number;
        element.name = name;
        return element;
    }

    void AddHost(const QString& name, const char* guid)
    {
        auto* item = new QStandardItem(name);
        item->setData(QString::fromLatin1(guid), ACC::HostIdRole);
        m_hosts.appendRow(item);
    }

    static CORVANE::CrossDeviceLinkCfgSourceStruct Source(const std::string& host, int mode, int mainType, int subType,
                                                          int element, const std::string& card = std::string())
    {
        CORVANE::CrossDeviceLinkCfgSourceStruct source;
        source.IdSourceHost = host;
        source.iProMode = mode;
        source.iMainType = mainType;
        source.iSubType = subType;
        source.iEventSourceID = element;
        source.CardNo = card;
        return source;
    }

    std::vector<int> SubTypesOf(int row)
    {
        Combo("m_pEventMainTypeComboBox")->setCurrentIndex(row);
        return Numbers(Combo("m_pEventSubTypeComboBox")->model(), ACC::TypeCodeRole);
    }
};

TEST_F(EventSourceHostTest, AChosenHostOffersItsOwnEventsAndElements)
{
    m_editor.SetInitLink(Source(kGate, 0, 2, 13, 2));
    EXPECT_EQ(Combo("m_pHostListComboBox")->currentIndex(), 0);
    EXPECT_EQ(SubTypesOf(0), std::vector<int>());
    EXPECT_EQ(SubTypesOf(1), std::vector<int>({3, 4}));
    EXPECT_EQ(SubTypesOf(3), std::vector<int>({4}));
    EXPECT_EQ(SubTypesOf(2), std::vector<int>({13}));
    EXPECT_EQ(Texts(Combo("m_pEventLinkTmpCbx")->model()), QStringList({"Gate", "Wicket"}));
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(3);
    EXPECT_EQ(Texts(Combo("m_pEventLinkTmpCbx")->model()), QStringList({"Gate In", "Gate Out"}));
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(1);
    Combo("m_pEventSubTypeComboBox")->setCurrentIndex(1);
    EXPECT_EQ(Find<QLabel>("m_pEventLinkTmpLabel")->text(), "Alarm Input:");
    EXPECT_EQ(Texts(Combo("m_pEventLinkTmpCbx")->model()), QStringList({"Case"}));
}

TEST_F(EventSourceHostTest, AHostWithoutKeywordsOffersNoEvent)
{
    m_editor.SetInitLink(Source(kMute, 0, 0, 0, 0));
    ASSERT_EQ(Combo("m_pHostListComboBox")->currentIndex(), 1);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(SubTypesOf(row), std::vector<int>()) << row;
    // Nor any element to raise one.
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(2);
    EXPECT_EQ(Texts(Combo("m_pEventLinkTmpCbx")->model()), QStringList());
    QSignalSpy count(&m_editor, SIGNAL(SignalSubAbilityCount(int)));
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(0);
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 0);
    CORVANE::CrossDeviceLinkCfgSourceStruct read;
    EXPECT_FALSE(m_editor.GetEventSourceInfo(read));
    EXPECT_EQ(TakeNotices(), QStringList({"No sub event selected"}));
}

TEST_F(EventSourceHostTest, TheSourcesHostIsSelectedOrTheFirstOrNone)
{
    const struct
    {
        const char* what;
        std::string host;
        int row;
    } cases[] = {
        {"the named host", kMute, 1},
        {"no host named: the first", "", 0},
        {"a host not listed: none", "ACS-GONE", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_editor.SetInitLink(Source(c.host, 1, 0, 0, 1, "77"));
        EXPECT_EQ(Combo("m_pHostListComboBox")->currentIndex(), c.row);
    }
}

TEST_F(EventSourceHostTest, ASourceReadsBackWithItsHost)
{
    const CORVANE::CrossDeviceLinkCfgSourceStruct sources[] = {
        Source(kGate, 0, 2, 13, 2),
        Source(kGate, 0, 1, 4, 1),
        Source(kGate, 1, 0, 0, 2, "99887766"),
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.iMainType * 10 + source.iProMode);
        m_editor.SetInitLink(source);
        CORVANE::CrossDeviceLinkCfgSourceStruct read;
        ASSERT_TRUE(m_editor.GetEventSourceInfo(read));
        EXPECT_EQ(read.IdSourceHost, source.IdSourceHost);
        EXPECT_EQ(read.iProMode, source.iProMode);
        EXPECT_EQ(read.iEventSourceID, source.iEventSourceID);
        EXPECT_EQ(read.CardNo, source.CardNo);
        if (source.iProMode == 0) {
            EXPECT_EQ(read.iMainType, source.iMainType);
            EXPECT_EQ(read.iSubType, source.iSubType);
        }
    }
}

TEST_F(EventSourceHostTest, WithoutHostsACompleteCardIsRefusedForTheHost)
{
    m_hosts.removeRows(0, m_hosts.rowCount());
    m_editor.SetInitLink(Source("", 1, 0, 0, 1, ""));
    CORVANE::CrossDeviceLinkCfgSourceStruct read;
    read.CardNo = "untouched";
    // The card's own checks come first.
    EXPECT_FALSE(m_editor.GetEventSourceInfo(read));
    EXPECT_EQ(QToolTip::text(), "Card No. cannot be empty.");
    QTest::keyClicks(m_editor.GetCardNoEdit(), "4711");
    m_editor.SetCardReaderNamesAndGuids({{1, "Reader"}});
    Combo("m_pSourceComboBox")->setCurrentIndex(0);
    QToolTip::hideText();
    EXPECT_FALSE(m_editor.GetEventSourceInfo(read));
    EXPECT_EQ(QToolTip::text(), "Select a host controller.");
    EXPECT_EQ(read.CardNo, "untouched");
}

}  // namespace event_source_widget_test
}  // namespace corvane::test
