#pragma once

#include <mutex>

#include <QObject>
#include <QString>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace corvane {

// What the client knows of a newer client package, through
// CorvaGUIToolkit::CUiSingleton<ClientUpdateManager>::Instance(). The check
// with the maker's service comes later; what it finds arrives through
// ReportNewVersion, from any thread. The main window opens its update prompt
// on SignalPromptUpdate.
class ClientUpdateManager : public QObject, public CorvaGUIToolkit::CUiSingleton<ClientUpdateManager>
{
    Q_OBJECT

public:
    ClientUpdateManager();
    ~ClientUpdateManager() override;

    // Keeps the offered version and package address and, unless the system
    // options turned update prompts off, emits SignalPromptUpdate.
    void ReportNewVersion(const QString& version, const QString& packageUrl);
    // Both empty when no package was offered.
    void GetNewVersionInfo(QString& version, QString& packageUrl) const;

signals:
    void SignalPromptUpdate();

private:
    mutable std::mutex m_mutex;
    QString m_strNewVersion;
    QString m_strPackageUrl;
};

}  // namespace corvane
