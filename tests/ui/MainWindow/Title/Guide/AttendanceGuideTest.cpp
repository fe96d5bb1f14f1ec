// The attendance wizard: its steps, the checks on Next with their messages,
// the windows it proposes, the record it builds, and how it ends.
#include "ui/MainWindow/Title/Guide/AttendanceGuide.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <functional>
#include <set>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TimeEdit.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/PublicClientController.h"
#include "support/ClientLook.h"
#include "support/DataDirTest.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "support/ShownTip.h"
#include "ui/MainWindow/Title/Guide/GuideAnySetpWidget.h"

namespace corvane::test {
namespace attendance_guide_test {

using Corvane::CAttendanceGuide;
using Form = Ui_CAttendanceGuideClass;
using Controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;
using ClientConfig = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>;

// The widget of the form a message is expected at.
template <auto Member>
QWidget* At(const Form& ui)
{
    return ui.*Member;
}

// The attendance module as the wizard sees it: known names, a scripted
// answer to the creation, and what was asked.
class CFakeAttendance : public IAttendanceManager
{
public:
    bool IsShiftNameExist(const std::string& name) override
    {
        m_asked.push_back(name);
        return m_names.count(name) > 0;
    }
    int AddShiftSchedule(const ShiftScheduleStruct* schedule) override
    {
        m_added.push_back(*schedule);
        return m_iAnswer;
    }

    std::set<std::string> m_names;
    int m_iAnswer = kAdded;
    std::vector<std::string> m_asked;
    std::vector<ShiftScheduleStruct> m_added;
};

class CFakeOrganizations : public IOrganizationExManager
{
public:
    void GetRootOrganization(OrganizationStruct& organization) override
    {
        if (!m_root.strName.empty())
            organization = m_root;
    }
    OrganizationStruct m_root;
};

class AttendanceGuideTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        m_organizations.m_root.strName = "Head Office";
        Controller::Instance()->SetAttendanceManagers(&m_attendance, &m_organizations);
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CDialogScript::Clear();
        CloseToolkitNotices();
        Controller::ReleaseInstance();
        ClientConfig::ReleaseInstance();
        DataDirTest::TearDown();
    }

    std::unique_ptr<CAttendanceGuide> MakeGuide()
    {
        auto guide = std::make_unique<CAttendanceGuide>(nullptr);
        guide->show();
        return guide;
    }

    static void SetLanguage(const QString& dataDir, int language)
    {
        QFile file(dataDir + "Setup.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ClientConfig Version=\"2.8.0.0\"><Language><Value>" +
                   QByteArray::number(language) + "</Value></Language></ClientConfig>\n");
        file.close();
        ASSERT_TRUE(ClientConfig::Instance()->LoadConfigXml(dataDir + "Setup.xml"));
    }

    static void Next(CAttendanceGuide& guide) { guide.GetForm().m_NextBtn->click(); }
    static void Previous(CAttendanceGuide& guide) { guide.GetForm().m_PreviousBtn->click(); }

    // Steps 1 and 2 passed with the name and type given, the times left as proposed.
    static void ReachThirdStep(CAttendanceGuide& guide, int type, const QString& name = QStringLiteral("Day"))
    {
        const Form& ui = guide.GetForm();
        ui.m_HomeBtn->click();
        ui.m_pScheduleName->setText(name);
        ui.m_pScheduleComobx->setCurrentIndex(type);
        Next(guide);
        Next(guide);
        ASSERT_EQ(guide.GetCurrentStep(), 3);
    }

    // What the operator is told and where the keyboard went.
    static QString TipText()
    {
        const QLabel* tip = ShownTip();
        return tip ? tip->text() : QString();
    }

    CFakeAttendance m_attendance;
    CFakeOrganizations m_organizations;
};

TEST_F(AttendanceGuideTest, TheStepsAreWalkedFromTheWelcomePageToTheFinishPage)
{
    const ClientLook look;
    auto guide = MakeGuide();
    const Form& ui = guide->GetForm();
    EXPECT_EQ(guide->GetTitle(), QStringLiteral("Attendance Guide"));
    EXPECT_EQ(guide->size(), QSize(1000, 732));
    EXPECT_EQ(ui.m_stackedWidget->currentWidget(), ui.m_pHome);
    EXPECT_EQ(ui.m_HomeText->text(), QStringLiteral("Welcome to use Attendance Guide"));
    EXPECT_EQ(ui.m_HomeBtn->text(), QStringLiteral("Enter Wizard"));
    Screenshot("guide-attendance-welcome", guide.get());

    ui.m_HomeBtn->click();
    ui.m_pScheduleName->setText(QStringLiteral("Day"));
    ui.m_pScheduleComobx->setCurrentIndex(2);
    const struct
    {
        int step;
        QWidget* page;
        bool previous;
        bool bar;
        const char* screenshot;
    } steps[] = {
        {1, ui.m_pCreateSchedule, false, true, "guide-attendance-create-schedule"},
        {2, ui.m_pShiftSetting, true, true, "guide-attendance-shift-settings"},
        {3, ui.m_pConfigureAttendance, true, true, "guide-attendance-parameters"},
        {4, ui.m_finish, true, false, "guide-attendance-finished"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(guide->GetCurrentStep(), s.step);
        EXPECT_EQ(ui.m_stackedWidget->currentWidget(), ui.m_pAccessGuide) << s.step;
        EXPECT_EQ(ui.m_pStackWidget->currentWidget(), s.page) << s.step;
        EXPECT_EQ(ui.m_GuidSetp->GetCurrentSetp(), s.step);
        EXPECT_EQ(ui.m_bottonwidget->isVisible(), s.bar) << s.step;
        EXPECT_EQ(ui.m_PreviousBtn->isVisibleTo(ui.m_bottonwidget), s.previous) << s.step;
        EXPECT_EQ(ui.m_NextBtn->text(), QStringLiteral("Next"));
        Screenshot(s.screenshot, guide.get());
        Next(*guide);
    }
    EXPECT_EQ(guide->GetCurrentStep(), 4) << "no step after the last";
    EXPECT_EQ(ui.m_finishtext->text(), QStringLiteral("Done."));
    EXPECT_EQ(ui.m_looktext->text(), QStringLiteral("Go and have a look at"));
    EXPECT_EQ(ui.m_looktext_link->text(), QStringLiteral("Attendance"));
    EXPECT_EQ(ui.m_looktext_link->palette().color(QPalette::WindowText), QColor(54, 113, 234));
    EXPECT_TRUE(m_attendance.m_added.empty()) << "nothing is written on the way";

    Previous(*guide);
    Previous(*guide);
    Previous(*guide);
    EXPECT_EQ(guide->GetCurrentStep(), 1);
    EXPECT_FALSE(ui.m_PreviousBtn->isVisibleTo(ui.m_bottonwidget));
    Previous(*guide);
    EXPECT_EQ(guide->GetCurrentStep(), 1) << "the welcome page is not reached again";
    EXPECT_EQ(ui.m_stackedWidget->currentWidget(), ui.m_pAccessGuide);
}

TEST_F(AttendanceGuideTest, TheLanguageChoosesTheWelcomePictureAndTheTitleFont)
{
    const struct
    {
        int language;
        const char* picture;
        const char* family;
    } cases[] = {{0, "AttendanceGuideEn.png", "Arial"},
                 {1, "AttendanceGuideCh.png", "微软雅黑"},
                 {19, "AttendanceGuideEn.png", "Arial"}};
    for (const auto& c : cases) {
        SetLanguage(DataDir(), c.language);
        auto guide = MakeGuide();
        const Form& ui = guide->GetForm();
        EXPECT_TRUE(ui.m_HomeIcon->styleSheet().contains(QLatin1String(c.picture))) << c.language;
        EXPECT_TRUE(QFile::exists(":/Corvane/Guide/Images/Guide/AlarmGuide/" + QLatin1String(c.picture)));
        EXPECT_EQ(ui.m_pConfigerTitle->font().family(), QString::fromUtf8(c.family)) << c.language;
        EXPECT_EQ(ui.m_HomeText->font().pixelSize(), 24);
    }
}

TEST_F(AttendanceGuideTest, StepOneChecksTheNameAndTheType)
{
    m_attendance.m_names = {"Day"};
    const struct
    {
        const char* shows;
        QString name;
        int type;
        bool manager;
        const char* message;
        QWidget* (*at)(const Form&);
    } cases[] = {
        {"blanks only", QStringLiteral("   "), 1, true, "Name cannot be empty.", At<&Form::m_pScheduleName>},
        {"the placeholder typed in", QStringLiteral("Please enter the name of the shift"), 1, true,
         "Name cannot be empty.", At<&Form::m_pScheduleName>},
        {"a name in use, blanks around it", QStringLiteral("  Day "), 1, true, "Name cannot be repetition.",
         At<&Form::m_pScheduleName>},
        {"no type", QStringLiteral("Night"), 0, true, "Please select the type of attendance.",
         At<&Form::m_pScheduleComobx>},
        {"a new name and a type", QStringLiteral("Night"), 1, true, nullptr, nullptr},
        {"without a manager the name is not looked up", QStringLiteral("Day"), 2, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Controller::Instance()->SetAttendanceManagers(c.manager ? &m_attendance : nullptr, &m_organizations);
        m_attendance.m_asked.clear();
        auto guide = MakeGuide();
        const Form& ui = guide->GetForm();
        ui.m_HomeBtn->click();
        ui.m_pScheduleName->setText(c.name);
        ui.m_pScheduleComobx->setCurrentIndex(c.type);
        Next(*guide);
        if (c.message) {
            EXPECT_EQ(guide->GetCurrentStep(), 1) << c.shows;
            EXPECT_EQ(TipText(), QLatin1String(c.message)) << c.shows;
            EXPECT_EQ(guide->focusWidget(), c.at(ui)) << c.shows;
        } else {
            EXPECT_EQ(guide->GetCurrentStep(), 2) << c.shows;
            EXPECT_EQ(guide->GetArrangeType(), c.type) << c.shows;
        }
        if (c.manager && c.name.trimmed() != QStringLiteral("Please enter the name of the shift") &&
            !c.name.trimmed().isEmpty()) {
            EXPECT_EQ(m_attendance.m_asked, std::vector<std::string>{c.name.trimmed().toStdString()}) << c.shows;
        } else {
            EXPECT_TRUE(m_attendance.m_asked.empty()) << c.shows;
        }
    }
}

TEST_F(AttendanceGuideTest, TheTypeLaysOutTheSecondAndThirdPage)
{
    auto guide = MakeGuide();
    const Form& ui = guide->GetForm();
    ui.m_HomeBtn->click();
    ui.m_pScheduleName->setText(QStringLiteral("Day"));
    const struct
    {
        int type;
        const char* firstLabel;
        bool twoFrames;
        QTime first;
        QTime second;
    } cases[] = {
        {1, "Time to Work:", false, QTime(8, 30), QTime(18, 0)},
        {2, "Morning commute time:", true, QTime(8, 30), QTime(12, 0)},
    };
    for (const auto& c : cases) {
        ui.m_pScheduleComobx->setCurrentIndex(c.type);
        Next(*guide);
        ASSERT_EQ(guide->GetCurrentStep(), 2);
        EXPECT_EQ(ui.m_pTimeWorkLabel1->text(), QLatin1String(c.firstLabel));
        for (QWidget* second : {static_cast<QWidget*>(ui.m_pTimeWorkLabel2), static_cast<QWidget*>(ui.m_pTimeDuty3),
                                static_cast<QWidget*>(ui.label_7), static_cast<QWidget*>(ui.m_pTimeDuty4)})
            EXPECT_EQ(!second->isHidden(), c.twoFrames) << c.type;
        EXPECT_EQ(!ui.widget->isHidden(), !c.twoFrames);
        EXPECT_EQ(!ui.widget_4->isHidden(), !c.twoFrames);
        EXPECT_EQ(!ui.widget_2->isHidden(), c.twoFrames);
        EXPECT_EQ(!ui.widget_5->isHidden(), c.twoFrames);
        EXPECT_EQ(ui.m_pTimeDuty1->time(), c.first);
        EXPECT_EQ(ui.m_pTimeDuty2->time(), c.second);
        if (c.twoFrames) {
            EXPECT_EQ(ui.m_pTimeWorkLabel2->text(), QStringLiteral("Afternoon commute time:"));
        }
        Previous(*guide);
    }
}

TEST_F(AttendanceGuideTest, StepTwoChecksTheOrderOfTheTimes)
{
    const struct
    {
        const char* shows;
        int type;
        QTime times[4];
        const char* message;
        CorvaGUIToolkit::CTimeEdit* Form::*at;
    } cases[] = {
        {"a start equal to the end",
         1,
         {QTime(8, 30), QTime(8, 30)},
         "Work time is not earlier than working hours",
         &Form::m_pTimeDuty2},
        {"a start after the end",
         1,
         {QTime(18, 0), QTime(8, 30)},
         "Work time is not earlier than working hours",
         &Form::m_pTimeDuty2},
        {"a morning end at the afternoon start",
         2,
         {QTime(8, 30), QTime(12, 0), QTime(12, 0), QTime(18, 0)},
         "Working hours in the afternoon can not be earlier than the morning hours",
         &Form::m_pTimeDuty3},
        {"an afternoon start at its end",
         2,
         {QTime(8, 30), QTime(12, 0), QTime(13, 0), QTime(13, 0)},
         "Afternoon work time can not be earlier than the afternoon time",
         &Form::m_pTimeDuty4},
        {"a morning start after its end",
         2,
         {QTime(12, 30), QTime(12, 0), QTime(13, 0), QTime(18, 0)},
         "Work time is not earlier than working hours",
         &Form::m_pTimeDuty2},
        {"one frame in order", 1, {QTime(7, 0), QTime(15, 0)}, nullptr, nullptr},
        {"two frames in order", 2, {QTime(7, 0), QTime(11, 0), QTime(11, 1), QTime(15, 0)}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        auto guide = MakeGuide();
        const Form& ui = guide->GetForm();
        ui.m_HomeBtn->click();
        ui.m_pScheduleName->setText(QStringLiteral("Day"));
        ui.m_pScheduleComobx->setCurrentIndex(c.type);
        Next(*guide);
        CorvaGUIToolkit::CTimeEdit* fields[] = {ui.m_pTimeDuty1, ui.m_pTimeDuty2, ui.m_pTimeDuty3, ui.m_pTimeDuty4};
        for (int i = 0; i < 2 * c.type; ++i)
            fields[i]->setTime(c.times[i]);
        Next(*guide);
        if (c.message) {
            EXPECT_EQ(guide->GetCurrentStep(), 2) << c.shows;
            EXPECT_EQ(TipText(), QLatin1String(c.message)) << c.shows;
            EXPECT_EQ(guide->focusWidget(), ui.*(c.at)) << c.shows;
            continue;
        }
        ASSERT_EQ(guide->GetCurrentStep(), 3) << c.shows;
        Next(*guide);
        ASSERT_EQ(guide->GetCurrentStep(), 4) << c.shows;
        const std::vector<ShiftTimeFrameStruct>& frames = guide->GetSchedule().vecTimeFrames;
        ASSERT_EQ(int(frames.size()), c.type) << c.shows;
        EXPECT_EQ(frames.front().tmStart, c.times[0]) << "the times are stored on Next";
        EXPECT_EQ(frames.back().tmEnd, c.times[2 * c.type - 1]);
    }
}

// The windows of the third page, in the order 1, 2, 9, 10 for one frame
// and 3, 4, 11, 12, 7, 8, 13, 14 for two.
std::vector<QTime> Windows(const Form& ui, int type)
{
    if (type == 1)
        return {ui.timeEdit_onDuty_1->time(), ui.timeEdit_onDuty_2->time(), ui.timeEdit_onDuty_9->time(),
                ui.timeEdit_onDuty_10->time()};
    return {ui.timeEdit_onDuty_3->time(),  ui.timeEdit_onDuty_4->time(), ui.timeEdit_onDuty_11->time(),
            ui.timeEdit_onDuty_12->time(), ui.timeEdit_onDuty_7->time(), ui.timeEdit_onDuty_8->time(),
            ui.timeEdit_onDuty_13->time(), ui.timeEdit_onDuty_14->time()};
}

TEST_F(AttendanceGuideTest, TheProposedWindowsFollowTheTimes)
{
    const auto t = [](int h, int m) { return QTime(h, m); };
    const struct
    {
        const char* shows;
        int type;
        std::vector<QTime> times;
        std::vector<QTime> windows;
    } cases[] = {
        {"one frame as proposed", 1, {}, {t(8, 0), t(9, 0), t(17, 30), t(18, 30)}},
        {"one frame near midnight: clamped to the day",
         1,
         {t(0, 10), t(23, 45)},
         {t(0, 0), t(0, 40), t(23, 15), t(23, 59)}},
        {"two frames as proposed",
         2,
         {},
         {t(8, 0), t(9, 0), t(11, 30), t(12, 30), t(13, 0), t(14, 0), t(17, 30), t(18, 30)}},
        {"a 21-minute lunch shares 10 minutes each way",
         2,
         {t(8, 30), t(12, 0), t(12, 21), t(18, 0)},
         {t(8, 0), t(9, 0), t(11, 30), t(12, 10), t(12, 11), t(12, 51), t(17, 30), t(18, 30)}},
        {"a 20-minute lunch keeps a minute between the two shares",
         2,
         {t(8, 30), t(12, 0), t(12, 20), t(18, 0)},
         {t(8, 0), t(9, 0), t(11, 30), t(12, 9), t(12, 11), t(12, 50), t(17, 30), t(18, 30)}},
        {"a 1-minute lunch shares nothing",
         2,
         {t(8, 30), t(12, 0), t(12, 1), t(18, 0)},
         {t(8, 0), t(9, 0), t(11, 30), t(12, 0), t(12, 1), t(12, 31), t(17, 30), t(18, 30)}},
        {"short frames keep their windows inside the lunch share",
         2,
         {t(8, 30), t(8, 35), t(8, 40), t(8, 50)},
         {t(8, 0), t(8, 37), t(8, 5), t(8, 37), t(8, 38), t(9, 10), t(8, 48), t(9, 20)}},
    };
    for (const auto& c : cases) {
        auto guide = MakeGuide();
        const Form& ui = guide->GetForm();
        ui.m_HomeBtn->click();
        ui.m_pScheduleName->setText(QStringLiteral("Day"));
        ui.m_pScheduleComobx->setCurrentIndex(c.type);
        Next(*guide);
        CorvaGUIToolkit::CTimeEdit* fields[] = {ui.m_pTimeDuty1, ui.m_pTimeDuty2, ui.m_pTimeDuty3, ui.m_pTimeDuty4};
        for (std::size_t i = 0; i < c.times.size(); ++i)
            fields[i]->setTime(c.times[i]);
        Next(*guide);
        ASSERT_EQ(guide->GetCurrentStep(), 3) << c.shows;
        EXPECT_EQ(Windows(ui, c.type), c.windows) << c.shows;
    }
}

TEST_F(AttendanceGuideTest, TheWindowsAreRefilledOnlyWhenTheTypeChanges)
{
    auto guide = MakeGuide();
    const Form& ui = guide->GetForm();
    ReachThirdStep(*guide, 1);
    ui.timeEdit_onDuty_1->setTime(QTime(7, 45));
    Previous(*guide);
    ui.m_pTimeDuty1->setTime(QTime(9, 0));
    Next(*guide);
    EXPECT_EQ(Windows(ui, 1), (std::vector<QTime>{QTime(7, 45), QTime(9, 0), QTime(17, 30), QTime(18, 30)}))
        << "same type: the windows stay as they were";

    Previous(*guide);
    Previous(*guide);
    ui.m_pScheduleComobx->setCurrentIndex(2);
    Next(*guide);
    Next(*guide);
    Previous(*guide);
    Previous(*guide);
    ui.m_pScheduleComobx->setCurrentIndex(1);
    Next(*guide);
    EXPECT_EQ(ui.m_pTimeDuty1->time(), QTime(9, 0)) << "the one-frame times were kept";
    Next(*guide);
    EXPECT_EQ(Windows(ui, 1), (std::vector<QTime>{QTime(8, 30), QTime(9, 30), QTime(17, 30), QTime(18, 30)}))
        << "the type came back: refilled from the stored times";
}

// One case of the third step: a change to the proposed values, and what it makes Next say where.
struct ThirdStepCase
{
    const char* shows;
    int type;
    std::function<void(const Form&)> change;
    const char* message;
    QWidget* (*at)(const Form&);
};

std::vector<ThirdStepCase> ThirdStepCases()
{
    const auto set = [](CorvaGUIToolkit::CTimeEdit* Form::*field, QTime time) {
        return [field, time](const Form& ui) { (ui.*field)->setTime(time); };
    };
    const auto both = [](std::function<void(const Form&)> a, std::function<void(const Form&)> b) {
        return [a, b](const Form& ui) {
            a(ui);
            b(ui);
        };
    };
    const auto inOff = [](const Form& ui) { ui.checkBox_mustIn->setChecked(false); };
    const auto outOff = [](const Form& ui) { ui.checkBox_mustIn_3->setChecked(false); };
    const auto late = [](const char* text) { return [text](const Form& ui) { ui.lineEdit_6->setText(text); }; };
    const auto early = [](const char* text) { return [text](const Form& ui) { ui.lineEdit_7->setText(text); }; };
    const char* range = "value is out of range";
    const char* small = "value too small";
    const char* empty = "Input cannot be empty.";
    const auto none = [](const Form&) {};
    return {
        {"as proposed, one frame", 1, none, nullptr, nullptr},
        {"as proposed, two frames", 2, none, nullptr, nullptr},
        {"late minutes blank", 1, late("  "), empty, At<&Form::lineEdit_6>},
        {"early minutes empty", 2, early(""), empty, At<&Form::lineEdit_7>},
        {"late minutes empty without Must Clock In", 1, both(inOff, late("")), nullptr, nullptr},
        {"sign-in opens after the start", 1, set(&Form::timeEdit_onDuty_1, QTime(8, 45)), range,
         At<&Form::timeEdit_onDuty_1>},
        {"sign-in closes before the start", 1, set(&Form::timeEdit_onDuty_2, QTime(8, 20)), small,
         At<&Form::timeEdit_onDuty_2>},
        {"sign-out opens after the end", 1, set(&Form::timeEdit_onDuty_9, QTime(18, 10)), range,
         At<&Form::timeEdit_onDuty_9>},
        {"sign-out closes before the end", 1, set(&Form::timeEdit_onDuty_10, QTime(17, 50)), small,
         At<&Form::timeEdit_onDuty_10>},
        {"without Must Clock In the window is not held to the start", 1,
         both(inOff, set(&Form::timeEdit_onDuty_1, QTime(8, 45))), nullptr, nullptr},
        {"sign-in closes after sign-out closes, Must Clock In off", 1,
         both(inOff, set(&Form::timeEdit_onDuty_2, QTime(19, 0))), range, At<&Form::timeEdit_onDuty_2>},
        {"sign-out opens before sign-in opens, Must Clock Out off", 1,
         both(outOff, set(&Form::timeEdit_onDuty_9, QTime(7, 0))), small, At<&Form::timeEdit_onDuty_9>},
        {"a window opening at the start leaves no late minute", 1, set(&Form::timeEdit_onDuty_1, QTime(8, 30)), range,
         At<&Form::lineEdit_6>},
        {"late minutes past the window", 1, late("31"), range, At<&Form::lineEdit_6>},
        {"late minutes filling the window", 1, late("30"), nullptr, nullptr},
        {"early minutes past the window", 1, early("31"), range, At<&Form::lineEdit_7>},
        {"morning sign-in opens after the start", 2, set(&Form::timeEdit_onDuty_3, QTime(8, 40)), range,
         At<&Form::timeEdit_onDuty_3>},
        {"morning sign-in closes before the start", 2, set(&Form::timeEdit_onDuty_4, QTime(8, 20)), small,
         At<&Form::timeEdit_onDuty_4>},
        {"morning sign-out opens after the end", 2, set(&Form::timeEdit_onDuty_11, QTime(12, 10)), range,
         At<&Form::timeEdit_onDuty_11>},
        {"morning sign-out closes before the end", 2, set(&Form::timeEdit_onDuty_12, QTime(11, 50)), small,
         At<&Form::timeEdit_onDuty_12>},
        {"afternoon sign-in opens after the start", 2, set(&Form::timeEdit_onDuty_7, QTime(13, 40)), range,
         At<&Form::timeEdit_onDuty_7>},
        {"afternoon sign-in closes before the start", 2, set(&Form::timeEdit_onDuty_8, QTime(13, 20)), small,
         At<&Form::timeEdit_onDuty_8>},
        {"afternoon sign-out opens after the end", 2, set(&Form::timeEdit_onDuty_13, QTime(18, 10)), range,
         At<&Form::timeEdit_onDuty_13>},
        {"afternoon sign-out closes before the end", 2, set(&Form::timeEdit_onDuty_14, QTime(17, 50)), small,
         At<&Form::timeEdit_onDuty_14>},
        {"afternoon sign-in opens before morning sign-out closes", 2, set(&Form::timeEdit_onDuty_7, QTime(12, 20)),
         small, At<&Form::timeEdit_onDuty_7>},
        {"morning sign-out closes before morning sign-in closes", 2, set(&Form::timeEdit_onDuty_4, QTime(12, 40)),
         range, At<&Form::timeEdit_onDuty_4>},
        {"afternoon sign-out closes before afternoon sign-in closes", 2, set(&Form::timeEdit_onDuty_8, QTime(18, 40)),
         range, At<&Form::timeEdit_onDuty_8>},
        {"morning sign-out opens before morning sign-in opens", 2,
         both(outOff, set(&Form::timeEdit_onDuty_11, QTime(7, 50))), small, At<&Form::timeEdit_onDuty_11>},
        {"afternoon sign-out opens before afternoon sign-in opens", 2,
         both(outOff, set(&Form::timeEdit_onDuty_13, QTime(12, 50))), small, At<&Form::timeEdit_onDuty_13>},
        {"a morning sign-in closing at the start leaves no late minute", 2, set(&Form::timeEdit_onDuty_4, QTime(8, 30)),
         range, At<&Form::lineEdit_6>},
        {"an afternoon sign-in closing at the start leaves no late minute", 2,
         set(&Form::timeEdit_onDuty_8, QTime(13, 30)), range, At<&Form::lineEdit_6>},
        {"a morning sign-out opening at the end leaves no early minute", 2,
         set(&Form::timeEdit_onDuty_11, QTime(12, 0)), range, At<&Form::lineEdit_7>},
        {"an afternoon sign-out opening at the end leaves no early minute", 2,
         set(&Form::timeEdit_onDuty_13, QTime(18, 0)), range, At<&Form::lineEdit_7>},
    };
}

TEST_F(AttendanceGuideTest, StepThreeChecksTheWindowsAndTolerancesInOrder)
{
    for (const ThirdStepCase& c : ThirdStepCases()) {
        auto guide = MakeGuide();
        const Form& ui = guide->GetForm();
        ReachThirdStep(*guide, c.type);
        c.change(ui);
        Next(*guide);
        if (c.message) {
            EXPECT_EQ(guide->GetCurrentStep(), 3) << c.shows;
            EXPECT_EQ(TipText(), QLatin1String(c.message)) << c.shows;
            EXPECT_EQ(guide->focusWidget(), c.at(ui)) << c.shows;
            EXPECT_TRUE(guide->GetSchedule().vecTimeFrames.empty()) << c.shows << ": the record stays as it was";
        } else {
            EXPECT_EQ(guide->GetCurrentStep(), 4) << c.shows;
        }
    }
}

TEST_F(AttendanceGuideTest, StepThreeBuildsTheRecordFromTheFields)
{
    auto guide = MakeGuide();
    const Form& ui = guide->GetForm();
    ReachThirdStep(*guide, 2, QStringLiteral(" Früh "));
    ui.timeEdit_onDuty_3->setTime(QTime(8, 10));
    ui.timeEdit_onDuty_14->setTime(QTime(18, 45));
    ui.lineEdit_6->setText(QStringLiteral(" 5 "));
    ui.lineEdit_7->setText(QStringLiteral("7"));
    ui.checkBox_mustIn_3->setChecked(false);
    ui.checkBox_mustIn_5->setChecked(true);
    Next(*guide);
    Previous(*guide);
    Next(*guide);
    ASSERT_EQ(guide->GetCurrentStep(), 4);

    const ShiftScheduleStruct& s = guide->GetSchedule();
    EXPECT_EQ(s.strName.str(), "Früh") << "trimmed, in UTF-8";
    EXPECT_TRUE(s.bMustClockIn);
    EXPECT_FALSE(s.bMustClockOut);
    EXPECT_TRUE(s.bDefaultForAllDepartments);
    EXPECT_EQ(s.iLateMinutes, 5);
    EXPECT_EQ(s.iEarlyMinutes, 7) << "read whatever the switch says";
    EXPECT_TRUE(s.strText.empty());
    ASSERT_EQ(s.vecTimeFrames.size(), 2u) << "a second pass replaces the frames";
    const struct
    {
        const char* name;
        QTime start;
        QTime end;
        std::vector<int> offsets;
    } frames[] = {{"Morning commute time", QTime(8, 30), QTime(12, 0), {20, 30, 30, 30}},
                  {"Afternoon commute time", QTime(13, 30), QTime(18, 0), {30, 30, 30, 45}}};
    for (std::size_t i = 0; i < 2; ++i) {
        const ShiftTimeFrameStruct& f = s.vecTimeFrames[i];
        EXPECT_EQ(f.strName.str(), frames[i].name);
        EXPECT_EQ(f.tmStart, frames[i].start);
        EXPECT_EQ(f.tmEnd, frames[i].end);
        EXPECT_EQ((std::vector<int>{f.iSignInBefore, f.iSignInAfter, f.iSignOutBefore, f.iSignOutAfter}),
                  frames[i].offsets)
            << frames[i].name;
        EXPECT_TRUE(f.strText.empty());
    }

    auto single = MakeGuide();
    ReachThirdStep(*single, 1);
    single->GetForm().checkBox_mustIn->setChecked(false);
    Next(*single);
    ASSERT_EQ(single->GetSchedule().vecTimeFrames.size(), 1u);
    const ShiftTimeFrameStruct& day = single->GetSchedule().vecTimeFrames[0];
    EXPECT_EQ(day.strName.str(), "Morning and evening commute time");
    EXPECT_EQ(day.iSignInBefore, 30) << "the sign-in offsets are kept without Must Clock In";
    EXPECT_EQ(day.tmEnd, QTime(18, 0));
}

TEST_F(AttendanceGuideTest, TheMustClockSwitchesEnableTheirMinutes)
{
    auto guide = MakeGuide();
    const Form& ui = guide->GetForm();
    EXPECT_TRUE(ui.lineEdit_6->isEnabled());
    EXPECT_TRUE(ui.lineEdit_7->isEnabled());
    const struct
    {
        CorvaGUIToolkit::CCheckBox* box;
        CorvaGUIToolkit::CLineEdit* minutes;
        CorvaGUIToolkit::CLineEdit* other;
    } cases[] = {{ui.checkBox_mustIn, ui.lineEdit_6, ui.lineEdit_7},
                 {ui.checkBox_mustIn_3, ui.lineEdit_7, ui.lineEdit_6}};
    for (const auto& c : cases) {
        c.box->setChecked(false);
        EXPECT_FALSE(c.minutes->isEnabled());
        EXPECT_TRUE(c.other->isEnabled());
        c.box->setChecked(true);
        EXPECT_TRUE(c.minutes->isEnabled());
    }
}

TEST_F(AttendanceGuideTest, DefaultForAllDepartmentsNeedsARootOrganization)
{
    const struct
    {
        const char* shows;
        bool manager;
        const char* root;
        bool enabled;
    } cases[] = {{"no organization manager", false, "Head Office", false},
                 {"an empty root organization", true, "", false},
                 {"a root organization", true, "Head Office", true}};
    for (const auto& c : cases) {
        m_organizations.m_root.strName = c.root;
        Controller::Instance()->SetAttendanceManagers(&m_attendance, c.manager ? &m_organizations : nullptr);
        auto guide = MakeGuide();
        EXPECT_EQ(guide->GetForm().checkBox_mustIn_5->isEnabled(), c.enabled) << c.shows;
        EXPECT_FALSE(guide->GetForm().checkBox_mustIn_5->isChecked()) << c.shows;
    }
    Controller::ReleaseInstance();
    auto guide = MakeGuide();
    EXPECT_FALSE(guide->GetForm().checkBox_mustIn_5->isEnabled()) << "no controller";
}

TEST_F(AttendanceGuideTest, TheLinkCreatesTheScheduleAndEndsTheDialog)
{
    const struct
    {
        const char* shows;
        bool manager;
        int answer;
        int result;
        QStringList notices;
    } cases[] = {
        {"created", true, IAttendanceManager::kAdded, QDialog::Accepted, {}},
        {"no manager: nothing to create", false, IAttendanceManager::kAdded, QDialog::Accepted, {}},
    };
    for (const auto& c : cases) {
        CloseToolkitNotices();
        m_attendance.m_added.clear();
        m_attendance.m_iAnswer = c.answer;
        Controller::Instance()->SetAttendanceManagers(c.manager ? &m_attendance : nullptr, &m_organizations);
        auto guide = MakeGuide();
        ReachThirdStep(*guide, 1, QStringLiteral("Night"));
        Next(*guide);
        emit guide->GetForm().m_looktext_link->SignalMouseClicked();
        EXPECT_EQ(guide->result(), c.result) << c.shows;
        EXPECT_FALSE(guide->isVisible()) << c.shows << ": the dialog ends";
        EXPECT_EQ(ShownToolkitNotices(), c.notices) << c.shows;
        ASSERT_EQ(m_attendance.m_added.size(), c.manager ? 1u : 0u) << c.shows;
        if (c.manager) {
            EXPECT_EQ(m_attendance.m_added[0].strName.str(), "Night") << c.shows;
        }
    }
}

// A schedule the module refuses is told, and the wizard goes back to where
// the entries can be changed, all of them kept: to the name when the name was
// taken meanwhile, else to the last step, from which the next try goes.
TEST_F(AttendanceGuideTest, ARefusedScheduleIsToldAndTheEntriesStay)
{
    const struct
    {
        const char* shows;
        int answer;
        bool nameTaken;
        int step;
        QString notice;
        QString tip;
    } cases[] = {
        {"too many time frames", IAttendanceManager::kTimeFrameLimit, false, 3,
         "Up to 32 numbers of time frame can be added.", ""},
        {"too many shifts", IAttendanceManager::kShiftLimit, false, 3, "Up to 64 numbers of shift can be added.", ""},
        {"the store failed", IAttendanceManager::kRefused, false, 3, "Adding the shift schedule failed.", ""},
        {"refused for a reason of its own", 9, false, 3, "Adding the shift schedule failed.", ""},
        {"the name was taken meanwhile", IAttendanceManager::kRefused, true, 1, "", "Name cannot be repetition."},
    };
    for (const auto& c : cases) {
        CloseToolkitNotices();
        m_attendance.m_added.clear();
        m_attendance.m_names.clear();
        m_attendance.m_iAnswer = c.answer;
        auto guide = MakeGuide();
        const Form& ui = guide->GetForm();
        ReachThirdStep(*guide, 2, QStringLiteral("Night"));
        ui.lineEdit_6->setText(QStringLiteral("7"));
        Next(*guide);
        if (c.nameTaken)
            m_attendance.m_names.insert("Night");
        emit ui.m_looktext_link->SignalMouseClicked();
        EXPECT_TRUE(guide->isVisible()) << c.shows << ": the wizard stays";
        EXPECT_EQ(guide->GetCurrentStep(), c.step) << c.shows;
        EXPECT_TRUE(ui.m_bottonwidget->isVisible()) << c.shows << ": the steps can be walked again";
        EXPECT_EQ(ShownToolkitNotices(), c.notice.isEmpty() ? QStringList() : QStringList{c.notice}) << c.shows;
        EXPECT_EQ(TipText(), c.tip) << c.shows;
        Screenshot(QStringLiteral("attendance-guide-refused-") + QString(c.shows).replace(' ', '-'), guide.get());
        EXPECT_EQ(ui.m_pScheduleName->text(), QStringLiteral("Night")) << c.shows;
        EXPECT_EQ(ui.m_pScheduleComobx->currentIndex(), 2) << c.shows;
        EXPECT_EQ(ui.lineEdit_6->text(), QStringLiteral("7")) << c.shows;
        if (c.nameTaken) {
            ui.m_pScheduleName->setText(QStringLiteral("Night 2"));
            Next(*guide);
            Next(*guide);
        }
        m_attendance.m_iAnswer = IAttendanceManager::kAdded;
        Next(*guide);
        ASSERT_EQ(guide->GetCurrentStep(), 4) << c.shows;
        emit ui.m_looktext_link->SignalMouseClicked();
        EXPECT_EQ(guide->result(), QDialog::Accepted) << c.shows;
        ASSERT_EQ(m_attendance.m_added.size(), 2u) << c.shows;
        EXPECT_EQ(m_attendance.m_added[1].strName.str(), c.nameTaken ? "Night 2" : "Night") << c.shows;
        EXPECT_EQ(m_attendance.m_added[1].iLateMinutes, 7) << c.shows;
        EXPECT_EQ(m_attendance.m_added[1].vecTimeFrames.size(), 2u) << c.shows;
    }
}

TEST_F(AttendanceGuideTest, ClosingAtAnyStepCreatesNothing)
{
    for (int step = 0; step <= 4; ++step) {
        m_attendance.m_added.clear();
        CAttendanceGuide guide(nullptr);
        CorvaGUIToolkit::CDialogScript::Push({QString(), std::nullopt, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                                                  auto& wizard = static_cast<CAttendanceGuide&>(dialog);
                                                  const Form& ui = wizard.GetForm();
                                                  ui.m_pScheduleName->setText(QStringLiteral("Day"));
                                                  ui.m_pScheduleComobx->setCurrentIndex(1);
                                                  if (step > 0)
                                                      ui.m_HomeBtn->click();
                                                  for (int i = 1; i < step; ++i)
                                                      Next(wizard);
                                                  EXPECT_EQ(wizard.GetCurrentStep(), step);
                                                  wizard.GetCloseBtn()->click();
                                              }});
        EXPECT_EQ(guide.exec(), QDialog::Rejected) << step;
        EXPECT_TRUE(m_attendance.m_added.empty()) << step;
    }
}

}  // namespace attendance_guide_test
}  // namespace corvane::test
