#pragma once

#include <QObject>
#include <QString>

namespace Corvane {

// Tells the operator, in a message box that names the data folder, when the
// client cannot write there: at the start, when no file can be made in it
// (the client then does not start), and while it runs, when the writes that
// keep the session's record (the log file, the local logs, the System
// database of settings, accounts and logins) stop going in and
// again once they go in. GUI thread; the writes are told by any thread.
class CDataFolderNotice : public QObject
{
    Q_OBJECT

public:
    explicit CDataFolderNotice(const QString& title, QObject* parent = nullptr);
    ~CDataFolderNotice() override;

    // False, told, when no file can be made in the data folder.
    bool CheckWritable();
    // From now until StopListening or the notice goes: a box each time the
    // writes stop, and each time they go on again. Writes that stopped
    // before are told at once.
    void Listen();
    void StopListening();

    static QString NotWritableText(const QString& folder, const QString& reason);
    static QString WritesStoppedText(const QString& folder, const QString& reason);
    static QString WritesGoOnText(const QString& folder);

private:
    void OnWritesChanged(bool writable, const QString& reason);
    void Tell(const QString& text);

    QString m_strTitle;
};

}  // namespace Corvane
