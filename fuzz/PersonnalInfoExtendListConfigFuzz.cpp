// The list of a person's extra items that a device sends with a face
// comparison, read as the face comparison details read it.

#include <string>

#include "Featrix/PersonnalInfoExtendListConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Featrix::PersonnalInfoExtendListConfig config;
    config.Parse(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
