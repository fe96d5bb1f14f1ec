#include "Linkbay/Linkbay.h"

#include <string>

#include "SimulatedSite/Site.h"

namespace lbx {

bool LinkbayInit(const LinkbayInitParam& param)
{
    return simsite::CSite::Instance()
        ->Call(__func__, {std::to_string(param.language), std::to_string(param.cmsPort), std::to_string(param.amsPort)})
        .succeed;
}

bool LinkbayUnInit()
{
    return simsite::CSite::Instance()->Call(__func__, {}).succeed;
}

}  // namespace lbx
