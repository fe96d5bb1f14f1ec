#include "Dataloom/SkyletDeviceModel.h"

#include "logical/PublicInterface/IAbstractSkylet.h"

namespace Dataloom {

CSkyletDeviceModel::CSkyletDeviceModel(DeviceCopy device, QObject* parent)
    : QObject(parent), m_pDevice(std::move(device))
{
    qRegisterMetaType<CSkyletDeviceEvent>("Dataloom::CSkyletDeviceEvent");
    if (m_pDevice)
        m_pDevice->RegisterObserver(this);
}

// Unregistering waits for a report in progress, so none reaches a dead model.
CSkyletDeviceModel::~CSkyletDeviceModel()
{
    if (m_pDevice)
        m_pDevice->UnregisterObserver(this);
}

void CSkyletDeviceModel::UpdateDeviceState(const Param& param)
{
    CSkyletDeviceEvent event;
    event.m_nKind = param.kind;
    event.m_uDeviceID = param.deviceID;
    event.m_nErrorType = param.errorType;
    event.m_nErrorCode = param.errorCode;
    // The plug-in's thread only posts: receivers never run under its locks,
    // and nothing is delivered once the model is gone.
    QMetaObject::invokeMethod(
        this, [this, event] { emit SignalSkyletDeviceEvent(event); }, Qt::QueuedConnection);
}

}  // namespace Dataloom
