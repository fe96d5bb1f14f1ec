// The host notices of the observing pages, handed over as signals.

#include "ui/EventManagement/HostObservingEventConfig.h"

#include <string>

#include "CorvaGUIToolkit/StdStringMetaType.h"

namespace ACC {

CHostObservingEventConfig::CHostObservingEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CSelfLoadingEventConfig(form, parent)
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<Dataloom::CMarbDeviceEvent>("Dataloom::CMarbDeviceEvent");
    qRegisterMetaType<Dataloom::CMarbDeviceManagerEvent>("Dataloom::CMarbDeviceManagerEvent");
}

void CHostObservingEventConfig::UpdateAbstractMarbDeviceManagerState(
    const corvane::IAbstractMarbDeviceManagerObserver::Param& param)
{
    emit SignalMarbDeviceManagerEvent(Dataloom::CMarbDeviceManagerEvent(param.kind, param.deviceGUID, std::string()));
}

void CHostObservingEventConfig::UpdateAbstractMarbDeviceState(const corvane::IAbstractMarbDeviceObserver::Param& param)
{
    emit SignalMarbDeviceEvent(Dataloom::CMarbDeviceEvent(param));
}

}  // namespace ACC
