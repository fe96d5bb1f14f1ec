// "ClientRestore.xml" of the data directory, the windows and tabs the last
// run left, read as the main window rebuilds its windows from it.

#include "FuzzSupport.h"
#include "ui/MainWindow/ClientRestoreManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    corvane_fuzz::PutInput(QString::fromLatin1(Corvane::CClientRestoreManager::kFileName), data, size);
    const Corvane::CClientRestoreManager restore;
    for (int i = 0; restore.GetAvailableReaderProperty(i); ++i) {
    }
    return 0;
}
