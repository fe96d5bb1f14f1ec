#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/UiSingleton.h"

class QWidget;

namespace CorvaGUIToolkit {
class CGenericDS;
}

namespace Corvane {

class CClientReaderProperty;
class CClientWriterProperty;

// The windows and tabs of the client, in two halves. The saved half is what
// the previous run left in "ClientRestore.xml", read once when the manager is
// first used; the main window rebuilds its windows from it. The live half is
// the list of the drag frames open now, the main frame first (window 0), each
// with its tabs; the frames report every change, page opening finds the frame
// holding a page here, and Save writes it to the file. GUI thread.
class CClientRestoreManager : public CorvaGUIToolkit::CUiSingleton<CClientRestoreManager>
{
public:
    static const char* const kFileName;

    CClientRestoreManager();
    virtual ~CClientRestoreManager();
    CClientRestoreManager(const CClientRestoreManager&) = delete;
    CClientRestoreManager& operator=(const CClientRestoreManager&) = delete;

    // True only when the file holds at least one tab and no tab without a
    // frame ID; the windows read before a bad entry are kept all the same.
    // A file that cannot be used is left as it is until the next Save.
    bool Load();
    // Writes the live windows; false, with an error logged, when the file
    // could not be written (the previous file then stays whole).
    bool Save();
    bool IsLoadSuccess() const { return m_bLoadSuccess; }
    // Empties both halves.
    void Clear();

    // Saved windows. Null when there is no saved window i.
    CClientReaderProperty* GetReaderProperty(int i) const;
    // The same, moved to screen 0 at (0, 0) when its saved rectangle no
    // longer meets its screen's available area (a screen that is gone).
    CClientReaderProperty* GetAvailableReaderProperty(int i) const;
    int GetReaderCount() const { return m_vecReaders.size(); }
    bool IsHasValue(const QString& frameID, const QString& pluginPID) const;

    // A saved Y that lies beyond the screen's height becomes 0.
    int GetYByScreenNum(int screen, int y) const;
    // A saved point placed on the desktop of several screens side by side.
    QPoint GetPointByScreenNum(int screen, const QPoint& point) const;

    // Live windows, reported by the drag frames.
    void RecordWnd(QWidget* frame, QWidget* window);
    // Called by the frame's destructor; never deletes the frame.
    void RemoveWnd(QWidget* frame);
    // Null when the index is outside the list.
    QWidget* GetWndByIndex(int index) const;
    // The frame whose tabs hold the page, or null.
    QWidget* GetWndByValue(const QString& frameID, const QString& pluginPID) const;
    QWidget* FindValue(const QString& frameID, const QString& pluginPID) const;
    void GetAllParentWnds(QVector<QWidget*>& windows) const;
    int GetWndCount() const { return m_vecWriters.size(); }
    void SetCurrentValue(QWidget* frame, const QString& frameID, const QString& pluginPID);
    // -1 when the frame is not recorded.
    int GetCurrentValue(QWidget* frame) const;
    // A page lives in one frame only: it leaves the records before the
    // frame's and goes into the frame's at the (clamped) index.
    void InsertValue(QWidget* frame, int index, const QString& frameID, const QString& pluginPID);
    void RemoveValue(QWidget* frame, const QString& frameID, const QString& pluginPID);
    void MoveValue(QWidget* frame, int from, int to);
    // The record of a frame, or null (for the main window's start-up and tests).
    const CClientWriterProperty* GetWriterProperty(QWidget* frame) const;

private:
    bool ReadWindow(const CorvaGUIToolkit::CGenericDS& views);
    CClientWriterProperty* FindWriter(QWidget* frame) const;

    bool m_bLoadSuccess = false;
    QVector<CClientReaderProperty*> m_vecReaders;
    QVector<CClientWriterProperty*> m_vecWriters;
};

}  // namespace Corvane
