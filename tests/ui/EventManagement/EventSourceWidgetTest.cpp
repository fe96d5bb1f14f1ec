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

#include "CorvaGUIToolkit/StandardItemModel.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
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

}  // namespace event_source_widget_test
}  // namespace corvane::test
