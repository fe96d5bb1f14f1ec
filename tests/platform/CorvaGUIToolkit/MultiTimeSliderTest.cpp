#include "CorvaGUIToolkit/MultiTimeSlider.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace multi_time_slider_test {

using CorvaGUIToolkit::CMultiTimeSlider;

class MultiTimeSliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_slider.SetShowSimplifyMode();
        m_slider.resize(360, m_slider.GetHintHeight());
        m_slider.SetTimeRange(QDate(2024, 3, 1), QDate(2024, 3, 1));
        m_slider.show();
    }

    CMultiTimeSlider m_slider;
};

TEST_F(MultiTimeSliderTest, ACompactSliderShowsAnHourAroundItsTime)
{
    EXPECT_EQ(m_slider.GetHintHeight(), 24);
    const QDateTime noon(QDate(2024, 3, 1), QTime(12, 0));
    m_slider.SetCurrentTime(noon);
    struct Case
    {
        const char* what;
        QTime time;
        int x;
    };
    const Case cases[] = {
        {"the left edge", QTime(11, 30), 0}, {"the middle", QTime(12, 0), 180}, {"ten minutes on", QTime(12, 10), 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(m_slider.PositionOf(QDateTime(noon.date(), c.time)), c.x);
        EXPECT_EQ(m_slider.TimeAt(c.x).time(), c.time);
    }
}

TEST_F(MultiTimeSliderTest, TheViewStaysInsideTheRange)
{
    m_slider.SetCurrentTime(QDateTime(QDate(2024, 3, 1), QTime(0, 5)));
    EXPECT_EQ(m_slider.TimeAt(0), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    m_slider.SetCurrentTime(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    EXPECT_EQ(m_slider.TimeAt(m_slider.width()), m_slider.GetRangeEnd()) << "a later day shows the range's end";
}

TEST_F(MultiTimeSliderTest, AClickTellsItsTimeAndADragDoesNot)
{
    const QDateTime noon(QDate(2024, 3, 1), QTime(12, 0));
    m_slider.SetCurrentTime(noon);
    QSignalSpy clicked(&m_slider, &CMultiTimeSlider::SignalMouseClick);
    QTest::mouseClick(&m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(240, 12));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.front().at(0).toLongLong(), noon.addSecs(600).toSecsSinceEpoch());

    QTest::mousePress(&m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 12));
    QMouseEvent drag(QEvent::MouseMove, QPointF(140, 12), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&m_slider, &drag);
    QTest::mouseRelease(&m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(140, 12));
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(MultiTimeSliderTest, SegmentsAreKeptPerTrackUntilCleared)
{
    QList<CorvaGUIToolkit::struTimeSliderData::TimeSegmentParam> segments{{}, {}};
    m_slider.AddTime(segments, 0);
    m_slider.AddTime(segments, 0);
    EXPECT_EQ(m_slider.GetTime(0).size(), 4);
    EXPECT_TRUE(m_slider.GetTime(1).isEmpty());
    m_slider.ClearTime(0);
    EXPECT_TRUE(m_slider.GetTime(0).isEmpty());
    m_slider.SetPlayTime(0, 1709290800u, false);
    EXPECT_EQ(m_slider.GetPlayTime(0), 1709290800);
}

}  // namespace multi_time_slider_test
