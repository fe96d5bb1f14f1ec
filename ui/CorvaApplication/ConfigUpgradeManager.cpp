#include "ui/CorvaApplication/ConfigUpgradeManager.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/XmlFile.h"
#include "Dataloom/DBVersion.h"
#include "Dataloom/DataEncryptionConfigMgr.h"
#include "Dataloom/HandOver.h"
#include "Migrix/DataEncryptionMgr.h"
#include "Rowkeep/SQLite3Conn.h"
#include "libFoundry/Log.h"
#include "libFoundry/SaveFile.h"
#include "logical/Common/Loggers.h"
#include "ui/CorvaApplication/ConfigDocument.h"
#include "ui/CorvaApplication/ProgramDirectory.h"

namespace Corvane {

namespace {

using corvane::loggers::kUpkeep;

const QString kSetup = QStringLiteral("Setup.xml");
const QString kSetupTemplate = QStringLiteral("maintain/Setup.xml.benchmark");
const QString kDESetup = QStringLiteral("DESetup.xml");
const QString kDESetupTemplate = QStringLiteral("maintain/DESetup.xml.benchmark");
const QString kStandardWidgetLayout = QStringLiteral("WidgetLayout/WidgetLayout.xml");
const QString kDeploySettings = QStringLiteral("Deployment.xml");

const QString kCopyTemplateFailed = QStringLiteral("Failed to copy benchmark xml, benchmark xml is not existed.");
const QString kDESetupFailed = QStringLiteral("Failed to copy or write DESetup.xml.");
const QString kReplaceFailed = QStringLiteral("Failed to replace xml, unable to copy xml.");

// Configurations of versions before this were written with the default
// parameters; before the second they lacked the cloud application values.
const QString kFirstOwnParamsVersion = QStringLiteral("2.7.0.1");
const QString kFirstSkyletVersion = QStringLiteral("2.6.2.0");

using ConfigKey = Dataloom::CClientConfigManager::ConfigKey;

const int kConfigUpgradeManagerSkyletKeys[] = {51, 52, 53, 56, 57, 58};
// Keys that describe this client rather than the user's choices: an import
// keeps the live values.
const int kKeysKeptOnImport[] = {0, 1, 2, 3, 7, 8, 6};
constexpr ConfigKey kNotedOnMerge = ConfigKey(9);

QString DataFile(const QString& name)
{
    return CorvaGUIToolkit::GetTargetPathFile(name);
}

QString TemplateFile(const QString& name)
{
    return ProgramDirectoryFile(name);
}

QString KeyName(int key)
{
    return Dataloom::CClientConfigManager::GetKeyName(ConfigKey(key));
}

template <typename Key, std::size_t N>
QStringList KeyNames(const Key (&keys)[N])
{
    QStringList names;
    for (int key : keys)
        names.append(KeyName(key));
    return names;
}

bool IsNewer(const QString& first, const QString& second)
{
    return Dataloom::CDBVersion(first) > Dataloom::CDBVersion(second);
}

bool IsOlder(const QString& first, const QString& second)
{
    return Dataloom::CDBVersion(first) < Dataloom::CDBVersion(second);
}

bool LoadEncryptionConfig(const QString& path, Foundry::Encrypt::AESParams& params, std::string& dbSecret)
{
    Dataloom::CDataEncryptionConfigMgr settings;
    if (!settings.LoadConfig(path))
        return false;
    params = settings.GetAESParams();
    dbSecret = settings.GetDBSecret();
    return true;
}

// Fills a copy of the settings template with fresh parameters; only the
// client's user may read them (saving keeps the file's permissions).
bool RegenerateEncryptionConfig(const QString& path)
{
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Encryption settings '%s' cannot be made private", qUtf8Printable(path));
        return false;
    }
    return Dataloom::CDataEncryptionConfigMgr().RegenerateConfig(path);
}

bool IsEmpty(const Foundry::Encrypt::AESParams& params)
{
    return params.key.empty() || params.iv.empty();
}

// Writes a copy of source to target in one step: target is either its old
// self or the whole copy.
bool CopyWhole(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Cannot read '%s': %s", qUtf8Printable(source), qUtf8Printable(in.errorString()));
        return false;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !Foundry::CommitWhole(out)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Cannot write '%s': %s", qUtf8Printable(target), qUtf8Printable(out.errorString()));
        return false;
    }
    return true;
}

// The standard window layouts are the program's own: the shipped file
// replaces a different copy in the data directory, where the layout manager
// reads it. Without it the layout manager uses its built-in layouts.
void InstallStandardWidgetLayout()
{
    const QString shipped = TemplateFile(kStandardWidgetLayout);
    const QString installed = DataFile(kStandardWidgetLayout);
    QFile source(shipped);
    if (!source.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "The shipped window layouts '%s' cannot be read: %s", qUtf8Printable(shipped),
                          qUtf8Printable(source.errorString()));
        return;
    }
    QFile present(installed);
    if (present.open(QIODevice::ReadOnly) && present.readAll() == source.readAll())
        return;
    CopyWhole(shipped, installed);
}

// Replaces target by source in one step (rename(2) replaces atomically).
bool RenameOver(const QString& source, const QString& target)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Cannot replace '%s' by '%s': %s", qUtf8Printable(target), qUtf8Printable(source),
                          std::strerror(errno));
        return false;
    }
    return true;
}

void Remove(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        FOUNDRY_LOG_ERROR(kUpkeep, "Cannot delete '%s': %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
}

// Keeps a file the start could not use under another name, replacing what
// an earlier start kept there.
void SetAside(const QString& path, const QString& suffix)
{
    if (RenameOver(path, path + suffix))
        FOUNDRY_LOG_ERROR(kUpkeep, "'%s' kept as '%s%s'", qUtf8Printable(path), qUtf8Printable(path),
                          qUtf8Printable(suffix));
}

bool Loads(const QString& path)
{
    return CConfigDocument().Load(path);
}

// Decodes an encrypted value with decodeParams and encodes it again with the
// current parameters; the process-wide ones are left alone, as the log
// thread and the others may be reading them.
bool Reencode(const QString& stored, const Foundry::Encrypt::AESParams& decodeParams, QString& reencoded)
{
    const Foundry::Encrypt::AESParams current = Migrix::CDataEncryptionMgr::GetAESParams();
    if (IsEmpty(current) || IsEmpty(decodeParams))
        return false;
    std::string plain;
    std::string encoded;
    if (!Foundry::Encrypt::AESBase64Decode(plain, stored.toStdString(), decodeParams) ||
        !Foundry::Encrypt::Base64AndAESEncode(encoded, plain, current))
        return false;
    reencoded = QString::fromStdString(encoded);
    return true;
}

}  // namespace

CConfigUpgradeManager::CConfigUpgradeManager() : m_deploySettings(CDeploySettings::Load(TemplateFile(kDeploySettings)))
{
}

CConfigUpgradeManager::~CConfigUpgradeManager() = default;

bool CConfigUpgradeManager::CheckAndUpgradeConfig(QString& errorText)
{
    InstallStandardWidgetLayout();
    bool existedBefore = false;
    if (!EnsureEncryptionSettings(existedBefore)) {
        errorText = kDESetupFailed;
        return false;
    }
    InitEncryptionManager(existedBefore);
    return UpgradeClientConfig(errorText);
}

bool CConfigUpgradeManager::EnsureEncryptionSettings(bool& existedBefore)
{
    const QString live = DataFile(kDESetup);
    existedBefore = false;
    m_strKeptEncryptionSettings.clear();
    if (QFile::exists(live)) {
        Foundry::Encrypt::AESParams params;
        std::string secret;
        if (LoadEncryptionConfig(live, params, secret)) {
            existedBefore = true;
            return true;
        }
        FOUNDRY_LOG_ERROR(kUpkeep,
                          "Encryption settings '%s' are unusable and are made anew; values encrypted "
                          "with them cannot be decoded until the kept file is restored",
                          qUtf8Printable(live));
        // Under a name of its own, so that an earlier kept copy, maybe the
        // one with the keys of the accounts, is never written over; without
        // it, nothing is written over the damaged file either.
        m_strKeptEncryptionSettings = CorvaGUIToolkit::XmlFile::KeepDamaged(live, kUpkeep);
        if (m_strKeptEncryptionSettings.isEmpty())
            return false;
    }
    // Made beside and renamed into place, so a failure never leaves settings
    // without parameters.
    const QString work = live + QStringLiteral(".new");
    const bool made =
        CopyWhole(TemplateFile(kDESetupTemplate), work) && RegenerateEncryptionConfig(work) && RenameOver(work, live);
    if (!made)
        Remove(work);
    return made;
}

void CConfigUpgradeManager::InitEncryptionManager(bool existedBefore)
{
    Migrix::CDataEncryptionMgr::SetDefaultAESParams(m_deploySettings.GetEarlierAESParams());

    const QString maintainPath = Dataloom::HandOver::Path(kDESetup);
    const bool hasMaintain = QFile::exists(maintainPath);
    Foundry::Encrypt::AESParams maintain;
    std::string maintainSecret;
    if (hasMaintain && !LoadEncryptionConfig(maintainPath, maintain, maintainSecret)) {
        FOUNDRY_LOG_ERROR(kUpkeep,
                          "Handed-over encryption settings '%s' are unusable; the handed-over "
                          "configuration's encrypted values are read as of an earlier version",
                          qUtf8Printable(maintainPath));
        maintain = {};
        maintainSecret.clear();
    }

    Foundry::Encrypt::AESParams current;
    std::string secret;
    LoadEncryptionConfig(DataFile(kDESetup), current, secret);
    const Foundry::Encrypt::AESParams previous = Foundry::Encrypt::SetAESParams(current);
    Migrix::CDataEncryptionMgr::Init(existedBefore, current, secret, hasMaintain, maintain, maintainSecret, previous,
                                     QFile::exists(Dataloom::HandOver::Path(kSetup)));
    Rowkeep::CSQLite3Conn::SetStaticKey(secret);
}

// A handed-over configuration is not taken here: the database check takes
// it with the rest of its hand-over (MergeHandedOverConfig).
bool CConfigUpgradeManager::UpgradeClientConfig(QString& errorText)
{
    const QString live = DataFile(kSetup);
    if (QFile::exists(live) && !Loads(live)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Client configuration '%s' does not load; it is kept aside and made anew",
                          qUtf8Printable(live));
        SetAside(live, QStringLiteral(".corrupt"));
    }
    m_bLiveConfigMade = !QFile::exists(live);
    if (m_bLiveConfigMade) {
        CConfigDocument document;
        if (document.Load(TemplateFile(kSetupTemplate)) && WriteSkyletOpenSDKAppConfig(document) && document.Save(live))
            return true;
        errorText = kCopyTemplateFailed;
        return false;
    }
    return CheckTemplate(errorText);
}

corvane::HandOverPrepared CConfigUpgradeManager::MergeHandedOverConfig(const QString& handedOver, const QString& merged,
                                                                       QString& why)
{
    CConfigDocument exported;
    CConfigDocument live;
    if (!exported.Load(handedOver)) {
        why = QStringLiteral("its client configuration Setup.xml does not load");
        return corvane::HandOverPrepared::Refused;
    }
    if (live.Load(DataFile(kSetup)) && IsNewer(exported.GetVersion(), live.GetVersion())) {
        why =
            QStringLiteral("its client configuration Setup.xml was written by a newer client (version %1, this one %2)")
                .arg(exported.GetVersion(), live.GetVersion());
        return corvane::HandOverPrepared::Refused;
    }
    // A configuration made from the template at this start has nothing of
    // this client's own yet: the handed-over one is taken whole, and meets
    // the template as a live one does.
    QString ignored;
    const bool made = m_bLiveConfigMade ? CopyWhole(handedOver, merged) && UpgradeToTemplate(merged, ignored)
                                        : CopyWhole(DataFile(kSetup), merged) &&
                                              ImportConfig(handedOver, merged, KeyNames(kKeysKeptOnImport));
    if (made)
        return corvane::HandOverPrepared::Ready;
    why = QStringLiteral("%1 cannot be written").arg(merged);
    return corvane::HandOverPrepared::Failed;
}

bool CConfigUpgradeManager::CheckTemplate(QString& errorText)
{
    return UpgradeToTemplate(DataFile(kSetup), errorText);
}

bool CConfigUpgradeManager::UpgradeToTemplate(const QString& live, QString& errorText)
{
    const QString newer = TemplateFile(kSetupTemplate);
    if (!MaxVersionThan(newer, live))
        return true;
    // The merge is made beside the live file and renamed over it, so the
    // user's values survive any failure on the way.
    const QString work = live + QStringLiteral(".upgrade");
    if (!CopyWhole(newer, work)) {
        errorText = kCopyTemplateFailed;
        return false;
    }
    if (!CheckAndUpgradeConfig(live, work) || !RenameOver(work, live)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Client configuration '%s' was not upgraded to the newer template; kept as it was",
                          qUtf8Printable(live));
        Remove(work);
        errorText = kReplaceFailed;
        return false;
    }
    return true;
}

bool CConfigUpgradeManager::CheckAndImportConfig(const QString& source, const QString& target)
{
    return ImportConfig(source, target, KeyNames(kKeysKeptOnImport));
}

bool CConfigUpgradeManager::ImportConfig(const QString& source, const QString& target, const QStringList& kept)
{
    if (!QFile::exists(source))
        return false;
    if (!QFile::exists(target))
        return CopyWhole(source, target);
    CConfigDocument exported;
    CConfigDocument live;
    if (!exported.Load(source) || !live.Load(target))
        return false;
    if (IsNewer(exported.GetVersion(), live.GetVersion())) {
        FOUNDRY_LOG_ERROR(kUpkeep, "'%s' was exported by a newer client (version %s, this one %s); not imported",
                          qUtf8Printable(source), qUtf8Printable(exported.GetVersion()),
                          qUtf8Printable(live.GetVersion()));
        return false;
    }

    const Foundry::Encrypt::AESParams maintain = Migrix::CDataEncryptionMgr::GetMaintainAESParams();
    const Foundry::Encrypt::AESParams current = Migrix::CDataEncryptionMgr::GetAESParams();
    if (IsEmpty(maintain))
        CarryValues(exported, live, kept, Carry::Reencoded, Migrix::CDataEncryptionMgr::GetDefaultAESParams());
    else if (maintain.key == current.key && maintain.iv == current.iv)
        CarryValues(exported, live, kept, Carry::Unchanged, {});
    else
        CarryValues(exported, live, kept, Carry::Reencoded, maintain);
    return live.Save(target);
}

bool CConfigUpgradeManager::MaxVersionThan(const QString& first, const QString& second) const
{
    CConfigDocument firstDocument;
    CConfigDocument secondDocument;
    if (!QFile::exists(first) || !QFile::exists(second) || !firstDocument.Load(first) || !secondDocument.Load(second))
        return false;
    return IsNewer(firstDocument.GetVersion(), secondDocument.GetVersion());
}

bool CConfigUpgradeManager::CheckAndUpgradeConfig(const QString& oldFile, const QString& newFile)
{
    if (!QFile::exists(oldFile))
        return false;
    if (!QFile::exists(newFile))
        return CopyWhole(oldFile, newFile);
    CConfigDocument oldDocument;
    CConfigDocument newDocument;
    if (!oldDocument.Load(oldFile) || !newDocument.Load(newFile))
        return false;
    const QString oldVersion = oldDocument.GetVersion();
    if (IsNewer(oldVersion, newDocument.GetVersion()))
        return true;

    const bool writtenWithDefaults = IsOlder(oldVersion, kFirstOwnParamsVersion);
    CarryValues(oldDocument, newDocument, {}, writtenWithDefaults ? Carry::Reencoded : Carry::Unchanged,
                Migrix::CDataEncryptionMgr::GetDefaultAESParams());
    if (IsOlder(oldVersion, kFirstSkyletVersion))
        WriteSkyletOpenSDKAppConfig(newDocument);

    const QString notedName = KeyName(kNotedOnMerge);
    const std::optional<QString> noted = oldDocument.GetValue(notedName);
    if (!notedName.isEmpty() && noted)
        m_mapUpgradeValues.insert(kNotedOnMerge, *noted);
    return newDocument.Save(newFile);
}

void CConfigUpgradeManager::CarryValues(const CConfigDocument& source, CConfigDocument& target,
                                        const QStringList& skipped, Carry carry,
                                        const Foundry::Encrypt::AESParams& decodeParams)
{
    // A value carried from other settings is encrypted anew under this client's.
    const QStringList encrypted = KeyNames(Dataloom::CClientConfigManager::kEncryptedKeys);
    for (const QString& name : target.GetKeyNames()) {
        if (skipped.contains(name))
            continue;
        std::optional<QString> value = source.GetValue(name);
        if (!value)
            continue;
        if (carry == Carry::Reencoded && encrypted.contains(name) && !value->isEmpty()) {
            QString reencoded;
            if (!Reencode(*value, decodeParams, reencoded)) {
                FOUNDRY_LOG_WARN(kUpkeep, "The encrypted value of '%s' cannot be decoded; it is not carried over",
                                 qUtf8Printable(name));
                continue;
            }
            value = reencoded;
        }
        target.SetValue(name, *value);
    }
}

bool CConfigUpgradeManager::WriteSkyletOpenSDKAppConfig(const QString& path)
{
    CConfigDocument document;
    if (!document.Load(path)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Failed to load xml: [%s]", qUtf8Printable(path));
        return false;
    }
    WriteSkyletOpenSDKAppConfig(document);
    return document.Save(path);
}

bool CConfigUpgradeManager::WriteSkyletOpenSDKAppConfig(CConfigDocument& document)
{
    const QMap<int, QByteArray> defaults = m_deploySettings.GetSkyletOpenSDKAppValues();
    for (const QString& name : document.GetKeyNames()) {
        for (int key : kConfigUpgradeManagerSkyletKeys) {
            if (KeyName(key) != name || !document.GetValue(name).value_or(QString()).isEmpty())
                continue;
            if (!defaults.contains(key))
                continue;
            std::string encoded;
            if (Foundry::Encrypt::Base64AndAESEncode(encoded, defaults.value(key).toStdString()))
                document.SetValue(name, QString::fromStdString(encoded));
            else
                FOUNDRY_LOG_ERROR(kUpkeep, "The cloud application value of '%s' cannot be encrypted; left empty",
                                  qUtf8Printable(name));
        }
    }
    return true;
}

QString CConfigUpgradeManager::GetKeptEncryptionSettings() const
{
    return m_strKeptEncryptionSettings;
}

QString CConfigUpgradeManager::GetUpgradeConfig(const Dataloom::CClientConfigManager::ConfigKey& key)
{
    return m_mapUpgradeValues[key];
}

void CConfigUpgradeManager::ClearDESetupMaintain()
{
    Migrix::CDataEncryptionMgr::UnInit();
}

}  // namespace Corvane
