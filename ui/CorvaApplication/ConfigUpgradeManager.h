#pragma once

#include <QMap>
#include <QString>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "controller/DBOperation/HandOverTake.h"
#include "libFoundry/Encrypt.h"
#include "ui/CorvaApplication/DeploySettings.h"

namespace Corvane {

class CConfigDocument;

// Brings the configuration files of the data directory up to date before the
// client configuration is loaded: creates "Setup.xml" and "DESetup.xml" from
// the templates shipped in the program's "maintain" folder, merges the user's
// values into a newer template and re-encrypts the encrypted values whose
// parameters changed. Live files are only ever replaced whole (written
// beside and renamed over). A handed-over configuration is taken later, by
// the database check, with the rest of its hand-over; this class makes the
// merged file for it (MergeHandedOverConfig) with the encryption settings
// handed over with it. GUI thread.
class CConfigUpgradeManager : public CorvaGUIToolkit::CUiSingleton<CConfigUpgradeManager>
{
public:
    CConfigUpgradeManager();
    virtual ~CConfigUpgradeManager();
    CConfigUpgradeManager(const CConfigUpgradeManager&) = delete;
    CConfigUpgradeManager& operator=(const CConfigUpgradeManager&) = delete;

    // The whole start procedure; false with errorText set when a step failed.
    // The start-up goes on either way, with the files there are.
    bool CheckAndUpgradeConfig(QString& errorText);
    // Imports the values of an exported configuration into the live one.
    bool CheckAndImportConfig(const QString& source, const QString& target);
    // Writes merged: the live configuration with the values an import of
    // handedOver carries. Refused when handedOver does not load or is of a
    // newer client, Failed when merged cannot be written.
    corvane::HandOverPrepared MergeHandedOverConfig(const QString& handedOver, const QString& merged, QString& why);
    // Both files load and the first's "Version" is the greater.
    bool MaxVersionThan(const QString& first, const QString& second) const;
    // Merges the values of oldFile into newFile (a copy of a newer template).
    bool CheckAndUpgradeConfig(const QString& oldFile, const QString& newFile);
    // Fills the empty cloud application values with the installation's
    // defaults, encrypted with the parameters in force.
    bool WriteSkyletOpenSDKAppConfig(const QString& path);
    bool WriteSkyletOpenSDKAppConfig(CConfigDocument& document);
    // Where this start kept the damaged encryption settings it replaced by
    // new ones; empty when they were not damaged.
    QString GetKeptEncryptionSettings() const;
    // The value of the key noted during this start's merge; empty when none.
    QString GetUpgradeConfig(const Dataloom::CClientConfigManager::ConfigKey& key);
    // At the end of start-up: the handed-over encryption settings are no
    // longer needed (the hand-over keeps its file).
    void ClearDESetupMaintain();

private:
    enum class Carry
    {
        Unchanged,
        Reencoded,
    };

    bool EnsureEncryptionSettings(bool& existedBefore);
    void InitEncryptionManager(bool existedBefore);
    bool UpgradeClientConfig(QString& errorText);
    // CheckAndImportConfig, keeping the live values of the keys kept.
    bool ImportConfig(const QString& source, const QString& target, const QStringList& kept);
    bool CheckTemplate(QString& errorText);
    // Merges the configuration at live into a newer template, when there is one.
    bool UpgradeToTemplate(const QString& live, QString& errorText);

    void CarryValues(const CConfigDocument& source, CConfigDocument& target, const QStringList& skipped, Carry carry,
                     const Foundry::Encrypt::AESParams& decodeParams);

    CDeploySettings m_deploySettings;
    QMap<Dataloom::CClientConfigManager::ConfigKey, QString> m_mapUpgradeValues;
    QString m_strKeptEncryptionSettings;
    // Whether this start made the live configuration from the template.
    bool m_bLiveConfigMade = false;
};

}  // namespace Corvane
