#pragma once

#include <QPointer>
#include <QString>

class QSharedMemory;

namespace Corvane {

// A named shared-memory segment that exists while the client runs: other
// programs on the machine attach to its key to learn whether a client is
// running. It carries no data. GUI thread.
class CExitSharedMemory
{
public:
    // "ipc_Corvane_exitsm_" followed by the client's fixed GUID.
    static const QString& DefaultKey();

    CExitSharedMemory();
    // Tests use a key of their own, so that they never meet a running client.
    explicit CExitSharedMemory(const QString& key);
    // Removes the segment as Destory() does, so that no segment outlives the
    // client when a shutdown was cut short.
    ~CExitSharedMemory();
    CExitSharedMemory(const CExitSharedMemory&) = delete;
    CExitSharedMemory& operator=(const CExitSharedMemory&) = delete;

    // Creates the segment once; a failure is logged and start-up goes on.
    void Create();
    // Deletes the segment object: the segment goes when no other process is
    // attached.
    void Destory();
    // Whether a segment object is held (created or not).
    bool IsHeld() const;

private:
    bool CreateSegment();

    QString m_strKey;
    QPointer<QSharedMemory> m_pSharedMemory;
};

}  // namespace Corvane
