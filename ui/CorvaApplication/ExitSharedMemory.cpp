#include "ui/CorvaApplication/ExitSharedMemory.h"

#include <new>

#include <QSharedMemory>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

using corvane::loggers::kClient;
constexpr int kSegmentSize = 64;

// A client that crashed leaves its segment behind, with nobody attached
// (System V segments outlive their processes). Attaching and detaching
// removes such a leftover and leaves the segment of a running client alone.
void RemoveLeftover(const QString& key)
{
    QSharedMemory leftover(key);
    if (leftover.attach())
        leftover.detach();
}

}  // namespace

const QString& CExitSharedMemory::DefaultKey()
{
    static const QString kKey =
        QStringLiteral("ipc_Corvane_exitsm_") + QStringLiteral("681F6062-93D7-420A-B4A4-C7BB697236D3");
    return kKey;
}

CExitSharedMemory::CExitSharedMemory() : CExitSharedMemory(DefaultKey()) {}

CExitSharedMemory::CExitSharedMemory(const QString& key) : m_strKey(key) {}

CExitSharedMemory::~CExitSharedMemory()
{
    Destory();
}

void CExitSharedMemory::Create()
{
    if (m_pSharedMemory)
        return;
    m_pSharedMemory = new (std::nothrow) QSharedMemory(m_strKey);
    if (!m_pSharedMemory)
        return;
    if (!CreateSegment())
        FOUNDRY_LOG_ERROR(kClient, "Failed to create ExitSharedMemory.");
}

bool CExitSharedMemory::CreateSegment()
{
    if (m_pSharedMemory->create(kSegmentSize, QSharedMemory::ReadWrite))
        return true;
    if (m_pSharedMemory->error() != QSharedMemory::AlreadyExists)
        return false;
    RemoveLeftover(m_strKey);
    if (!m_pSharedMemory->create(kSegmentSize, QSharedMemory::ReadWrite))
        return false;
    FOUNDRY_LOG_INFO(kClient, "Removed the exit shared memory a client that ended abnormally left behind");
    return true;
}

void CExitSharedMemory::Destory()
{
    delete m_pSharedMemory.data();
    m_pSharedMemory.clear();
}

bool CExitSharedMemory::IsHeld() const
{
    return !m_pSharedMemory.isNull();
}

}  // namespace Corvane
