// The cloud service's reply to the new-version check, read as the check
// reads an HTTP answer: the bytes as they came, not NUL-terminated.

#include <cstdint>
#include <vector>

#include "controller/ClientUpdate/ClientUpdateManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's bytes, so that a read past them is caught.
    const std::vector<char> body(data, data + size);
    corvane::ClientUpdateManager::SKYLET_DEVICEPACKAGE_RSPPARAM reply;
    corvane::ClientUpdateManager::ParseUpdatePackageRsp(body.empty() ? "" : body.data(), body.size(), reply);
    return 0;
}
