// The edit-function dialog as the user works it: it opens from its tile with
// the pages offered at present ticked, stores what the user changed, and the
// control panel offers the pages chosen.
#include "ui/MainWindow/EditFunctionWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ControlPanelTest.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/MainWindow/EditFunctionInterface.h"
#include "ui/MainWindow/OperationPanelFrameLayout.h"
#include "ui/MainWindow/PanelFrame.h"
#include "ui/MainWindow/PanelItemLabel.h"

namespace corvane::test {
namespace edit_function_widget_test {

using Config = Dataloom::CClientConfigManager;
using CorvaGUIToolkit::CDialogScript;
using Corvane::CControlPanelManager;
using Corvane::CEditFunctionWidget;

// The two groups of boxes, which store an unticked box differently.
const std::map<Config::ConfigKey, const char*> kBoxes = {
    {Config::FaceDetectionShow, "m_pChkFace"},
    {Config::BehaviorAnalyseShow, "m_pChkBehavior"},
    {Config::VechicalDetectionShow, "m_pChkVechicalPlate"},
    {Config::CountingShow, "m_pChkCounting"},
    {Config::HeatMapShow, "m_pChkHeatMap"},
    {Config::PeopleCountingShow, "m_pChkPeopleCounting"},
    {Config::RoadTrafficShow, "m_pChkRoadTraffic"},
    {Config::FaceCaptureShow, "m_pChFaceCapture"},
    {Config::ThermometryMapShow, "m_pChkThermometryMap"},
    {Config::MainViewShow, "m_pChkMainview"},
    {Config::PlaybackShow, "m_pChkPlayback"},
    {Config::AccessAndIntercomShow, "m_pChkAccessAndIntercom"},
    {Config::AccessRealtimeControlShow, "m_pChkAccessRealtimeControl"},
    {Config::WorkAttendanceShow, "m_pChkWorkAttendance"},
    {Config::AlarmHostShow, "m_pChkAlarmHost"},
    {Config::FerrantNodeShow, "m_pCheckBox_Ferrant"},
    {Config::RealtimeAlarmShow, "m_pChkRealtimeAlarm"},
    {Config::AlarmEventShow, "m_pChkAlarmEvent"},
    {Config::VideoWallShow, "m_pChkVideoWall"},
    {Config::EMapShow, "m_pChkEMap"},
    {Config::HumanDetectionShow, "m_pChkHuman"},
    {Config::VehicleQVIXDetectionShow, "m_pChkVechicalQVIX"},
    {Config::AlarmFaceContrastShow, "m_pChkFaceContrastAlarm"},
    {Config::AlarmHumanSnapShow, "m_pChkAlarmHumanSnap"},
    {Config::WaitInLineDetectionShow, "m_pChkWaitInLine"},
    {Config::MixedTargetDetAlarmShow, "m_pChkMixedTargetAlarm"},
    {Config::FaceCheckInShow, "m_pChkFaceCheckIn"},
    {Config::FaceHighFrequencyAlarmShow, "m_pChkFaceHighFreAlarm"},
};

// The frame ID of each box's page.
const std::map<const char*, const char*> kPages = {
    {"m_pChkFace", "SmartPictureFace"},
    {"m_pChkBehavior", "SmartPictureBehavior"},
    {"m_pChkVechicalPlate", "SmartPictureVehicle"},
    {"m_pChkCounting", "Counting"},
    {"m_pChkHeatMap", "HeatMap"},
    {"m_pChkPeopleCounting", "PeopleCounting"},
    {"m_pChkRoadTraffic", "RoadTraffic"},
    {"m_pChFaceCapture", "FaceCapture"},
    {"m_pChkThermometryMap", "TemperatureMap"},
    {"m_pChkMainview", "PrimaryLiveView"},
    {"m_pChkPlayback", "Playback"},
    {"m_pChkAccessAndIntercom", "PortalisPlugin"},
    {"m_pChkAccessRealtimeControl", "DoorwatchPlugin"},
    {"m_pChkWorkAttendance", "RosterPlugin"},
    {"m_pChkAlarmHost", "PanelviewPlugin"},
    {"m_pCheckBox_Ferrant", "FerrantAppPlugin"},
    {"m_pChkRealtimeAlarm", "TriagePlugin"},
    {"m_pChkAlarmEvent", "AlarmEvent"},
    {"m_pChkVideoWall", "MosaiqPlugin"},
    {"m_pChkEMap", "CARTAPlugin"},
    {"m_pChkHuman", "SmartPictureHuman"},
    {"m_pChkVechicalQVIX", "SmartPictureVehicleQVIX"},
    {"m_pChkFaceContrastAlarm", "AlarmFaceContrast"},
    {"m_pChkAlarmHumanSnap", "AlarmHumanSnap"},
    {"m_pChkWaitInLine", "WaitInLineDetection"},
    {"m_pChkMixedTargetAlarm", "MixedTargetDetectionAlarm"},
    {"m_pChkFaceCheckIn", "FaceCheckIn"},
    {"m_pChkFaceHighFreAlarm", "FaceHighFrequencyAlarm"},
};

QCheckBox* Box(const QWidget& dialog, const char* name)
{
    auto* box = dialog.findChild<QCheckBox*>(QLatin1String(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

void Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    // A box the language hides is still worked through its state.
    if (button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    else
        button->click();
}

// The frame IDs of the operation grid's shown tiles.
QStringList ShownTiles(const Corvane::CPanelFrame& frame)
{
    QStringList tiles;
    const QGridLayout& grid = *frame.GetOperationLayout();
    for (int cell = 0; cell < 6; ++cell) {
        QLayoutItem* item = grid.itemAtPosition(cell / 3, cell % 3);
        const auto* tile = item ? qobject_cast<Corvane::CPanelItemLabel*>(item->widget()) : nullptr;
        if (tile && tile->isVisibleTo(grid.parentWidget()))
            tiles.append(tile->GetFrameID());
    }
    return tiles;
}

class EditFunctionWidgetTest : public ControlPanelTest
{
protected:
    void SetUp() override
    {
        ControlPanelTest::SetUp();
        CDialogScript::Clear();
        CorvaGUIToolkit::CObjectSingleton<CControlPanelManager>::ReleaseInstance();
    }

    void TearDown() override
    {
        CDialogScript::Clear();
        CorvaGUIToolkit::CObjectSingleton<CControlPanelManager>::ReleaseInstance();
        ControlPanelTest::TearDown();
    }

    static CControlPanelManager* Manager() { return CControlPanelManager::Instance(); }

    // Every page a box chooses has a descriptor, as when all are installed.
    void InstallAllPages()
    {
        for (const auto& page : kPages)
            AddOperationPage(page.second, QStringLiteral("%1Plugin").arg(page.second));
    }

    // The names of the boxes the dialog shows, in reading order.
    static QStringList ShownBoxes(const CEditFunctionWidget& dialog)
    {
        QList<QCheckBox*> boxes;
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (!box->isHidden())
                boxes.append(box);
        }
        std::sort(boxes.begin(), boxes.end(), [](const QCheckBox* a, const QCheckBox* b) {
            return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
        });
        QStringList names;
        for (const QCheckBox* box : boxes)
            names.append(box->objectName());
        return names;
    }

    static std::optional<QString> Stored(Config::ConfigKey key)
    {
        const auto item = Config()->GetClientConfig(key);
        return item ? std::optional<QString>(item->Value) : std::nullopt;
    }

    // Runs the dialog as its page opens it; work acts in it before the
    // button named finishes it. The dialog's result.
    static int Run(const std::function<void(CEditFunctionWidget&)>& work, bool confirm = true)
    {
        std::optional<int> result;
        CDialogScript::Push(
            {QStringLiteral("Corvane::CEditFunctionWidget"), std::nullopt, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                 auto& edit = static_cast<CEditFunctionWidget&>(dialog);
                 work(edit);
                 Click(confirm ? edit.GetConfirmBtn() : edit.GetCancelBtn());
                 result = edit.result();
             }});
        Corvane::CEditFunctionInterface page;
        page.ShowDialog(nullptr);
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        return result.value_or(-1);
    }

    // A plug-in's page: the registry holds it, the test keeps it.
    Corvane::CEditFunctionInterface m_editPage;
};

TEST_F(EditFunctionWidgetTest, TickingAPageInTheDialogMakesTheControlPanelOfferIt)
{
    AddOperationPage("HeatMap", "HeatMapPlugin");
    Registry().Register(Corvane::CViewStoregeManager::OperationList, &m_editPage, "ToolsPlugin");
    Corvane::CViewElementManager::Instance()->AddViewElement(&m_editPage, "ToolsPlugin");
    Corvane::CPanelFrame frame;
    frame.SetControlPanelManager(Manager());
    frame.show();
    ASSERT_EQ(ShownTiles(frame), QStringList{"EditFunction"});
    ASSERT_TRUE(Login("super"));

    QStringList seen;
    CDialogScript::Push(
        {QStringLiteral("Corvane::CEditFunctionWidget"), std::nullopt, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
             auto& edit = static_cast<CEditFunctionWidget&>(dialog);
             seen << edit.GetTitle() << (Box(edit, "m_pChkHeatMap")->isChecked() ? "ticked" : "clear");
             Click(Box(edit, "m_pChkHeatMap"));
             Click(edit.GetConfirmBtn());
         }});
    auto* editTile =
        qobject_cast<Corvane::CPanelItemLabel*>(frame.GetOperationLayout()->itemAtPosition(0, 0)->widget());
    ASSERT_NE(editTile, nullptr);
    QTest::mouseClick(editTile, Qt::LeftButton);

    EXPECT_EQ(seen, (QStringList{"Edit Function", "clear"}));
    EXPECT_EQ(Stored(Config::HeatMapShow), QString("true"));
    EXPECT_EQ(ShownTiles(frame), (QStringList{"HeatMap", "EditFunction"}));
}

TEST_F(EditFunctionWidgetTest, TheBoxesStartFromTheOfferAndOnlyAChangeIsStored)
{
    InstallAllPages();
    ASSERT_TRUE(Config()->SaveConfigXml(Config::MainViewShow, "true", true));
    ASSERT_TRUE(Config()->SaveConfigXml(Config::ThermometryMapShow, "true", true));
    for (const char* frameID : {"PrimaryLiveView", "Playback", "TemperatureMap"})
        Manager()->FilterOperatorView(frameID);
    QSignalSpy updated(Controller(), &CPublicClientController::SignalSupportDeviceTypeUpdated);
    const auto before = [] {
        std::map<Config::ConfigKey, std::optional<QString>> values;
        for (const auto& box : kBoxes)
            values[box.first] = Stored(box.first);
        return values;
    };
    const auto initial = before();

    QStringList ticked;
    EXPECT_EQ(Run([&](CEditFunctionWidget& dialog) {
                  for (const auto& box : kBoxes) {
                      if (Box(dialog, box.second)->isChecked())
                          ticked << box.second;
                  }
                  EXPECT_FALSE(dialog.IsChanged());
              }),
              QDialog::Accepted)
        << "confirming without a change still closes";
    EXPECT_EQ(ticked, (QStringList{"m_pChkThermometryMap", "m_pChkMainview"}));
    EXPECT_EQ(before(), initial) << "nothing stored";
    EXPECT_EQ(updated.count(), 0);

    EXPECT_EQ(Run([](CEditFunctionWidget& dialog) { Click(Box(dialog, "m_pChkHeatMap")); }, false), QDialog::Rejected);
    EXPECT_EQ(before(), initial) << "cancelling stores nothing";
    EXPECT_EQ(updated.count(), 0);

    // Main view was offered, playback was not and keeps its default; the
    // hidden thermometry box keeps its offer.
    Run([](CEditFunctionWidget& dialog) {
        Click(Box(dialog, "m_pChkMainview"));
        Click(Box(dialog, "m_pChkWaitInLine"));
        EXPECT_TRUE(dialog.IsChanged());
    });
    EXPECT_EQ(updated.count(), 1);
    std::map<Config::ConfigKey, std::optional<QString>> expected;
    for (const auto& box : kBoxes)
        expected[box.first] = std::nullopt;
    expected[Config::MainViewShow] = QString("false");
    expected[Config::ThermometryMapShow] = QString("true");
    expected[Config::WaitInLineDetectionShow] = QString("true");
    for (Config::ConfigKey key :
         {Config::AlarmFaceContrastShow, Config::AlarmHumanSnapShow, Config::MixedTargetDetAlarmShow,
          Config::FaceCheckInShow, Config::FaceHighFrequencyAlarmShow})
        expected[key] = QString("false");
    EXPECT_EQ(before(), expected);
}

// A box whose page is not installed would choose a page that never appears:
// only the installed pages are offered, packed at the start of their section,
// and a section with none loses its heading.
TEST_F(EditFunctionWidgetTest, OnlyTheBoxesOfInstalledPagesAreShown)
{
    const struct
    {
        const char* what;
        QStringList installed;
        QStringList shown;  // in reading order
        QStringList headings;
        QStringList sameRow;  // boxes of one section, far apart in the form
    } cases[] = {
        {"none", {}, {}, {}, {}},
        {"live view and two statistics pages",
         {"PrimaryLiveView", "Counting", "RoadTraffic"},
         {"m_pChkMainview", "m_pChkCounting", "m_pChkRoadTraffic"},
         {"Video", "Data Statistics"},
         {"m_pChkCounting", "m_pChkRoadTraffic"}},
        {"plug-ins' pages and one the language hides",
         {"PanelviewPlugin", "TemperatureMap", "MosaiqPlugin", "AlarmFaceContrast"},
         {"m_pChkAlarmHost", "m_pChkVideoWall", "m_pChkFaceContrastAlarm"},
         {"Non Video", "Extened Function"},
         {"m_pChkVideoWall", "m_pChkFaceContrastAlarm"}},
    };
    ASSERT_TRUE(Config()->SaveConfigXml(Config::Language, "0", true));
    // Chosen earlier, then taken away: its box stays away and keeps its choice.
    ASSERT_TRUE(Config()->SaveConfigXml(Config::HeatMapShow, "true", true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Registry().UnInit();
        Corvane::CViewElementManager::ReleaseInstance();
        for (const QString& frameID : c.installed)
            AddOperationPage(frameID, frameID + "Plugin");
        Manager()->FilterOperatorView("HeatMap");

        CEditFunctionWidget dialog;
        dialog.show();
        QCoreApplication::processEvents();

        EXPECT_EQ(ShownBoxes(dialog), c.shown);
        QStringList headings;
        for (const QLabel* label : dialog.GetSetUpUiWidget()->findChildren<QLabel*>()) {
            if (label->isVisible())
                headings.append(label->text());
        }
        EXPECT_EQ(headings, c.headings);
        if (!c.sameRow.isEmpty()) {
            EXPECT_EQ(Box(dialog, c.sameRow[0].toLatin1())->y(), Box(dialog, c.sameRow[1].toLatin1())->y())
                << "a section's boxes close up";
        }
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(dialog.focusWidget(), Box(dialog, c.shown[0].toLatin1()));
        }
        EXPECT_TRUE(Box(dialog, "m_pChkHeatMap")->isChecked());
        EXPECT_FALSE(dialog.IsChanged());
    }
}

TEST_F(EditFunctionWidgetTest, TheLanguageDecidesWhichBoxesAreShown)
{
    const char* const chineseOnly[] = {"m_pChFaceCapture", "m_pChkMixedTargetAlarm", "m_pChkAlarmHumanSnap",
                                       "m_pChkFaceHighFreAlarm"};
    InstallAllPages();
    for (const char* language : {"1", "0", "2"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Config()->SaveConfigXml(Config::Language, language, true));
        const bool chinese = QLatin1String(language) == QLatin1String("1");
        CEditFunctionWidget dialog;
        EXPECT_TRUE(Box(dialog, "m_pChkThermometryMap")->isHidden());
        EXPECT_EQ(Box(dialog, "m_pCheckBox_Ferrant")->isHidden(), chinese);
        for (const char* name : chineseOnly)
            EXPECT_EQ(Box(dialog, name)->isHidden(), !chinese) << name;
        EXPECT_FALSE(Box(dialog, "m_pChkHeatMap")->isHidden());
        EXPECT_EQ(dialog.focusWidget(), Box(dialog, "m_pChkMainview"));
    }
}

// The dialog is 560 by 560 unless the boxes' texts need more: in every
// language each shown box gets the width its text and picture ask for.
TEST_F(EditFunctionWidgetTest, EveryShownBoxKeepsItsWholeText)
{
    InstallAllPages();
    for (const char* language : {"1", "0"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Config()->SaveConfigXml(Config::Language, language, true));
        CEditFunctionWidget dialog;
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_GE(dialog.width(), 560);
        EXPECT_GE(dialog.height(), 560);
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->isVisible()) {
                EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
            }
        }
    }
}

// Every box shows its page's picture at the form's size, and the page its
// own in the control panel, the tab bar and the View menu: a picture no
// resource holds leaves a blank where the icon should be.
TEST_F(EditFunctionWidgetTest, EveryBoxAndThePageShowAPicture)
{
    CEditFunctionWidget dialog;
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), static_cast<int>(kBoxes.size()));
    for (const QCheckBox* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        // A picture no resource holds still gives a non-null QIcon, but no pixmap.
        ASSERT_FALSE(box->icon().pixmap(box->iconSize()).isNull());
        const QSize shown = box->icon().actualSize(box->iconSize());
        EXPECT_EQ(std::max(shown.width(), shown.height()), box->iconSize().width());
    }

    const struct
    {
        const char* where;
        QPixmap picture;
        int size;
    } pictures[] = {
        {"control panel", m_editPage.GetPanelIcon(), 56},
        {"tab", m_editPage.GetTabIcon(), 32},
        {"View menu", m_editPage.GetMenuIcon(), 16},
    };
    for (const auto& picture : pictures) {
        EXPECT_FALSE(picture.picture.isNull()) << picture.where;
        EXPECT_EQ(picture.picture.size(), QSize(picture.size, picture.size)) << picture.where;
    }
}

}  // namespace edit_function_widget_test
}  // namespace corvane::test
