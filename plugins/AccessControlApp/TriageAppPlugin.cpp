#include "AccessControlApp/TriageAppPlugin.h"

#include <QCoreApplication>
#include <QPointer>

#include "AccessControlApp/AlarmHostAlarmFeed.h"
#include "AccessControlApp/TableView.h"

namespace AccessControlApp {
namespace {

// The alarms of the feed, refreshed as each arrives.
QWidget* MakeTriageView(CAlarmHostAlarmFeed& feed)
{
    CTableView* view = MakeTableView({QStringLiteral("CTriageView"),
                                      QCoreApplication::translate("AccessControlApp", "Real-time Alarm"),
                                      QStringLiteral("m_pAlarmTable"),
                                      {QCoreApplication::translate("AccessControlApp", "Time"),
                                       QCoreApplication::translate("AccessControlApp", "Alarm Host"),
                                       QCoreApplication::translate("AccessControlApp", "Alarm"),
                                       QCoreApplication::translate("AccessControlApp", "Zone / Input No.")}},
                                     [&feed] { return feed.GetRows(); });
    feed.SetChangeHook([shown = QPointer<CTableView>(view)] {
        if (shown)
            shown->Refresh();
    });
    return view;
}

}  // namespace

// The feed outlives every page: the page is made from Initialize to Finalize.
CTriageAppPlugin::CTriageAppPlugin()
    : CAccessControlAppPlugin("TriagePlugin",
                              {QCoreApplication::translate("AccessControlApp", "Real-time Alarm"),
                               QCoreApplication::translate("AccessControlApp", "The alarms the alarm hosts raise."),
                               QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel/CurrentDealAlarm.png")},
                              [this] { return MakeTriageView(*m_pFeed); }),
      m_pFeed(std::make_unique<CAlarmHostAlarmFeed>())
{
}

CTriageAppPlugin::~CTriageAppPlugin()
{
    Finalize();
}

void CTriageAppPlugin::SetAlarmCenter(corvane::IAlarmCenter* alarmCenter)
{
    m_pAlarmCenter = alarmCenter;
}

bool CTriageAppPlugin::Initialize()
{
    m_pFeed->Listen(m_pAlarmCenter);
    return CAccessControlAppPlugin::Initialize();
}

void CTriageAppPlugin::Finalize()
{
    m_pFeed->Listen(nullptr);
    CAccessControlAppPlugin::Finalize();
}

}  // namespace AccessControlApp
