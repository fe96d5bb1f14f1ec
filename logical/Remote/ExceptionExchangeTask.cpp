#include "logical/Remote/ExceptionExchangeTask.h"

#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/INetworkDataHub.h"

namespace corvane {

void CExceptionExchangeTask::Exec()
{
    CInterfaceSet* interfaces = Foundry::CSingleton<CInterfaceSet>::Instance();
    AbstractMarbDeviceStruct device;
    if (!interfaces->GetAbstractDeviceStruct(device, m_nLoginID))
        return;
    if (INetworkDataHub* hub = interfaces->GetINetworkDataHub())
        hub->LogoutDevice(device);
}

}  // namespace corvane
