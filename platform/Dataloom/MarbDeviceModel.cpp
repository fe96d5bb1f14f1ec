#include "Dataloom/MarbDeviceModel.h"

#include "logical/PublicInterface/IAbstractMarbDevice.h"

namespace Dataloom {

CMarbDeviceModel::CMarbDeviceModel(corvane::IAbstractMarbDevice& device, QObject* parent)
    : QObject(parent), m_device(device)
{
    qRegisterMetaType<CMarbDeviceEvent>("Dataloom::CMarbDeviceEvent");
    m_device.RegisterObserver(this);
}

// Unregistering waits for a report in progress, so none reaches a dead model.
CMarbDeviceModel::~CMarbDeviceModel()
{
    m_device.UnregisterObserver(this);
}

void CMarbDeviceModel::UpdateDeviceState(const Param& param)
{
    CMarbDeviceEvent event;
    event.m_nKind = param.kind;
    event.m_strDeviceGUID = param.deviceGUID;
    event.m_nErrorType = param.errorType;
    event.m_nErrorCode = param.errorCode;
    // The plug-in's thread only posts: receivers never run under its locks,
    // and nothing is delivered once the model is gone.
    QMetaObject::invokeMethod(
        this, [this, event] { emit SignalDeviceEvent(event); }, Qt::QueuedConnection);
}

}  // namespace Dataloom
