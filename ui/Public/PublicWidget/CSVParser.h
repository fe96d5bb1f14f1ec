#pragma once

#include <string>
#include <vector>

#include <QObject>
#include <QStringList>

class QAbstractItemModel;
class QWidget;

namespace Corvane {

// Writes a table to a CSV file: the rows are queued as local 8-bit lines
// (fields quoted where needed, see CCSVRow) and written in one go, in the
// caller's thread or on the thread pool under a modal wait. One writer serves
// one file: OpenFile, queue, write, CloseFile. Every write replaces the file
// as a whole (what earlier writes of this writer put there, then the queue),
// and only once all of it is on disk: a failed write leaves the file as it was.
//
// Texts that come from devices may start like a spreadsheet formula; they are
// queued through AppendDeviceLine (or NeutraliseDeviceText), which puts an
// apostrophe before them so that a spreadsheet shows them as text. The reader
// gives the apostrophe back as written: the file holds the neutralised text.
class CCSVParser : public QObject
{
    Q_OBJECT

public:
    // Chooses the title of a whole-table export.
    enum csvType
    {
        ClientLog = 0,   // "Client Log"
        DeviceLog = 1,   // "Device Log"
        OtherTable = 2,  // "Device Log" as well
    };

    // owner is the parent of the wait dialog; null for writers that show none.
    explicit CCSVParser(QWidget* owner = nullptr);
    ~CCSVParser() override;

    // Checks that the file can be written and forgets what was queued before;
    // false for an empty path or a file that cannot be written. The file is
    // not touched until the first write.
    bool OpenFile(const QString& path);
    void CloseFile();

    // Queues the client's own texts (titles, headers, times, numbers) as one row.
    void AppendLine(const QStringList& fields);
    // Queues one row of texts that come from devices, each neutralised.
    void AppendDeviceLine(const QStringList& fields);
    // The text with an apostrophe before it when a spreadsheet would take it
    // for a formula: it starts with "=", "+", "-" or "@" and is neither that
    // sign alone nor a plain number.
    static QString NeutraliseDeviceText(const QString& text);

    void SetLogType(csvType type);
    // Queues the model's top-level rows, every column, as device texts; the
    // first call after OpenFile queues the title and header rows before them.
    // The rows of a tree model, alone or behind sort/filter proxies, are read
    // and converted on the thread pool while this call waits.
    void PrepareSourceData(QAbstractItemModel* model);

    // Writes the queue and empties it; emits SignalWriteOver.
    bool WriteCSVFile();
    // Writes the queue and keeps it; emits SignalWriteOver (1 only when the
    // file was replaced whole). Any thread.
    bool DoParserTask();
    // DoParserTask on the thread pool while a modal wait dialog shows over the
    // owner; returns when the write has finished and the dialog has closed.
    void WriteCSVFileWithChase();

signals:
    // 1 when the file was written, 0 otherwise.
    void SignalWriteOver(int result);

private:
    // Converts rows, whole lines with their line ends, and queues them.
    void Queue(const QString& rows);
    bool WriteQueue() const;

    // The queued lines in the local 8-bit encoding, each ended by CRLF, in
    // pieces of one or more lines.
    std::vector<std::string> m_vecQueue;
    QString m_strFilePath;  // empty while no file is open
    bool m_bHeaderWritten = false;
    // Set once a write replaced the file: the next write keeps what it holds.
    bool m_bFileWritten = false;
    QWidget* m_pOwner = nullptr;
    csvType m_eLogType = OtherTable;
};

}  // namespace Corvane
