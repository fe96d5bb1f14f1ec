#pragma once

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTest>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/SystemConfig.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"
#include "ui/MainWindow/MainWindowManager.h"

namespace corvane::test {

// The alarm panel as the page registry makes it, over fresh system and local
// databases with the super user logged in and no main window. Alarm rows
// come in through the alarm listener, as the client's alarm events bring them.
class AlarmPanelTest : public LoggedInUsersTest
{
protected:
    // Alarm types of some filter categories, and one that falls in none.
    static constexpr int kMotion = 3;              // category 1
    static constexpr int kVideoLost = 2;           // category 2
    static constexpr int kAlarmInput = 0;          // category 3
    static constexpr int kDeviceAbnormal = 1;      // category 4
    static constexpr int kIntelligent = 1002;      // category 5
    static constexpr int kOther = 800;             // category 6
    static constexpr int kAccessControl = 200000;  // category 7
    static constexpr int kCID = 1600;              // category 8
    static constexpr int kFerrant = 205500;        // category 9
    static constexpr int kUncategorised = 999999;  // category 0

    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ASSERT_TRUE(Login("super"));
        // The options and the preview's placement outlive a test in the system manager.
        CSystemConfig* options = Manager()->GetSystemConfig();
        options->SetEnableAlarmVoice(false);
        options->SetEnableFlipAlarmPic(false);
        options->SetEnablePreviewAfterMinimized(false);
        Manager()->GetAlarmWindowConfig()->SetAlarmWindowConfig(AlarmWindowStruct());
        CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::ReleaseInstance();
        m_pPanel = std::make_unique<Corvane::CAlarmEvent>(nullptr);
    }

    void TearDown() override
    {
        m_pPanel.reset();
        Corvane::CMainWindowManager::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::ReleaseInstance();
        LoggedInUsersTest::TearDown();
    }

    Corvane::CAlarmEvent& Panel() const { return *m_pPanel; }
    // A new panel, as a new start of the client builds it from the stored options.
    void RebuildPanel()
    {
        m_pPanel.reset();
        m_pPanel = std::make_unique<Corvane::CAlarmEvent>(nullptr);
    }
    // A widget of the panel's form, or another child, by its object name.
    template <class T>
    T* Find(const QString& name) const
    {
        T* child = m_pPanel->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    Corvane::CAlarmModel& Model() const { return *m_pPanel->findChild<Corvane::CAlarmModel*>(); }
    Corvane::CAlarmPreviewDlg& PreviewDlg() const { return *m_pPanel->PreviewDlg(); }
    CorvaGUIToolkit::CTableView& View() const { return *Find<CorvaGUIToolkit::CTableView>("m_pAlarmView"); }
    QSortFilterProxyModel& ShownList() const { return *qobject_cast<QSortFilterProxyModel*>(View().model()); }

    // Hands one start, pulse or stop to the alarm list as the listener does;
    // the linkage names the linked camera and whether it is previewed automatically.
    // An empty detail is the alarm's numbered one.
    static void Raise(int type, unsigned int alarmID, int action = Corvane::CAlarmInfoEvent::AlarmStart,
                      int linkCamera = -1, bool autoPreview = false, const std::string& cidCode = std::string(),
                      std::int64_t time = 1700000000, const QString& deviceName = QString(),
                      const std::string& detail = std::string())
    {
        Dataloom::ClientAlarmEventRecord record;
        record.action = Dataloom::ClientAlarmEventRecord::Action(action);
        record.alarmType = corvane::Alarm::AlarmType(type);
        record.alarmID = alarmID;
        record.deviceGUID = "REC-1";
        record.deviceName = "Lobby Recorder";
        record.alarmTime = time;
        record.pulseTime = time;
        record.detail = detail.empty() ? "Detail of alarm " + std::to_string(alarmID) : detail;
        const Dataloom::CClientAlarmEventPool pool(record);
        corvane::TriggerActionStruct trigger;
        trigger.LinkCameraID = linkCamera;
        trigger.AlarmAutoPreview = autoPreview;
        auto* event = new Corvane::CAlarmInfoEvent(&pool, trigger, action);
        event->strCIDCode = cidCode;
        // The name the listener would have looked up for the source column.
        event->strDeviceName = deviceName;
        emit CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::Instance()->SignalAlarmInfoEvent(event);
    }

    // A private slot of the panel, run as its timer or its sender would run it.
    void Run(const char* slot) const { ASSERT_TRUE(QMetaObject::invokeMethod(m_pPanel.get(), slot)); }

    // Shows the panel with its list expanded, so that its cells can be clicked.
    void ShowExpanded() const
    {
        m_pPanel->resize(1200, 215);
        m_pPanel->show();
        if (!m_pPanel->IsRaise())
            QTest::mouseClick(Find<QWidget>("m_pBtnShowHideContent"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private:
    std::unique_ptr<Corvane::CAlarmEvent> m_pPanel;
};

}  // namespace corvane::test
