#include "logical/Common/DataDirectoryCloser.h"

#include <QDir>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/PrivateFiles.h"

namespace corvane {

CDataDirectoryCloser::CDataDirectoryCloser(const QString& root)
{
    // Read before the entries are closed, which would close a mark left open
    // to others as well and so make it pass for sound.
    const bool closed = PrivateFiles::IsTreeClosed(root);
    PrivateFiles::CloseEntriesToOthers(root);
    if (closed)
        return;
    FOUNDRY_LOG_INFO(loggers::kLogical, "Looking for files that earlier clients left open to other users below %s.",
                     qUtf8Printable(QDir::cleanPath(root)));
    m_walk = std::thread([root] { PrivateFiles::CloseTreeToOthers(root); });
}

CDataDirectoryCloser::~CDataDirectoryCloser()
{
    Wait();
}

void CDataDirectoryCloser::Wait()
{
    if (m_walk.joinable())
        m_walk.join();
}

}  // namespace corvane
