#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"

namespace playback_menu_manager_test {

using CorvaPlayWindow::CPlaybackMenuManager;
using CorvaPlayWindow::PlaybackMenuParam;
using Type = PlaybackMenuParam::PlaybackActionType;

// The top-level entries: the type of each action, 0 for a separator.
std::vector<int> Entries(const QMenu& menu)
{
    std::vector<int> entries;
    for (const QAction* action : menu.actions()) {
        const auto* typed = qobject_cast<const CorvaGUIToolkit::CAction*>(action);
        entries.push_back(typed ? typed->GetPairData(CPlaybackMenuManager::kActionTypeKey).toInt() : 0);
    }
    return entries;
}

TEST(PlaybackMenuManagerTest, ActionsComeInTheirFixedOrderDisabledWithOneSeparator)
{
    CPlaybackMenuManager menu(nullptr);
    menu.CreateMenu({PlaybackMenuParam::SequencePlay, PlaybackMenuParam::Pause, PlaybackMenuParam::Stop,
                     PlaybackMenuParam::Slow, PlaybackMenuParam::Fast, PlaybackMenuParam::PlaySingleFrame,
                     PlaybackMenuParam::Stop});

    EXPECT_EQ(std::vector<int>({2, 3, 4, 5, 6, 8, 0}), Entries(menu));
    for (Type type : {PlaybackMenuParam::SequencePlay, PlaybackMenuParam::Stop, PlaybackMenuParam::Fast})
        EXPECT_FALSE(menu.GetActionEnable(type)) << type;
    EXPECT_FALSE(menu.GetActionVisiable(PlaybackMenuParam::Pause));
    EXPECT_EQ("Sequence Play", menu.GetAction(PlaybackMenuParam::SequencePlay)->text());
}

TEST(PlaybackMenuManagerTest, SubMenusHoldTheirActionsAndPreviewStartsEnabled)
{
    CPlaybackMenuManager menu(nullptr);
    menu.CreateMenu({PlaybackMenuParam::TagControl, PlaybackMenuParam::OtherSnapshot, PlaybackMenuParam::Record,
                     PlaybackMenuParam::Sound, PlaybackMenuParam::Preview, PlaybackMenuParam::TemperatureDisplay,
                     PlaybackMenuParam::PrintSnapshot, PlaybackMenuParam::DigitalZoom});

    ASSERT_NE(nullptr, menu.GetAction(PlaybackMenuParam::EditTag)) << "inside Tag Control";
    ASSERT_NE(nullptr, menu.GetAction(PlaybackMenuParam::CustomSnapshot)) << "inside Other Snapshot";
    EXPECT_EQ(nullptr, menu.GetAction(PlaybackMenuParam::TemperatureDisplay)) << "never made by the menu";
    EXPECT_EQ(nullptr, menu.GetAction(PlaybackMenuParam::PrintSnapshot));
    EXPECT_TRUE(menu.GetActionEnable(PlaybackMenuParam::Preview));
    EXPECT_FALSE(menu.GetActionEnable(PlaybackMenuParam::Record));
    EXPECT_EQ("Start Recording", menu.GetAction(PlaybackMenuParam::Record)->text());
    EXPECT_EQ("Open Sound", menu.GetAction(PlaybackMenuParam::Sound)->text());
    EXPECT_EQ("Open Digital Zoom", menu.GetAction(PlaybackMenuParam::DigitalZoom)->text());

    menu.SetAllActionVisiable(false);
    EXPECT_FALSE(menu.GetActionVisiable(PlaybackMenuParam::Record));
    EXPECT_TRUE(menu.GetActionVisiable(PlaybackMenuParam::EditTag)) << "sub-menu actions keep theirs";
}

TEST(PlaybackMenuManagerTest, AChosenActionBecomesOneRequestOfItsType)
{
    CPlaybackMenuManager menu(nullptr);
    menu.CreateMenu({PlaybackMenuParam::Snapshot, PlaybackMenuParam::TagControl});
    QSignalSpy requests(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);

    menu.GetAction(PlaybackMenuParam::Snapshot)->setEnabled(true);
    menu.GetAction(PlaybackMenuParam::Snapshot)->trigger();
    menu.GetAction(PlaybackMenuParam::QuickAddTag)->setEnabled(true);
    menu.GetAction(PlaybackMenuParam::QuickAddTag)->trigger();
    QAction untyped(QStringLiteral("Full Screen"), nullptr);
    menu.AddExternalAction(&untyped);
    untyped.trigger();

    ASSERT_EQ(2, requests.count());
    EXPECT_EQ(PlaybackMenuParam::Snapshot, requests.at(0).at(0).value<PlaybackMenuParam>().actionType);
    const auto tag = requests.at(1).at(0).value<PlaybackMenuParam>();
    EXPECT_EQ(PlaybackMenuParam::QuickAddTag, tag.actionType);
    EXPECT_EQ(0, tag.resolution);
    EXPECT_TRUE(tag.precisePosition.isNull());
}

}  // namespace playback_menu_manager_test
