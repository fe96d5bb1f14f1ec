#include "ui/SystemOption/SystemOptionWidget.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "MainWindow/TestAppPlugin.h"
#include "Public/RecordingSound.h"
#include "SystemOption/SystemOptionTest.h"
#include "support/ClientLook.h"
#include "support/Screenshot.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/UserConfig.h"
#include "ui/ResourceManage/SyncTimeMgr.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"

namespace corvane::test {

namespace {


// A page whose save reports what the test sets.
class CReportingPage : public Corvane::CBaseSysOpt
{
public:
    CReportingPage(Ui::CSysOptWidget& ui, QWidget* parent, int result)
        : Corvane::CBaseSysOpt(ui, parent, -1), m_iResult(result)
    {
    }
    void UpdateUi() override {}
    bool Load() override { return true; }
    bool IsChanged() const override { return false; }
    bool Save(SavedResult& result) override
    {
        result.iResult = m_iResult;
        m_strErrorInfo = QStringLiteral("Disk full.");
        return m_iResult == 1;
    }
    bool CheckInputValid() const override { return true; }

private:
    int m_iResult;
};

// Sound files are named inside the data directory.
QString WriteSoundFile(const QString& name)
{
    const QString path = CorvaGUIToolkit::GetTargetPathFile(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("RIFF");
    return path;
}

// The dialog with its previews heard by the test instead of played.
class CListeningDialog : public CSystemOptionWidget
{
public:
    CListeningDialog() : CSystemOptionWidget(nullptr, SystemOptionType::General) {}
    QStringList heard;

protected:
    void StartSound(const QString& path) override { heard << path; }
    void StopSound() override { heard << QStringLiteral("stop"); }
};

}  // namespace

TEST_F(SystemOptionWidgetTest, EachListRowShowsItsOwnPageAndTheAccessPagesComeWithTheirPlugIn)
{
    const QStringList always{"General", "Preview and Playback", "Image", "File", "Toolbar", "Alarm Sound", "Email"};
    const QStringList alwaysPages{"pageGeneral", "pagePreview", "pageImage", "pageFile",
                                  "pageToolbar", "pageAlarm",   "pageEmail"};
    QStringList journal;
    CTestAppPlugin access("PortalisPlugin", nullptr, journal);
    CTestAppPlugin other("MosaiqPlugin", nullptr, journal);
    const struct
    {
        const char* name;
        std::vector<std::pair<CTestAppPlugin*, bool>> plugins;
        QStringList rows;
        QStringList pages;
    } cases[] = {
        {"no access plug-in", {{&other, false}}, always, alwaysPages},
        {"with the access plug-in", {{&access, false}},
         always + QStringList{"VideoIntercom", "AccessControl"},
         alwaysPages + QStringList{"pageIntercom", "pageAccessControl"}},
    };
    for (const auto& c : cases) {
        CLoadedAppPlugins loaded;
        loaded.Load(c.plugins);
        CSystemOptionWidget dialog(nullptr, SystemOptionType::General);
        auto* list = Field<QListWidget>(dialog, "m_pListWidget");
        auto* stack = Field<QStackedWidget>(dialog, "m_pStackedWidget");
        QStringList rows;
        QStringList pages;
        for (int row = 0; row < list->count(); ++row) {
            rows << list->item(row)->text();
            EXPECT_EQ(list->item(row)->toolTip(), list->item(row)->text()) << c.name;
            EXPECT_FALSE(list->item(row)->icon().pixmap(24, 24).isNull())
                << c.name << ": " << rows.back().toStdString();
            pages << stack->widget(row)->objectName();
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(pages, c.pages) << c.name << ": row i shows stack page i";
        EXPECT_EQ(stack->count(), c.pages.size()) << c.name << ": the pages of absent rows are gone";
    }
}

// How many lines each paragraph of the label's rich text takes in its box.
QList<int> LinesPerParagraph(const QLabel& label)
{
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);  // as a label lays out its text
    document.setHtml(label.text());
    document.setTextWidth(label.contentsRect().width());
    document.size();
    QList<int> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty())
            lines << block.layout()->lineCount();
    }
    return lines;
}

// In the client's font the dialog's fixed sizes hold their texts: a long page
// name takes two lines in the narrow page list instead of being cut, each line
// of every page header stays one line, and the alarm sounds' names show whole
// with no sideways scrolling, and no check box of a page is cut.
TEST_F(SystemOptionWidgetTest, InTheClientsFontNoPageNameHeaderLineOrSoundNameIsCut)
{
    const ClientLook look;
    CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
    dialog.show();
    QApplication::processEvents();

    auto* list = Field<QListWidget>(dialog, "m_pListWidget");
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const bool oneLine =
            metrics.horizontalAdvance(item->text()) + list->iconSize().width() <= list->viewport()->width();
        EXPECT_GE(list->visualItemRect(item).height(), (oneLine ? 1 : 2) * metrics.height())
            << item->text().toStdString();
    }

    for (const char* name : {"m_pGeneralInfoLabel", "m_pPreviewInfoLabel", "m_pImageInfoLabel", "m_pFileInfoLabel",
                             "m_pToolbarInfoLabel", "m_pEmailInfoLabel", "m_pAlarmSoundInfoLabel",
                             "m_pServerAuthLabel"}) {
        const QList<int> lines = LinesPerParagraph(*Field<QLabel>(dialog, name));
        EXPECT_FALSE(lines.isEmpty()) << name;
        EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](int count) { return count == 1; }))
            << name << ": " << QString::number(lines.value(0)).toStdString();
    }

    auto* sounds = Field<QTreeView>(dialog, "m_pAlarmSoundTable");
    ASSERT_GT(sounds->model()->rowCount(), 1);
    for (int row = 0; row < sounds->model()->rowCount(); ++row) {
        const QModelIndex name = sounds->model()->index(row, 1);
        EXPECT_GT(sounds->visualRect(name).width(), sounds->fontMetrics().horizontalAdvance(name.data().toString()))
            << name.data().toString().toStdString();
    }
    EXPECT_EQ(sounds->horizontalScrollBar()->maximum(), 0);
    corvane::test::Screenshot(QStringLiteral("system-option-alarm-sound"), &dialog);

    auto* stack = Field<QStackedWidget>(dialog, "m_pStackedWidget");
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        QApplication::processEvents();
        for (const QCheckBox* box : stack->currentWidget()->findChildren<QCheckBox*>()) {
            if (box->isVisible()) {
                EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString() << " is cut";
            }
        }
    }
}

TEST_F(SystemOptionWidgetTest, AModeOpensItsPageOrNoneWhenThePageIsAbsent)
{
    QStringList journal;
    CTestAppPlugin access("PortalisPlugin", nullptr, journal);
    const struct
    {
        const char* name;
        bool accessPlugin;
        SystemOptionType::Type mode;
        QString row;  // empty: no row selected
    } cases[] = {
        {"the controller's e-mail request", false, SystemOptionType::Email, QStringLiteral("Email")},
        {"e-mail with the access pages", true, SystemOptionType::Email, QStringLiteral("Email")},
        {"access control with its plug-in", true, SystemOptionType::AccessControl, QStringLiteral("AccessControl")},
        {"access control without it", false, SystemOptionType::AccessControl, QString()},
    };
    for (const auto& c : cases) {
        CLoadedAppPlugins loaded;
        if (c.accessPlugin)
            loaded.Load({{&access, false}});
        CSystemOptionWidget dialog(nullptr, c.mode);
        const QListWidgetItem* current = Field<QListWidget>(dialog, "m_pListWidget")->currentItem();
        EXPECT_EQ(current ? current->text() : QString(), c.row) << c.name;
    }
}

TEST_F(SystemOptionWidgetTest, ThePromptNamesWhatTakesEffectWhenInOneText)
{
    CSystemOptionWidget dialog(nullptr, SystemOptionType::General);
    using Result = Corvane::CBaseSysOpt::SavedResult;
    const auto saved = [](bool Result::*first, bool Result::*second) {
        Result r;
        r.iResult = 1;
        if (first)
            r.*first = true;
        if (second)
            r.*second = true;
        return r;
    };
    const struct
    {
        const char* name;
        Result result;
        QString prompt;
    } cases[] = {
        {"nothing to note", saved(nullptr, nullptr), QStringLiteral("Save successful.")},
        {"restart and play performance", saved(&Result::bRestartNeeded, &Result::bPlayPerformanceChanged),
         QStringLiteral("Save successful.Vedio saving path has changed, it will take effect after restart client."
                        "The play performance modified, please replay the videos.")},
        {"network performance and the registration ports",
         saved(&Result::bTethraPortChanged, &Result::bNetworkPerformanceChanged),
         QStringLiteral("Save successful.The network performance modified, please re-preview."
                        "Tethra Port has changed, it will take effect after restart client.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialog.SavedPrompt(c.result), c.prompt) << c.name;
    Screenshot(QStringLiteral("SystemOptionGeneral"), &dialog);
}

TEST_F(SystemOptionWidgetTest, EverySaveIsLoggedAndPromptedAsItsReportSays)
{
    const struct
    {
        const char* name;
        int result;
        std::vector<std::int32_t> logs;
        QStringList notices;
    } cases[] = {
        {"saved", 1, {kLocalParamConfigLog}, {QStringLiteral("Save successful.")}},
        {"nothing done", 0, {kLocalParamConfigLog}, {}},
        {"failed", -1, {kLocalParamConfigLog}, {QStringLiteral("Save failed.Disk full.")}},
    };
    for (const auto& c : cases) {
        m_logStore.operation.clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        CSystemOptionWidget dialog(nullptr, SystemOptionType::General);
        Ui::CSysOptWidget form;
        CReportingPage page(form, &dialog, c.result);
        dialog.SaveAndPrompt(&page);
        EXPECT_EQ(OperationLogKinds(), c.logs) << c.name;
        EXPECT_EQ(NoticeTexts(), c.notices) << c.name;
    }
}

TEST_F(SystemOptionWidgetTest, GeneralPageKeepsARetentionNoItemShowsUntilOneIsPicked)
{
    const struct
    {
        const char* name;
        std::uint32_t stored;
        int shown;
        int picked;  // -1: left as shown
        bool changed;
        std::uint32_t saved;
    } cases[] = {
        {"half a month", 15, 1, -1, false, 15},
        {"between items shows the next longer", 100, 3, -1, true, 180},
        {"longer than every item is kept", 365, -1, -1, false, 365},
        {"longer than every item, a week picked", 365, -1, 0, true, 7},
    };
    for (const auto& c : cases) {
        SystemConfig().SetLogRetentionTime(c.stored);
        ASSERT_TRUE(SystemConfig().Save());
        CSystemOptionWidget dialog(nullptr, SystemOptionType::General);
        auto* list = Field<QComboBox>(dialog, "m_pCmbLogRemainTime");
        EXPECT_EQ(list->currentIndex(), c.shown) << c.name;
        if (c.picked >= 0)
            list->setCurrentIndex(c.picked);
        EXPECT_EQ(dialog.CurrentPage()->IsChanged(), c.changed) << c.name;
        SaveShownPage(dialog);
        EXPECT_EQ(SystemConfig().GetLogRetentionTime(), c.saved) << c.name;
    }
}

TEST_F(SystemOptionWidgetTest, GeneralSaveStartsTheDailyTimePassOnlyWhileTicked)
{
    CSyncTimeMgr* sync = CorvaGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance();
    const struct
    {
        const char* name;
        bool ticked;
        bool running;
    } cases[] = {
        {"ticked by a user holding the right", true, true},
        {"unticked", false, false},
    };
    for (const auto& c : cases) {
        CSystemOptionWidget dialog(nullptr, SystemOptionType::General);
        auto* box = Field<QCheckBox>(dialog, "m_pChkAutoSyncTime");
        if (box->isChecked() != c.ticked)
            box->click();
        EXPECT_EQ(Field<QWidget>(dialog, "m_pEditSyncTime")->isEnabled(), c.ticked) << c.name;
        SaveShownPage(dialog);
        EXPECT_EQ(SystemConfig().IsAutoSyncTime(), c.ticked) << c.name;
        EXPECT_EQ(sync->isRunning(), c.running) << c.name;
        EXPECT_EQ(OperationLogKinds().back(), kLocalParamConfigLog) << c.name;
    }
}

TEST_F(SystemOptionWidgetTest, AWebServerPortOnTheAlarmPortIsRefusedUnsaved)
{
    CSystemOptionWidget dialog(nullptr, SystemOptionType::General);
    const std::uint16_t stored = SystemConfig().GetRemoteConfigurationNginxPort();
    Field<QLineEdit>(dialog, "m_pLineEditNginxPort")->setText(Field<QLineEdit>(dialog, "m_pLineEditAlarmPort")->text());
    SaveShownPage(dialog);
    EXPECT_EQ(NoticeTexts(), QStringList{QStringLiteral("Saving failed. Web Server Port conflict, please reconfigure.")});
    EXPECT_EQ(SystemConfig().GetRemoteConfigurationNginxPort(), stored);
    EXPECT_TRUE(OperationLogKinds().empty());
    Screenshot(QStringLiteral("SystemOptionGeneralPortConflict"), &dialog);
}

TEST_F(SystemOptionWidgetTest, FilePageStoresOnlyTheFoldersTheConfigurationAndTheOperatorTake)
{
    CSystemStatusMonitor* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    const std::string stored = SystemConfig().GetVideoSavedPath();
    const QString chosen = QDir::tempPath() + QStringLiteral("/chosen-video/");
    const QString tooLong = QDir::tempPath() + QLatin1Char('/') + QString(270, QLatin1Char('v'));
    constexpr std::uint64_t kNoDisk = std::numeric_limits<std::uint64_t>::max();
    const struct
    {
        const char* name;
        QString folder;
        std::uint64_t minFree;
        int answer;  // to the question about space; -1: none asked
        std::string saved;
        QStringList notices;
    } cases[] = {
        {"unchanged", QString(), 0, -1, stored, {QStringLiteral("Save successful.")}},
        {"new folder with room", chosen, 0, -1, chosen.toStdString(),
         {QStringLiteral("Save successful.Vedio saving path has changed, it will take effect after restart client.")}},
        {"short of room, kept", chosen, kNoDisk, 1, chosen.toStdString(),
         {QStringLiteral("Save successful.Vedio saving path has changed, it will take effect after restart client.")}},
        {"short of room, declined", chosen, kNoDisk, 0, stored, {}},
        {"too long for the configuration", tooLong, 0, -1, stored,
         {QStringLiteral("Save failed.The path is too long.")}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SystemConfig().SetVideoSavedPath(stored));
        ASSERT_TRUE(SystemConfig().Save());
        monitor->SetRecordPath(stored);
        monitor->SetMinFreeSpace(c.minFree);
        Dataloom::CInformationMgr().CloseAllNotices();
        CSystemOptionWidget dialog(nullptr, SystemOptionType::File);
        auto* box = Field<QComboBox>(dialog, "m_pCmbVideoSavePath");
        ASSERT_EQ(box->currentText().toStdString(), stored) << c.name;
        if (!c.folder.isEmpty())
            box->setCurrentText(c.folder);
        if (c.answer >= 0)
            CorvaGUIToolkit::CDialogScript::Push(c.answer, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
        SaveShownPage(dialog);
        EXPECT_EQ(SystemConfig().GetVideoSavedPath(), c.saved) << c.name;
        EXPECT_EQ(monitor->GetRecordPath(), c.saved) << c.name << ": the monitor watches what is stored";
        EXPECT_EQ(NoticeTexts(), c.notices) << c.name;
        if (c.folder.isEmpty())
            Screenshot(QStringLiteral("SystemOptionFile"), &dialog);
        if (c.answer == 0) {
            EXPECT_EQ(box->currentText().toStdString(), stored) << c.name << ": the declined folder is shown again";
        }
    }
    monitor->SetMinFreeSpace(256ull << 20);
}

TEST_F(SystemOptionWidgetTest, PreviewPageShowsTheStreamOffsetAndNamesWhatChanged)
{
    const QString offsetNote = QStringLiteral(
        "Event Playback Stream Offset has changedIt will take effect after research Event record.");
    const struct
    {
        const char* name;
        int stored;
        QString shown;
        bool tickVca;
        int saved;
        QString prompt;
    } cases[] = {
        {"thirty seconds", 0, QStringLiteral("30s"), false, 0, QStringLiteral("Save successful.")},
        {"no offset", 1, QStringLiteral("NO Offset"), false, 1, QStringLiteral("Save successful.")},
        {"an offset no item has", 7, QString(), false, 0, QStringLiteral("Save successful.") + offsetNote},
        {"VCA playback switched", 0, QStringLiteral("30s"), true, 0,
         QStringLiteral("Save successful.VCA Play back only play VCA Videohas changed,"
                        "It will take effect after research VCA record.")},
    };
    for (const auto& c : cases) {
        SystemConfig().SetStreamOffset(static_cast<ISystemConfig::StreamOffset>(c.stored));
        SystemConfig().SetOnlyPlayVCAInVCAPlayBack(false);
        ASSERT_TRUE(SystemConfig().Save());
        Dataloom::CInformationMgr().CloseAllNotices();
        CSystemOptionWidget dialog(nullptr, SystemOptionType::PreviewAndPlayback);
        EXPECT_EQ(Field<QComboBox>(dialog, "m_pCmbStreamOffset")->currentText(), c.shown) << c.name;
        EXPECT_EQ(dialog.CurrentPage()->IsChanged(), c.stored == 7) << c.name;
        if (c.tickVca)
            Field<QCheckBox>(dialog, "m_pChkOnlyPlayVCA")->click();
        if (c.stored == 0 && !c.tickVca)
            Screenshot(QStringLiteral("SystemOptionPreview"), &dialog);
        SaveShownPage(dialog);
        EXPECT_EQ(SystemConfig().GetStreamOffset(), c.saved) << c.name;
        EXPECT_EQ(NoticeTexts(), QStringList{c.prompt}) << c.name;
    }
}

TEST_F(SystemOptionWidgetTest, APreviewPlaysAnExistingFileOnceAndEndsWithTheDialog)
{
    const QString first = WriteSoundFile(QStringLiteral("first.wav"));
    const QString second = WriteSoundFile(QStringLiteral("second.wav"));
    CListeningDialog dialog;
    const struct
    {
        const char* name;
        QString asked;
        QStringList heard;
        QStringList notices;
    } cases[] = {
        {"no file named", QString(), {}, {}},
        {"a missing file", QStringLiteral("gone.wav"), {},
         {QStringLiteral("Local Parameters Settings File does not exist.")}},
        {"a file", QStringLiteral("first.wav"), {QStringLiteral("stop"), first}, {}},
        {"another file ends the first", QStringLiteral("second.wav"),
         {QStringLiteral("stop"), first, QStringLiteral("stop"), second}, {}},
    };
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        dialog.OnAlarmSoundPlay(c.asked);
        EXPECT_EQ(dialog.heard, c.heard) << c.name;
        EXPECT_EQ(NoticeTexts(), c.notices) << c.name;
    }
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.heard.back(), QStringLiteral("stop")) << "closing ends the preview";
}

TEST_F(SystemOptionWidgetTest, APreviewIsAskedOfTheSoundModuleAndEndsWithTheDialog)
{
    const QString first = WriteSoundFile(QStringLiteral("first.wav"));
    const QString second = WriteSoundFile(QStringLiteral("second.wav"));
    RecordingSound sound;
    CSystemOptionWidget dialog(nullptr, SystemOptionType::General);
    dialog.OnAlarmSoundPlay(QStringLiteral("first.wav"));
    EXPECT_EQ(sound.Journal(), QStringList{QStringLiteral("start ") + first});
    dialog.OnAlarmSoundPlay(QStringLiteral("second.wav"));
    dialog.show();
    dialog.close();
    EXPECT_EQ(sound.Journal(), (QStringList{QStringLiteral("start ") + first, QStringLiteral("stop ") + first,
                                            QStringLiteral("start ") + second, QStringLiteral("stop ") + second}));
}

}  // namespace corvane::test
