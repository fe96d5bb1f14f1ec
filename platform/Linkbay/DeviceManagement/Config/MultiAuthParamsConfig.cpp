#include "Linkbay/DeviceManagement/Config/MultiAuthParamsConfig.h"

namespace lbx {

CMultiAuthParamsConfig::CMultiAuthParamsConfig()
    : PorticoFieldConfig(kConfigCmd,
                         {
                             {"doorNo", &MultiAuthConfigParameters::nDoorNo, nullptr},
                             {"groupNo", &MultiAuthConfigParameters::nGroupNo, nullptr},
                             {"remoteVerifyTimeout", &MultiAuthConfigParameters::nTimeout, nullptr},
                         },
                         {"doorNo", "groupNo"})
{
}

}  // namespace lbx
