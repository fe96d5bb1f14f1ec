#pragma once

// The base of the pages that observe the access-control hosts (the card and
// the cross-device linkages): the notices of the device manager and of each
// observed host arrive on the plug-in's threads, are wrapped and emitted,
// and reach the page only through queued signals.

#include "Dataloom/MarbDeviceEvent.h"
#include "Dataloom/MarbDeviceManagerEvent.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManagerObserver.h"
#include "logical/PublicInterface/IAbstractMarbDeviceObserver.h"
#include "ui/EventManagement/SelfLoadingEventConfig.h"

namespace ACC {

class CHostObservingEventConfig : public CSelfLoadingEventConfig,
                                  public corvane::IAbstractMarbDeviceManagerObserver,
                                  public corvane::IAbstractMarbDeviceObserver
{
    Q_OBJECT

public:
    CHostObservingEventConfig(Ui::CEventManagement& form, QWidget* parent);

    // Plug-in threads: each only wraps the notice and emits its signal.
    void UpdateAbstractMarbDeviceManagerState(const corvane::IAbstractMarbDeviceManagerObserver::Param& param) override;
    void UpdateAbstractMarbDeviceState(const corvane::IAbstractMarbDeviceObserver::Param& param) override;

signals:
    void SignalMarbDeviceEvent(Dataloom::CMarbDeviceEvent eventDevice);
    void SignalMarbDeviceManagerEvent(Dataloom::CMarbDeviceManagerEvent eventManager);
};

}  // namespace ACC
