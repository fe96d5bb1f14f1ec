#include <gtest/gtest.h>

#include <QFrame>
#include <QSignalSpy>

#include <vector>

#include "LiveViewApp/VideoGrid.h"
#include "support/LogCapture.h"

namespace video_grid_test {

using LiveViewApp::CVideoGrid;

struct GeometryCase
{
    const char* what;
    int index;
    int count;
    QSize area;
    QRect expected;
};

TEST(VideoGridGeometryTest, WindowsShareTheAreaRowByRow)
{
    const std::vector<GeometryCase> cases = {
        {"one window fills the area", 0, 1, {800, 600}, {0, 0, 800, 600}},
        {"second of four is top right", 1, 4, {800, 600}, {400, 0, 400, 300}},
        {"third of four starts the second row", 2, 4, {800, 600}, {0, 300, 400, 300}},
        {"an odd pixel goes to the later column", 1, 4, {801, 601}, {400, 0, 401, 300}},
        {"the last of nine", 8, 9, {900, 600}, {600, 400, 300, 200}},
        {"the fifth of sixteen opens row two", 4, 16, {800, 600}, {0, 150, 200, 150}},
        {"three pixels left over spread over eight columns", 7, 64, {803, 800}, {702, 0, 101, 100}},
        {"the last of sixty-four", 63, 64, {800, 640}, {700, 560, 100, 80}},
    };
    for (const GeometryCase& c : cases)
        EXPECT_EQ(CVideoGrid::WindowGeometry(c.index, c.count, c.area), c.expected) << c.what;
}

class VideoGridTest : public ::testing::Test
{
protected:
    VideoGridTest()
        : m_grid([this](int index, QWidget* parent) {
              auto* window = new QFrame(parent);
              window->setObjectName(QStringLiteral("window%1").arg(index));
              ++m_made;
              return window;
          })
    {
        m_grid.resize(640, 480);
        m_grid.show();
    }

    std::vector<QWidget*> Shown() const
    {
        std::vector<QWidget*> shown;
        for (QWidget* child : m_grid.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                shown.push_back(child);
        }
        return shown;
    }

    int m_made = 0;
    CVideoGrid m_grid;
};

TEST_F(VideoGridTest, EachLayoutShowsItsWindowsTiledOverTheGrid)
{
    for (int count : CVideoGrid::WindowCounts()) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(m_grid.SetWindowCount(count));
        EXPECT_EQ(m_grid.WindowCount(), count);
        EXPECT_EQ(static_cast<int>(Shown().size()), count);
        int area = 0;
        for (int index = 0; index < count; ++index) {
            const QWidget* window = m_grid.Window(index);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(m_grid.IndexOf(window), index);
            EXPECT_EQ(window->geometry(), CVideoGrid::WindowGeometry(index, count, m_grid.size()));
            area += window->width() * window->height();
        }
        EXPECT_EQ(area, 640 * 480) << "the windows cover the grid without overlapping";
        EXPECT_EQ(m_grid.Window(count), nullptr);
    }
    EXPECT_EQ(m_made, 64) << "each window is made once";
}

TEST_F(VideoGridTest, AResizeLaysTheWindowsOutAgain)
{
    ASSERT_TRUE(m_grid.SetWindowCount(9));
    m_grid.resize(300, 300);
    EXPECT_EQ(m_grid.Window(4)->geometry(), QRect(100, 100, 100, 100));
}

TEST_F(VideoGridTest, WindowsLeavingTheLayoutAreAnnouncedAndHidden)
{
    ASSERT_TRUE(m_grid.SetWindowCount(16));
    QWidget* tenth = m_grid.Window(9);
    QSignalSpy leaving(&m_grid, &CVideoGrid::SignalWindowLeaving);
    ASSERT_TRUE(m_grid.SetWindowCount(4));
    ASSERT_EQ(leaving.count(), 12);
    EXPECT_EQ(leaving.at(5).at(0).value<QWidget*>(), tenth);
    EXPECT_FALSE(tenth->isVisible());
    EXPECT_EQ(m_grid.IndexOf(tenth), -1) << "a hidden window is no window of the layout";

    leaving.clear();
    ASSERT_TRUE(m_grid.SetWindowCount(16));
    EXPECT_EQ(leaving.count(), 0);
    EXPECT_TRUE(tenth->isVisible());
    EXPECT_EQ(m_grid.Window(9), tenth) << "the window comes back, not a new one";
}

TEST_F(VideoGridTest, ACountNotOfferedIsRefusedAndLogged)
{
    ASSERT_TRUE(m_grid.SetWindowCount(9));
    for (int count : {0, 2, 25, 65, -4}) {
        SCOPED_TRACE(count);
        corvane::test::LogCapture log;
        EXPECT_FALSE(m_grid.SetWindowCount(count));
        EXPECT_TRUE(log.Contains("No layout of " + std::to_string(count) + " windows")) << log.Text();
        EXPECT_EQ(m_grid.WindowCount(), 9);
        EXPECT_EQ(Shown().size(), 9u);
    }
}

}  // namespace video_grid_test
