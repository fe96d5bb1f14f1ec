#include "ui/AlarmEvent/MultiAuthRemoteController.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <QDateTime>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/UserPermission.h"
#include "Portico/Portico.h"
#include "libFoundry/Error.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/MultiAuthEvent.h"
#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "logical/PublicInterface/LocalLogElementType.h"
#include "logical/PublicInterface/Permission.h"
#include "ui/AlarmEvent/AlarmEventShared.h"
#include "ui_uiRemoteCtrl.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitMultiAuthRemoteControllerResources()
{
    Q_INIT_RESOURCE(MultiAuthRemoteController);
}

namespace Corvane {

namespace {

// Operation-log types of the operator's answers and the device's reports.
constexpr std::int32_t kDoorRequestOpenedLog = 4150;
constexpr std::int32_t kDoorRequestIgnoredLog = 4151;
constexpr std::int32_t kDoorRequestTimedOutLog = 4152;
constexpr std::int32_t kDoorRequestExceptionLog = 4153;

constexpr int kDoorRequestTickMs = 1000;
const QSize kDoorRequestWindowSize(420, 240);
const char kDoorRequestGreen[] = "color: rgb(0, 170, 0);";
const char kDoorRequestRed[] = "color: rgb(255, 0, 0);";

CMultiAuthEventManager& DoorRequests()
{
    return *Foundry::CSingleton<CMultiAuthEventManager>::Instance();
}

void WriteDoorRequestLog(std::int32_t logType, const CMultiAuthEvent& event)
{
    CPublicClientController* controller = AlarmEventShared::Controller();
    if (!controller)
        return;
    std::string deviceName;
    std::string doorName;
    long eventTime = 0;
    event.GetEventInfo(deviceName, doorName, eventTime);
    controller->WriteAccessControllerOperateLog(logType, deviceName, doorName, corvane::LocalLog::AcsDoor, "");
}

// The pager's pictures: the normal-mode picture first, then the disabled-mode one.
QIcon DoorRequestPagerIcon(const char* normal, const char* disabled)
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(normal), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(QString::fromLatin1(disabled), QSize(), QIcon::Disabled, QIcon::Off);
    return icon;
}

}  // namespace

CMultiAuthRemoteController::CMultiAuthRemoteController(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::uiRemoteCtrl>())
{
    InitMultiAuthRemoteControllerResources();
    setObjectName(QStringLiteral("CMultiAuthRemoteController"));
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Multiple Authentication Remote Controller"));
    setFixedSize(kDoorRequestWindowSize);

    GetConfirmBtn()->setText(tr("Open Door"));
    GetCancelBtn()->setText(tr("Ignore"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOpenDoor()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnIgnore()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCloseUI()));
    connect(m_pUi->pPreviousBtn, &QPushButton::clicked, this, &CMultiAuthRemoteController::OnPreviousEvent);
    connect(m_pUi->pNextBtn, &QPushButton::clicked, this, &CMultiAuthRemoteController::OnNextEvent);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CMultiAuthRemoteController::OnTimeOut);
    DoorRequests().RegisterObserver(this);

    for (QLabel* caption : {m_pUi->m_pLabelDoor, m_pUi->m_pLabelDevice, m_pUi->m_pLabelTime})
        caption->setText(caption->text() + QStringLiteral(":"));
    m_pUi->m_pLabelIcon->setPixmap(QPixmap(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Door.png")));
    m_pUi->pPreviousBtn->setIcon(DoorRequestPagerIcon(":/CorvaGUIToolkit/Dialog/Images/Dialog/PreviousPageDisabled.png",
                                                      ":/CorvaGUIToolkit/Dialog/Images/Dialog/PreviousPage.png"));
    m_pUi->pNextBtn->setIcon(DoorRequestPagerIcon(":/CorvaGUIToolkit/Dialog/Images/Dialog/NextPageDisabled.png",
                                                  ":/CorvaGUIToolkit/Dialog/Images/Dialog/NextPage.png"));
}

CMultiAuthRemoteController::~CMultiAuthRemoteController()
{
    // First, so that no notice runs in the window while it goes away.
    DoorRequests().AsyncUnregisterObserver(this);
    m_pTimer->stop();
}

void CMultiAuthRemoteController::UpdateEventState(const Param& param)
{
    m_notices.Post(param);
}

void CMultiAuthRemoteController::OnOpenDoor()
{
    if (!m_pCurEvent)
        return;
    // Opening a door is a door operation, as in the video window.
    const CPublicClientController* client = AlarmEventShared::Controller();
    if (!client || !client->CheckAcsOperRight(UserPermission::AccessControllerConfig,
                                              corvane::Permission::DoorOperation, this, Dataloom::NoPrivilegeNotice))
        return;
    std::string deviceGuid;
    int doorNo = -1;
    m_pCurEvent->GetEventParam(deviceGuid, doorNo);
    Portico::struPorticoDevTarget target{};
    std::strncpy(target.szDeviceID, deviceGuid.c_str(), sizeof(target.szDeviceID) - 1);
    Portico::struPorticoControlInfo control;
    control.nObjectType = Portico::kObjectDoor;
    control.nCommand = Portico::kDoorOpen;

    auto* information = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    if (Portico::Portico_DoControl(target, doorNo, control) != 0) {
        Foundry::Error::SetLastError(Portico::Portico_GetLastError());
        CPublicClientController* controller = AlarmEventShared::Controller();
        information->ShowLastErrorInfo(controller ? controller->GetErrorInfo() : QString(), QString(),
                                       tr("Failed to open the door"), this);
        return;
    }
    information->ShowInformationAtScreenRightBottom(tr("open the door successful"), this, false, false, false);
    m_pCurEvent->SetProcessResult(EventProcessEnum::Processed);
    WriteDoorRequestLog(kDoorRequestOpenedLog, *m_pCurEvent);
}

void CMultiAuthRemoteController::OnIgnore()
{
    if (!m_pCurEvent)
        return;
    m_pCurEvent->SetProcessResult(EventProcessEnum::Ignored);
    WriteDoorRequestLog(kDoorRequestIgnoredLog, *m_pCurEvent);
}

void CMultiAuthRemoteController::OnNextEvent()
{
    int pos = -1;
    if (EventPtr next = DoorRequests().GetNextMultiAuthEvent(ShownGuid(), pos)) {
        m_pCurEvent = next;
        m_nCurPos = pos;
        UpdateUI(m_pCurEvent);
    }
}

void CMultiAuthRemoteController::OnPreviousEvent()
{
    int pos = -1;
    if (EventPtr previous = DoorRequests().GetPreviousMultiAuthEvent(ShownGuid(), pos)) {
        m_pCurEvent = previous;
        m_nCurPos = pos;
        UpdateUI(m_pCurEvent);
    }
}

void CMultiAuthRemoteController::OnCloseUI()
{
    if (DoorRequests().GetValidEventCount() > 0) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("The events not be processed will be ignored, continue?"), this, QPixmap()) != 1)
            return;
        std::vector<EventPtr> events;
        DoorRequests().GetAllAuthEvent(events);
        for (const EventPtr& event : events) {
            if (!event->EventEnable())
                continue;
            event->SetProcessResult(EventProcessEnum::Ignored);
            WriteDoorRequestLog(kDoorRequestIgnoredLog, *event);
        }
    }
    m_pCurEvent.reset();
    m_nCurPos = 0;
    DoorRequests().ClearEvents();
    UpdateUI(nullptr);
    m_pTimer->stop();
    hide();
}

void CMultiAuthRemoteController::OnTimeOut()
{
    DoorRequests().CountDownOneSecond();
    if (m_pCurEvent)
        UpdateUI(m_pCurEvent);
}

void CMultiAuthRemoteController::OnUpdateEventState(const Param& param)
{
    const bool shown = IsShown(param.strEventGuid);
    switch (param.nState) {
        case kAdded:
            if (!m_pCurEvent)
                m_pCurEvent = DoorRequests().FindMultiAuthEvent(param.strEventGuid);
            else if (m_pCurEvent->GetEventProcessResult() != EventProcessEnum::Waiting)
                MoveOn();
            if (!m_pTimer->isActive())
                m_pTimer->start(kDoorRequestTickMs);
            UpdateUI(m_pCurEvent);
            break;
        case kTimedOut:
        case kException: {
            if (shown)
                UpdateUI(m_pCurEvent);
            const EventPtr event = shown ? m_pCurEvent : DoorRequests().FindMultiAuthEvent(param.strEventGuid);
            if (event)
                WriteDoorRequestLog(param.nState == kTimedOut ? kDoorRequestTimedOutLog : kDoorRequestExceptionLog,
                                    *event);
            break;
        }
        case kIgnored:
        case kProcessed:
            if (shown)
                MoveOn();
            UpdateUI(m_pCurEvent);
            break;
        case kRemoved:
            if (!m_pCurEvent) {
                m_nCurPos = 0;
                UpdateUI(nullptr);
            } else if (!shown || MoveOn()) {
                UpdateUI(m_pCurEvent);
            }
            break;
        default:
            break;
    }
}

void CMultiAuthRemoteController::UpdateUI(EventPtr event)
{
    if (event) {
        std::string deviceName;
        std::string doorName;
        long eventTime = 0;
        event->GetEventInfo(deviceName, doorName, eventTime);
        m_pUi->m_pLabelDevName->setText(CorvaGUIToolkit::ConvertToUnicode(deviceName));
        m_pUi->m_pLabelDoorName->setText(CorvaGUIToolkit::ConvertToUnicode(doorName));
        m_pUi->m_pLabelArriveTime->setText(QDateTime::fromSecsSinceEpoch(static_cast<std::uint32_t>(eventTime))
                                               .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));

        const EventProcessEnum result = event->GetEventProcessResult();
        const struct
        {
            EventProcessEnum result;
            QString text;
            const char* style;
        } statuses[] = {
            {EventProcessEnum::Waiting, tr("Please process this request in %1 second").arg(event->GetInterval()),
             kDoorRequestGreen},
            {EventProcessEnum::Timeout, tr("Timeout"), kDoorRequestRed},
            {EventProcessEnum::Ignored, tr("Ignored"), kDoorRequestRed},
            {EventProcessEnum::Processed, tr("Processed"), kDoorRequestGreen},
            {EventProcessEnum::Exception, tr("Exception"), kDoorRequestRed},
        };
        for (const auto& status : statuses) {
            if (status.result == result) {
                m_pUi->m_pLabelExpireTime->setText(status.text);
                m_pUi->m_pLabelExpireTime->setStyleSheet(QString::fromLatin1(status.style));
            }
        }
        const bool open = event->EventEnable();
        GetConfirmBtn()->setEnabled(open);
        GetCancelBtn()->setEnabled(open);
        if (m_nCurPos <= 0)
            m_nCurPos = DoorRequests().GetCurEventPos(event->GetEventGuid());
    } else {
        for (QLabel* label :
             {m_pUi->m_pLabelDevName, m_pUi->m_pLabelDoorName, m_pUi->m_pLabelArriveTime, m_pUi->m_pLabelExpireTime})
            label->clear();
    }
    const int total = DoorRequests().GetEventCount();
    m_pUi->m_pLabelPage->setText(QStringLiteral("%1/%2").arg(m_nCurPos).arg(total));
    m_pUi->pNextBtn->setEnabled(m_nCurPos < total);
    m_pUi->pPreviousBtn->setEnabled(m_nCurPos > 1);
}

bool CMultiAuthRemoteController::MoveOn()
{
    int pos = -1;
    EventPtr next = DoorRequests().GetNextValidMultiAuthEvent(ShownGuid(), pos);
    if (!next)
        return false;
    m_pCurEvent = next;
    m_nCurPos = pos;
    return true;
}

bool CMultiAuthRemoteController::IsShown(const std::string& eventGuid) const
{
    return m_pCurEvent && m_pCurEvent->GetEventGuid() == eventGuid;
}

std::string CMultiAuthRemoteController::ShownGuid() const
{
    return m_pCurEvent ? m_pCurEvent->GetEventGuid() : std::string();
}

}  // namespace Corvane
