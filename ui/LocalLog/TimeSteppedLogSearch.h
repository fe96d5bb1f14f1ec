#pragma once

#include <cstddef>
#include <functional>

#include <QByteArray>
#include <QSet>
#include <QString>

#include "NuvexSDK/LogRecords.h"

namespace CorvaGUIToolkit {
class CTreeViewItem;
}

namespace Corvane {

class CLogSearchWorker;

// A text field of an SDK record up to its NUL, at most its width.
template <std::size_t N>
QByteArray RecordField(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

// Hands back an equal text met before, so that rows share their repeated texts
// (types, channels, operators, addresses) instead of each holding a copy.
// Remembers a bounded number of texts.
class CSharedTexts
{
public:
    QString Share(const QString& text);
    // The time as the table shows it; records of one second share it.
    QString TimeText(const NVX_TIME& time);

private:
    QSet<QString> m_setTexts;
    NVX_TIME m_lastTime{};
    QString m_strLastTime;
};

// One kind of device log as the time-stepped search reads it. The source
// reads every record into the one record buffer it keeps.
class ILogRecordSource
{
public:
    virtual ~ILogRecordSource() = default;

    // The search's handle; negative when the device refuses it.
    virtual int Open(const NVX_TIME& start, const NVX_TIME& end) = 0;
    // A status of the SDK's next-record calls; the record read stays in the
    // source until the next call.
    virtual int Next(int handle) = 0;
    virtual void Close(int handle) = 0;

    virtual NVX_TIME Time() const = 0;
    // All of the record but its time, as bytes: what tells two records of
    // one second apart.
    virtual QByteArray Content() const = 0;
    virtual CorvaGUIToolkit::CTreeViewItem* BuildRow() = 0;
};

// A recorder's or camera's log, one of its two sets (0 the main log, 1 the
// entries kept apart), read record by record; the kinds of row differ.
class CDeviceLogV30Source : public ILogRecordSource
{
public:
    CDeviceLogV30Source(int loginHandle, int logSet) : m_nLoginHandle(loginHandle), m_nLogSet(logSet) {}

    int Open(const NVX_TIME& start, const NVX_TIME& end) override;
    int Next(int handle) override;
    void Close(int handle) override;
    NVX_TIME Time() const override { return m_record.strLogTime; }
    QByteArray Content() const override;

protected:
    const int m_nLoginHandle;
    const int m_nLogSet;
    CSharedTexts m_texts;
    NVX_LOG_V30 m_record;
};

// What the passes of one run share: the stop request, where rows go, the
// limit and how far the run came.
struct LogSearchRun
{
    std::function<bool()> stopped;
    std::function<void(CorvaGUIToolkit::CTreeViewItem*)> append;
    // Between two questions to a device that is still searching; 0 only yields.
    int pollIntervalMs = 5;
    int limit = 100000;
    int taken = 0;
    // A record past the limit was found.
    bool outOfMax = false;
};

// Fetches the log in [begin, end] search by search: a device answers each
// search with at most its own cap of records, so every further search starts
// at the second of the last record taken and passes over the records of that
// second it already gave. Rows go out in time order, each record once, until
// a search brings nothing new, the limit is passed or the run is stopped.
// Records are read one at a time into the source's buffer; only the rows of
// one search wait to be sorted, and only the contents of the last second
// are kept to recognise records already taken.
void RunTimeSteppedSearch(ILogRecordSource& source, const NVX_TIME& begin, const NVX_TIME& end, LogSearchRun& run);

// How a device-log worker tells its progress, logged under the log-search
// logger: the start of a run; a query refused before any search
// (SignalSearchError, then SignalOver(false)); the end of a run, SignalOver
// with rows and SignalSearchError without.
void BeginLogSearch(const char* what, int loginHandle, const NVX_TIME& begin, const NVX_TIME& end);
void RefuseLogSearch(CLogSearchWorker& worker, const char* what, int loginHandle);
void EndLogSearch(CLogSearchWorker& worker, const char* what, int loginHandle, const LogSearchRun& run);

}  // namespace Corvane
