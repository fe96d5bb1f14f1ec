#include "ui/RecordSchedule/DeviceErrorText.h"

#include <cstdint>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"

namespace Corvane {

QString LastDeviceErrorText()
{
    return DeviceErrorText(static_cast<std::int32_t>(NVX_GetLastError()));
}

QString DeviceErrorText(int code)
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return controller ? controller->GetErrorInfoByCode(1, code) : QString();
}

}  // namespace Corvane
