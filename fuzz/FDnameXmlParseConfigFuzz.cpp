// The description of a device face library that a device sends with a face
// comparison, read as the face comparison details read it.

#include <string>

#include "Featrix/FDnameXmlParseConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Featrix::FDnameXmlParseConfig config(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
