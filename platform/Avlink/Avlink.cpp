#include "Avlink/Avlink.h"

#include "SimulatedSite/Site.h"

namespace Avlink {

bool InitAvlink()
{
    return simsite::CSite::Instance()->Call(__func__, {}).succeed;
}

bool UninitAvlink()
{
    return simsite::CSite::Instance()->Call(__func__, {}).succeed;
}

}  // namespace Avlink
