#pragma once

#include <QObject>
#include <QStringList>

namespace Corvane {

// Decodes the pictures of resource folders into the pixmap cache, one a slice
// of the GUI thread's idle time, while the start waits over its splash: the
// pages' icons, made after the waits, then come out of the cache. Only the
// program's own resources, which never change, and never more than half the
// cache, so that nothing cached is pushed out; nothing is logged or shown.
class CPicturesAhead : public QObject
{
public:
    explicit CPicturesAhead(QObject* parent = nullptr);

    // Lists the pictures of the folders (":/..."); the idle slices that
    // follow decode them in turn.
    void Start(const QStringList& folders);
    // No picture is decoded after this.
    void Stop();
    // The pictures listed and not decoded yet.
    int Pending() const { return m_lstPending.size(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QStringList m_lstPending;
    qint64 m_nDecodedBytes = 0;
    int m_nTimerID = 0;
};

}  // namespace Corvane
