#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

#include <ctime>
#include <string>
#include <vector>

#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "CorvaPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "LiveViewApp/PlaybackView.h"
#include "LiveViewAppSite.h"

namespace playback_view_test {

using LiveViewApp::CPlaybackView;
using liveviewapp_site::At;
using liveviewapp_site::kConnectDelayMs;
using liveviewapp_site::RecordedDay;

class PlaybackViewTest : public liveviewapp_site::LiveViewAppSiteTest
{
protected:
    void SetUp() override
    {
        LiveViewAppSiteTest::SetUp();
        m_view = static_cast<CPlaybackView*>(Plugin().GetPlaybackPage()->GetOperatorView());
        ASSERT_NE(m_view, nullptr);
        m_view->resize(1000, 700);
        m_view->show();
        Deliver();
    }

    template <class Widget>
    Widget* Child(const char* name) const
    {
        auto* child = m_view->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    void Click(const char* button) { QTest::mouseClick(Child<QAbstractButton>(button), Qt::LeftButton); }
    bool Enabled(const char* button) const { return Child<QAbstractButton>(button)->isEnabled(); }
    QString Text(const char* label) const { return Child<QLabel>(label)->text(); }

    // Chooses the camera in the tree and the day, as the operator does, and searches.
    void SearchAs(const std::string& camera, const QDate& day)
    {
        QTreeView* tree = m_view->findChild<QTreeView*>();
        const QModelIndex row = CameraRow(*tree->model(), camera);
        tree->scrollTo(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
        Child<QDateEdit>("m_pDayEdit")->setDate(day);
        Click("m_pBtnSearch");
        Advance(kConnectDelayMs);
    }

    QStringList ListedSpans() const
    {
        QStringList spans;
        const QListWidget* list = Child<QListWidget>("m_pSpanList");
        for (int row = 0; row < list->count(); ++row)
            spans << list->item(row)->text();
        return spans;
    }

    CorvaPlayWindow::CBaseCameraPlaybackController& Controller() const { return *m_view->Controller(); }

    CorvaPlayWindow::CBasePlaybackDisplayWnd* Display() const
    {
        return Child<CorvaPlayWindow::CBasePlaybackDisplayWnd>("m_pPlaybackDisplay");
    }

    QSize ReportedSize() const
    {
        int width = 0;
        int height = 0;
        Display()->GetPlaybackDisplayWndSize(width, height);
        return QSize(width, height);
    }

    CPlaybackView* m_view = nullptr;
};

TEST_F(PlaybackViewTest, TheSearchListsTheDaysRecordingsAndPlayStartsTheFirst)
{
    EXPECT_FALSE(Enabled("m_pBtnPlay")) << "nothing to play before a search";
    SearchAs("Gate_Yard Recorder", RecordedDay());

    ASSERT_EQ(m_view->Spans().size(), 2u);
    EXPECT_EQ(m_view->Spans()[0].begin, At(8));
    EXPECT_EQ(m_view->Spans()[1].end, At(13, 30));
    EXPECT_EQ(ListedSpans(), QStringList({"08:00:00 - 09:00:00", "13:00:00 - 13:30:00"}));
    EXPECT_EQ(Text("m_pLabelStatus"), QString());
    EXPECT_TRUE(Enabled("m_pBtnPlay"));
    EXPECT_FALSE(Enabled("m_pBtnPause"));
    EXPECT_FALSE(Enabled("m_pBtnStop"));

    Click("m_pBtnPlay");
    Advance(kConnectDelayMs + 2000);
    ASSERT_TRUE(Controller().IsPlayback());
    EXPECT_GE(Controller().GetOSDTime(), At(8));
    EXPECT_LT(Controller().GetOSDTime(), At(8, 1));
    EXPECT_FALSE(Enabled("m_pBtnPlay"));
    EXPECT_TRUE(Enabled("m_pBtnPause"));
    EXPECT_TRUE(Enabled("m_pBtnStop"));
    EXPECT_EQ(Text("m_pLabelSpeed"), QStringLiteral("1x"));
    EXPECT_TRUE(Plugin().GetPlaybackPage()->IsWorking());

    Click("m_pBtnStop");
    Advance(0);
    EXPECT_FALSE(Controller().IsPlayback());
    EXPECT_TRUE(Enabled("m_pBtnPlay")) << "the recordings stay to play again";
    EXPECT_FALSE(Plugin().GetPlaybackPage()->IsWorking());
}

// The picture's menu drives the same playback: its digital zoom opens over
// the playing picture, and a stop from the menu stops it.
TEST_F(PlaybackViewTest, ThePicturesMenuZoomsAndStopsThePlayback)
{
    using CorvaPlayWindow::PlaybackMenuParam;
    SearchAs("Gate_Yard Recorder", RecordedDay());
    Click("m_pBtnPlay");
    Advance(kConnectDelayMs + 2000);
    ASSERT_TRUE(Controller().IsPlayback());
    CorvaPlayWindow::CPlaybackMenuManager& menu = *m_view->Menu();
    ASSERT_NE(menu.GetAction(PlaybackMenuParam::ConvertPlay)->menu(), nullptr) << "the transcoding panel";
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::Preview), nullptr);
    PlaybackMenuParam request;
    request.actionType = PlaybackMenuParam::DigitalZoom;
    emit menu.SignalPlaybackMenuTriggered(request);
    auto* display = m_view->findChild<CorvaPlayWindow::CBasePlaybackDisplayWnd*>("m_pPlaybackDisplay");
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->IsDrawing(CorvaPlayWindow::CAbstractDrawDelegate::DigitalZoom));
    EXPECT_EQ(display->contextMenuPolicy(), Qt::CustomContextMenu);
    request.actionType = PlaybackMenuParam::Stop;
    emit menu.SignalPlaybackMenuTriggered(request);
    Advance(0);
    EXPECT_FALSE(Controller().IsPlayback());
    EXPECT_FALSE(display->IsDrawing(CorvaPlayWindow::CAbstractDrawDelegate::DigitalZoom));
}

TEST_F(PlaybackViewTest, SpeedPauseAndFramesFollowTheButtons)
{
    SearchAs("Gate_Yard Recorder", RecordedDay());
    Click("m_pBtnPlay");
    Advance(kConnectDelayMs);

    struct Step
    {
        const char* button;
        QString speed;
        bool playEnabled;
        bool pauseEnabled;
    };
    const std::vector<Step> steps = {
        {"m_pBtnFast", "2x", false, true},   {"m_pBtnFast", "4x", false, true},    {"m_pBtnSlow", "2x", false, true},
        {"m_pBtnPause", "2x", true, false},  {"m_pBtnPlay", "2x", false, true},    {"m_pBtnSlow", "1x", false, true},
        {"m_pBtnSlow", "1/2x", false, true}, {"m_pBtnFrame", "1/2x", true, false}, {"m_pBtnPlay", "1x", false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(Enabled(step.button));
        Click(step.button);
        Advance(0);
        EXPECT_EQ(Text("m_pLabelSpeed"), step.speed);
        EXPECT_EQ(Enabled("m_pBtnPlay"), step.playEnabled);
        EXPECT_EQ(Enabled("m_pBtnPause"), step.pauseEnabled);
        EXPECT_TRUE(Controller().IsPlayback());
    }
}

TEST_F(PlaybackViewTest, ARecordingChosenOrASeekMovesThePlayback)
{
    SearchAs("Gate_Yard Recorder", RecordedDay());
    QListWidget* spans = Child<QListWidget>("m_pSpanList");
    emit spans->itemActivated(spans->item(1));
    Advance(kConnectDelayMs);
    ASSERT_TRUE(Controller().IsPlayback()) << "a chosen recording starts a stopped playback";
    EXPECT_GE(Controller().GetOSDTime(), At(13));
    EXPECT_LT(Controller().GetOSDTime(), At(13, 1));

    ASSERT_TRUE(m_view->Seek(At(8, 40)));
    Advance(kConnectDelayMs);
    EXPECT_GE(Controller().GetOSDTime(), At(8, 40));
    EXPECT_LT(Controller().GetOSDTime(), At(8, 41));
    EXPECT_EQ(Child<QSlider>("m_pSliderTime")->value(), 8 * 3600 + 40 * 60);
}

// Choosing a recording in the list sets where Play starts, though the slider
// stood inside another recording, and choosing the same one again after the
// slider moved does so too.
TEST_F(PlaybackViewTest, ARecordingChosenInTheListIsWherePlayStarts)
{
    SearchAs("Gate_Yard Recorder", RecordedDay());
    QSlider* slider = Child<QSlider>("m_pSliderTime");
    QListWidget* spans = Child<QListWidget>("m_pSpanList");
    EXPECT_EQ(slider->value(), 8 * 3600) << "the first recording is chosen after the search";
    const auto chooseSecond = [spans] {
        QTest::mouseClick(spans->viewport(), Qt::LeftButton, {}, spans->visualItemRect(spans->item(1)).center());
    };

    for (const char* step : {"chosen", "chosen again"}) {
        SCOPED_TRACE(step);
        slider->setValue(8 * 3600 + 30 * 60);
        chooseSecond();
        EXPECT_EQ(spans->currentRow(), 1);
        EXPECT_EQ(slider->value(), 13 * 3600);
        EXPECT_EQ(Text("m_pLabelTime"), QStringLiteral("13:00:00"));
        Click("m_pBtnPlay");
        Advance(kConnectDelayMs);
        ASSERT_TRUE(Controller().IsPlayback());
        EXPECT_GE(Controller().GetOSDTime(), At(13));
        EXPECT_LT(Controller().GetOSDTime(), At(13, 1));
        Click("m_pBtnStop");
        Advance(0);
    }
}

TEST_F(PlaybackViewTest, TheSliderAndTimeFollowThePictureUnlessHeld)
{
    SearchAs("Gate_Yard Recorder", RecordedDay());
    QSlider* slider = Child<QSlider>("m_pSliderTime");
    emit Controller().SignalUpdateOSDTime(At(8, 30));
    EXPECT_EQ(slider->value(), 8 * 3600 + 30 * 60);
    EXPECT_EQ(Text("m_pLabelTime"), QStringLiteral("08:30:00"));

    slider->setSliderDown(true);
    emit Controller().SignalUpdateOSDTime(At(8, 31));
    EXPECT_EQ(slider->value(), 8 * 3600 + 30 * 60) << "the operator holds it";

    // Released inside a recording, it sets where Play starts.
    slider->setValue(13 * 3600 + 5 * 60);
    slider->setSliderDown(false);
    Click("m_pBtnPlay");
    Advance(kConnectDelayMs);
    EXPECT_GE(Controller().GetOSDTime(), At(13, 5));
    EXPECT_LT(Controller().GetOSDTime(), At(13, 6));
}

TEST_F(PlaybackViewTest, WhatCannotBeSearchedOrPlayedIsSaid)
{
    EXPECT_FALSE(m_view->Search());
    EXPECT_EQ(Text("m_pLabelStatus"), QStringLiteral("Choose a camera first."));

    SearchAs("Door_Lobby Recorder", RecordedDay().addDays(1));
    EXPECT_TRUE(m_view->Spans().empty());
    EXPECT_EQ(Child<QListWidget>("m_pSpanList")->count(), 0);
    EXPECT_EQ(Text("m_pLabelStatus"), QStringLiteral("No recordings on this day."));
    EXPECT_FALSE(Enabled("m_pBtnPlay"));
    EXPECT_FALSE(m_view->Play());
    EXPECT_FALSE(Controller().IsPlayback());

    // A new search forgets what the last one found.
    SearchAs("Door_Lobby Recorder", RecordedDay());
    EXPECT_EQ(m_view->Spans().size(), 2u);
    SearchAs("Door_Lobby Recorder", RecordedDay().addDays(-1));
    EXPECT_TRUE(m_view->Spans().empty());
}

// The display is told its size, and again when the page resizes it.
TEST_F(PlaybackViewTest, TheDisplayIsToldTheSizeThePageGivesIt)
{
    EXPECT_FALSE(Display()->size().isEmpty());
    EXPECT_EQ(ReportedSize(), Display()->size());
    const QSize before = Display()->size();
    m_view->resize(1200, 600);
    Deliver();
    EXPECT_NE(Display()->size(), before);
    EXPECT_EQ(ReportedSize(), Display()->size());
}

// A thermal camera's recording: the menu's temperature display shows the rule
// regions, whose outlines follow the display's size, and a click into a
// region reads its temperatures out.
TEST_F(PlaybackViewTest, TheTemperatureDisplayOfAThermalRecordingReadsARegionOut)
{
    using CorvaPlayWindow::PlaybackMenuParam;
    simsite::ThermalChannelInfo thermal;
    thermal.channel = {"REC-2", 1};
    thermal.pointReadouts = false;
    simsite::ThermalRegion area;
    area.outline = {{100, 200}, {500, 200}, {500, 600}, {100, 600}};
    area.minimum = 20;
    area.maximum = 40;
    area.average = 28.5F;
    area.difference = 20;
    thermal.regions = {area};
    Site().Thermal().SetChannel(thermal);
    SearchAs("Gate_Yard Recorder", RecordedDay());
    QAction* temperature = m_view->Menu()->GetAction(PlaybackMenuParam::TemperatureDisplay);
    ASSERT_NE(temperature, nullptr);
    EXPECT_FALSE(temperature->isEnabled()) << "not before play";
    Click("m_pBtnPlay");
    Advance(kConnectDelayMs + 200);
    ASSERT_TRUE(Controller().IsPlayback());
    EXPECT_TRUE(temperature->isVisible());
    ASSERT_TRUE(temperature->isEnabled());
    EXPECT_EQ(temperature->text(), QStringLiteral("Enable Temperature Display"));
    temperature->trigger();
    EXPECT_TRUE(Controller().IsEnableUploadData());
    EXPECT_EQ(temperature->text(), QStringLiteral("Disable Temperature Display"));

    const auto press = [this](QPoint at) {
        QToolTip::hideText();
        QMouseEvent event(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Display(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QSize size = Display()->size();
    const QPoint inside(size.width() * 3 / 10, size.height() * 4 / 10);
    press(inside);  // the display's size goes to the thermometry with the first click
    Advance(200);
    QMap<int, QPolygon> outlines;
    Controller().GetVectorPolygon(outlines);
    ASSERT_EQ(outlines.keys(), QList<int>({0}));
    EXPECT_EQ(outlines[0].boundingRect(),
              QRect(QPoint(size.width() / 10, size.height() / 5), QPoint(size.width() / 2, size.height() * 3 / 5)));
    const QString tip = press(inside);
    EXPECT_TRUE(tip.startsWith(QStringLiteral("Average Temperature:28.5"))) << tip.toStdString();
    EXPECT_EQ(tip.count(QLatin1Char('\n')), 3) << "average, maximum, minimum and difference of an area";
    EXPECT_TRUE(press(QPoint(size.width() * 8 / 10, size.height() / 2)).isEmpty()) << "outside the region";

    temperature->trigger();
    EXPECT_FALSE(Controller().IsEnableUploadData());
    EXPECT_EQ(temperature->text(), QStringLiteral("Enable Temperature Display"));
    QToolTip::hideText();
}

}  // namespace playback_view_test
