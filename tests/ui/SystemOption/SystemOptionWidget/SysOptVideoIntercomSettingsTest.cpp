#include "ui/SystemOption/SystemOptionWidget/SysOptVideoIntercomSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTime>

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TimeEdit.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "MainWindow/TestAppPlugin.h"
#include "SystemOption/SystemOptionTest.h"
#include "logical/System/SystemConfig.h"
#include "support/Screenshot.h"
#include "support/ShownTip.h"
#include "ui/Public/ClientObjects.h"

namespace corvane::test {

namespace {

// The dialog with the access pages, its previews heard by the test.
class CAccessPagesDialog : public CSystemOptionWidget
{
public:
    explicit CAccessPagesDialog(SystemOptionType::Type mode) : CSystemOptionWidget(nullptr, mode) {}
    QStringList heard;

protected:
    void StartSound(const QString& path) override { heard << path; }
    void StopSound() override {}
};

}  // namespace

class AccessPagesTest : public SystemOptionWidgetTest
{
protected:
    void SetUp() override
    {
        SystemOptionWidgetTest::SetUp();
        m_plugins.Load({{&m_access, false}});
    }

    QStringList m_pluginJournal;
    CTestAppPlugin m_access{"PortalisPlugin", nullptr, m_pluginJournal};
    CLoadedAppPlugins m_plugins;
};

TEST_F(AccessPagesTest, IntercomTimesBelowTheirRangeAreRefusedAtTheirField)
{
    const struct
    {
        const char* name;
        QString ringOut;
        QString indoor;
        QString outdoor;
        const char* refused;  // null: accepted
    } cases[] = {
        {"the lowest times", "15", "120", "90", nullptr},
        {"an empty ring-out time", "", "120", "90", "m_peditRingOutTime"},
        {"ring-out one below", "14", "120", "90", "m_peditRingOutTime"},
        {"indoor one below", "15", "119", "90", "m_pedMaxCallTimeWithIndoor"},
        {"outdoor one below", "15", "120", "89", "m_pedMaxCallTimeWithOutdoor"},
    };
    CAccessPagesDialog dialog(SystemOptionType::VideoIntercom);
    dialog.show();
    Screenshot(QStringLiteral("SystemOptionVideoIntercom"), &dialog);
    for (const auto& c : cases) {
        // Typed past the validators, as a paste would.
        Field<QLineEdit>(dialog, "m_peditRingOutTime")->setText(c.ringOut);
        Field<QLineEdit>(dialog, "m_pedMaxCallTimeWithIndoor")->setText(c.indoor);
        Field<QLineEdit>(dialog, "m_pedMaxCallTimeWithOutdoor")->setText(c.outdoor);
        EXPECT_EQ(dialog.CurrentPage()->CheckInputValid(), c.refused == nullptr) << c.name;
        if (c.refused) {
            ASSERT_NE(ShownTip(), nullptr) << c.name;
            EXPECT_EQ(ShownTip()->text(), "The time is not in the Range!") << c.name;
            EXPECT_TRUE(Field<QLineEdit>(dialog, c.refused)->hasFocus()) << c.name;
        }
    }
}

TEST_F(AccessPagesTest, IntercomStoresItsTimesAndTheHiddenReaderKeepsItsTwoModels)
{
    SystemConfig().SetCardReaderType(static_cast<ISystemConfig::CardReaderType>(1));
    ASSERT_TRUE(SystemConfig().Save());
    CAccessPagesDialog dialog(SystemOptionType::VideoIntercom);
    Corvane::CBaseSysOpt* page = dialog.CurrentPage();
    ASSERT_TRUE(page->Load()) << "a second load";
    auto* reader = Field<QComboBox>(dialog, "m_pComboBox_CardReader");
    EXPECT_EQ(reader->count(), 2);
    EXPECT_EQ(reader->currentData().toInt(), 1);
    EXPECT_FALSE(page->IsChanged());
    Field<QLineEdit>(dialog, "m_peditRingOutTime")->setText("25");
    Field<QLineEdit>(dialog, "m_pedMaxCallTimeWithOutdoor")->setText("100");
    EXPECT_TRUE(page->IsChanged());
    SaveShownPage(dialog);
    EXPECT_EQ(SystemConfig().GetVideoIntercomRingOutTime(), 25u);
    EXPECT_EQ(SystemConfig().GetVideoIntercomMaxCallTimeWithOutdoor(), 100u);
    EXPECT_EQ(SystemConfig().GetCardReaderType(), 1);
    EXPECT_EQ(NoticeTexts(), QStringList{"Save successful."});
}

TEST_F(AccessPagesTest, TheRingButtonPlaysAnExistingFileOrSaysItIsMissing)
{
    const QString ring = CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("ring.wav"));
    QFile file(ring);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();
    const struct
    {
        const char* name;
        QString chosen;
        QStringList heard;
        QStringList notices;
    } cases[] = {
        {"a file there", ring, {ring}, {}},
        {"a file gone",
         CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("gone.wav")),
         {},
         {"Local Parameters Settings File does not exist."}},
    };
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        CAccessPagesDialog dialog(SystemOptionType::VideoIntercom);
        Field<QComboBox>(dialog, "m_pcbCallRing")->setEditText(c.chosen);
        Field<QPushButton>(dialog, "m_pbtnCallRing")->click();
        EXPECT_EQ(dialog.heard, c.heard) << c.name;
        EXPECT_EQ(NoticeTexts(), c.notices) << c.name;
    }
}

TEST_F(AccessPagesTest, EveryAccessControlSaveTellsWhetherTheSyncIsOnAndOffKeepsTheTime)
{
    SystemConfig().SetSyncEventTime("06:30:00");
    ASSERT_TRUE(SystemConfig().Save());
    const struct
    {
        const char* name;
        bool ticked;
        QTime edited;
        std::string storedTime;
        int enabled;
        int disabled;
    } cases[] = {
        {"switched on", true, QTime(7, 15, 0), "07:15:00", 1, 0},
        {"saved again unchanged", true, QTime(7, 15, 0), "07:15:00", 1, 0},
        {"switched off, another time typed", false, QTime(9, 0, 0), "07:15:00", 0, 1},
    };
    for (const auto& c : cases) {
        CAccessPagesDialog dialog(SystemOptionType::AccessControl);
        auto* box = Field<QCheckBox>(dialog, "m_pChkAutoSyncEvent");
        auto* time = Field<CorvaGUIToolkit::CTimeEdit>(dialog, "m_pEditSyncEventTime");
        if (box->isChecked() != c.ticked)
            box->click();
        EXPECT_EQ(time->isEnabled(), c.ticked) << c.name;
        time->setTime(c.edited);
        if (c.enabled && c.storedTime == SystemConfig().GetSyncEventTime())
            Screenshot(QStringLiteral("SystemOptionAccessControl"), &dialog);
        QSignalSpy enabled(Corvane::PublicController(), &CPublicClientController::SignalEnableSyncEvent);
        QSignalSpy disabled(Corvane::PublicController(), &CPublicClientController::SignalDisableSyncEvent);
        SaveShownPage(dialog);
        EXPECT_EQ(enabled.count(), c.enabled) << c.name;
        EXPECT_EQ(disabled.count(), c.disabled) << c.name;
        EXPECT_EQ(SystemConfig().IsAutoSyncEvent(), c.ticked) << c.name;
        EXPECT_EQ(SystemConfig().GetSyncEventTime(), c.storedTime) << c.name;
    }
}

}  // namespace corvane::test
