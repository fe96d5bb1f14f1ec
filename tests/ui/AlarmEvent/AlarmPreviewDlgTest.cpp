#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "AlarmPreviewDlgFixture.h"
#include "CorvaApplication/LockFilterForTest.h"
#include "CorvaGUIToolkit/ElideLabel.h"
#include "CorvaGUIToolkit/SelectCutNum.h"
#include "CorvaGUIToolkit/SplitTypeData.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "support/ClientLook.h"
#include "support/WindowSystemClick.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"
#include "ui/LocalLog/AlarmTypeText.h"

namespace alarm_preview_dlg_test {

using alarm_preview_test::AlarmRow;
using alarm_preview_test::CAlarmPreviewDlg;
using alarm_preview_test::kConnectDelayMs;
using alarm_preview_test::kNone;
using alarm_preview_test::kT0;
using alarm_preview_test::Right;
using Param = corvane::CPrioritizeDisplayLatestAlarmObserver::Param;

constexpr int kFireDetection = 100801;
const char kFireCall[] = "ThermalFireSacanStart::FireSacanStart";

class AlarmPreviewDlgTest : public alarm_preview_test::CPreviewFixture
{
protected:
    QPushButton* Button(const char* name) const { return Part<QPushButton>(name); }
    bool Enabled(const char* name) const { return Button(name)->isEnabled(); }
    QCheckBox* ShowCurBox() const { return Part<QCheckBox>("m_pCheckBoxShowCur"); }
    QString Text(const char* name) const { return Part<QLabel>(name)->text(); }

    QString Value(const char* name) const { return Part<CorvaGUIToolkit::CElideLabel>(name)->GetFullText(); }
    bool CameraLineShown() const
    {
        return !Part<QLabel>("m_pLabelLinkCamera")->isHidden() && !Part<QLabel>("m_pLabelLinkNameInfo")->isHidden();
    }

    // An alarm start as the listener hands it to the model: of the device and
    // its object, linked to the camera (0: none) and previewed when it has one.
    void RaiseAlarm(int type, unsigned int camera, const std::string& device, const std::string& object,
                    const std::string& detail, std::time_t time)
    {
        Dataloom::ClientAlarmEventRecord record;
        record.alarmType = corvane::Alarm::AlarmType(type);
        record.alarmID = unsigned(m_model->rowCount()) + 100;
        record.deviceGUID = "REC-9";
        record.deviceName = device;
        record.objectName = object;
        record.alarmTime = time;
        record.pulseTime = time;
        record.detail = detail;
        record.linkCameraName = camera ? object : std::string();
        const Dataloom::CClientAlarmEventPool pool(record);
        corvane::TriggerActionStruct trigger;
        trigger.LinkCameraID = camera ? std::int32_t(camera) : -1;
        trigger.AlarmAutoPreview = camera != 0;
        auto* event = new Corvane::CAlarmInfoEvent(&pool, trigger, Corvane::CAlarmInfoEvent::AlarmStart);
        event->strDeviceName = QString::fromStdString(device);
        event->strObjectName = QString::fromStdString(object);
        m_model->OnAlarmInfoEvent(event);
    }

    // The shown captions, values and buttons of the dialog beside its video.
    std::vector<QWidget*> ShownTexts() const
    {
        std::vector<QWidget*> texts;
        for (const char* frame : {"m_pAlarmInfoFrame", "m_pAlarmPictureFrame", "m_pControlFrame"}) {
            for (QWidget* child : Part<QWidget>(frame)->findChildren<QWidget*>()) {
                if (child->isVisible() && (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)))
                    texts.push_back(child);
            }
        }
        return texts;
    }

    QRect OnDialog(const QWidget& widget) const
    {
        return QRect(widget.mapTo(m_dialog.get(), QPoint(0, 0)), widget.size());
    }

    // What shows of a text: through the viewport of a scroll area it lies in,
    // whose scroll bar then reaches every line.
    QRect VisiblePart(const QWidget& text) const
    {
        QRect rect = OnDialog(text);
        for (const QWidget* up = text.parentWidget(); up && up != m_dialog.get(); up = up->parentWidget()) {
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up)) {
                rect &= OnDialog(*area->viewport());
                const QScrollBar* bar = area->verticalScrollBar();
                EXPECT_EQ(bar->isVisible(), bar->maximum() > 0) << text.objectName().toStdString();
            }
        }
        return rect;
    }

    // A fire-detection alarm on camera Roof whose scan waits for the operator.
    void AddFireAlarm(unsigned int index)
    {
        AlarmRow fire;
        fire.index = index;
        fire.type = kFireDetection;
        fire.fireWait = 1;
        fire.linkCamera = Cam("Roof");
        AddRow(fire);
    }
};

// What shows of a text widget is its whole text: a one-line label's text fits
// it, a value cut short carries its whole text as tooltip, a wrapped label is
// as high as its lines and a button as wide as its text needs.
void ExpectWholeText(const QWidget& widget)
{
    const std::string name = widget.objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << name << " cuts \"" << button->text().toStdString();
        return;
    }
    const auto& label = static_cast<const QLabel&>(widget);
    if (label.wordWrap()) {
        EXPECT_GE(label.height(), label.heightForWidth(label.width())) << name << " cuts its lines";
        return;
    }
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width())
        << name << " cuts \"" << label.text().toStdString() << '"';
    const auto* value = qobject_cast<const CorvaGUIToolkit::CElideLabel*>(&label);
    if (value && value->text() != value->GetFullText()) {
        EXPECT_EQ(value->toolTip(), value->GetFullText()) << name << " is shortened without its whole text";
    }
}

TEST_F(AlarmPreviewDlgTest, TheFormCarriesItsNamesAndTextsAndShowsNothingForAlarmZero)
{
    CAlarmPreviewDlg& dialog = Dialog();
    EXPECT_EQ(dialog.GetTitle(), "AlarmInfo");
    EXPECT_EQ(dialog.size(), QSize(760, 550));
    EXPECT_EQ(dialog.windowType(), Qt::Tool) << "the dialog's type with the pop-up bits";
    EXPECT_TRUE(dialog.GetCloseBtn()->isVisible());
    const struct
    {
        const char* name;
        const char* text;
    } texts[] = {
        {"m_pLabelAlarmInfo", "Alarm Info:"},
        {"m_pAddrLable", "Alarm Source:"},
        {"m_pLabelLinkCamera", "Link Camera:"},
        {"m_pTnameLable", "Alarm Type:"},
        {"m_LableAlarmTime", "Alarm Time:"},
        {"m_pLabelDetail", "Alarm Detail:"},
        {"label", "Alarm Picture"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(Text(t.name), t.text) << t.name;
    const struct
    {
        const char* name;
        const char* text;
    } buttons[] = {{"m_pBtnConfig", "Config"},
                   {"m_pPreBtn", "previous"},
                   {"m_pNextBtn", "Next"},
                   {"m_pBtnDeal", "Deal Fire"},
                   {"m_pExitBtn", "Exit"}};
    for (const auto& b : buttons)
        EXPECT_EQ(Button(b.name)->text(), b.text) << b.name;
    EXPECT_EQ(ShowCurBox()->text(), "New alarm show with priority");
    EXPECT_EQ(ShowCurBox()->checkState(), Qt::Unchecked);
    EXPECT_TRUE(Part<QToolButton>("m_pBtnCutMore")->isHidden());
    EXPECT_EQ(Part<QToolButton>("m_pBtnCutMore")->toolTip(), "Screen");
    EXPECT_TRUE(Button("m_pBtnDeal")->isHidden());
    EXPECT_NE(Part<CorvaGUIToolkit::CSelectCutNum>("m_pSelectCutNum"), nullptr);
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(Window(i), nullptr) << "window " << i;

    // Alarm 0 is marked as looked at, which leaves nothing unread, and shows nothing.
    EXPECT_FALSE(TipShown());
    EXPECT_TRUE(Searches().empty());
    for (CStreamPlayWindow* window : Windows())
        EXPECT_EQ(LiveCamera(window), kNone);
}

TEST_F(AlarmPreviewDlgTest, AnAlarmWithoutACameraShowsItsOwnInformation)
{
    Dialog().SetAlarmShowCur(false);
    RaiseAlarm(3, Cam("Roof"), "Roof Recorder", "Roof", "Motion on camera Roof.", kT0);
    RaiseAlarm(4, 0, "Lobby Recorder", "", "Backup disk reported read errors", kT0 + 60);
    Preview(1);
    Settle(kConnectDelayMs);
    ASSERT_TRUE(Window(0)->IsInstantPlayback());
    QSignalSpy focus(&Dialog(), &CAlarmPreviewDlg::SignalUpdateCurAlarmFocus);

    // As the panel opens the row of alarm 2, which has no camera to preview.
    Preview(2);
    const QModelIndex listed = m_model->index(0, Corvane::AlarmColumnSource);
    const struct
    {
        const char* field;
        QString shown;
        QString alarm;
    } fields[] = {
        {"source", Value("m_pInfoLable"), listed.data().toString()},
        {"type", Value("m_pTypeLable"), AlarmTypeToText(corvane::Alarm::AlarmType(4))},
        {"time", Value("m_EditAlarmTime"), QDateTime::fromSecsSinceEpoch(kT0 + 60).toString("yyyy-MM-dd hh:mm:ss")},
        {"detail", Text("m_pLabelDetailText"), "Backup disk reported read errors"},
    };
    for (const auto& f : fields) {
        EXPECT_FALSE(f.shown.isEmpty()) << f.field;
        EXPECT_EQ(f.shown, f.alarm) << f.field;
    }
    EXPECT_TRUE(Value("m_pInfoLable").contains("Lobby Recorder"));
    EXPECT_FALSE(CameraLineShown()) << "no empty camera line";
    EXPECT_FALSE(Window(0)->IsInstantPlayback()) << "alarm 1's video is not left beside alarm 2";
    ASSERT_EQ(focus.size(), 1);
    EXPECT_EQ(focus.at(0).at(0).value<QModelIndex>().data(Corvane::AlarmRoleIndex).toUInt(), 2u);

    Preview(1);
    Settle(kConnectDelayMs);
    EXPECT_TRUE(CameraLineShown());
    EXPECT_EQ(Value("m_pLabelLinkNameInfo"), "Roof");
    EXPECT_EQ(Text("m_pLabelDetailText"), "Motion on camera Roof.");
    EXPECT_TRUE(Window(0)->IsInstantPlayback());
}

TEST_F(AlarmPreviewDlgTest, InTheClientsLookNoTextIsCutOrOverlapped)
{
    const corvane::test::ClientLook look;
    const struct
    {
        const char* name;
        const char* camera;  // null: none
        QString source;
        QString linkName;
        QString typeText;
        QString detail;
        unsigned int fireWait;
        int unread;
    } cases[] = {
        {"with a camera and long names", "Roof", "Encode Device:Warehouse Recorder North Loading Dock Entrance",
         "Roof camera above the north loading dock entrance", "Motion Detection Alarm",
         "Motion Detection Alarm on camera Roof above the north loading dock, channel 2.", 0, 137},
        {"without a camera", nullptr, "Encode Device:Lobby Recorder", "", "HDD Error",
         "Backup disk reported read errors", 0, 0},
        {"a fire alarm waiting for its scan", "Roof", "Encode Device:Roof Recorder Roof", "Roof",
         "Fire Detection Alarm", "Fire on camera Roof.", 1, 12},
        {"a face comparison with a long detail", "Roof", "Encode Device:Campus Intelligent Recorder",
         "Loading Bay Analytics_Campus Intelligent Recorder", "Face Picture Comparison Alarm",
         "Age Group:Middle-aged, Wear Glasses, Name:Chen Abbott, Similarity:79%, Gender:Female, "
         "Province:Shanghai, ID Type:ID Card, ID No.:472646067, Date of Birth:1992-07-12, Face Picture "
         "Library Name:Staff, Threshold:70, Capture Camera:Loading Bay Analytics, Capture Time:2026-12-20 "
         "14:25:43, Mask:No, Smile:Yes, Hat:No, Beard:No, Glasses:Yes, Expression:Calm",
         0, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.reset();
        m_model->ClearAlarm();
        Dialog().SetAlarmShowCur(false);
        for (int unread = 0; unread < c.unread; ++unread) {
            AlarmRow other;
            other.index = unsigned(100 + unread);
            other.linkCamera = Cam("Attic");
            AddRow(other);
        }
        AlarmRow row;
        row.index = 1;
        row.linkCamera = c.camera ? Cam(c.camera) : 0;
        row.previewable = c.camera != nullptr;
        row.type = c.fireWait ? kFireDetection : 1;
        row.fireWait = c.fireWait;
        row.source = c.source;
        row.linkName = c.linkName;
        row.typeText = c.typeText;
        row.detail = c.detail;
        AddRow(row);
        Preview(row.index);
        ASSERT_EQ(Dialog().size(), QSize(760, 550));
        EXPECT_EQ(TipShown(), c.unread > 0);
        EXPECT_EQ(!Button("m_pBtnDeal")->isHidden(), c.fireWait != 0);
        EXPECT_EQ(Value("m_pInfoLable"), c.source);
        EXPECT_EQ(Value("m_pLabelLinkNameInfo"), c.linkName);
        EXPECT_EQ(Value("m_pTypeLable"), c.typeText);

        std::vector<std::pair<std::string, QRect>> rects{{"the video", OnDialog(*Part<QWidget>("m_pPreviewFrame"))}};
        for (QWidget* text : ShownTexts()) {
            ExpectWholeText(*text);
            const QRect rect = VisiblePart(*text);
            EXPECT_TRUE(Dialog().rect().contains(rect)) << text->objectName().toStdString() << " leaves the dialog";
            rects.emplace_back(text->objectName().toStdString(), rect);
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                EXPECT_FALSE(rects[i].second.intersects(rects[j].second))
                    << rects[i].first << " and " << rects[j].first;
            }
        }
    }
}

TEST_F(AlarmPreviewDlgTest, UnreadAlarmsAreCountedInTheTipUntilLookedAtOrDropped)
{
    Dialog().SetAlarmShowCur(false);
    AddAlarms(3, {Cam("Door")});
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(Tip()->text(),
              "You have <font color=red>3</font> new alarm messages not to check, please click to view.");
    EXPECT_EQ(Dialog().focusWidget(), Button("m_pNextBtn"));

    const struct
    {
        const char* step;
        std::function<void()> act;
        int unread;  // 0: the tip is hidden
    } steps[] = {
        {"alarm 3 looked at", [&] { Preview(3); }, 2},
        {"alarm 1 dropped by the model", [&] { emit m_model->SignalDeleteAlarmRead(1); }, 1},
        {"alarm 2 looked at", [&] { Preview(2); }, 0},
        {"a new alarm",
         [&] {
             AlarmRow row;
             row.index = 4;
             AddRow(row);
         },
         1},
    };
    for (const auto& step : steps) {
        step.act();
        if (step.unread == 0) {
            EXPECT_FALSE(TipShown()) << step.step;
            continue;
        }
        ASSERT_TRUE(TipShown()) << step.step;
        EXPECT_TRUE(Tip()->text().contains(QString("<font color=red>%1</font>").arg(step.unread))) << step.step;
    }
}

TEST_F(AlarmPreviewDlgTest, InShowCurrentModeANewAlarmWaitsForTheCenterWhileTheDialogIsVisible)
{
    const struct
    {
        const char* name;
        bool shown;
        bool showCur;
        std::size_t queued;
    } cases[] = {
        {"visible, show-current", true, true, 1},
        {"hidden, show-current", false, true, 0},
        {"visible, one alarm at a time", true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.reset();
        Center()->ClearAlarm();
        CAlarmPreviewDlg& dialog = Dialog(c.shown);
        dialog.SetAlarmShowCur(c.showCur);
        AlarmRow row;
        row.index = 7;
        row.linkCamera = Cam("Desk");
        AddRow(row);
        EXPECT_EQ(Center()->QueuedCount(), c.queued);
        EXPECT_TRUE(TipShown()) << "the alarm is unread";
        Settle(kConnectDelayMs);
        for (CStreamPlayWindow* window : Windows())
            EXPECT_EQ(LiveCamera(window), kNone) << "nothing shown before the center hands it back";

        // The center's notice, as its thread gives it; another kind is no alarm to show.
        dialog.UpdateState(Param{1, 7});
        dialog.UpdateState(Param{0, 7});
        Settle(kConnectDelayMs);
        EXPECT_EQ(LiveCamera(Window(0)), c.showCur ? Cam("Desk") : kNone);
        m_model->removeRows(0, m_model->rowCount());
    }
}

// Reads of the list's data through the model, as the dialog and the model's
// own searches make them.
class CReadCountingModel : public Corvane::CAlarmModel
{
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        ++reads;
        return Corvane::CAlarmModel::data(index, role);
    }
    mutable int reads = 0;
};

// Every previewable alarm tells the dialog, hidden as the panel keeps it,
// which pages its buttons by the previewable alarms: one alarm reads no
// more of a full list than of a short one.
TEST_F(AlarmPreviewDlgTest, ANewAlarmReadsNoMoreOfAFullListThanOfAShortOne)
{
    auto counting = std::make_unique<CReadCountingModel>();
    CReadCountingModel& model = *counting;
    m_model = std::move(counting);
    Dialog(false);
    const unsigned int door = Cam("Door");
    const auto raise = [&](bool previewable) {
        RaiseAlarm(3, previewable ? door : 0, "Lobby Recorder", "Door", "Motion", kT0);
    };
    const auto fillTo = [&](int rows) {
        while (m_model->rowCount() < rows)
            raise(m_model->rowCount() % 2 == 0);
    };
    const auto readsOfOneAlarm = [&] {
        model.reads = 0;
        raise(true);
        return model.reads;
    };
    fillTo(10);
    const int shortList = readsOfOneAlarm();
    fillTo(Corvane::CAlarmModel::kMaxRows - 1);
    EXPECT_EQ(readsOfOneAlarm(), shortList) << "the last row before the list is full";
    ASSERT_EQ(m_model->rowCount(), Corvane::CAlarmModel::kMaxRows);
}

TEST_F(AlarmPreviewDlgTest, WithOneWindowPreviousAndNextFollowTheNeighboursOfTheAlarm)
{
    AddAlarms(3, {Cam("Door"), Cam("Desk"), Cam("Yard")});
    const struct
    {
        unsigned int alarm;
        bool previous;
        bool next;
    } cases[] = {{1, false, true}, {2, true, true}, {3, true, false}};
    for (const auto& c : cases) {
        Preview(c.alarm);
        EXPECT_EQ(Enabled("m_pPreBtn"), c.previous) << "alarm " << c.alarm;
        EXPECT_EQ(Enabled("m_pNextBtn"), c.next) << "alarm " << c.alarm;
    }
}

TEST_F(AlarmPreviewDlgTest, NextOnTheLastPageDoesNothingAndPreviousOnTheFirstShowsItAgain)
{
    AddAlarms(3, {Cam("Door"), Cam("Desk"), Cam("Yard")});
    Preview(3);
    simsite::CSite::Instance()->ClearJournal();
    QTest::mouseClick(Button("m_pNextBtn"), Qt::LeftButton);
    Dialog().OnNextBtnClicked();
    EXPECT_TRUE(Searches().empty());

    Preview(1);
    simsite::CSite::Instance()->ClearJournal();
    Dialog().OnPreBtnClicked();
    const auto searches = Searches();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0][0], ChannelGUID(Cam("Door"))) << "alarm 1 again";
    EXPECT_FALSE(Enabled("m_pPreBtn"));

    simsite::CSite::Instance()->ClearJournal();
    QTest::mouseClick(Button("m_pNextBtn"), Qt::LeftButton);
    ASSERT_EQ(Searches().size(), 1u);
    EXPECT_EQ(Searches()[0][0], ChannelGUID(Cam("Desk"))) << "alarm 2";
}

// The alarm the dialog shows, by its time: alarm i is at kT0 + i minutes.
unsigned int ShownAlarmOf(const QString& timeText)
{
    const qint64 seconds = QDateTime::fromString(timeText, "yyyy-MM-dd hh:mm:ss").toSecsSinceEpoch();
    return unsigned((seconds - kT0) / 60);
}

// With alarms arriving all the time the list is full, and each new alarm
// drops the oldest row: Previous and Next still step to the alarm next to
// the one on show.
TEST_F(AlarmPreviewDlgTest, PreviousAndNextStepOneAlarmWhileTheOldestRowsAreDropped)
{
    AddAlarms(8, {Cam("Door"), Cam("Desk"), Cam("Yard")});
    Preview(8);
    const auto dropOldest = [this](int count) { m_model->removeRows(m_model->rowCount() - count, count); };
    const auto addAlarm = [this](unsigned int index) {
        AlarmRow row;
        row.index = index;
        row.time = kT0 + index * 60;
        row.alarmID = 100 + index;
        row.linkCamera = Cam("Door");
        AddRow(row);
    };
    const struct
    {
        const char* step;
        std::function<void()> meanwhile;
        const char* button;
        unsigned int shows;
    } steps[] = {
        {"previous", [] {}, "m_pPreBtn", 7},
        {"previous after two rows went", [&] { dropOldest(2); }, "m_pPreBtn", 6},
        {"previous after a new alarm and a row gone", [&] { addAlarm(9); dropOldest(1); }, "m_pPreBtn", 5},
        {"next after a row went", [&] { dropOldest(1); }, "m_pNextBtn", 6},
        {"next after two new alarms and a row gone", [&] { addAlarm(10); addAlarm(11); dropOldest(1); },
         "m_pNextBtn", 7},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.meanwhile();
        ASSERT_TRUE(Enabled(s.button));
        QTest::mouseClick(Button(s.button), Qt::LeftButton);
        Settle(0);
        EXPECT_EQ(ShownAlarmOf(Text("m_EditAlarmTime")), s.shows);
    }
}

// Alarms 1, 3 and 5 (the oldest and the newest rows) cannot be previewed;
// 2 and 4 can. Whichever alarm is opened, and whatever was shown before it,
// Previous and Next are enabled exactly when a previewable alarm lies that
// way, and they step to it.
TEST_F(AlarmPreviewDlgTest, PreviousAndNextFollowAnAlarmThatCannotBePreviewed)
{
    for (unsigned int index = 1; index <= 5; ++index) {
        AlarmRow row;
        row.index = index;
        row.time = kT0 + index * 60;
        row.alarmID = 100 + index;
        row.linkCamera = index % 2 ? 0 : Cam("Door");
        row.previewable = index % 2 == 0;
        AddRow(row);
    }
    const struct
    {
        unsigned int opened;
        bool previous;
        bool next;
    } opens[] = {
        {4, true, false}, {1, false, true}, {4, true, false}, {2, false, true},
        {5, true, false}, {2, false, true}, {3, true, true},
    };
    for (const auto& o : opens) {
        Preview(o.opened);
        EXPECT_EQ(Enabled("m_pPreBtn"), o.previous) << "alarm " << o.opened;
        EXPECT_EQ(Enabled("m_pNextBtn"), o.next) << "alarm " << o.opened;
    }

    const struct
    {
        unsigned int opened;
        const char* button;
        unsigned int shows;
    } steps[] = {
        {1, "m_pNextBtn", 2}, {3, "m_pNextBtn", 4}, {3, "m_pPreBtn", 2}, {5, "m_pPreBtn", 4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.opened) + " " + s.button);
        Preview(s.opened);
        QTest::mouseClick(Button(s.button), Qt::LeftButton);
        Settle(0);
        EXPECT_EQ(ShownAlarmOf(Text("m_EditAlarmTime")), s.shows);
    }

    // A previewable alarm arriving after the newest one on show is one to step to.
    Preview(5);
    ASSERT_FALSE(Enabled("m_pNextBtn"));
    AlarmRow newer;
    newer.index = 6;
    newer.time = kT0 + 6 * 60;
    newer.linkCamera = Cam("Desk");
    AddRow(newer);
    ASSERT_TRUE(Enabled("m_pNextBtn"));
    QTest::mouseClick(Button("m_pNextBtn"), Qt::LeftButton);
    Settle(0);
    EXPECT_EQ(ShownAlarmOf(Text("m_EditAlarmTime")), 6u);
}

// An alarm row opened without a camera to preview shows its information;
// its video stays dark, and the operator is told why when no camera is
// linked to the alarm at all (its camera is in no group).
TEST_F(AlarmPreviewDlgTest, AnAlarmWithoutALinkedCameraSaysWhyItShowsNoVideo)
{
    const QString noCamera = "The alarm has no linked camera: there is no video to show.";
    AlarmRow linked;
    linked.index = 1;
    linked.linkCamera = Cam("Door");
    linked.previewable = false;
    linked.typeText = "Target Capture Alarm";
    AddRow(linked);
    Preview(1);
    EXPECT_EQ(Text("m_pTypeLable"), "Target Capture Alarm");
    EXPECT_FALSE(VisibleNotices().contains(noCamera)) << "its camera is known";

    AlarmRow alone = linked;
    alone.index = 2;
    alone.linkCamera = 0;
    AddRow(alone);
    Preview(2);
    EXPECT_EQ(Text("m_pTypeLable"), "Target Capture Alarm");
    EXPECT_TRUE(VisibleNotices().contains(noCamera)) << VisibleNotices().join("|").toStdString();
    for (CStreamPlayWindow* window : Windows())
        EXPECT_EQ(LiveCamera(window), kNone);
}

TEST_F(AlarmPreviewDlgTest, CheckingTheBoxClearsTheWindowsAndUncheckingKeepsTheSelectedWindowsAlarm)
{
    AddAlarms(3, {Cam("Door"), Cam("Desk"), Cam("Yard")});
    CAlarmPreviewDlg& dialog = Dialog();
    dialog.SetAlarmShowCur(true);
    EXPECT_EQ(ShownWindows(), 4);
    EXPECT_FALSE(Enabled("m_pPreBtn"));
    EXPECT_FALSE(Enabled("m_pNextBtn"));
    dialog.UpdateState(Param{0, 1});
    dialog.UpdateState(Param{0, 2});
    Settle(kConnectDelayMs);
    ASSERT_EQ(LiveCamera(Window(1)), Cam("Desk"));

    // The operator selects window 1 and unchecks the box: alarm 2 moves to window 0.
    QTest::mouseClick(Window(1), Qt::LeftButton);
    simsite::CSite::Instance()->ClearJournal();
    QTest::mouseClick(ShowCurBox(), Qt::LeftButton);
    Settle(kConnectDelayMs);
    EXPECT_EQ(ShownWindows(), 1);
    const auto searches = Searches();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0][0], ChannelGUID(Cam("Desk")));
    EXPECT_EQ(searches[0][1], std::to_string(kT0 + 120 - 30)) << "alarm 2's playback in window 0";
    EXPECT_EQ(Text("m_EditAlarmTime"), QDateTime::fromSecsSinceEpoch(kT0 + 120).toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(Center()->QueuedCount(), 0u);
}

TEST_F(AlarmPreviewDlgTest, UncheckingWhileTheSelectedWindowIsEmptyShowsTheNewestAlarm)
{
    AddAlarms(3, {Cam("Door"), Cam("Desk"), Cam("Yard")});
    CAlarmPreviewDlg& dialog = Dialog();
    dialog.SetAlarmShowCur(true);
    simsite::CSite::Instance()->ClearJournal();
    dialog.SetAlarmShowCur(false);
    EXPECT_EQ(ShownWindows(), 1);
    const auto searches = Searches();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0][0], ChannelGUID(Cam("Yard"))) << "alarm 3, the newest";
    EXPECT_TRUE(Enabled("m_pPreBtn"));
    EXPECT_FALSE(Enabled("m_pNextBtn"));
}

TEST_F(AlarmPreviewDlgTest, TheTitleButtonShowsRestoreOnlyAfterTheDialogGrewBothWays)
{
    CAlarmPreviewDlg& dialog = Dialog();
    auto* button = Part<QToolButton>("m_pMaxNormalBtn");
    ASSERT_NE(button, nullptr);
    const struct
    {
        const char* name;
        QSize oldSize;
        QSize size;
        const char* icon;
    } cases[] = {
        {"larger both ways", QSize(760, 550), QSize(900, 700), "Normal.png"},
        {"wider only", QSize(760, 550), QSize(900, 550), "FullScreen.png"},
        {"smaller", QSize(900, 700), QSize(760, 550), "FullScreen.png"},
        {"larger again", QSize(760, 550), QSize(761, 551), "Normal.png"},
        {"first resize after showing", QSize(-1, -1), QSize(100, 100), "Normal.png"},
    };
    for (const auto& c : cases) {
        QResizeEvent event(c.size, c.oldSize);
        QApplication::sendEvent(&dialog, &event);
        EXPECT_TRUE(button->styleSheet().contains(c.icon)) << c.name;
        EXPECT_TRUE(button->styleSheet().contains("DialogBtnHover.png")) << c.name;
    }

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(dialog.IsMaximize());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsMaximize());
    EXPECT_EQ(dialog.size(), QSize(760, 550));
}

TEST_F(AlarmPreviewDlgTest, DealFireRestartsTheScanOnlyWithTheOperatorsControlRight)
{
    const struct
    {
        const char* name;
        bool refused;
        bool fails;
        std::size_t calls;
        const char* notice;
    } cases[] = {
        {"granted", false, false, 1, nullptr},
        {"granted, the device fails", false, true, 1, "Operating failed."},
        {"refused", true, false, 0, "You have no permission for this operation on Roof_Roof Recorder."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.reset();
        m_model->removeRows(0, m_model->rowCount());
        Dataloom::CInformationMgr().CloseAllNotices();
        simsite::CSite::Instance()->ClearJournal();
        m_users.refused.clear();
        if (c.refused)
            m_users.refused.insert(Right::PTZControl);
        if (c.fails)
            simsite::CSite::Instance()->ScriptOutcome(kFireCall, simsite::Outcome::Failure(23));
        AddFireAlarm(1);
        Preview(1);
        ASSERT_FALSE(Button("m_pBtnDeal")->isHidden());
        QTest::mouseClick(Button("m_pBtnDeal"), Qt::LeftButton);
        const auto calls = simsite::CSite::Instance()->GetCalls(kFireCall);
        ASSERT_EQ(calls.size(), c.calls);
        if (!calls.empty()) {
            EXPECT_EQ(calls[0].arguments,
                      std::vector<std::string>({std::to_string(alarm_preview_test::kRoofLogin), "2"}));
        }
        EXPECT_EQ(VisibleNotices(), c.notice ? QStringList(c.notice) : QStringList());
    }
}

TEST_F(AlarmPreviewDlgTest, DealFireActsOnTheCameraOfTheSelectedWindow)
{
    AddFireAlarm(1);
    AlarmRow other;
    other.index = 2;
    other.linkCamera = Cam("Attic");
    AddRow(other);
    Dialog().SetAlarmShowCur(true);
    Dialog().UpdateState(Param{0, 1});
    Dialog().UpdateState(Param{0, 2});
    Settle(kConnectDelayMs);
    ASSERT_TRUE(Button("m_pBtnDeal")->isHidden()) << "alarm 2 is on show";

    // The operator selects the fire alarm's window.
    QTest::mouseClick(Window(0), Qt::LeftButton);
    ASSERT_FALSE(Button("m_pBtnDeal")->isHidden());
    QTest::mouseClick(Button("m_pBtnDeal"), Qt::LeftButton);
    const auto calls = simsite::CSite::Instance()->GetCalls(kFireCall);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>({std::to_string(alarm_preview_test::kRoofLogin), "2"}))
        << "Roof's channel, not that of the alarm placed last";
}

TEST_F(AlarmPreviewDlgTest, DealFireIsOfferedForAFireAlarmWaitingForItsScanOnly)
{
    const struct
    {
        int type;
        unsigned int fireWait;
        bool offered;
    } cases[] = {{kFireDetection, 1, true}, {kFireDetection, 0, false}, {1, 1, false}};
    unsigned int index = 0;
    for (const auto& c : cases) {
        AlarmRow row;
        row.index = ++index;
        row.type = c.type;
        row.fireWait = c.fireWait;
        row.linkCamera = Cam("Door");
        AddRow(row);
        Preview(index);
        EXPECT_EQ(!Button("m_pBtnDeal")->isHidden(), c.offered) << "type " << c.type << ", wait " << c.fireWait;
    }
}

// In the full-screen lock no modal dialog stands in the way: the preview
// that an alarm brings up shows it, but its buttons and keys wait for the unlock.
TEST_F(AlarmPreviewDlgTest, WhileLockedThePreviewShowsItsAlarmButTakesNoInput)
{
    corvane::test::CLockFilterForTest lock;
    lock.SetLockState(Corvane::SoftWare::Locked);
    AddAlarms(3, {Cam("Door"), Cam("Desk"), Cam("Yard")});
    Preview(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    ASSERT_TRUE(Enabled("m_pNextBtn")) << "alarm 2 of 3";

    EXPECT_FALSE(corvane::test::ClickTakes(*Button("m_pNextBtn")));
    EXPECT_FALSE(corvane::test::ClickTakes(*Button("m_pExitBtn")));
    QTest::keyClick(m_dialog->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(Enabled("m_pNextBtn")) << "still alarm 2";

    lock.SetLockState(Corvane::SoftWare::Unlocked);
    EXPECT_TRUE(corvane::test::ClickTakes(*Button("m_pNextBtn")));
    EXPECT_FALSE(Enabled("m_pNextBtn")) << "the last alarm";
    EXPECT_TRUE(corvane::test::ClickTakes(*Button("m_pExitBtn")));
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(AlarmPreviewDlgTest, ClosingRestartsAWaitingScanClearsTheWindowsAndReportsThePlacement)
{
    AddFireAlarm(1);
    Preview(1);
    CAlarmPreviewDlg& dialog = Dialog();
    QSignalSpy placement(&dialog, &CAlarmPreviewDlg::SignalSetWindowLocation);
    Center()->PushAlarm(1);
    Settle(kConnectDelayMs);
    Settle(kConnectDelayMs);
    ASSERT_TRUE(Window(0)->IsInstantPlayback());
    QTest::mouseClick(Button("m_pExitBtn"), Qt::LeftButton);
    Settle(kConnectDelayMs);

    EXPECT_EQ(simsite::CSite::Instance()->GetCalls(kFireCall).size(), 1u) << "the scan restarts first";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Center()->QueuedCount(), 0u);
    for (CStreamPlayWindow* window : Windows())
        EXPECT_FALSE(window->IsInstantPlayback());
    EXPECT_TRUE(ShowsConfigPrompt());
    ASSERT_EQ(placement.size(), 1);
    const auto location = placement.takeFirst().at(0).value<corvane::AlarmWindowStruct>();
    const QRect screen = dialog.screen()->geometry();
    EXPECT_EQ(location.iSplitNum, 1);
    EXPECT_FALSE(location.bShowCur);
    EXPECT_EQ(QPoint(location.iX, location.iY), screen.topLeft());
    EXPECT_EQ(QSize(location.iWidth, location.iHeight), QSize(760, 550));
    EXPECT_EQ(location.iScreen, 0);
    EXPECT_FALSE(location.bMaximized);

    // The title bar's close button does the same.
    dialog.show();
    dialog.SetAlarmShowCur(true);
    QTest::mouseClick(dialog.GetCloseBtn(), Qt::LeftButton);
    ASSERT_EQ(placement.size(), 1);
    const auto fourWindows = placement.takeFirst().at(0).value<corvane::AlarmWindowStruct>();
    EXPECT_EQ(fourWindows.iSplitNum, 4);
    EXPECT_TRUE(fourWindows.bShowCur);
}

TEST_F(AlarmPreviewDlgTest, ConfigOpensTheRecordSchedulePageAndSelectsTheWindowsCamera)
{
    AddAlarms(1, {Cam("Gate")});
    Preview(1);
    QSignalSpy selection(m_client, &CPublicClientController::SignalAlarmCameraTreeSelection);
    m_users.asked.clear();
    QTest::mouseClick(Button("m_pBtnConfig"), Qt::LeftButton);
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(selection.at(0).at(0).toUInt(), Cam("Gate"));
    // Every logged-in account may open a page: no user right is asked for it.
    EXPECT_TRUE(std::none_of(m_users.asked.begin(), m_users.asked.end(),
                             [](const auto& asked) { return asked.right == Right::OpenPage; }));
    EXPECT_EQ(VisibleNotices(), QStringList("Already open storage plan page to configure storage plan."));
}

TEST_F(AlarmPreviewDlgTest, DoubleClicksLetThePicturesOrTheVideoFillTheDialog)
{
    AddAlarms(1, {Cam("Door")});
    Preview(1);
    // The first large picture takes the double click.
    QWidget* pictures = Part<QFrame>("m_pFrameAlarmPicture")->findChild<QLabel*>("m_pLabelAlarmPicture");
    QFrame* video = Part<QFrame>("m_pPreviewFrame");
    QFrame* information = Part<QFrame>("m_pAlarmInfoFrame");
    QFrame* pictureArea = Part<QFrame>("m_pAlarmPictureFrame");

    QTest::mouseDClick(pictures, Qt::LeftButton);
    EXPECT_TRUE(video->isHidden());
    EXPECT_TRUE(information->isHidden());
    EXPECT_FALSE(pictureArea->isHidden());
    QTest::mouseDClick(pictures, Qt::LeftButton);
    EXPECT_FALSE(video->isHidden());
    EXPECT_FALSE(information->isHidden());

    // With one window the video's double click hides the rest and shows it again.
    Dialog().OnPlayWndDoubleClicked(0, 0, false);
    EXPECT_TRUE(pictureArea->isHidden());
    EXPECT_TRUE(information->isHidden());
    EXPECT_FALSE(video->isHidden());
    Dialog().OnPlayWndDoubleClicked(0, 0, false);
    EXPECT_FALSE(pictureArea->isHidden());

    // With four windows the rest goes only while no window is maximised.
    Dialog().OnCutBtnNumClicked(CorvaGUIToolkit::struSplitTypeData::Split4);
    Dialog().OnPlayWndDoubleClicked(0, 0, false);
    EXPECT_TRUE(pictureArea->isHidden());
    Dialog().OnPlayWndDoubleClicked(0, 0, false);
    EXPECT_TRUE(pictureArea->isHidden()) << "no window is maximised: nothing to show again";
}

}  // namespace alarm_preview_dlg_test
