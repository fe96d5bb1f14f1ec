// The local player's speed button: the pop-up slider of seven speeds, the
// steps it reports, the text it shows, and the reset that reports nothing.
#include "ui/MainWindow/ToolDialogs/PlayButton.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "ui/MainWindow/ToolDialogs/PlaySlider.h"
#include "ui/MainWindow/ToolDialogs/SliderFrame.h"

namespace play_button_test {

class PlayButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_holder.resize(300, 200);
        m_button = new CPlayButton(&m_holder);
        m_button->setGeometry(100, 150, 35, 24);
        m_holder.show();
        m_button->ReSetToNomarlStatus();
    }

    CPlaySlider* Slider() const { return m_button->SliderFrame()->Slider(); }

    QWidget m_holder;
    CPlayButton* m_button = nullptr;
};

TEST_F(PlayButtonTest, SpeedTextsNameTheSevenRanksOnly)
{
    const QStringList texts = {"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"};
    for (int rank = 0; rank < texts.size(); ++rank)
        EXPECT_EQ(texts.at(rank), CPlaySlider::SpeedText(rank)) << rank;
    EXPECT_EQ("", CPlaySlider::SpeedText(-1));
    EXPECT_EQ("", CPlaySlider::SpeedText(7));
    EXPECT_EQ(QStringList({"1/8", "1/4", "1/2", "1", "2", "4", "8"}), Slider()->GetTickStrings());
    EXPECT_EQ(0, Slider()->minimum());
    EXPECT_EQ(6, Slider()->maximum());
}

TEST_F(PlayButtonTest, MovesReportTheStepsFromTheLastRankAndSetTheText)
{
    QSignalSpy slow(m_button, &CPlayButton::SignalSlow);
    QSignalSpy fast(m_button, &CPlayButton::SignalFast);
    EXPECT_EQ("1x", m_button->text());

    const struct
    {
        int rank;
        const char* text;
        int slowSteps;  // 0: no slow signal
        int fastSteps;
    } moves[] = {
        {6, "8x", 0, 3},                       // from 1x to the fastest
        {0, "1/8x", 6, 0},                     // the whole way down in one move
        {2, "1/2x", 0, 2}, {2, "1/2x", 0, 0},  // no move, no step
        {3, "1x", 0, 1},
    };
    for (const auto& move : moves) {
        slow.clear();
        fast.clear();
        Slider()->setValue(move.rank);
        EXPECT_EQ(move.text, m_button->text()) << move.rank;
        EXPECT_EQ(move.slowSteps ? 1 : 0, slow.count()) << move.rank;
        EXPECT_EQ(move.fastSteps ? 1 : 0, fast.count()) << move.rank;
        if (move.slowSteps && !slow.isEmpty()) {
            EXPECT_EQ(move.slowSteps, slow.first().at(0).toInt());
        }
        if (move.fastSteps && !fast.isEmpty()) {
            EXPECT_EQ(move.fastSteps, fast.first().at(0).toInt());
        }
    }
}

TEST_F(PlayButtonTest, TheSliderEndsAreTheSpeedLimits)
{
    Slider()->setValue(9);
    EXPECT_EQ(6, Slider()->value());
    EXPECT_EQ("8x", m_button->text());
    Slider()->setValue(-2);
    EXPECT_EQ(0, Slider()->value());
    EXPECT_EQ("1/8x", m_button->text());
}

TEST_F(PlayButtonTest, ResetGoesBackToNormalWithoutAStep)
{
    Slider()->setValue(5);
    ASSERT_EQ("4x", m_button->text());
    QSignalSpy slow(m_button, &CPlayButton::SignalSlow);
    QSignalSpy fast(m_button, &CPlayButton::SignalFast);

    m_button->ReSetToNomarlStatus();
    EXPECT_EQ(3, Slider()->value());
    EXPECT_EQ("1x", m_button->text());
    EXPECT_EQ(0, slow.count());
    EXPECT_EQ(0, fast.count());

    Slider()->setValue(4);
    ASSERT_EQ(1, fast.count()) << "the next move counts from normal";
    EXPECT_EQ(1, fast.first().at(0).toInt());
}

TEST_F(PlayButtonTest, APressPopsTheSliderUpAboveTheButtonAndTheOwnerHidesIt)
{
    CSliderFrame* popup = m_button->SliderFrame();
    EXPECT_FALSE(popup->isVisible());
    QTest::mousePress(m_button, Qt::LeftButton);
    QTest::mouseRelease(m_button, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(QSize(155, 36), popup->size());
    // Centred just above the button; the platform may add a window frame of a pixel or two.
    const QRect button(m_button->mapToGlobal(QPoint(0, 0)), m_button->size());
    EXPECT_NEAR(button.center().x(), popup->geometry().center().x(), 2);
    EXPECT_NEAR(button.top() - 36, popup->geometry().top(), 2);

    m_button->HideSliderFrame();
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace play_button_test
