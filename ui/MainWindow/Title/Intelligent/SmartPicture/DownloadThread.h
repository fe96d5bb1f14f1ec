#pragma once

// The worker behind a package export's progress dialog. The package itself is
// saved before the thread starts; the thread reads it back once, tells the
// progress its end and keeps its result until the holder stops it.

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

namespace corvane {
class ICamera;
struct LoginParam;
}  // namespace corvane

namespace Corvane {

class DownloadThread : public QThread
{
    Q_OBJECT

public:
    static constexpr float kExported = 1.0F;
    static constexpr float kCancelled = 2.0F;

    DownloadThread();
    // Sets the stop request and waits for the end, which follows at once.
    ~DownloadThread() override;

    // The export to run next; a null camera changes nothing. Clears an
    // earlier stop request and result, so a stop between this and start()
    // still ends the run.
    void SetDownloadParma(int iStart, int iEnd, const corvane::ICamera* pCamera, QString strPath);
    // Sets the stop request; does not wait.
    void stop();
    // 1 exported, 2 cancelled, 0 failed; read after finished().
    float GetDownloadResult() const;

    bool DownloadPicture();
    // Whether the saved package is there and holds bytes.
    bool ReadExcel(QString strPath);
    static bool DownloadPicture(unsigned char*& data, unsigned int& length, corvane::LoginParam& login,
                                const std::string& url);
    static void FreeCapPicBuffer(unsigned char* data);

signals:
    void SignalsProcess(float fProcess);

protected:
    void run() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_bStop = false;
    const corvane::ICamera* m_pCamera = nullptr;
    int m_iStart = 0;
    int m_iEnd = 0;
    QString m_strFilePath;
    std::atomic<float> m_fResult{0.0F};
};

}  // namespace Corvane
