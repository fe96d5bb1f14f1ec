#include "ui/MainWindow/Title/AutoBackupWidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QToolTip>

#include "CorvaGUIToolkit/PathComboBox.h"
#include "CorvaApplication/SystemConfigFixture.h"
#include "libFoundry/Singleton.h"
#include "logical/System/AutoBackupManager.h"
#include "support/ShownTip.h"
#include "MainWindow/Title/StoredAutoBackup.h"

namespace corvane::test {
namespace auto_backup_widget_test {

using Corvane::CAutoBackupWidget;

// The form's controls by their object names.
struct Form
{
    explicit Form(const CAutoBackupWidget& form)
    {
        m_pCheckBox_Enable = Find<QCheckBox>(form, "m_pCheckBox_Enable");
        m_pCheckBox_Monday = Find<QCheckBox>(form, "m_pCheckBox_Monday");
        m_pCheckBox_Tuesday = Find<QCheckBox>(form, "m_pCheckBox_Tuesday");
        m_pCheckBox_Wednesday = Find<QCheckBox>(form, "m_pCheckBox_Wednesday");
        m_pCheckBox_Thursday = Find<QCheckBox>(form, "m_pCheckBox_Thursday");
        m_pCheckBox_Sunday = Find<QCheckBox>(form, "m_pCheckBox_Sunday");
        m_pTimeEdit = Find<QDateTimeEdit>(form, "m_pTimeEdit");
        m_pComboBox_Path = Find<CorvaGUIToolkit::CPathComboBox>(form, "m_pComboBox_Path");
        m_pLabel_Date = Find<QLabel>(form, "m_pLabel_Date");
        m_pLabel_Time = Find<QLabel>(form, "m_pLabel_Time");
        m_pLabel_Path = Find<QLabel>(form, "m_pLabel_Path");
        m_pLabel_Kept = Find<QLabel>(form, "m_pLabel_Kept");
    }
    template <class T>
    static T* Find(const CAutoBackupWidget& form, const char* name)
    {
        T* widget = form.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QCheckBox* m_pCheckBox_Enable = nullptr;
    QCheckBox* m_pCheckBox_Monday = nullptr;
    QCheckBox* m_pCheckBox_Tuesday = nullptr;
    QCheckBox* m_pCheckBox_Wednesday = nullptr;
    QCheckBox* m_pCheckBox_Thursday = nullptr;
    QCheckBox* m_pCheckBox_Sunday = nullptr;
    QDateTimeEdit* m_pTimeEdit = nullptr;
    CorvaGUIToolkit::CPathComboBox* m_pComboBox_Path = nullptr;
    QLabel* m_pLabel_Date = nullptr;
    QLabel* m_pLabel_Time = nullptr;
    QLabel* m_pLabel_Path = nullptr;
    QLabel* m_pLabel_Kept = nullptr;
};

// The stored settings over a fresh system database; the process works in the
// data directory, so that relative paths and drive names land there.
class AutoBackupWidgetTest : public SystemConfigFixture
{
protected:
    void SetUp() override
    {
        SystemConfigFixture::SetUp();
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(DataDir());
        Backup()->UninitManager();
        Backup()->InitManager();
        Store({true, 64, "07:30:15", DataPath("archives"), 1234567});
    }
    void TearDown() override
    {
        QToolTip::hideText();
        QDir::setCurrent(m_previousDir);
        SystemConfigFixture::TearDown();
    }

    static CAutoBackupManager* Backup() { return AutoBackupSettings(); }
    static void Store(const AutoBackupParams& params) { Backup()->SetAutoBackupParams(params); }
    static AutoBackupParams Stored() { return StoredAutoBackup(); }

    QString m_previousDir;
};

TEST_F(AutoBackupWidgetTest, TheFormShowsTheStoredSettings)
{
    Store({true, 64 | 4 | 1 | 0x300, "07:30:15", "/srv/backup", 99});
    CAutoBackupWidget form(nullptr);
    const Form ui(form);
    EXPECT_TRUE(ui.m_pCheckBox_Enable->isChecked());
    EXPECT_EQ(form.GetWeekday(), 64 | 4 | 1) << "bits above Sunday are not shown";
    EXPECT_TRUE(ui.m_pCheckBox_Monday->isChecked());
    EXPECT_TRUE(ui.m_pCheckBox_Wednesday->isChecked());
    EXPECT_TRUE(ui.m_pCheckBox_Sunday->isChecked());
    EXPECT_FALSE(ui.m_pCheckBox_Tuesday->isChecked());
    EXPECT_EQ(ui.m_pTimeEdit->time(), QTime(7, 30, 15));
    EXPECT_EQ(ui.m_pTimeEdit->displayFormat(), "HH:mm");
    EXPECT_EQ(ui.m_pComboBox_Path->count(), 1);
    EXPECT_EQ(ui.m_pComboBox_Path->currentText(), "/srv/backup");
    EXPECT_EQ(ui.m_pComboBox_Path->GetFileMode(), QFileDialog::Directory);
    EXPECT_EQ(ui.m_pLabel_Date->text(), "Date:");
    EXPECT_EQ(ui.m_pLabel_Time->text(), "Time:");
    EXPECT_EQ(ui.m_pLabel_Path->text(), "Path:");
    EXPECT_EQ(ui.m_pLabel_Kept->text(), "Only the newest 8 backups are kept.");
    EXPECT_EQ(ui.m_pComboBox_Path->size(), QSize(220, 24));
    EXPECT_EQ(ui.m_pComboBox_Path->toolTip(), "/srv/backup") << "the whole folder, wider than the box";

    // Loading again drops what was typed.
    ui.m_pComboBox_Path->setEditText("/elsewhere");
    EXPECT_EQ(ui.m_pComboBox_Path->toolTip(), "/elsewhere");
    form.InitData();
    EXPECT_EQ(ui.m_pComboBox_Path->currentText(), "/srv/backup");
    EXPECT_EQ(ui.m_pComboBox_Path->count(), 1);
}

TEST_F(AutoBackupWidgetTest, TheEnableBoxSwitchesTheFieldsButNotTheLabels)
{
    Store({false, 1, "00:00:00", "x", 0});
    CAutoBackupWidget form(nullptr);
    const Form ui(form);
    for (bool on : {false, true, false}) {
        if (on != ui.m_pCheckBox_Enable->isChecked())
            ui.m_pCheckBox_Enable->click();
        for (QWidget* field : std::initializer_list<QWidget*>{
                 ui.m_pCheckBox_Monday, ui.m_pCheckBox_Thursday, ui.m_pCheckBox_Sunday, ui.m_pTimeEdit,
                 ui.m_pComboBox_Path})
            EXPECT_EQ(field->isEnabled(), on) << field->objectName().toStdString() << on;
        EXPECT_TRUE(ui.m_pLabel_Date->isEnabled());
        EXPECT_TRUE(ui.m_pLabel_Path->isEnabled());
        EXPECT_TRUE(ui.m_pLabel_Kept->isEnabled());
    }
}

// Each case: the form's state, what the check answers, which tip it shows,
// and whether the record was stored.
TEST_F(AutoBackupWidgetTest, ApplyChecksTheDaysAndTheFolderBeforeStoring)
{
    QDir(DataDir()).mkpath("ready");
    QDir(DataDir()).mkpath("taken/acctesttmp");
    QFile(DataDir() + "afile").open(QIODevice::WriteOnly);
    QDir(DataDir()).mkpath("d:");
    const QString noRight = "No right to write data into the path.Please reset.";
    const QString invalid = "Invalid auto backup path.Please reset.";
    const struct
    {
        const char* name;
        bool enable;
        int mask;
        QString path;
        QString tip;  // empty: accepted
        bool created;
    } cases[] = {
        {"on without a day, even with a good folder", true, 0, DataDir() + "ready", "Please select date.", false},
        {"off without a day, writable folder", false, 0, DataDir() + "ready", "", false},
        {"off, a folder that cannot be written", false, 0, DataDir() + "taken", noRight, false},
        {"off, a relative name", false, 0, "relative", invalid, false},
        {"a folder already holding the probe", true, 2, DataDir() + "taken", noRight, false},
        {"a file in place of the folder", true, 2, DataDir() + "afile", noRight, false},
        {"a new folder under an existing one", true, 8, DataDir() + "fresh", "", true},
        {"a relative name, though its folder could be made", true, 8, "relative", invalid, false},
        {"a drive-letter name", true, 8, "d:/backup", invalid, false},
        {"a missing parent", true, 8, DataDir() + "none/deeper", invalid, false},
        {"a file in place of the parent", true, 8, DataDir() + "afile/new", invalid, false},
        {"a parent that takes no folder, even from root", true, 8, "/proc/corvane-backup", noRight, false},
        {"an empty path", true, 8, "", invalid, false},
    };
    for (const auto& c : cases) {
        const AutoBackupParams before{true, 64, "07:30:15", "before", 1234567};
        Store(before);
        CAutoBackupWidget form(nullptr);
        form.show();
        const Form ui(form);
        ui.m_pCheckBox_Enable->setChecked(c.enable);
        form.SetWeekday(c.mask);
        ui.m_pComboBox_Path->setEditText(c.path);
        ui.m_pTimeEdit->setTime(QTime(23, 5, 9));
        QSignalSpy accepted(&form, &CAutoBackupWidget::SignalAccept);
        QToolTip::hideText();

        const bool ok = form.OnApply();

        EXPECT_EQ(ok, c.tip.isEmpty()) << c.name;
        EXPECT_EQ(accepted.count(), ok ? 1 : 0) << c.name;
        QLabel* tip = ShownTip();
        EXPECT_EQ(tip ? tip->text() : QString(), c.tip) << c.name;
        const AutoBackupParams stored = Stored();
        if (ok) {
            EXPECT_EQ(stored.enable, c.enable) << c.name;
            EXPECT_EQ(stored.weekdayMask, c.mask) << c.name;
            EXPECT_EQ(stored.time, "23:05:09") << c.name;
            EXPECT_EQ(QString::fromStdString(stored.folder), c.path) << c.name;
        } else {
            EXPECT_EQ(stored.folder, before.folder) << c.name << ": nothing stored";
            EXPECT_EQ(stored.weekdayMask, before.weekdayMask) << c.name;
        }
        EXPECT_EQ(stored.lastBackup, before.lastBackup) << c.name;
        EXPECT_EQ(QFileInfo(c.path).isDir(), c.created || c.path.endsWith("ready") || c.path.endsWith("taken"))
            << c.name;
        EXPECT_FALSE(QFileInfo::exists(DataDir() + "ready/acctesttmp")) << c.name << ": the probe is removed";
        if (c.created)
            QDir(c.path).removeRecursively();
    }
}

// Whether the box is ticked or not, the folder stored is one the next
// enabled backup can write into: a missing one is made, one that cannot be
// made is refused, although the path box is greyed while the box is unticked.
TEST_F(AutoBackupWidgetTest, TheFolderIsProbedWhetherOrNotTheBoxIsTicked)
{
    const QString invalid = "Invalid auto backup path.Please reset.";
    const AutoBackupParams before{true, 1, "07:30:15", "before", 1234567};
    const struct
    {
        bool ticked;
        const char* folder;
        QString tip;  // empty: accepted
    } cases[] = {
        {true, "made", ""},
        {false, "made", ""},
        {true, "none/deeper", invalid},
        {false, "none/deeper", invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ticked ? "ticked, " : "unticked, ") + c.folder);
        const QString folder = DataDir() + c.folder;
        QDir(folder).removeRecursively();
        Store(before);
        CAutoBackupWidget form(nullptr);
        form.show();
        const Form ui(form);
        ui.m_pComboBox_Path->setEditText(folder);
        if (ui.m_pCheckBox_Enable->isChecked() != c.ticked)
            ui.m_pCheckBox_Enable->click();
        ASSERT_EQ(ui.m_pComboBox_Path->isEnabled(), c.ticked);
        QToolTip::hideText();

        const bool ok = form.OnApply();

        EXPECT_EQ(ok, c.tip.isEmpty());
        QLabel* tip = ShownTip();
        EXPECT_EQ(tip ? tip->text() : QString(), c.tip);
        EXPECT_EQ(QFileInfo(folder).isDir(), ok);
        EXPECT_EQ(Stored().folder, ok ? folder.toStdString() : before.folder);
        EXPECT_EQ(Stored().enable, ok ? c.ticked : before.enable);
    }
}

TEST_F(AutoBackupWidgetTest, BitsAboveSundayAreNotStoredAgain)
{
    QDir(DataDir()).mkpath("ready");
    Store({true, 0x7f | 0x80 | 0x10000, "01:02:03", DataPath("ready"), 5});
    CAutoBackupWidget form(nullptr);
    ASSERT_TRUE(form.OnApply());
    EXPECT_EQ(Stored().weekdayMask, 0x7f);
    EXPECT_EQ(Stored().time, "01:02:03");
    EXPECT_EQ(Stored().lastBackup, 5);
}

}  // namespace auto_backup_widget_test
}  // namespace corvane::test
