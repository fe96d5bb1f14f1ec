#include "libFoundry/SaveFile.h"

#include <QSaveFile>

namespace Foundry {

bool CommitWhole(QSaveFile& file)
{
    // Without a commit the temporary file goes with the QSaveFile.
    return file.flush() && file.commit();
}

}  // namespace Foundry
