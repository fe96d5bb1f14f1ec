// "EncpyKeys.xml", the device-SDK key solutions shipped beside the program,
// read as the key loader reads it.

#include "FuzzSupport.h"
#include "logical/Common/EncpyLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("EncpyKeys.xml"), data, size);
    corvane::EncpyLoader loader(path);
    loader.GetKeyConfig();
    return 0;
}
