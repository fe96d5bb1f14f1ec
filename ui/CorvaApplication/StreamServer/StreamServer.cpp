#include "ui/CorvaApplication/StreamServer/StreamServer.h"

#include <signal.h>

#include <QFileInfo>
#include <QProcess>
#include <QSharedMemory>

#include "CorvaGUIToolkit/Wait.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/CorvaApplication/StreamServer/StreamServerSegment.h"

namespace {

using corvane::loggers::kApplication;
namespace Segment = Corvane::StreamServerSegment;

// Qt keeps a segment's key and its lock under files in the temporary folder,
// and whoever makes the lock first removes it when done with it. A client that
// attached before the program had made its segment would make the lock itself
// and remove it under the program at its next attach: the two would no longer
// lock each other out, and the client's detach could remove a segment the
// program had made but not yet attached. A lock made afresh may also land on
// one a killed process left shut under the same system key, and hold the
// client for good. The program makes its key file once it has made its lock,
// or reset one it found, and while it holds it: the client attaches only then.
bool IsMade(const QSharedMemory& memory)
{
    return QFileInfo::exists(memory.nativeKey());
}

// Attached, and locked, for as long as it lives; the client holds nothing of
// the segment between its calls.
class CAttachedSegment
{
public:
    explicit CAttachedSegment(const QString& key) : m_memory(key)
    {
        m_bAttached = IsMade(m_memory) && m_memory.attach(QSharedMemory::ReadWrite) && m_memory.data();
        m_bLocked = m_bAttached && m_memory.lock();
    }
    ~CAttachedSegment()
    {
        if (m_bLocked)
            m_memory.unlock();
        if (m_memory.isAttached())
            m_memory.detach();
    }
    CAttachedSegment(const CAttachedSegment&) = delete;
    CAttachedSegment& operator=(const CAttachedSegment&) = delete;

    bool IsAttached() const { return m_bAttached; }
    void* Data() { return m_memory.data(); }
    std::size_t Size() const { return static_cast<std::size_t>(m_memory.size()); }

private:
    QSharedMemory m_memory;
    bool m_bAttached = false;
    bool m_bLocked = false;
};

}  // namespace

StreamServer::Settings StreamServer::DefaultSettings()
{
    return {QString::fromLatin1(Segment::kKey), {}, {300, 50}, {5, 50}, {300, 50}, {40, 50}};
}

StreamServer::StreamServer(QObject* parent) : StreamServer(DefaultSettings(), parent) {}

StreamServer::StreamServer(const Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
}

StreamServer::~StreamServer()
{
    // The client must not leave the program behind; no event loop turns here.
    if (m_bStarted && Corvane::IsRunningProgram(m_nPid, m_strProgram))
        EndProgram(SendExitRequest() ? 0 : SIGTERM);
}

bool StreamServer::Start(const QString& program)
{
    if (m_bStarted || program.isNull())
        return false;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, m_settings.Arguments, QString(), &pid)) {
        FOUNDRY_LOG_ERROR(kApplication, "The stream server %s cannot be started.", qUtf8Printable(program));
        return false;
    }
    m_strProgram = program;
    m_nPid = pid;
    if (!Corvane::PollUntil(m_settings.ReadyPolls, CorvaGUIToolkit::qWait, [this]() { return IsSegmentReady(); }))
        FOUNDRY_LOG_WARN(kApplication, "The stream server %s has not said it is ready.", qUtf8Printable(program));
    m_bStarted = true;
    return true;
}

bool StreamServer::IsSegmentReady()
{
    CAttachedSegment segment(m_settings.Key);
    return segment.IsAttached() && Segment::IsReady(segment.Data(), segment.Size());
}

std::optional<quint32> StreamServer::ReadPortValue(bool& unreadable)
{
    CAttachedSegment segment(m_settings.Key);
    if (!segment.IsAttached())
        return std::nullopt;
    const std::optional<quint32> value = Segment::ReadPort(segment.Data(), segment.Size());
    unreadable = !value;
    return value;
}

quint32 StreamServer::GetPort()
{
    bool unreadable = false;
    std::optional<quint32> value;
    const bool told = Corvane::PollUntil(m_settings.PortPolls, CorvaGUIToolkit::qWait, [&]() {
        value = ReadPortValue(unreadable);
        return unreadable || (value && *value != 0);
    });
    if (unreadable) {
        FOUNDRY_LOG_ERROR(kApplication, "The stream server's segment is too short to hold its port.");
        return 0;
    }
    if (!told)
        return 0;
    if (Segment::UsablePort(*value) == 0)
        FOUNDRY_LOG_WARN(kApplication, "The stream server reports port %u, below 20000; taken as none.", *value);
    return Segment::UsablePort(*value);
}

bool StreamServer::SendExitRequest()
{
    CAttachedSegment segment(m_settings.Key);
    if (!segment.IsAttached())
        return false;
    if (!Segment::WriteExitRequest(segment.Data(), segment.Size())) {
        FOUNDRY_LOG_ERROR(kApplication, "The stream server's segment is too short for the exit request.");
        return false;
    }
    return true;
}

bool StreamServer::Quit()
{
    if (!m_bStarted)
        return true;
    const bool segmentThere = IsExist();
    if (!segmentThere)
        FOUNDRY_LOG_WARN(kApplication, "The stream server's segment is gone before the exit request.");
    const bool asked = segmentThere && SendExitRequest();
    if (asked && !Corvane::PollUntil(m_settings.QuitPolls, CorvaGUIToolkit::qWait, [this]() { return !IsExist(); }))
        FOUNDRY_LOG_WARN(kApplication, "The stream server's segment is still there after the exit request.");
    EndProgram(asked ? 0 : SIGTERM);
    m_bStarted = false;
    return segmentThere;
}

bool StreamServer::IsExist()
{
    return CAttachedSegment(m_settings.Key).IsAttached();
}

void StreamServer::EndProgram(int firstSignal)
{
    if (!Corvane::EndProgram(m_nPid, m_strProgram, firstSignal, m_settings.EndPolls))
        FOUNDRY_LOG_ERROR(kApplication, "The stream server %s (process %lld) could not be ended.",
                          qUtf8Printable(m_strProgram), m_nPid);
}
