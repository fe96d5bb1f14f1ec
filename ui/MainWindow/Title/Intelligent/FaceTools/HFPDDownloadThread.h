#pragma once

// Exports a slice of a frequent-person task's results: the device builds a
// data package, the thread follows its progress, fetches it and saves it
// byte for byte. Touches no widget; its owner reads the outcome after
// finished(). The package task is deleted on the device after every run
// that created it.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include <QString>
#include <QThread>

#include "Rewindcore/HFPDRecords.h"

namespace corvane {
class IAbstractDevice;
class ICamera;
}  // namespace corvane

namespace Corvane {

class CHFPDDownloadThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 1000;
    // What the progress shows while the package is downloaded and saved.
    static constexpr int kPackageReadyPercent = 99;

    CHFPDDownloadThread();
    ~CHFPDDownloadThread() override;

    // Ignored without camera and device; the two range numbers are kept
    // for the callers only.
    void SetDownloadParma(int first, int last, QString path, Rewindcore::HFPDSearchTask task,
                          const corvane::ICamera* camera, const corvane::IAbstractDevice* device);
    void stop() { m_bStop.store(true); }
    // 0 not done or failed, 1 done, 2 stopped.
    // The outcome is read after the run (QThread::wait); the run's end mark
    // orders its writes before these reads also where the wait's lock is out
    // of the thread checker's sight.
    float GetDownloadResult() const { return RunEnded() ? m_fResult.load() : 0; }
    bool GetWriteData() const { return RunEnded() && m_bWriteError; }
    bool GetResourceError() const { return RunEnded() && m_bResourceError; }
    // The file the last run wrote; empty when it wrote none.
    QString WrittenPath() const { return RunEnded() ? m_strWritten : QString(); }
    // Deletes the package task of the running or last run on its device,
    // if it still exists; a run deletes its own at its end.
    bool DeletePackageTaskID();

    // What the run does between two looks at the package (kPollMs); tests
    // give their own clock.
    void SetPollPause(std::function<void(int)> pause) { m_pollPause = std::move(pause); }
    // The free bytes of the volume of a folder; tests give a small disk.
    void SetFreeSpace(std::function<qint64(const QString&)> freeSpace) { m_freeSpace = std::move(freeSpace); }

    // The first of folder/ExportAlarmResult<time>.xls and
    // folder/ExportAlarmResult<time><n>.xls (n from 0) that is no file.
    static QString FreeExportPath(const QString& folder, const QString& timeText);

signals:
    // The export's progress: the device's package up to kPackageReadyPercent,
    // 100 once the file is saved.
    void SignalsProcess(float fProcess);

protected:
    void run() override;

private:
    // True once a run stored its result (always true after wait()).
    bool RunEnded() const { return m_bEnded.load(std::memory_order_acquire); }
    float Export();
    // Waits for the package; false when it failed or was stopped.
    bool WaitForPackage(const std::string& packageId);
    float Save(const char* data, unsigned int length);
    void KeepPackageId(const std::string& packageId);
    qint64 FreeBytes(const QString& folder) const;

    std::atomic<bool> m_bStop{false};
    const corvane::ICamera* m_pCamera = nullptr;
    const corvane::IAbstractDevice* m_pDevice = nullptr;
    int m_iFirst = 0;
    int m_iLast = 0;
    QString m_strPath;
    std::atomic<float> m_fResult{0};
    std::atomic<bool> m_bEnded{false};
    bool m_bWriteError = false;
    bool m_bResourceError = false;
    Rewindcore::HFPDSearchTask m_task;
    std::mutex m_packageMutex;
    std::string m_strPackageId;
    QString m_strWritten;
    std::function<void(int)> m_pollPause;
    std::function<qint64(const QString&)> m_freeSpace;
};

}  // namespace Corvane
