#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <QObject>
#include <QString>
#include <QTimer>

// How busy the computer is, sampled once a second from the kernel's figures
// under /proc and /sys: CPU time of all cores, memory in use, and the traffic
// of the network interfaces against their link speed. Also keeps the folders
// pictures and recordings go to. Reached through
// CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>; lives on the GUI
// thread, its getters may be called from any thread.
class CSystemStatusMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleIntervalMs = 1000;

    explicit CSystemStatusMonitor(QObject* parent = nullptr);

    void SetSnapshotPath(const std::string& path);
    void SetRecordPath(const std::string& path);
    std::string GetSnapshotPath() const;
    std::string GetRecordPath() const;

    // Whether the snapshot folder's disk has at least the minimum free
    // space; no when the folder is unset or its disk cannot be read (logged).
    bool IsSnapshotSpaceEnough() const;
    // The same for the record folder, where clips and recordings go.
    bool IsRecordSapceEnough() const;
    // The same for a folder about to be chosen for recordings or snapshots.
    bool IsRecordSpaceEnoughForPath(const std::string& path) const;
    bool IsSnapshotSpaceEnoughForPath(const std::string& path) const;
    // The free space below which a disk counts as full; 256 MB unless set.
    void SetMinFreeSpace(std::uint64_t bytes) { m_uMinFreeBytes = bytes; }
    // The available memory below which the client runs short; 128 MB unless set.
    void SetMinAvailableMemory(std::uint64_t bytes) { m_uMinAvailableMemBytes = bytes; }

    // Percentages of the last sample, 0 to 100; 0 until two samples were
    // taken (CPU, network) or when the figures cannot be read. Scripted
    // figures take their place while a script is set.
    int GetCpuUsage() const { return m_bScripted ? m_nScriptedCpu.load() : m_nCpuUsage.load(); }
    int GetMemUsage() const { return m_bScripted ? m_nScriptedMem.load() : m_nMemUsage.load(); }
    int GetNetUsage() const { return m_bScripted ? m_nScriptedNet.load() : m_nNetUsage.load(); }

    // For tests: the getters report these figures as given, even outside 0
    // to 100 as a faulty source might, until ClearScriptedUsages(). Sampling
    // goes on underneath, so the low-memory and disk checks still work.
    void ScriptUsages(int net, int cpu, int mem);
    void ClearScriptedUsages() { m_bScripted = false; }

    // Where the figures are read from: "/" on a running system.
    void SetSystemRoot(const QString& root);

signals:
    // The record folder's disk fell below the minimum free space: once per
    // fall, at the sample that finds it.
    void SignalRecordSpaceNotEnough();
    // Available memory fell below the minimum: once per fall, at the sample
    // that finds it. Long work (log searches) stops when it hears this.
    void SignalMemoryNotEnough();

public slots:
    // One sample; the timer calls it every kSampleIntervalMs.
    void OnSample();
    // Tells the listeners that memory runs short, as a sample finding it would.
    void ReportMemoryNotEnough();

private:
    struct CpuTimes
    {
        std::uint64_t busy = 0;
        std::uint64_t total = 0;
    };

    void SampleCpu();
    void SampleMemory();
    void SampleNetwork();
    void SampleRecordSpace();

    QTimer m_timer;
    QString m_strRoot = QStringLiteral("/");
    mutable std::mutex m_pathMutex;
    std::string m_strSnapshotPath;
    std::string m_strRecordPath;

    std::atomic<std::uint64_t> m_uMinFreeBytes{std::uint64_t(256) << 20};
    bool m_bRecordSpaceLow = false;
    std::atomic<std::uint64_t> m_uMinAvailableMemBytes{std::uint64_t(128) << 20};
    bool m_bMemoryLow = false;

    std::atomic<int> m_nCpuUsage{0};
    std::atomic<int> m_nMemUsage{0};
    std::atomic<int> m_nNetUsage{0};
    std::atomic<bool> m_bScripted{false};
    std::atomic<int> m_nScriptedCpu{0};
    std::atomic<int> m_nScriptedMem{0};
    std::atomic<int> m_nScriptedNet{0};

    struct NetBytes
    {
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
    };

    CpuTimes m_lastCpu;
    // By interface, with the system's uptime they were read at.
    std::map<QString, NetBytes> m_mapLastNetBytes;
    double m_dLastNetUptime = -1;
};
