#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "Dataloom/SkyletDeviceEvent.h"
#include "logical/PublicInterface/IAbstractDeviceObserver.h"

namespace corvane {
class IAbstractSkylet;
}

namespace Dataloom {

// One cloud device: holds the manager's device copy (given back when the
// model goes) and emits its guard-state reports as SignalSkyletDeviceEvent
// on the model's own thread, in the order the device made them.
class CSkyletDeviceModel : public QObject, public corvane::IAbstractDeviceObserver
{
    Q_OBJECT

public:
    using DeviceCopy = std::unique_ptr<corvane::IAbstractSkylet, std::function<void(corvane::IAbstractSkylet*)>>;

    CSkyletDeviceModel(DeviceCopy device, QObject* parent);
    ~CSkyletDeviceModel() override;

    corvane::IAbstractSkylet* GetDevice() const { return m_pDevice.get(); }
    void UpdateDeviceState(const Param& param) override;

signals:
    void SignalSkyletDeviceEvent(const Dataloom::CSkyletDeviceEvent& event);

private:
    DeviceCopy m_pDevice;
};

}  // namespace Dataloom
