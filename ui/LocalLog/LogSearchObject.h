#pragma once

#include <QList>
#include <QObject>

namespace CorvaGUIToolkit {
class CTreeViewItem;
}

namespace Corvane {

class CLogSearchWorker;
class CTextKeyRuns;

// The page-side handle of one log source: a page starts a search with the
// source's own arguments (each kind's StartSearchLog), hears how it ended and
// takes the rows. Rows are handed over once: each GetLogSearchData gives the
// rows found since the last one, and the caller owns them.
class CLogSearchObject : public QObject
{
    Q_OBJECT

public:
    explicit CLogSearchObject(QObject* parent);

    virtual void StopSearchLog() = 0;
    virtual void GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items) = 0;

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);
};

// A source searched on a worker thread. Stopping waits for the worker's end
// (it checks between records and pages) and forgets its rows and its end
// signal, so a search called off adds nothing when its end arrives late.
class CWorkerLogSearchObject : public CLogSearchObject
{
    Q_OBJECT

public:
    void StopSearchLog() override;
    void GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items) override;
    // With the runs of their first column's texts, which the table adds them by.
    void GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items, CTextKeyRuns& runs);

protected:
    // The worker must be built already (the derived object builds it before
    // this base, e.g. in a delegating constructor); its signals are relayed.
    CWorkerLogSearchObject(QObject* parent, CLogSearchWorker& worker);

private:
    CLogSearchWorker& m_worker;
};

}  // namespace Corvane
