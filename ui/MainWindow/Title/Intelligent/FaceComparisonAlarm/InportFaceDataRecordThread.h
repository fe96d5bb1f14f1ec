#pragma once

// Uploads one face picture with its person record into one face library of
// one device, on a thread of its own, so that the GUI thread can show a
// cancellable wait dialog meanwhile. It opens the upload, sends picture and
// record, and asks the device for the upload's state, pausing between the
// questions, until the device reports a final state, the time limit passes
// or a cancel comes; then it closes the upload and signals that it stopped.
// The upload is closed exactly once, by whichever of the cancel and the end
// of the run comes first; a cancel before the opening keeps it from opening.
// The owner reads the results once the thread has finished; the end of the
// run reaches it through its thread's event queue.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include <QString>
#include <QThread>

#include "Featrix/FaceDataRecord.h"

namespace Corvane {

class CInportFaceDataRecordThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kUploadType = 39;
    static constexpr int kPollPauseMs = 200;
    static constexpr int kPollLimitMs = 30000;

    // The time the polling goes by; a test gives one that a pause moves on.
    class CPollClock
    {
    public:
        virtual ~CPollClock() = default;
        virtual std::int64_t NowMs() = 0;
        virtual void Pause(int ms) = 0;
    };

    explicit CInportFaceDataRecordThread(QObject* parent);
    ~CInportFaceDataRecordThread() override;

    void SetParams(int loginUserID, const std::string& faceLibraryID, bool conditionFlag);
    // A copy of the bytes; nothing for no data or length 0.
    void SetPicBuffer(char* data, unsigned int length);
    void SetFaceDataRecordCfg(const Featrix::FaceDataRecordCfg& record);
    // Not owned; null for the steady clock.
    void SetPollClock(CPollClock* clock) { m_pClock = clock; }

    // The text of the device's last failing upload state; empty for none.
    QString GetErrorInfo() const;
    bool IsSuccess() const { return m_bSuccess; }
    bool IsCancelled() const { return m_bCancelled; }
    // The SDK's error when the upload could not be opened; 0 otherwise.
    int GetErrorCode() const;
    int GetUploadState() const;

signals:
    void SignalStop(bool bCancel);

public slots:
    void OnCancelThread();

protected:
    void run() override;

private:
    bool OpenUpload();
    // True when the device stored the picture; a failing state is kept.
    void PollUntilFinal();
    // Whichever of the run and the cancel comes first closes it.
    void CloseUpload();
    void Pause(int ms);
    void PostStopToOwner();

    int m_nLoginUserID = -1;
    std::string m_strFDID;
    std::atomic<bool> m_bStop{false};
    std::mutex m_handleMutex;  // guards m_nUploadHandle and the SDK calls on it
    std::mutex m_pauseMutex;
    std::condition_variable m_stopped;  // a cancel ends a pause at once
    int m_nUploadHandle = -1;
    Featrix::FaceDataRecordCfg m_struFaceDataRecord;
    std::atomic<bool> m_bCancelled{false};
    bool m_bConditionFlag = false;
    std::unique_ptr<char[]> m_pPicBuffer;
    unsigned int m_nPicLen = 0;
    std::atomic<bool> m_bSuccess{false};
    int m_nUploadState = 1;
    int m_nErrorCode = 0;
    CPollClock* m_pClock = nullptr;
    // Taken by the run's last step and by the owner's reads: what the run
    // wrote is the owner's to read once the run has ended.
    mutable std::mutex m_resultMutex;
};

}  // namespace Corvane
