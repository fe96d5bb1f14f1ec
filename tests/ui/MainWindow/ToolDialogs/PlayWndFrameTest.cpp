// The local player's video surface tells a double click and keeps every
// event for its owner.
#include "ui/MainWindow/ToolDialogs/PlayWndFrame.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace play_wnd_frame_test {

// Counts the presses that reach the frame itself.
class CPressCountingFrame : public CPlayWndFrame
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        CPlayWndFrame::mousePressEvent(event);
    }
};

TEST(PlayWndFrameTest, ADoubleClickIsToldAndNoEventIsSwallowed)
{
    CPressCountingFrame frame;
    frame.resize(352, 288);
    frame.show();
    QSignalSpy doubleClicked(&frame, &CPlayWndFrame::SignalDoubleClicked);

    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(0, doubleClicked.count()) << "a single click is no double click";
    QTest::mouseDClick(&frame, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(1, doubleClicked.count());
    EXPECT_EQ(2, frame.presses) << "the presses still reach the frame";
}

}  // namespace play_wnd_frame_test
