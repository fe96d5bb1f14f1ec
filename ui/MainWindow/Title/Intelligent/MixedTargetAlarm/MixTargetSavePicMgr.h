#pragma once

// Saves the console's capture pictures on one worker thread. AddItem copies
// the picture and queues it without ever waiting: a full queue drops the
// picture and counts it, and the first drop of a run is signalled. Every
// outcome is counted, each failure also logged.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <QObject>
#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicParam.h"

namespace Corvane {

class CcorvaThreadPool;

class MixTargetSavePicMgr : public QObject, public CorvaGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>
{
    Q_OBJECT

public:
    // What became of a picture handed to AddItem.
    enum class Outcome
    {
        Written,
        Dropped,       // the queue was full
        Discarded,     // still queued when the saver stopped
        EmptyRequest,  // no bytes or no file name
        NoRoot,        // no saving folder set
        SpaceUnknown,  // the free space of the target's volume cannot be read
        LowSpace,      // under 2 GiB free on the target's volume
        FolderFailed,  // the camera folder cannot be made
        OutsideRoot,   // the camera folder leads out of the saving folder
        DecodeFailed,  // a picture to cut does not decode
        EncodeFailed,
        OpenFailed,  // no new file can be made
        WriteFailed,
        Count_
    };
    // Free bytes of the volume holding folder (which may not exist yet); empty when unknown.
    using FreeSpaceProbe = std::function<std::optional<std::int64_t>(const QString& folder)>;
    static constexpr std::int64_t kMinFreeBytes = std::int64_t(2) << 30;

    explicit MixTargetSavePicMgr(QObject* parent = nullptr);
    // Stops the worker: the picture being written is finished, the rest dropped.
    ~MixTargetSavePicMgr() override;

    // GUI thread: later AddItem calls queue pictures only while on.
    void SetSavePic(bool save);
    // Pictures not yet begun go to the new folder.
    void SetPicPath(const QString& path);
    QString GetPicPath() const;
    // GUI thread; never waits for the worker.
    void AddItem(const MixTargetSavePicParam& param);

    std::uint64_t GetCount(Outcome outcome) const;
    // Waits until everything queued so far has been handled.
    void Flush();
    // In place of the volume's own answer, for tests; set before pictures are queued.
    void SetFreeSpaceProbe(FreeSpaceProbe probe);

    // For the worker's tasks.
    std::optional<std::int64_t> FreeSpace(const QString& folder) const;
    void Record(Outcome outcome, const QString& detail = QString());
    // A task is made, and goes (written, failed, refused or discarded).
    void TaskMade();
    void TaskGone();

signals:
    // A picture was dropped on a full queue, the first since the saver last
    // had nothing left to do: a run of drops is told once. GUI thread.
    void SignalPicturesDropped();

private:
    mutable std::mutex m_mutex;  // guards the root folder and the probe
    QString m_strPicPath;
    FreeSpaceProbe m_freeSpaceProbe;
    std::unique_ptr<CcorvaThreadPool> m_pPool;
    bool m_bSavePic = false;
    std::array<std::atomic<std::uint64_t>, std::size_t(Outcome::Count_)> m_aCounts{};
    // Tasks made and not yet gone; the run of drops ends when none is left.
    std::atomic<int> m_nTasks{0};
    std::atomic<bool> m_bDropping{false};
};

}  // namespace Corvane
