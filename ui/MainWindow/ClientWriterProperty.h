#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Corvane {

// One window open now: its drag frame, the top-level window whose place is
// saved, and the pages its tab bar holds, (frame ID, plug-in PID) in tab
// order. The frames keep it current as tabs come and go. GUI thread.
class CClientWriterProperty
{
public:
    using PagePair = QPair<QString, QString>;

    // A frame rebuilt at start-up stands on its own (no parent): its record
    // takes it along. A frame with a parent is left to the parent.
    virtual ~CClientWriterProperty();

    void SetWnd(QWidget* frame, QWidget* window);
    // The record forgets its frame, so that destroying it never deletes the
    // frame (the frame is going already).
    void ReleaseFrame() { m_pFrame.clear(); }

    QWidget* GetFrame() const { return m_pFrame.data(); }
    QWidget* GetWindow() const { return m_pWindow.data(); }
    const QList<PagePair>& GetPages() const { return m_listPages; }
    int GetCurrentIndex() const { return m_nCurrentIndex; }

    // Unchanged when the pair is not among the tabs.
    void SetCurrentIndex(const QString& frameID, const QString& pluginPID);
    // The index is clamped into [0, number of tabs].
    void InsertValue(int index, const QString& frameID, const QString& pluginPID);
    void RemoveValue(const QString& frameID, const QString& pluginPID);
    // Nothing happens unless both positions lie inside the list.
    void MoveValue(int from, int to);
    bool IsHasValue(const QString& frameID, const QString& pluginPID) const;

private:
    QPointer<QWidget> m_pFrame;
    QPointer<QWidget> m_pWindow;
    QList<PagePair> m_listPages;
    int m_nCurrentIndex = 0;
};

}  // namespace Corvane
