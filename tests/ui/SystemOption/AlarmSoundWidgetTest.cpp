#include "ui/SystemOption/SystemOptionWidget/AlarmSoundWidget.h"

#include <functional>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TableView.h"
#include "Dataloom/InformationMgr.h"
#include "OptionPagesTest.h"
#include "logical/System/SystemConfig.h"
#include "support/Screenshot.h"
#include "ui/SystemOption/SystemOptionWidget.h"

namespace corvane::test {

namespace {

constexpr int kBuiltInRows = 6;  // no alarm host in the test site

std::vector<std::string> StoredSoundNames(const CSystemConfig& config)
{
    std::vector<SelfAlarmSound> sounds;
    config.GetAllAlarmSound(sounds);
    std::vector<std::string> names;
    for (const SelfAlarmSound& sound : sounds)
        names.push_back(sound.Name);
    return names;
}

}  // namespace

class AlarmSoundWidgetTest : public OptionPagesTest
{
protected:
    CAlarmSoundWidget& Table(const QWidget& dialog) { return *Field<CAlarmSoundWidget>(dialog, "m_pSoundTableView"); }
    QTreeView& View(const QWidget& dialog) { return *Field<QTreeView>(dialog, "m_pAlarmSoundTable"); }
    void Click(const QWidget& dialog, const char* button) { Field<QPushButton>(dialog, button)->click(); }
    // The name cell's editor takes the text and finishes: the one a new
    // sound opens with, or the one a double click opens.
    void Rename(const QWidget& dialog, int row, const QString& name)
    {
        QTreeView& view = View(dialog);
        const QModelIndex cell = view.model()->index(row, CAlarmSoundWidget::kNameColumn);
        auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(cell));
        if (!editor) {
            view.setCurrentIndex(cell);
            emit static_cast<CorvaGUIToolkit::CTableView&>(view).SignalDoubleClicked(cell);
            editor = qobject_cast<QLineEdit*>(view.indexWidget(cell));
        }
        ASSERT_NE(editor, nullptr);
        editor->setText(name);
        emit editor->editingFinished();
        // The finished editor goes at the next turn of the dialog's event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A press on another row of the page list, as the operator leaves the page.
    void ClickListRow(const QWidget& dialog, int row)
    {
        auto* list = Field<QListWidget>(dialog, "m_pListWidget");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    }
    // On screen and active, as the operator has it before typing a name.
    static void ShowActive(CSystemOptionWidget& dialog)
    {
        dialog.show();
        QCoreApplication::processEvents();
    }
    static void AnswerSaveQuestion(int answer)
    {
        CorvaGUIToolkit::CDialogScript::Push(answer, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
    }
};

TEST_F(AlarmSoundWidgetTest, NewSoundsTakeTheNextFreeNameAndTheOtherAlarmFile)
{
    ASSERT_TRUE(SystemConfig().SetOtherAlarmSoundFile("other.wav"));
    unsigned int taken = 0;
    ASSERT_TRUE(SystemConfig().NewAlarmSound(taken, "Self Define Sound1", "a.wav"));
    ASSERT_TRUE(SystemConfig().Save());
    CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
    const QStandardItemModel& model = *Table(dialog).Model();
    EXPECT_EQ(model.rowCount(), kBuiltInRows + 1);
    Click(dialog, "m_pAddSound");
    Click(dialog, "m_pAddSound");
    const struct
    {
        const char* name;
        int row;
        const char* sound;
    } cases[] = {
        {"the plain name first", kBuiltInRows + 1, "Self Define Sound"},
        {"past the name a stored sound has", kBuiltInRows + 2, "Self Define Sound2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.index(c.row, CAlarmSoundWidget::kNameColumn).data().toString(), QString::fromLatin1(c.sound))
            << c.name;
        EXPECT_TRUE(model.index(c.row, CAlarmSoundWidget::kFileColumn).data().toString().endsWith("other.wav"))
            << c.name;
    }
    EXPECT_EQ(model.index(kBuiltInRows + 1, 0).data(CAlarmSoundWidget::kSoundIDRole).toUInt(), 12u);
    Screenshot(QStringLiteral("SystemOptionAlarmSound"), &dialog);
}

TEST_F(AlarmSoundWidgetTest, TheTableStopsAtItsLimit)
{
    CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
    const QStandardItemModel& model = *Table(dialog).Model();
    while (model.rowCount() < CAlarmSoundWidget::kMaxRows)
        Click(dialog, "m_pAddSound");
    EXPECT_TRUE(NoticeTexts().isEmpty());
    Click(dialog, "m_pAddSound");
    EXPECT_EQ(model.rowCount(), CAlarmSoundWidget::kMaxRows);
    EXPECT_EQ(NoticeTexts(), QStringList{QStringLiteral("Reach maximum number")});
}

TEST_F(AlarmSoundWidgetTest, SoundsAddedOrDeletedOnAPageClosedUnsavedAreUndone)
{
    unsigned int kept = 0;
    ASSERT_TRUE(SystemConfig().NewAlarmSound(kept, "Door", "door.wav"));
    ASSERT_TRUE(SystemConfig().Save());
    const struct
    {
        const char* name;
        const char* button;
    } cases[] = {{"an added sound", "m_pAddSound"}, {"a deleted sound", "m_pDelSound"}};
    for (const auto& c : cases) {
        {
            CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
            View(dialog).setCurrentIndex(Table(dialog).Model()->index(kBuiltInRows, 0));
            Click(dialog, c.button);
            EXPECT_TRUE(dialog.CurrentPage()->IsChanged()) << c.name;
            CorvaGUIToolkit::CDialogScript::Push(0, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));  // do not save
            dialog.OnClose();
        }
        // A later save of the options stores only what was saved.
        ASSERT_TRUE(SystemConfig().Save()) << c.name;
        EXPECT_EQ(StoredSoundNames(SystemConfig()), std::vector<std::string>{"Door"}) << c.name;
        EXPECT_FALSE(SystemConfig().IsAlarmSoundChanged()) << c.name;
    }
}

TEST_F(AlarmSoundWidgetTest, DeletingRenumbersTheRowsBelow)
{
    CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
    for (int sound = 0; sound < 3; ++sound)
        Click(dialog, "m_pAddSound");
    const QStandardItemModel& model = *Table(dialog).Model();
    View(dialog).setCurrentIndex(model.index(kBuiltInRows, 0));
    EXPECT_TRUE(Field<QPushButton>(dialog, "m_pDelSound")->isEnabled());
    Click(dialog, "m_pDelSound");
    ASSERT_EQ(model.rowCount(), kBuiltInRows + 2);
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.index(row, 0).data().toString(), QString::number(row + 1));
    View(dialog).setCurrentIndex(model.index(0, 0));
    EXPECT_FALSE(Field<QPushButton>(dialog, "m_pDelSound")->isEnabled()) << "a built-in row stays";
}

TEST_F(AlarmSoundWidgetTest, AnEmptyOrRepeatedNameIsRefusedAndTheSaveFails)
{
    const struct
    {
        const char* name;
        QString sound;
        QStringList notices;
    } cases[] = {
        {"a built-in class's name", QStringLiteral("Motion Sound"), {QStringLiteral("The sound name has existed.")}},
        {"no name", QString(), {QStringLiteral("The sound name is can not be empty.")}},
    };
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
        Click(dialog, "m_pAddSound");
        Rename(dialog, kBuiltInRows, c.sound);
        EXPECT_EQ(NoticeTexts(), c.notices) << c.name;
        EXPECT_FALSE(dialog.CurrentPage()->CheckInputValid()) << c.name;
        Corvane::CBaseSysOpt::SavedResult result;
        EXPECT_FALSE(dialog.CurrentPage()->Save(result)) << c.name;
        EXPECT_EQ(result.iResult, -1) << c.name;
    }
}

TEST_F(AlarmSoundWidgetTest, ARefusedNameIsToldOnEveryWayToSaveAndThePageStays)
{
    const struct
    {
        const char* name;
        std::function<void(CSystemOptionWidget&)> save;
    } ways[] = {
        {"the Save button", [this](CSystemOptionWidget& dialog) { Click(dialog, "m_pSaveBtn"); }},
        {"leaving for the General page, agreeing to save",
         [this](CSystemOptionWidget& dialog) {
             AnswerSaveQuestion(1);
             ClickListRow(dialog, 0);
         }},
        {"closing, agreeing to save",
         [](CSystemOptionWidget& dialog) {
             AnswerSaveQuestion(1);
             dialog.GetCloseBtn()->click();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
        ShowActive(dialog);
        auto* stack = Field<QStackedWidget>(dialog, "m_pStackedWidget");
        const int alarmPage = stack->currentIndex();
        Click(dialog, "m_pAddSound");
        Rename(dialog, kBuiltInRows, QString());
        Dataloom::CInformationMgr().CloseAllNotices();

        way.save(dialog);
        EXPECT_EQ(NoticeTexts(), QStringList{QStringLiteral("Save failed.Alarm sound name is not correct.")});
        EXPECT_EQ(stack->currentIndex(), alarmPage);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(OperationLogKinds().empty()) << "nothing was saved";
        EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 0);
        if (&way == ways)
            Screenshot(QStringLiteral("SystemOptionAlarmSoundNameRefused"), &dialog);
    }
}

TEST_F(AlarmSoundWidgetTest, AReloadedPageDropsARefusedNameAndSavesAgain)
{
    CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
    ShowActive(dialog);
    const int alarmRow = Field<QListWidget>(dialog, "m_pListWidget")->currentRow();
    Click(dialog, "m_pAddSound");
    Rename(dialog, kBuiltInRows, QString());
    ASSERT_FALSE(dialog.CurrentPage()->CheckInputValid());
    AnswerSaveQuestion(0);  // leave without saving: the page is loaded again
    ClickListRow(dialog, 0);
    ClickListRow(dialog, alarmRow);
    ASSERT_EQ(Table(dialog).Model()->rowCount(), kBuiltInRows) << "the unsaved sound is gone";
    Dataloom::CInformationMgr().CloseAllNotices();

    Click(dialog, "m_pSaveBtn");
    EXPECT_EQ(NoticeTexts(), QStringList{QStringLiteral("Save successful.")});
}

TEST_F(AlarmSoundWidgetTest, ARenamedSoundIsStoredBySave)
{
    CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
    Click(dialog, "m_pAddSound");
    Rename(dialog, kBuiltInRows, QStringLiteral("Gate"));
    EXPECT_TRUE(dialog.CurrentPage()->CheckInputValid());
    Click(dialog, "m_pSaveBtn");
    EXPECT_EQ(StoredSoundNames(SystemConfig()), std::vector<std::string>{"Gate"});
    EXPECT_FALSE(dialog.CurrentPage()->IsChanged());
}

TEST_F(AlarmSoundWidgetTest, TheTestIconAsksForTheRowsFile)
{
    ASSERT_TRUE(SystemConfig().SetMotionSoundFile("/sounds/motion.wav"));
    CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
    CAlarmSoundWidget& table = Table(dialog);
    QSignalSpy asked(&table, &CAlarmSoundWidget::SignalPlayAlarmSound);
    auto& view = static_cast<CorvaGUIToolkit::CTableView&>(View(dialog));
    emit view.SignalClicked(table.Model()->index(0, CAlarmSoundWidget::kNameColumn), CorvaGUIToolkit::DisplayDataRole);
    EXPECT_EQ(asked.count(), 0) << "only the test column plays";
    emit view.SignalClicked(table.Model()->index(0, CAlarmSoundWidget::kTestColumn), CorvaGUIToolkit::ActionIconRole);
    ASSERT_EQ(asked.count(), 1);
    const QString file = table.Model()->index(0, CAlarmSoundWidget::kFileColumn).data().toString();
    EXPECT_TRUE(file.endsWith(QStringLiteral("motion.wav"))) << file.toStdString();
    EXPECT_EQ(asked.front().front().toString(), file);
    EXPECT_EQ(NoticeTexts(), QStringList{QStringLiteral("Local Parameters Settings File does not exist.")});
}

TEST_F(AlarmSoundWidgetTest, AnOperatorWithoutTheRightCannotChangeSounds)
{
    LogInOperator();
    CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
    EXPECT_FALSE(Field<QWidget>(dialog, "pageAlarm")->isEnabled());
    EXPECT_FALSE(Field<QPushButton>(dialog, "m_pAddSound")->isEnabled());
    EXPECT_FALSE(Field<QPushButton>(dialog, "m_pSaveBtn")->isEnabled());
}

}  // namespace corvane::test
