#pragma once

// The door-request window: shows the multi-authentication requests of the
// manager one at a time (door, device, request time, remaining time or
// outcome), opens the door or ignores the request, pages through the list
// and counts the open requests down once a second. It keeps no copy of the
// list: every question goes to the manager. GUI thread, except the
// observer call-back, which only hands the notice on.

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/ACCEventManage/MultiAuthEventMgrObserver.h"
#include "logical/Common/NoticeQueue.h"

class QTimer;

namespace Ui {
class uiRemoteCtrl;
}

namespace Corvane {

class CMultiAuthEvent;

class CMultiAuthRemoteController : public CorvaGUIToolkit::CBaseDialogWithBottom, public CMultiAuthEventMgrObserver
{
    Q_OBJECT

public:
    explicit CMultiAuthRemoteController(QWidget* parent);
    ~CMultiAuthRemoteController() override;

    // On the notify loop's thread: hands the notice to the GUI thread.
    void UpdateEventState(const CMultiAuthEventMgrObserver::Param& param) override;

private slots:
    void OnOpenDoor();
    void OnIgnore();
    void OnNextEvent();
    void OnPreviousEvent();
    void OnCloseUI();
    void OnTimeOut();

private:
    void OnUpdateEventState(const CMultiAuthEventMgrObserver::Param& param);
    using EventPtr = Foundry::CScopedRefptr<CMultiAuthEvent>;

    void UpdateUI(EventPtr event);
    // Shows the next open request after the shown one; false when there is none.
    bool MoveOn();
    bool IsShown(const std::string& eventGuid) const;
    std::string ShownGuid() const;

    QTimer* m_pTimer = nullptr;
    std::unique_ptr<Ui::uiRemoteCtrl> m_pUi;
    EventPtr m_pCurEvent;
    // 1-based; 0 or less is looked up again at the next refresh.
    int m_nCurPos = -1;
    corvane::CNoticeQueue<CMultiAuthEventMgrObserver::Param> m_notices{
        [this](const CMultiAuthEventMgrObserver::Param& param) { OnUpdateEventState(param); }};
};

}  // namespace Corvane
