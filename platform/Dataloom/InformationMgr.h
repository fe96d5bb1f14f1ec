#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace Dataloom {

// Notices at the lower right of the screen and the list of events the
// operator was told of. Every instance works on the one process-wide list
// and stack of notices, so it does not matter which singleton a caller
// reaches it through. Any thread may call: the notices themselves are shown
// on the GUI thread. Notices still open stack upwards.
//
// Each text listed among the events, by whichever instance and on whichever
// thread, is announced once through SignalShowEventInfo of the instance that
// CorvaGUIToolkit::CUiSingleton<CInformationMgr>::Instance() holds.
class CInformationMgr : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultDisplayTimeMs = 5000;
    // Long enough to read a failure naming several cameras.
    static constexpr int kDefaultFailureDisplayTimeMs = 15000;

    explicit CInformationMgr(QObject* parent = nullptr);

    // A notice on the screen of parent (the primary screen without one).
    // warning gives it the warning look, stayUntilClicked keeps it open
    // until it is clicked, addEvent also lists the text among the events.
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool warning, bool stayUntilClicked,
                                            bool addEvent);
    // A plain notice whose text is also listed among the events.
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent);

    // A message box with its OK button (the toolkit's CWarningDlg); its result.
    int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);

    // Lists the text among the events without a notice.
    void ShowEventInformation(const QString& text);
    // A notice naming the picture just saved; announced through
    // SignalShowSnapshotAtScreenRightBottom of the singleton's instance.
    void ShowSnapshotAtScreenRightBottom(const QString& picturePath, QWidget* parent);
    // A failure notice, also listed among the events, that stays for the
    // failure display time (a click closes it sooner): the object's name (a camera or device; may be empty), what failed and the
    // error's text, as in "Gate starts preview failed. Connecting to the
    // device failed."
    void ShowLastErrorInfo(const QString& errorText, const QString& objectName, const QString& message,
                           QWidget* parent);
    // The text of such a failure, for callers that tell it elsewhere.
    static QString ErrorNotice(const QString& errorText, const QString& objectName, const QString& message);

    // The event texts, oldest first.
    QStringList GetEventList() const;
    void ClearEventList();

    // How long a notice stays open; 0 or less keeps every notice until clicked.
    void SetDisplayTime(int milliseconds);
    // The same for the failure notices of ShowLastErrorInfo.
    void SetFailureDisplayTime(int milliseconds);
    // Closes the notices still open; GUI thread only.
    void CloseAllNotices();

signals:
    // Emitted on the thread that listed the text.
    void SignalShowEventInfo(const QString& strEventInfo);
    // Emitted on the GUI thread for every snapshot notice, whichever thread
    // asked for it; the widget is null when it was gone by then.
    void SignalShowSnapshotAtScreenRightBottom(const QString& picturePath, QWidget* parent);

private:
    // Logs the text, lists it among the events when asked and shows it for
    // that long (0 or less: until clicked).
    static void Notify(const QString& text, QWidget* parent, bool warning, int displayTimeMs, bool addEvent);
    static void ListEvent(const QString& text);
};

}  // namespace Dataloom
