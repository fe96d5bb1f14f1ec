// A query or setting document the access-control gateway receives from a
// client, read as the gateway reads it.

#include <string>

#include "FuzzSupport.h"
#include "Portico/GatewayDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Portico::details::GatewayDocument document;
    if (!Portico::details::ReadGatewayDocument(text.c_str(), document))
        return 0;
    if (document.params.count(""))
        corvane_fuzz::Fail(QStringLiteral("a parameter without a key was taken"));
    return 0;
}
