// Manual-thermometry rules drawn with the mouse in mode 6, and the camera's
// rules shown as outlines with temperature labels.
#include "CorvaPlayWindow/controller/LiveView/OnScreenPtzController.h"

#include <gtest/gtest.h>

#include <limits>

#include <QSignalSpy>
#include <QWidget>

namespace on_screen_ptz_thermometry_test {

NVX_SDK_MANUAL_THERMOMETRY PointRule(int id, float x, float y, float temperature, int unit = 0)
{
    NVX_SDK_MANUAL_THERMOMETRY rule;
    rule.dwSize = sizeof(rule);
    rule.byThermometryUnit = std::uint8_t(unit);
    rule.struRuleInfo.byRuleID = std::uint8_t(id);
    rule.struRuleInfo.byRuleType = NVX_MANUALTHERM_POINT;
    rule.struRuleInfo.fPointTemperature = temperature;
    rule.struRuleInfo.struPoint = {x, y};
    return rule;
}

NVX_SDK_MANUAL_THERMOMETRY RegionRule(int id, std::vector<tagNVX_VCA_POINT> points, float maximum)
{
    NVX_SDK_MANUAL_THERMOMETRY rule;
    rule.dwSize = sizeof(rule);
    rule.struRuleInfo.byRuleID = std::uint8_t(id);
    rule.struRuleInfo.byRuleType = NVX_MANUALTHERM_REGION;
    rule.struRuleInfo.fMaxTemperature = maximum;
    rule.struRuleInfo.struRegion.dwPointNum = std::uint32_t(points.size());
    for (std::size_t i = 0; i < points.size() && i < NVX_VCA_MAX_POLYGON_POINTS; ++i)
        rule.struRuleInfo.struRegion.struPos[i] = points[i];
    return rule;
}

class OnScreenPtzThermometryTest : public ::testing::Test
{
protected:
    OnScreenPtzThermometryTest()
    {
        m_controller.m_rectVideo = QRect(0, 0, 704, 576);
        m_controller.m_rectVisiblePicture = m_controller.m_rectVideo;
        m_controller.SetWndSize(704, 576);
        m_controller.SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_MANUALTHERMOMETRY, true);
        m_controller.SetManualThermometryCallBackState(true);
        QObject::connect(&m_controller, &COnScreenPtzController::SignalDrawDigitalZoom,
                         [this](const QVector<Avlink::Sharp>& shapes) { m_drawn.push_back(shapes); });
    }

    void Gesture(QPoint from, std::vector<QPoint> moves, QPoint to)
    {
        QCursor cursor;
        m_controller.MouseLeftButtonPress(from, cursor);
        for (QPoint move : moves)
            m_controller.MouseMove(move, cursor, true);
        m_controller.MouseLeftButtonRelease(to);
    }

    void ShowRules(std::vector<NVX_SDK_MANUAL_THERMOMETRY> rules)
    {
        m_controller.GetManualThermometryData(rules);
        m_controller.DrawManualThermalRule_RunIn64();
    }

    QWidget m_video;
    COnScreenPtzController& m_controller = *new COnScreenPtzController(&m_video, nullptr);
    QSignalSpy m_rules{&m_controller, &COnScreenPtzController::SignalManualTherData};
    std::vector<QVector<Avlink::Sharp>> m_drawn;
};

TEST_F(OnScreenPtzThermometryTest, ACancelPressIsLeftToTheWindow)
{
    m_controller.SetManualThermometryType(0);
    QCursor cursor;
    EXPECT_FALSE(m_controller.MouseLeftButtonPress(QPoint(10, 10), cursor));
    EXPECT_TRUE(m_drawn.empty());
}

TEST_F(OnScreenPtzThermometryTest, APointRuleIsSentAtTheRelease)
{
    m_controller.SetManualThermometryType(1);
    Gesture(QPoint(100, 70), {QPoint(110, 75)}, QPoint(120, 80));
    ASSERT_EQ(m_rules.size(), 1);
    const QList<QVariant> rule = m_rules.at(0);
    EXPECT_EQ(rule.at(0).toFloat(), 120.0f);
    EXPECT_EQ(rule.at(1).toFloat(), 80.0f);
    EXPECT_EQ(rule.at(2).toFloat(), 120.0f);
    EXPECT_EQ(rule.at(4).toInt(), 2);
    ASSERT_EQ(m_drawn.size(), 1u) << "the press marker only: a point drag draws nothing";
    EXPECT_EQ(m_drawn[0].back().kind, 3);
}

// A region is at least 10 x 10 pixels.
TEST_F(OnScreenPtzThermometryTest, RegionRulesKeepTheMinimumSize)
{
    struct Case
    {
        QPoint from;
        QPoint to;
        QVector<float> sent;
        const char* what;
    } cases[] = {
        {{50, 50}, {150, 120}, {50, 50, 150, 120}, "a drag of its own size"},
        {{50, 50}, {55, 200}, {50, 50, 60, 60}, "too narrow: 10 x 10 at the press"},
        {{50, 50}, {200, 58}, {50, 50, 60, 60}, "too low"},
        {{50, 50}, {58, 200}, {50, 50, 60, 60}, "9 pixels wide, counting both edges"},
        {{50, 50}, {59, 59}, {50, 50, 59, 59}, "10 x 10 counting both edges"},
        {{50, 50}, {10, 10}, {50, 50, 60, 60}, "a drag to the upper left"},
    };
    m_controller.SetManualThermometryType(2);
    for (const Case& c : cases) {
        m_rules.clear();
        Gesture(c.from, {c.to}, c.to);
        ASSERT_EQ(m_rules.size(), 1) << c.what;
        QVector<float> sent;
        for (int i = 0; i < 4; ++i)
            sent << m_rules.at(0).at(i).toFloat();
        EXPECT_EQ(sent, c.sent) << c.what;
        EXPECT_EQ(m_rules.at(0).at(4).toInt(), 3) << c.what;
    }
    m_rules.clear();
    Gesture(QPoint(70, 70), {}, QPoint(70, 70));
    EXPECT_TRUE(m_rules.isEmpty()) << "a click without a move sends no region";
}

TEST_F(OnScreenPtzThermometryTest, NothingIsShownWhileTheCameraReportsNoRules)
{
    m_controller.SetManualThermometryCallBackState(false);
    m_controller.SetManualThermometryType(2);
    Gesture(QPoint(50, 50), {QPoint(90, 90)}, QPoint(100, 100));
    ASSERT_EQ(m_drawn.size(), 3u) << "marker, drag rectangle and the redraw after the release";
    for (const QVector<Avlink::Sharp>& shapes : m_drawn)
        EXPECT_TRUE(shapes.isEmpty());
}

TEST_F(OnScreenPtzThermometryTest, RulesAreDrawnWithTheirLabelsWhereThereIsRoom)
{
    std::vector<NVX_SDK_MANUAL_THERMOMETRY> rules = {
        PointRule(1, 0.9f, 0.7f, 36.54f), PointRule(2, 0.1f, 0.9f, 300.04f, 2),
        RegionRule(3, {{0.1f, 0.1f}, {0.2f, 0.1f}, {0.2f, 0.2f}, {0.1f, 0.2f}}, 41.26f)};
    m_controller.GetManualThermometryData(rules);
    EXPECT_EQ(m_controller.ManualThermometryOutlines().value(3),
              QPolygon(QVector<QPoint>{{70, 57}, {140, 57}, {140, 115}, {70, 115}}))
        << "fractions of the window, truncated";
    // The points where the labels run out of room, in pixels.
    QMap<int, QPolygon> outlines = m_controller.ManualThermometryOutlines();
    outlines[1] = QPolygon(QVector<QPoint>{{700, 400}});
    outlines[2] = QPolygon(QVector<QPoint>{{100, 560}});
    m_controller.GetManualTherData(outlines);
    m_controller.DrawManualThermalRule_RunIn64();
    ASSERT_FALSE(m_drawn.empty());
    const QVector<Avlink::Sharp> shapes = m_drawn.back();
    ASSERT_EQ(shapes.size(), 6);
    struct Expected
    {
        int kind;
        QRect where;
        std::string text;
        const char* what;
    } expected[] = {
        {9, QRect(QPoint(700, 400), QPoint(700, 400)), "", "point 1"},
        {7, QRect(QPoint(600, 400), QPoint(700, 417)), "36.5℃", "no room right of it: to its left"},
        {9, QRect(QPoint(100, 560), QPoint(100, 560)), "", "point 2"},
        {7, QRect(QPoint(100, 543), QPoint(200, 560)), "300.0K", "no room below it: above"},
        {1, QRect(QPoint(70, 57), QPoint(140, 115)), "", "the region from corner 0 to corner 2"},
        {7, QRect(QPoint(140, 115), QPoint(240, 132)), "41.3℃", "right of and below its far corner"},
    };
    for (int i = 0; i < shapes.size(); ++i) {
        const Avlink::Sharp& shape = shapes[i];
        EXPECT_EQ(shape.kind, expected[i].kind) << expected[i].what;
        const QPoint first(shape.points.front().x, shape.points.front().y);
        const QPoint last(shape.points.back().x, shape.points.back().y);
        EXPECT_EQ(QRect(first, last), expected[i].where) << expected[i].what;
        EXPECT_EQ(shape.text, expected[i].text) << expected[i].what;
        EXPECT_EQ(shape.textFlag, shape.kind == 7 ? 1 : 0) << expected[i].what;
    }
}

TEST_F(OnScreenPtzThermometryTest, OnlyPointsAndFourCornerRegionsAreDrawn)
{
    NVX_SDK_MANUAL_THERMOMETRY line = RegionRule(4, {{0.1f, 0.1f}, {0.5f, 0.5f}}, 20);
    line.struRuleInfo.byRuleType = NVX_MANUALTHERM_LINE;
    NVX_SDK_MANUAL_THERMOMETRY unsized = PointRule(5, 0.5f, 0.5f, 20);
    unsized.dwSize = 0;
    ShowRules({line, unsized, PointRule(6, 0, 0, 20)});
    EXPECT_EQ(m_controller.ManualThermometryOutlines().keys(), QList<int>({4}))
        << "a record of no size and a point at (0, 0) have no outline";
    ASSERT_FALSE(m_drawn.empty());
    EXPECT_TRUE(m_drawn.back().isEmpty()) << "a line is not drawn";
    EXPECT_TRUE(m_controller.ShowText(4).isEmpty()) << "and would have no label";
    EXPECT_EQ(m_controller.ShowText(9), "0.0℃") << "no such rule";
}

// The camera's point count is not trusted past the polygon's ten points.
TEST_F(OnScreenPtzThermometryTest, APolygonCountPastTenReadsTenPoints)
{
    NVX_SDK_MANUAL_THERMOMETRY rule = RegionRule(7, {}, 20);
    for (int i = 0; i < NVX_VCA_MAX_POLYGON_POINTS; ++i)
        rule.struRuleInfo.struRegion.struPos[i] = {0.01f * (i + 1), 0.5f};
    rule.struRuleInfo.struRegion.dwPointNum = 0xFFFFFFFF;
    // What lies beyond the polygon is not a point of it.
    std::fill(std::begin(rule.struRuleInfo.byRes4), std::end(rule.struRuleInfo.byRes4), std::uint8_t(0x3F));
    ShowRules({rule});
    EXPECT_EQ(m_controller.ManualThermometryOutlines().value(7).size(), NVX_VCA_MAX_POLYGON_POINTS);
}

TEST_F(OnScreenPtzThermometryTest, APointOutsideThePictureIsDrawnAtItsEdge)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 3e11f;
    const struct
    {
        const char* what;
        tagNVX_VCA_POINT point;
        QPoint drawn;
    } cases[] = {
        {"inside", {0.25f, 0.5f}, QPoint(176, 288)},
        {"past the right and above the top", {1.5f, -0.25f}, QPoint(704, 0)},
        {"far past both ends", {huge, -huge}, QPoint(704, 0)},
        {"no number", {nan, 0.5f}, QPoint(0, 288)},
        {"infinite", {0.5f, std::numeric_limits<float>::infinity()}, QPoint(352, 576)},
    };
    for (const auto& c : cases) {
        ShowRules({PointRule(1, c.point.fX, c.point.fY, 30),
                   RegionRule(2, {{0.1f, 0.1f}, c.point, {0.2f, 0.2f}, {0.1f, 0.2f}}, 40)});
        const QMap<int, QPolygon> outlines = m_controller.ManualThermometryOutlines();
        EXPECT_EQ(outlines.value(1), QPolygon(QVector<QPoint>{c.drawn})) << c.what;
        EXPECT_EQ(outlines.value(2).value(1), c.drawn) << c.what;
    }
}

TEST_F(OnScreenPtzThermometryTest, HiddenRulesKeepTheirRecordsButNoOutlines)
{
    m_controller.SetManualThermoemtryShow(false);
    ShowRules({PointRule(1, 0.5f, 0.5f, 30)});
    EXPECT_TRUE(m_controller.ManualThermometryOutlines().isEmpty());
    EXPECT_EQ(m_controller.ShowText(1), "30.0℃");
    QMap<int, QPolygon> none;
    m_controller.GetManualTherData(none);
    QMap<int, QPolygon> one{{2, QPolygon(QVector<QPoint>{QPoint(1, 1)})}};
    m_controller.GetManualTherData(one);
    EXPECT_EQ(m_controller.ManualThermometryOutlines(), one);
    m_controller.GetManualTherData(none);
    EXPECT_EQ(m_controller.ManualThermometryOutlines(), one) << "an empty map changes nothing";
}

}  // namespace on_screen_ptz_thermometry_test
