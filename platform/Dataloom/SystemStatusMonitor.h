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

    // Percentages of the last sample, 0 to 100; 0 until two samples were
    // taken (CPU, network) or when the figures cannot be read.
    int GetCpuUsage() const { return m_nCpuUsage; }
    int GetMemUsage() const { return m_nMemUsage; }
    int GetNetUsage() const { return m_nNetUsage; }

    // Where the figures are read from: "/" on a running system.
    void SetSystemRoot(const QString& root);

public slots:
    // One sample; the timer calls it every kSampleIntervalMs.
    void OnSample();

private:
    struct CpuTimes
    {
        std::uint64_t busy = 0;
        std::uint64_t total = 0;
    };

    void SampleCpu();
    void SampleMemory();
    void SampleNetwork();

    QTimer m_timer;
    QString m_strRoot = QStringLiteral("/");
    mutable std::mutex m_pathMutex;
    std::string m_strSnapshotPath;
    std::string m_strRecordPath;

    std::atomic<int> m_nCpuUsage{0};
    std::atomic<int> m_nMemUsage{0};
    std::atomic<int> m_nNetUsage{0};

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
