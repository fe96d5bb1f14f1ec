// "config2.xml", the choice of device-SDK key solution, read as the client
// reads it at start-up.

#include "FuzzSupport.h"
#include "logical/Common/EncpyLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("config2.xml"), data, size);
    corvane::EncpyLoader::Instance()->LoadKeyXml(path);
    corvane::EncpyLoader::Instance()->GetKeyConfig();
    return 0;
}
