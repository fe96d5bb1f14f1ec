#include "ui/LocalLog/FerrantSearchObject.h"

#include <cstring>

#include <QDateTime>
#include <QThread>
#include <QWidget>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IAbstractFerrantDevice.h"
#include "ui/Public/WaitAnimation.h"

namespace Corvane {

namespace {

const char kPanelLogger[] = "KELM";
const QString kPanelTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
constexpr int kPanelTimeColumn = 0;
constexpr int kPanelDescriptionColumn = 7;

// The text of a log report: it ends at its first NUL, within the bytes
// received; one past the bound is dropped, logged.
QString PanelLogText(const std::string& received)
{
    const std::size_t length = strnlen(received.data(), received.size());
    if (length > CFerrantSearchObject::kMaxLogReportBytes) {
        FOUNDRY_LOG_ERROR(kPanelLogger, "Panel log report of %zu bytes is past the bound of %zu; dropped.", length,
                          CFerrantSearchObject::kMaxLogReportBytes);
        return QString();
    }
    return QString::fromUtf8(received.data(), static_cast<int>(length));
}

// The row of one panel record: the time text, empty middle columns and the
// description, also as tool tip.
CorvaGUIToolkit::CTreeViewItem* NewPanelRow(const QString& time, const QString& description)
{
    auto* item = new CorvaGUIToolkit::CTreeViewItem();
    item->SetData(time, Qt::DisplayRole, kPanelTimeColumn);
    for (int column = kPanelTimeColumn + 1; column < kPanelDescriptionColumn; ++column)
        item->SetData(QString(), Qt::DisplayRole, column);
    item->SetData(description, Qt::DisplayRole, kPanelDescriptionColumn);
    item->SetData(description, Qt::ToolTipRole, kPanelDescriptionColumn);
    return item;
}

}  // namespace

// Reports come on the panel's thread and are handed to this one.
CFerrantSearchObject::CFerrantSearchObject(QObject* parent) : CLogSearchObject(parent) {}

CFerrantSearchObject::~CFerrantSearchObject()
{
    Release();
}

void CFerrantSearchObject::SetLoginWait(int tries, std::chrono::milliseconds interval)
{
    m_nLoginTries = tries;
    m_loginInterval = interval;
}

bool CFerrantSearchObject::StartSearchLog(corvane::IAbstractFerrantDevice* device, long begin, long end)
{
    if (!device)
        return false;
    // A new search replaces the last one, which must not go on adding rows.
    Release();
    m_pDevice = device;
    // A panel that refused the login is not waited for; its log is asked for
    // all the same and it answers the refusal.
    if (!device->IsLogin() && device->Login()) {
        CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
            qobject_cast<QWidget*>(parent()), kWaitAnimationPath, tr("Processing..."), this,
            &CFerrantSearchObject::LoginDevice);
    }
    m_nFound = 0;
    m_nBeginTime = begin;
    m_nEndTime = end;
    device->RegisterObserver(this);
    if (!device->SearchLog(begin, end)) {
        FOUNDRY_LOG_WARN(kPanelLogger, "Panel %u refused the log search.", device->GetDeviceID());
        emit SignalSearchError();
        return false;
    }
    FOUNDRY_LOG_INFO(kPanelLogger, "Log search of panel %u started.", device->GetDeviceID());
    return true;
}

bool CFerrantSearchObject::LoginDevice()
{
    corvane::IAbstractFerrantDevice* device = m_pDevice;
    for (int tried = 1; !device->IsLogin(); ++tried) {
        if (tried >= m_nLoginTries)
            return false;
        QThread::msleep(static_cast<unsigned long>(m_loginInterval.count()));
    }
    return true;
}

void CFerrantSearchObject::StopSearchLog()
{
    Release();
}

void CFerrantSearchObject::Release()
{
    if (m_pDevice) {
        // Returns only when no report is being delivered to us any more.
        m_pDevice->UnregisterObserver(this);
        m_pDevice = nullptr;
    }
    m_notices.Drop();
    qDeleteAll(m_lstRows);
    m_lstRows.clear();
}

void CFerrantSearchObject::GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items)
{
    items = m_lstRows;
    m_lstRows.clear();
}

void CFerrantSearchObject::UpdateFerrantDeviceState(const corvane::IAbstractFerrantDeviceObserver::Param& param)
{
    if (param.kind == kLogData)
        m_notices.Post(Dataloom::CFerrantDeviceEvent(param));
}

void CFerrantSearchObject::OnFerrantDeviceEvent(const Dataloom::CFerrantDeviceEvent& struParam)
{
    // A report that was already queued when the search ended adds nothing.
    if (!m_pDevice)
        return;
    // Records are taken one at a time, up to the search's row limit: a long
    // report is never split whole.
    const QString text = PanelLogText(struParam.m_strLog);
    const QString separator = QStringLiteral("@@");
    int kept = 0;
    int records = 0;
    bool outOfMax = false;
    for (int from = 0; from <= text.size(); ++records) {
        int next = text.indexOf(separator, from);
        if (next < 0)
            next = text.size();
        const QVector<QStringRef> fields = text.midRef(from, next - from).split(QStringLiteral("##"));
        from = next + separator.size();
        if (fields.size() < 2)
            continue;
        const QDateTime time = QDateTime::fromString(fields[0].toString(), kPanelTimeFormat);
        if (!time.isValid())
            continue;
        const qint64 seconds = time.toSecsSinceEpoch();
        if (seconds < m_nBeginTime || seconds > m_nEndTime)
            continue;
        if (m_nFound + kept >= kMaxRows) {
            outOfMax = true;
            break;
        }
        m_lstRows.append(NewPanelRow(fields[0].toString(), fields[1].toString()));
        ++kept;
    }
    m_nFound += kept;
    FOUNDRY_LOG_INFO(kPanelLogger, "Panel log report: %d of %d records in the range.", kept, records);
    if (m_nFound == 0)
        emit SignalSearchError();
    emit SignalOver(outOfMax);
}

}  // namespace Corvane
