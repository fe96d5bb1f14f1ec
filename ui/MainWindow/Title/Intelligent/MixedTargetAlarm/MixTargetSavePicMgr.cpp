#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicTask.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/corvaThreadPool.h"

namespace Corvane {

namespace {

constexpr const char* kSaverLogger = "MixTargetSavePicMgr";
// After the first of a kind, every this many are logged with the count so far.
constexpr std::uint64_t kLogEvery = 100;

const char* MixTargetOutcomeText(MixTargetSavePicMgr::Outcome outcome)
{
    using Outcome = MixTargetSavePicMgr::Outcome;
    switch (outcome) {
        case Outcome::Written:
            return "written";
        case Outcome::Dropped:
            return "dropped: the saving queue is full";
        case Outcome::Discarded:
            break;  // counted and logged by the pool
        case Outcome::EmptyRequest:
            return "not saved: no picture or no file name";
        case Outcome::NoRoot:
            return "not saved: no saving folder is set";
        case Outcome::SpaceUnknown:
            return "not saved: the free space of the folder's disk cannot be read";
        case Outcome::LowSpace:
            return "not saved: less than 2 GiB free on the folder's disk";
        case Outcome::FolderFailed:
            return "not saved: the camera folder cannot be made";
        case Outcome::OutsideRoot:
            return "not saved: the camera folder leads out of the saving folder";
        case Outcome::DecodeFailed:
            return "not saved: the picture to cut does not decode";
        case Outcome::EncodeFailed:
            return "not saved: the cut picture cannot be encoded";
        case Outcome::OpenFailed:
            return "not saved: no new file can be made";
        case Outcome::WriteFailed:
            return "not saved: writing the file failed";
        case Outcome::Count_:
            break;
    }
    return "unknown";
}

// The folder may not exist yet: its disk is that of its nearest existing parent.
std::optional<std::int64_t> MixTargetVolumeFreeSpace(const QString& folder)
{
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot() && existing.absoluteFilePath() != existing.absolutePath())
        existing = QFileInfo(existing.absolutePath());
    const QStorageInfo volume(existing.absoluteFilePath());
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesAvailable();
}

}  // namespace

MixTargetSavePicMgr::MixTargetSavePicMgr(QObject* parent)
    : QObject(parent), m_freeSpaceProbe(MixTargetVolumeFreeSpace), m_pPool(std::make_unique<CcorvaThreadPool>(1))
{
}

// The worker's last task still reports here: the pool goes while the rest is alive.
MixTargetSavePicMgr::~MixTargetSavePicMgr()
{
    m_pPool.reset();
}

void MixTargetSavePicMgr::SetSavePic(bool save)
{
    m_bSavePic = save;
}

void MixTargetSavePicMgr::SetPicPath(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strPicPath = path;
}

QString MixTargetSavePicMgr::GetPicPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strPicPath;
}

void MixTargetSavePicMgr::SetFreeSpaceProbe(FreeSpaceProbe probe)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_freeSpaceProbe = probe ? std::move(probe) : FreeSpaceProbe(MixTargetVolumeFreeSpace);
}

std::optional<std::int64_t> MixTargetSavePicMgr::FreeSpace(const QString& folder) const
{
    FreeSpaceProbe probe;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        probe = m_freeSpaceProbe;
    }
    return probe(folder);
}

void MixTargetSavePicMgr::AddItem(const MixTargetSavePicParam& param)
{
    if (!m_bSavePic)
        return;
    if (!param.pPicBuf || param.dwPicLen == 0 || param.strFileName.isEmpty()) {
        Record(Outcome::EmptyRequest, param.strFileName);
        return;
    }
    if (m_pPool->AddTask(new MixTargetSavePicTask(*this, param)))
        return;
    Record(Outcome::Dropped, param.strFileName);
    if (!m_bDropping.exchange(true))
        emit SignalPicturesDropped();
}

void MixTargetSavePicMgr::TaskMade()
{
    ++m_nTasks;
}

void MixTargetSavePicMgr::TaskGone()
{
    if (--m_nTasks == 0)
        m_bDropping = false;
}

void MixTargetSavePicMgr::Record(Outcome outcome, const QString& detail)
{
    const std::uint64_t count = ++m_aCounts[std::size_t(outcome)];
    if (outcome == Outcome::Written || (count != 1 && count % kLogEvery != 0))
        return;
    FOUNDRY_LOG_WARN(kSaverLogger, "Capture picture %s %s (%llu so far).", qUtf8Printable(detail),
                     MixTargetOutcomeText(outcome), static_cast<unsigned long long>(count));
}

std::uint64_t MixTargetSavePicMgr::GetCount(Outcome outcome) const
{
    if (outcome == Outcome::Discarded)
        return m_pPool->GetDiscardedCount();
    return outcome == Outcome::Count_ ? 0 : m_aCounts[std::size_t(outcome)].load();
}

void MixTargetSavePicMgr::Flush()
{
    m_pPool->WaitForIdle();
}

}  // namespace Corvane
