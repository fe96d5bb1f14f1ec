#include "ui/Stornix/DiskWorker.h"

#include <cstring>

#include <QTimer>

#include "NuvexSDK/RecorderRecords.h"
#include "libFoundry/Log.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/Stornix/DiskFormatSequence.h"

namespace Corvane {

namespace {

CDiskFormatSequence::Calls RecorderFormatCalls(int login)
{
    return {[login](int disk) { return NVX_FormatDisk(login, disk); },
            [](int handle) -> std::optional<CDiskFormatSequence::Progress> {
                int disk = 0, position = 0, status = 0;
                if (!NVX_GetFormatProgress(handle, &disk, &position, &status))
                    return std::nullopt;
                return CDiskFormatSequence::Progress{position, status};
            },
            [](int handle) { NVX_CloseFormatHandle(handle); }, [] { return NVX_GetLastError(); }};
}

}  // namespace

CDiskWorker::CDiskWorker(int login, std::chrono::milliseconds pollInterval)
    : m_iUserID(login), m_pDeviceCfgBusiness(std::make_unique<CDeviceCfgBusiness>()),
      m_pSequence(std::make_unique<CDiskFormatSequence>(RecorderFormatCalls(login))), m_pFormatTimer(new QTimer(this))
{
    qRegisterMetaType<NVX_HDCFG>("NVX_HDCFG");
    m_pFormatTimer->setInterval(int(pollInterval.count()));
    connect(m_pFormatTimer, &QTimer::timeout, this, &CDiskWorker::OnPoll);
}

CDiskWorker::~CDiskWorker()
{
    m_pSequence->Abandon();
}

void CDiskWorker::ReadDisks(bool afterFormat)
{
    auto record = std::make_unique<NVX_HDCFG>();
    std::memset(record.get(), 0, sizeof(NVX_HDCFG));
    const int result = m_pDeviceCfgBusiness->GetHDParameters(m_iUserID, record.get());
    if (result != 0 && afterFormat)
        std::memset(record.get(), 0, sizeof(NVX_HDCFG));
    emit SignalDisks(*record, result, afterFormat);
}

void CDiskWorker::Format(const QVector<int>& disks)
{
    m_pSequence->Begin(std::vector<int>(disks.begin(), disks.end()));
    ReportFormat();
}

void CDiskWorker::OnPoll()
{
    m_pSequence->Tick();
    ReportFormat();
}

void CDiskWorker::ReportFormat()
{
    using State = CDiskFormatSequence::State;
    switch (m_pSequence->GetState()) {
        case State::Formatting:
            emit SignalFormatProgress(m_pSequence->CurrentDisk(), m_pSequence->Position());
            if (!m_pFormatTimer->isActive())
                m_pFormatTimer->start();
            return;
        case State::Refused:
        case State::Finished:
            m_pFormatTimer->stop();
            emit SignalFormatEnded(m_pSequence->GetState() == State::Refused, m_pSequence->Failed());
            return;
        case State::Idle:
            return;
    }
}

void CDiskWorker::Reboot()
{
    emit SignalRebooted(m_pDeviceCfgBusiness->RebootDevice(m_iUserID) == 0);
}

}  // namespace Corvane
