#include "Rewindcore/LibraryCall.h"

#include <utility>

#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"

namespace Rewindcore {

bool BeginCommand(const char* command, std::vector<std::string> arguments)
{
    const simsite::Outcome outcome =
        simsite::CSite::Instance()->Call(std::string("Rewindcore.") + command, std::move(arguments));
    return outcome.succeed || FailCommand(static_cast<std::int32_t>(outcome.errorCode));
}

bool FailCommand(std::int32_t code)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, code});
    return false;
}

}  // namespace Rewindcore
