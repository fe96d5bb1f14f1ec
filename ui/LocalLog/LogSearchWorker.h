#pragma once

#include <mutex>

#include <QList>
#include <QThread>

#include "ui/Public/PublicWidget/TextRowSort.h"

namespace CorvaGUIToolkit {
class CTreeViewItem;
}

namespace Corvane {

// The worker thread behind a log search: the derived search fills the row
// list on its own thread, checking IsStopped between records and pages.
// Rows belong to the worker until GetLogSearchData hands them over; rows
// nobody took are deleted when the next run starts or the worker goes.
// A derived class calls StopAndWait() first thing in its destructor, so that
// no run outlives the members it reads.
class CLogSearchWorker : public QThread
{
    Q_OBJECT

public:
    explicit CLogSearchWorker(QObject* parent = nullptr);
    ~CLogSearchWorker() override;

    // False when a search runs; otherwise clears the stop request, starts and
    // gives true: exactly one end signal follows.
    bool StartThread();
    // Asks the run to end at its next check; returns at once.
    void Stop();
    // Hands over the rows built so far, in their order; the worker forgets them.
    void GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items);
    // With the runs of their first column's texts, gathered as they were built.
    void GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items, CTextKeyRuns& runs);
    // Deletes the rows nobody took; for a search that was called off.
    void DiscardRows();
    // Ends the run with its one signal: SignalOver when records were found,
    // else SignalSearchError.
    void EndSearch(bool found, bool bOutofMax);

signals:
    // A search ends with exactly one of the two.
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

protected:
    bool IsStopped() const;
    // Takes the row; thread-safe.
    void AppendRow(CorvaGUIToolkit::CTreeViewItem* item);
    // Rows still held (built and not taken).
    int HeldRowCount() const;
    void StopAndWait();

private:
    // A standard mutex: thread checkers see through it, where Qt's own lock
    // is hidden inside the library.
    mutable std::mutex m_mutex;
    bool m_bStop = false;
    QList<CorvaGUIToolkit::CTreeViewItem*> m_lstRows;
    // Read as each row comes, while it is at hand: the table sorts by the time column first.
    CTextKeyRuns m_runs;
};

}  // namespace Corvane
