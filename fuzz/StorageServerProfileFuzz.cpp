// "StorageServer/SetupSS.xml" of the data directory, as the logical layer
// reads it for the storage server's log days.

#include "FuzzSupport.h"
#include "logical/Common/StorageServerProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    corvane_fuzz::PutInput(QStringLiteral("StorageServer/SetupSS.xml"), data, size);
    corvane::CStorageServerProfile profile;
    profile.GetLogSaveDay();
    return 0;
}
