// A reply of the access-control gateway to a configuration query, as the
// device layer reads it: the text up to its first NUL, from a buffer of up
// to 1 MB.

#include <map>
#include <string>

#include "FuzzSupport.h"
#include "Linkbay/DeviceManagement/Config/PorticoConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string reply(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> result{{"stale", "from an earlier reply"}};
    if (!lbx::details::ParsePorticoReply(reply.c_str(), result)) {
        if (!result.empty())
            corvane_fuzz::Fail(QStringLiteral("a refused reply left values"));
        return 0;
    }
    if (result.count(""))
        corvane_fuzz::Fail(QStringLiteral("a parameter without a key was taken"));
    return 0;
}
