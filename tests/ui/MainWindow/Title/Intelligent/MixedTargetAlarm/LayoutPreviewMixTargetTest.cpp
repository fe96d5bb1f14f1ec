// The settings' layout miniature: what it shows for each choice, and its
// height following its width.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/LayoutPreviewMixTarget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace layout_preview_mix_target_test {

using Corvane::CLayoutPreviewMixTarget;

TEST(LayoutPreviewMixTargetTest, TheHeightFollowsTheWidth)
{
    struct Case
    {
        int width;
        int height;
    };
    const Case cases[] = {{408, 240}, {601, 353}, {100, 58}, {816, 480}};
    for (const Case& c : cases) {
        CLayoutPreviewMixTarget preview;
        preview.show();
        preview.resize(c.width, 400);
        QApplication::processEvents();
        EXPECT_EQ(preview.height(), c.height) << c.width;
        EXPECT_EQ(preview.minimumHeight(), c.height) << c.width;
        EXPECT_EQ(preview.maximumHeight(), c.height) << c.width;
    }
}

TEST(LayoutPreviewMixTargetTest, HiddenAreasGiveTheirSpaceToTheOthers)
{
    CLayoutPreviewMixTarget preview;
    preview.resize(601, 353);
    preview.show();
    QApplication::processEvents();
    const auto* firstTile = preview.findChild<QLabel*>("label_LiveView");
    const auto* secondTile = preview.findChild<QLabel*>("label_6");
    const auto* live = preview.findChild<QFrame*>("frameP");
    const auto* human = preview.findChild<QFrame*>("frameH");
    const auto* vehicle = preview.findChild<QFrame*>("frameV");
    const auto* face = preview.findChild<QFrame*>("frameF");
    ASSERT_TRUE(firstTile && secondTile && live && human && vehicle && face);
    EXPECT_TRUE(firstTile->isVisible() && human->isVisible() && vehicle->isVisible() && face->isVisible());
    const int liveHeightWithStrips = live->height();
    const int liveWidthWithFace = live->width();

    preview.ShowMultiLiveView(false);
    preview.ShowHuman(false);
    preview.ShowVehicle(false);
    preview.ShowFace(false);
    QApplication::processEvents();
    EXPECT_FALSE(firstTile->isVisible());
    EXPECT_FALSE(human->isVisible());
    EXPECT_FALSE(vehicle->isVisible());
    EXPECT_FALSE(face->isVisible());
    EXPECT_TRUE(secondTile->isVisible());
    EXPECT_GT(live->height(), liveHeightWithStrips);
    EXPECT_GT(live->width(), liveWidthWithFace) << "the face column's space goes to the left column";
    EXPECT_GE(secondTile->width(), live->width() - 2) << "one tile fills the live-view frame";

    preview.ShowMultiLiveView(true);
    preview.ShowHuman(true);
    QApplication::processEvents();
    EXPECT_TRUE(firstTile->isVisible());
    EXPECT_TRUE(human->isVisible());
}

}  // namespace layout_preview_mix_target_test
