// The playback menu's two panels: the transcoded-playback choices, built in
// or as the device offers them, and the precise position.
#include "CorvaPlayWindow/ui/Playback/ConvertPlaybackMenuWidget.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <vector>

#include "CorvaGUIToolkit/CalendarTimeWidget.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityParam.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "CorvaPlayWindow/ui/Playback/PrecisePositionMenuWidget.h"
#include "Featrix/PlaybackCapability.h"
#include "support/Screenshot.h"

namespace convert_playback_menu_widget_test {

using CorvaPlayWindow::CConvertPlaybackMenuWidget;
using CorvaPlayWindow::CPlaybackMenuManager;
using CorvaPlayWindow::CPrecisePositionMenuWidget;
using CorvaPlayWindow::PlaybackMenuParam;
using Featrix::VideoResolutionEntryOfPlayConvert;

class ConvertPlaybackMenuWidgetTest : public ::testing::Test
{
protected:
    QComboBox& Combo(const char* name) { return *m_panel.findChild<QComboBox*>(name); }
    QLineEdit& Edit() { return *m_panel.findChild<QLineEdit*>("m_pEditBitrate"); }
    QPushButton& Start() { return *m_panel.findChild<QPushButton*>("CorvaGUIToolkit__CPushButton"); }

    static QStringList Texts(const QComboBox& combo)
    {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        return texts;
    }

    // The codes the button sends now.
    std::vector<int> Sent()
    {
        QSignalSpy sent(&m_panel, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback);
        Start().click();
        if (sent.size() != 1)
            return {};
        return {sent.at(0).at(0).toInt(), sent.at(0).at(1).toInt(), sent.at(0).at(2).toInt()};
    }

    static VideoResolutionEntryOfPlayConvert Listed(int code, const char* name, std::vector<int> bitRates,
                                                    std::vector<int> frameRates)
    {
        VideoResolutionEntryOfPlayConvert entry;
        entry.iResolution = code;
        entry.strResolutionName = name;
        entry.vecBitRates = std::move(bitRates);
        entry.vecFrameRates = std::move(frameRates);
        return entry;
    }

    static VideoResolutionEntryOfPlayConvert Ranged(int code, const char* name, int minimum, int maximum, int fallback)
    {
        VideoResolutionEntryOfPlayConvert entry = Listed(code, name, {}, {0});
        entry.bBitRateList = false;
        entry.iMinBitRate = minimum;
        entry.iMaxBitRate = maximum;
        entry.iDefaultBitRate = fallback;
        return entry;
    }

    CConvertPlaybackMenuWidget m_panel;
};

TEST_F(ConvertPlaybackMenuWidgetTest, TheBuiltInChoicesFollowTheResolutionChosen)
{
    EXPECT_EQ(Combo("m_pComboResolution").count(), 16);
    EXPECT_EQ(Combo("m_pComboResolution").currentText(), "DCIF");
    EXPECT_EQ(Combo("m_pComboVideoBitrate").count(), 0);
    Combo("m_pComboResolution").setCurrentIndex(1);
    EXPECT_EQ(Combo("m_pComboVideoBitrate").count(), 27);
    const QStringList frames = Texts(Combo("m_pComboFrameRate"));
    ASSERT_EQ(frames.size(), 17);
    EXPECT_LT(frames.indexOf("15"), frames.indexOf("16"));
    EXPECT_LT(frames.indexOf("18"), frames.indexOf("20"));
    Combo("m_pComboFrameRate").setCurrentIndex(frames.indexOf("15"));
    Combo("m_pComboVideoBitrate").setCurrentIndex(Texts(Combo("m_pComboVideoBitrate")).indexOf("1024"));
    EXPECT_EQ(Sent(), (std::vector<int>{1, 19, 14}));
}

TEST_F(ConvertPlaybackMenuWidgetTest, TheDeviceOffersOnlyTheCodesItKnows)
{
    m_panel.SetConvertPlaybackAbility({Listed(19, "HD720p", {19, 99, 23}, {0, 14})});
    EXPECT_EQ(Texts(Combo("m_pComboResolution")), QStringList{"HD720p"});
    EXPECT_EQ(Texts(Combo("m_pComboVideoBitrate")), (QStringList{"1024", "2048"}));
    EXPECT_EQ(Texts(Combo("m_pComboFrameRate")), (QStringList{"Full Frame", "15"}));
}

// Each resolution shows its own kind of bit rate, and a range sends the
// bit rate typed, within the range.
TEST_F(ConvertPlaybackMenuWidgetTest, EachResolutionTakesItsBitRateAsItsEntryGivesIt)
{
    m_panel.SetConvertPlaybackAbility({Listed(19, "HD720p", {19, 23}, {5}), Ranged(27, "HD1080i", 256, 8192, 2048)});
    EXPECT_FALSE(Edit().isHidden() && Combo("m_pComboVideoBitrate").isHidden());
    EXPECT_TRUE(Edit().isHidden()) << "the first resolution gives a list";
    EXPECT_FALSE(Combo("m_pComboVideoBitrate").isHidden());
    EXPECT_EQ(Sent(), (std::vector<int>{19, 19, 5}));

    Combo("m_pComboResolution").setCurrentIndex(1);
    EXPECT_FALSE(Edit().isHidden());
    EXPECT_TRUE(Combo("m_pComboVideoBitrate").isHidden());
    EXPECT_EQ(Edit().text(), "2048");
    EXPECT_EQ(Sent(), (std::vector<int>{27, 2048, 0}));
    Edit().setText("4000");
    EXPECT_EQ(Sent(), (std::vector<int>{27, 4000, 0}));

    Combo("m_pComboResolution").setCurrentIndex(0);
    EXPECT_TRUE(Edit().isHidden());
}

TEST(PlaybackMenuPanelsTest, ThePanelsBecomeRequestsOfTheMenu)
{
    CPlaybackMenuManager menu(nullptr);
    menu.CreateMenu({PlaybackMenuParam::ConvertPlay, PlaybackMenuParam::PrecisePosition});
    std::vector<PlaybackMenuParam> requests;
    QObject::connect(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered,
                     [&requests](const PlaybackMenuParam& request) { requests.push_back(request); });

    auto* precise = qobject_cast<CPrecisePositionMenuWidget*>(menu.GetAction(PlaybackMenuParam::PrecisePosition)->menu());
    ASSERT_NE(precise, nullptr);
    const QDateTime picked(QDate(2023, 11, 15), QTime(8, 30, 5));
    precise->GetCalendarTimeWidget()->SetDateTime(picked);
    precise->GetCalendarTimeWidget()->GetOkButton()->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionType, PlaybackMenuParam::PrecisePosition);
    EXPECT_EQ(requests[0].precisePosition, picked);

    CorvaPlayWindow::PlaybackAbilityParam ability;
    ability.bSupportPlayConvert = true;
    VideoResolutionEntryOfPlayConvert entry;
    entry.iResolution = 3;
    entry.strResolutionName = "4CIF";
    entry.vecBitRates = {15};
    entry.vecFrameRates = {10};
    ability.vecConvertAbility = {entry};
    menu.SetConvertPlaybackAbility(ability);
    menu.GetConvertPlaybackMenu()->findChild<QPushButton*>("CorvaGUIToolkit__CPushButton")->click();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].actionType, PlaybackMenuParam::ConvertPlay);
    EXPECT_EQ(requests[1].resolution, 3);
    EXPECT_EQ(requests[1].bitRate, 15);
    EXPECT_EQ(requests[1].frameRate, 10);
}

// The whole menu open with both its panels beside it, as sub-menus open.
TEST(PlaybackMenuPanelsTest, TheFullMenuOpensBothPanels)
{
    CPlaybackMenuManager menu(nullptr);
    QList<PlaybackMenuParam::PlaybackActionType> every;
    for (int type = PlaybackMenuParam::ReversePlay; type <= PlaybackMenuParam::Preview; ++type)
        every.push_back(static_cast<PlaybackMenuParam::PlaybackActionType>(type));
    menu.CreateMenu(every);
    for (QAction* action : {menu.GetAction(PlaybackMenuParam::ConvertPlay), menu.GetAction(PlaybackMenuParam::PrecisePosition)})
        action->setEnabled(true);
    menu.popup(QPoint(40, 40));
    QMenu* convert = menu.GetAction(PlaybackMenuParam::ConvertPlay)->menu();
    QMenu* precise = menu.GetAction(PlaybackMenuParam::PrecisePosition)->menu();
    convert->findChild<QComboBox*>("m_pComboResolution")->setCurrentIndex(8);
    convert->popup(menu.geometry().topRight() + QPoint(2, 0));
    precise->popup(convert->geometry().bottomLeft() + QPoint(0, 8));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(convert->isVisible());
    EXPECT_TRUE(precise->isVisible());
    EXPECT_GE(convert->sizeHint().width(), 375 - 40) << "the panel's form is its content";
    corvane::test::Screenshot("playback-menu-panels", &menu);
    precise->hide();
    convert->hide();
    menu.hide();
}

}  // namespace convert_playback_menu_widget_test
