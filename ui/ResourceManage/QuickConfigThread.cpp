#include "ui/ResourceManage/QuickConfigThread.h"

#include <QtDebug>

#include "NuvexSDK/RemoteConfig.h"

namespace quick_config_thread {

constexpr std::uint32_t kSucceeded = 1000;
constexpr std::uint32_t kFailed = 1002;

struct CodeText
{
    std::uint32_t code;
    const char* text;
};

const CodeText kProgress[] = {
    {1003, QT_TRANSLATE_NOOP("CQuickConfigThread", "Start to config.")},
    {1004, QT_TRANSLATE_NOOP("CQuickConfigThread", "Checking disk.")},
    {1005, QT_TRANSLATE_NOOP("CQuickConfigThread", "Initializing disk.")},
    {1006, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating raid or single disk.")},
    {1007, QT_TRANSLATE_NOOP("CQuickConfigThread", "Initializing CVR service.")},
    {1008, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating record disk.")},
    {1030, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating array.")},
    {1031, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating storage pool.")},
    {1032, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating lun vol.")},
    {1033, QT_TRANSLATE_NOOP("CQuickConfigThread", "Creating ISCSI.")},
};

const CodeText kFailures[] = {
    {1009, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to load the config file.")},
    {1010, QT_TRANSLATE_NOOP("CQuickConfigThread", "Don't support this type of raid.")},
    {1011, QT_TRANSLATE_NOOP("CQuickConfigThread", "Existence of raid or DPM.")},
    {1012, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to get the disk information.")},
    {1013, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to check the disk.")},
    {1014, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to initialize the disk.")},
    {1015, QT_TRANSLATE_NOOP("CQuickConfigThread", "The capacity of disk is not enough.")},
    {1016, QT_TRANSLATE_NOOP("CQuickConfigThread", "SV and NS exist the same time.")},
    {1017, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create raid.")},
    {1018, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to to get raid.")},
    {1019, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create spare.")},
    {1020, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create DPM.")},
    {1021, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to get DPM.")},
    {1022, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create Lun disk.")},
    {1023, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to get Lun disk.")},
    {1024, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create backup disk.")},
    {1025, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to get backup disk.")},
    {1026, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create private disk.")},
    {1027, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create record disk.")},
    {1028, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to create arch-disk.")},
    {1029, QT_TRANSLATE_NOOP("CQuickConfigThread", "Failed to start CVR service.")},
    {1034, QT_TRANSLATE_NOOP("CQuickConfigThread", "Existence of hot spare.")},
    {1035, QT_TRANSLATE_NOOP("CQuickConfigThread", "Existence of storage pool.")},
};

template <std::size_t N>
const char* Find(const CodeText (&table)[N], std::uint32_t code)
{
    for (const CodeText& entry : table)
        if (entry.code == code)
            return entry.text;
    return nullptr;
}

}  // namespace quick_config_thread

using namespace quick_config_thread;

CQuickConfigThread::CQuickConfigThread(QObject* parent) : QThread(parent) {}

void CQuickConfigThread::SetParams(int loginID, int command)
{
    m_iLoginID = loginID;
    m_iCommand = command;
}

void CQuickConfigThread::OnStopConfig()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_stopped.notify_all();
}

QString CQuickConfigThread::FinalText(std::uint32_t code)
{
    if (code == kSucceeded)
        return tr("Config successful.");
    if (code == kFailed)
        return tr("Config failed.");
    const char* failure = Find(kFailures, code);
    return failure ? tr("Config failed.") + tr(failure) : QString();
}

QString CQuickConfigThread::ProgressText(std::uint32_t code)
{
    const char* progress = Find(kProgress, code);
    return progress ? tr(progress) : QString();
}

bool CQuickConfigThread::Pause()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stopped.wait_for(lock, m_pollInterval, [this] { return m_bStop.load(); });
    return !m_bStop;
}

void CQuickConfigThread::run()
{
    const int handle = NVX_StartRemoteConfig(m_iLoginID, std::uint32_t(m_iCommand), nullptr, 0, nullptr, nullptr);
    if (handle < 0) {
        emit SignalStop();
        return;
    }
    QString result;
    std::uint32_t previous = 0;
    for (int poll = 0; !m_bStop; ++poll) {
        std::uint32_t code = 0;
        if (poll >= m_nMaxPolls || !NVX_GetRemoteConfigState(handle, &code)) {
            // A device that stops answering, or never finishes, ends the run.
            result = tr("Config failed.");
            break;
        }
        qDebug("dwRet: %d", int(code));
        result = FinalText(code);
        if (!result.isEmpty())
            break;
        if (code != previous) {
            emit SignalProcess(ProgressText(code));
            previous = code;
        }
        if (!Pause())
            break;
    }
    NVX_StopRemoteConfig(handle);
    if (m_bStop)
        result = tr("Config stopped.");
    else
        emit SignalStop();
    emit SignalResult(result);
}
