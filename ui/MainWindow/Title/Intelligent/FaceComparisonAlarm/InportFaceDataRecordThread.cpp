#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/InportFaceDataRecordThread.h"

#include <chrono>
#include <cstring>
#include <map>

#include <QCoreApplication>

#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Log.h"

namespace Corvane {

namespace {

constexpr char kFaceUploadLogger[] = "FaceLibraryUpload";
constexpr int kUploadStored = 1;
constexpr int kUploadBusy = 2;
constexpr int kUploadBroken = -1;

bool IsFinalFailure(int state)
{
    return state == kUploadBroken || state > kUploadBusy;
}

const char* UploadStateText(int state)
{
    static const std::map<int, const char*> texts = {
        {3, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Upload failed.")},
        {4, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Network Disconnected.")},
        {6, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "HDD Error.")},
        {8, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "The capacity of disk is not enough.")},
        {9, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Inadequate resources.")},
        {10, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "No more pictures can be added.")},
        {11, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "The picture is oversize.")},
        {15, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Invalid picture format.")},
        {19, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Invalid file format.")},
        {22, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "No more pictures can be added.")},
        {26, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Invalid name.")},
        {27, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "The imported picture resolution is invalid.")},
        {28, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Analysis target number exceed.")},
        {29, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "No target is recognized.")},
        {30, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Picture recognition failed.")},
        {31, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Analysis engine is abnormal.")},
        {33, QT_TRANSLATE_NOOP("Corvane::CInportFaceDataRecordThread", "Face close-up modeling failed.")},
    };
    const auto found = texts.find(state);
    return found == texts.end() ? nullptr : found->second;
}

std::int64_t SteadyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CInportFaceDataRecordThread::CInportFaceDataRecordThread(QObject* parent) : QThread(parent) {}

CInportFaceDataRecordThread::~CInportFaceDataRecordThread()
{
    wait();
    std::lock_guard<std::mutex> lock(m_resultMutex);
    m_pPicBuffer.reset();
}

int CInportFaceDataRecordThread::GetErrorCode() const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_nErrorCode;
}

int CInportFaceDataRecordThread::GetUploadState() const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_nUploadState;
}

void CInportFaceDataRecordThread::SetParams(int loginUserID, const std::string& faceLibraryID, bool conditionFlag)
{
    m_nLoginUserID = loginUserID;
    m_strFDID = faceLibraryID;
    m_bConditionFlag = conditionFlag;
}

void CInportFaceDataRecordThread::SetPicBuffer(char* data, unsigned int length)
{
    if (!data || length == 0)
        return;
    m_pPicBuffer = std::make_unique<char[]>(length);
    std::memcpy(m_pPicBuffer.get(), data, length);
    m_nPicLen = length;
}

void CInportFaceDataRecordThread::SetFaceDataRecordCfg(const Featrix::FaceDataRecordCfg& record)
{
    m_struFaceDataRecord = record;
}

QString CInportFaceDataRecordThread::GetErrorInfo() const
{
    const char* text = UploadStateText(GetUploadState());
    return text ? QCoreApplication::translate("Corvane::CInportFaceDataRecordThread", text) : QString();
}

void CInportFaceDataRecordThread::run()
{
    m_bSuccess = false;
    if (m_pPicBuffer && OpenUpload()) {
        const std::string xml = Featrix::FaceDataRecordCfg::StructToXML(m_struFaceDataRecord);
        NVX_SEND_PARAM_IN send{};
        send.picture = reinterpret_cast<const std::uint8_t*>(m_pPicBuffer.get());
        send.pictureLength = m_nPicLen;
        send.pictureType = 1;
        send.appendData = xml.data();
        send.appendDataLength = static_cast<std::uint32_t>(xml.size());
        {
            std::lock_guard<std::mutex> lock(m_handleMutex);
            if (m_nUploadHandle == -1 || NVX_UploadSend(m_nUploadHandle, &send, nullptr) == -1)
                m_bStop = true;
        }
        PollUntilFinal();
    }
    m_bStop = true;
    CloseUpload();
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        m_pPicBuffer.reset();
        m_nPicLen = 0;
    }
    PostStopToOwner();
}

// Told on the owner's thread, through its event queue, as a queued
// connection would: the owner's objects are the owner's thread's to touch.
void CInportFaceDataRecordThread::PostStopToOwner()
{
    QMetaObject::invokeMethod(this, [this] { emit SignalStop(false); }, Qt::QueuedConnection);
}

bool CInportFaceDataRecordThread::OpenUpload()
{
    if (m_bStop)
        return false;  // cancelled before the opening: nothing goes to the device
    NVX_FACELIB_COND condition{};
    condition.size = sizeof condition;
    std::memcpy(condition.faceLibraryID, m_strFDID.data(), std::min(m_strFDID.size(), sizeof condition.faceLibraryID));
    condition.coverFlag = m_bConditionFlag ? 1 : 0;
    const int handle =
        NVX_UploadFile_V40(m_nLoginUserID, kUploadType, &condition, sizeof condition, nullptr, nullptr, 0);
    if (handle == -1) {
        m_nErrorCode = static_cast<int>(NVX_GetLastError());
        return false;
    }
    std::lock_guard<std::mutex> lock(m_handleMutex);
    m_nUploadHandle = handle;
    if (m_bStop) {
        // The cancel came while the device opened it and found nothing to close.
        NVX_UploadClose(m_nUploadHandle);
        m_nUploadHandle = -1;
        return false;
    }
    return true;
}

void CInportFaceDataRecordThread::PollUntilFinal()
{
    const std::int64_t start = m_pClock ? m_pClock->NowMs() : SteadyNowMs();
    while (!m_bStop) {
        int state = kUploadBroken;
        {
            std::lock_guard<std::mutex> lock(m_handleMutex);
            if (m_nUploadHandle == -1)
                return;
            std::uint32_t progress = 0;
            state = NVX_GetUploadState(m_nUploadHandle, &progress);
        }
        FOUNDRY_LOG_DEBUG(kFaceUploadLogger, "NVX_GetUploadState  ----- [%d]", state);
        if (state == kUploadStored) {
            m_bSuccess = true;
            return;
        }
        if (IsFinalFailure(state)) {
            m_nUploadState = state;
            FOUNDRY_LOG_DEBUG(kFaceUploadLogger, ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>%s",
                              GetErrorInfo().toUtf8().constData());
            return;
        }
        const std::int64_t now = m_pClock ? m_pClock->NowMs() : SteadyNowMs();
        if (now - start >= kPollLimitMs) {
            FOUNDRY_LOG_WARN(kFaceUploadLogger, "Login %d: the device gave no final upload state in %d ms; given up.",
                             m_nLoginUserID, kPollLimitMs);
            return;
        }
        Pause(kPollPauseMs);
    }
}

void CInportFaceDataRecordThread::Pause(int ms)
{
    if (m_pClock) {
        m_pClock->Pause(ms);
        return;
    }
    std::unique_lock<std::mutex> lock(m_pauseMutex);
    m_stopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_bStop.load(); });
}

void CInportFaceDataRecordThread::CloseUpload()
{
    std::lock_guard<std::mutex> lock(m_handleMutex);
    if (m_nUploadHandle == -1)
        return;
    NVX_UploadClose(m_nUploadHandle);
    m_nUploadHandle = -1;
}

void CInportFaceDataRecordThread::OnCancelThread()
{
    {
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_bStop = true;
    }
    m_stopped.notify_all();
    CloseUpload();
    m_bCancelled = true;
    emit SignalStop(true);
}

}  // namespace Corvane
