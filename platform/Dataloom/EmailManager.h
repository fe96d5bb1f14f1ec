#pragma once

// Sends the client's e-mails (alarm e-mails among them) through the SMTP
// account of the stored e-mail settings. Sending never holds up the GUI: mails
// go out one after the other on the manager's own worker thread.

#include <memory>
#include <string>

#include <QObject>
#include <QString>
#include <QStringList>

#include "CorvaGUIToolkit/UiSingleton.h"

class QWidget;

namespace corvane {
class IEmailConfig;
}

// Reached through CorvaGUIToolkit::CUiSingleton<CEmailManager>::Instance().
// GUI thread, except where said otherwise.
class CEmailManager : public QObject, public CorvaGUIToolkit::CUiSingleton<CEmailManager>
{
    Q_OBJECT

public:
    // Why a mail was not sent.
    enum Failure : int
    {
        kSent = 0,
        kNoSettings,    // no server or no recipient configured
        kUnreachable,   // the server could not be reached (name, connection, time-out)
        kSecureFailed,  // the SSL/TLS connection or the server's certificate failed
        kLoginRefused,  // the server refused the login
        kRefused,       // the server refused the mail or broke off
        kNoLongerSent,  // the manager went away before the mail was sent
    };
    Q_ENUM(Failure)

    CEmailManager();
    // A mail on its way is broken off; those still waiting are logged as not sent.
    ~CEmailManager() override;

    // Where the stored settings are read, once per mail when it is created.
    // Null (the start) makes every mail fail with kNoSettings. The settings
    // object must outlive the manager or be replaced first.
    void SetEmailConfig(const corvane::IEmailConfig* config);

    // Queues one mail and returns at once. The settings are taken now; the
    // files are read when the mail is sent and go as base64 attachments. The
    // send type and operation type go with the mail into the log. A failure
    // is told at the lower right of parent's screen (also listed among the
    // events) unless it repeats the last failure told with the same settings,
    // and logged in one line that holds no password. A mail without a server
    // or recipient is told once in the manager's life.
    void CreateEmail(QWidget* parent, const QString& subject, const QString& body, const QStringList& attachments,
                     int sendType, int operationType);

signals:
    // After each CreateEmail, once the mail is sent or has failed.
    void SignalEmailFinished(int failure);

private:
    struct Mail;
    class CWorker;

    void Finish(QWidget* parent, int failure, const std::string& settingsKey);

    const corvane::IEmailConfig* m_pEmailConfig = nullptr;
    std::unique_ptr<CWorker> m_pWorker;
    // The failure last told with the settings it had; empty after a mail went.
    std::string m_strLastTold;
    bool m_bNoSettingsTold = false;
};
