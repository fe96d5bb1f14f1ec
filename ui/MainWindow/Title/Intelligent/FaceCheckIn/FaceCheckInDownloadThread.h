#pragma once

// A worker that has the device build a camera's face check-in record package,
// downloads it and saves it under a path, once per start.

#include <QString>
#include <QThread>

#include <atomic>

namespace corvane {
class ICamera;
}

namespace Corvane {

class CFaceCheckInSearchManager;

class CFaceCheckInDownloadThread : public QThread
{
    Q_OBJECT

public:
    explicit CFaceCheckInDownloadThread(CFaceCheckInSearchManager* manager);
    // Sets the stop request, which also ends a wait for the device's package,
    // and waits for the end.
    ~CFaceCheckInDownloadThread() override;

    // A null camera keeps the earlier values. Clears an earlier stop request,
    // so a stop between this and start() still ends the run.
    void SetDownloadParma(int iFirst, int iSecond, const corvane::ICamera* camera, QString path);
    void stop();
    // 100 once the package is saved, 0 otherwise.
    float GetDownloadResult() const;

    bool DownloadPicture();
    // The package of the camera into path; false when the device gives none
    // or the file cannot be made. An existing file is not replaced.
    bool ReadExcel(QString path);

protected:
    void run() override;

private:
    CFaceCheckInSearchManager* const m_pManager;
    std::atomic<bool> m_bStop{false};
    const corvane::ICamera* m_pCamera = nullptr;
    int m_iFirst = 0;
    int m_iSecond = 0;
    QString m_strPath;
    std::atomic<float> m_fProgress{0.0F};
};

}  // namespace Corvane
