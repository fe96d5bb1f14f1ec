#pragma once

#include <string>

#include <QObject>

#include "Dataloom/MarbDeviceEvent.h"
#include "logical/PublicInterface/IAbstractDeviceObserver.h"

namespace corvane {
class IAbstractMarbDevice;
}

namespace Dataloom {

// The event source of one of the maker's devices: the device object's
// guard-state reports, emitted as SignalDeviceEvent on the model's own
// thread, in the order the device made them. Observes the device while it
// lives; the device must outlive it.
class CMarbDeviceModel : public QObject, public corvane::IAbstractDeviceObserver
{
    Q_OBJECT

public:
    CMarbDeviceModel(corvane::IAbstractMarbDevice& device, QObject* parent);
    ~CMarbDeviceModel() override;

    corvane::IAbstractMarbDevice& GetDevice() const { return m_device; }
    void UpdateDeviceState(const Param& param) override;

signals:
    void SignalDeviceEvent(const Dataloom::CMarbDeviceEvent& event);

private:
    corvane::IAbstractMarbDevice& m_device;
};

}  // namespace Dataloom
