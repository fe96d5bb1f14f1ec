#include "Dataloom/ClientConfigManager.h"

#include <QDomDocument>

#include "Dataloom/DataloomLog.h"
#include "Dataloom/XmlDocumentFile.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"

namespace Dataloom {

namespace {

const QString kValueElement = QStringLiteral("Value");
const QString kGenericPrefix = QStringLiteral("ConfigKey");

struct NamedKey
{
    std::int32_t key;
    const char* name;
};

const NamedKey kNamedKeys[] = {
    {CClientConfigManager::Language, "Language"},
    {CClientConfigManager::VersionType, "VersionType"},
    {CClientConfigManager::LanguageList, "Languages"},
    {CClientConfigManager::ClientVersion, "ClientVersion"},
    {CClientConfigManager::SkinName, "Skin"},
    {CClientConfigManager::LayoutName, "LayoutPlugin"},
    {CClientConfigManager::NetAndJoystickCheck, "NetAndJoystickCheck"},
    {CClientConfigManager::WebServerPort, "WebServerPort"},
    {CClientConfigManager::MiniDumpWithHeap, "MiniDumpWithHeap"},
    {CClientConfigManager::EnableNetAndJoystickCheck, "EnableNetAndJoystickCheck"},
    {CClientConfigManager::SkyletOpenSDKApp1, "SkyletOpenSDKApp1"},
    {CClientConfigManager::SkyletOpenSDKApp2, "SkyletOpenSDKApp2"},
    {CClientConfigManager::SkyletOpenSDKApp3, "SkyletOpenSDKApp3"},
    {CClientConfigManager::SkyletOpenSDKApp4, "SkyletOpenSDKApp4"},
    {CClientConfigManager::SkyletOpenSDKApp5, "SkyletOpenSDKApp5"},
    {CClientConfigManager::SkyletOpenSDKApp6, "SkyletOpenSDKApp6"},
    {CClientConfigManager::EnableUpgradeServer, "EnableUpgradeServer"},
};

// The key an element name stands for; only the names GetKeyName gives count.
std::optional<std::int32_t> KeyOfName(const QString& name)
{
    for (const NamedKey& named : kNamedKeys) {
        if (name == QLatin1String(named.name))
            return named.key;
    }
    if (!name.startsWith(kGenericPrefix))
        return std::nullopt;
    bool ok = false;
    const int key = name.mid(kGenericPrefix.size()).toInt(&ok);
    if (!ok || CClientConfigManager::GetKeyName(CClientConfigManager::ConfigKey(key)) != name)
        return std::nullopt;
    return key;
}

void SetValue(QDomDocument& document, const QString& name, const QString& value)
{
    QDomElement root = document.documentElement();
    QDomElement keyElement = root.firstChildElement(name);
    if (keyElement.isNull())
        keyElement = root.appendChild(document.createElement(name)).toElement();
    QDomElement valueElement = keyElement.firstChildElement(kValueElement);
    if (valueElement.isNull())
        valueElement = keyElement.appendChild(document.createElement(kValueElement)).toElement();
    while (!valueElement.firstChild().isNull())
        valueElement.removeChild(valueElement.firstChild());
    valueElement.appendChild(document.createTextNode(value));
}

}  // namespace

bool CClientConfigManager::LoadConfigXml(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strPath = path;
    m_mapValues.clear();
    QDomDocument document;
    if (XmlDocumentFile::Load(path, document, kDataloomLogger) != XmlDocumentFile::LoadResult::Loaded) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "The client configuration keeps its defaults.");
        return false;
    }
    TakeValues(document);
    return true;
}

std::optional<CClientConfigManager::ClientConfigItem> CClientConfigManager::GetClientConfig(ConfigKey key) const
{
    const std::optional<QString> value = Value(key);
    if (!value)
        return std::nullopt;
    return ClientConfigItem{key, GetKeyName(key), *value};
}

QString CClientConfigManager::GetKeyName(ConfigKey key)
{
    if (key < 0)
        return QString();
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == key)
            return QLatin1String(named.name);
    }
    return kGenericPrefix + QString::number(key);
}

int CClientConfigManager::GetClientLanguage() const
{
    return Value(Language).value_or(QString()).trimmed().toInt();
}

QList<int> CClientConfigManager::GetClientLanguages() const
{
    QList<int> languages = GetNumbers(LanguageList);
    if (languages.isEmpty()) {
        for (int language = 0; language < kLanguageCount; ++language)
            languages.append(language);
    }
    return languages;
}

QList<int> CClientConfigManager::GetNumbers(ConfigKey key) const
{
    QList<int> numbers;
    const QStringList listed = Value(key).value_or(QString()).trimmed().split(',', Qt::SkipEmptyParts);
    for (const QString& entry : listed) {
        bool ok = false;
        const int number = entry.trimmed().toInt(&ok);
        if (ok)
            numbers.append(number);
        else
            FOUNDRY_LOG_WARN(kDataloomLogger,
                             "The client configuration's %s names no number in \"%s\"; it is left out.",
                             GetKeyName(key).toUtf8().constData(), entry.toUtf8().constData());
    }
    return numbers;
}

int CClientConfigManager::GetVersionType() const
{
    return Value(VersionType).value_or(QString()).trimmed().toInt();
}

std::uint16_t CClientConfigManager::GetWebServerPort() const
{
    const std::uint16_t port = Value(WebServerPort).value_or(QString()).trimmed().toUShort();
    return port != 0 ? port : kDefaultWebServerPort;
}

std::string CClientConfigManager::GetTesselDatabasePassword() const
{
    const std::string stored = Value(TesselDatabasePassword).value_or(QString()).trimmed().toStdString();
    std::string password;
    if (!stored.empty() && !Foundry::Encrypt::AESBase64Decode(password, stored))
        FOUNDRY_LOG_ERROR(kDataloomLogger, "The legacy database password cannot be decrypted; none is used.");
    return password;
}

bool CClientConfigManager::IsMiniDumpWithHeap() const
{
    return IsTrue(MiniDumpWithHeap);
}

bool CClientConfigManager::IsEnableNetandJoystickCheck() const
{
    return IsTrue(EnableNetAndJoystickCheck);
}

bool CClientConfigManager::IsEnableUpgradeServer() const
{
    return IsTrue(EnableUpgradeServer);
}

bool CClientConfigManager::IsMainViewShow(bool& hasChoice) const
{
    return ShowChoice(MainViewShow, hasChoice);
}

bool CClientConfigManager::IsPlaybackShow(bool& hasChoice) const
{
    return ShowChoice(PlaybackShow, hasChoice);
}

bool CClientConfigManager::IsAccessAndIntercomShow(bool& hasChoice) const
{
    return ShowChoice(AccessAndIntercomShow, hasChoice);
}

bool CClientConfigManager::IsAccessRealtimeControlShow(bool& hasChoice) const
{
    return ShowChoice(AccessRealtimeControlShow, hasChoice);
}

bool CClientConfigManager::IsWorkAttendanceShow(bool& hasChoice) const
{
    return ShowChoice(WorkAttendanceShow, hasChoice);
}

bool CClientConfigManager::IsAlarmHostShow(bool& hasChoice) const
{
    return ShowChoice(AlarmHostShow, hasChoice);
}

bool CClientConfigManager::IsFerrantNodeShow(bool& hasChoice) const
{
    return ShowChoice(FerrantNodeShow, hasChoice);
}

bool CClientConfigManager::IsRealtimeAlarmShow(bool& hasChoice) const
{
    return ShowChoice(RealtimeAlarmShow, hasChoice);
}

bool CClientConfigManager::IsAlarmEventShow(bool& hasChoice) const
{
    return ShowChoice(AlarmEventShow, hasChoice);
}

bool CClientConfigManager::IsVideoWallShow(bool& hasChoice) const
{
    return ShowChoice(VideoWallShow, hasChoice);
}

bool CClientConfigManager::IsEMapShow(bool& hasChoice) const
{
    return ShowChoice(EMapShow, hasChoice);
}

bool CClientConfigManager::IsFaceDetectionShow(bool& hasChoice) const
{
    return ShowChoice(FaceDetectionShow, hasChoice);
}

bool CClientConfigManager::IsBehaviorAnalyseShow(bool& hasChoice) const
{
    return ShowChoice(BehaviorAnalyseShow, hasChoice);
}

bool CClientConfigManager::IsVechicalDetectionShow(bool& hasChoice) const
{
    return ShowChoice(VechicalDetectionShow, hasChoice);
}

bool CClientConfigManager::IsHumanDetectionshow(bool& hasChoice) const
{
    return ShowChoice(HumanDetectionShow, hasChoice);
}

bool CClientConfigManager::IsVehicleQVIXDetectionShow(bool& hasChoice) const
{
    return ShowChoice(VehicleQVIXDetectionShow, hasChoice);
}

bool CClientConfigManager::IsCountingShow(bool& hasChoice) const
{
    return ShowChoice(CountingShow, hasChoice);
}

bool CClientConfigManager::IsHeatMapShow(bool& hasChoice) const
{
    return ShowChoice(HeatMapShow, hasChoice);
}

bool CClientConfigManager::IsPeopleCountingShow(bool& hasChoice) const
{
    return ShowChoice(PeopleCountingShow, hasChoice);
}

bool CClientConfigManager::IsRoadTrafficShow(bool& hasChoice) const
{
    return ShowChoice(RoadTrafficShow, hasChoice);
}

bool CClientConfigManager::IsFaceCaptureShow(bool& hasChoice) const
{
    return ShowChoice(FaceCaptureShow, hasChoice);
}

bool CClientConfigManager::IsThermometryMapShow(bool& hasChoice) const
{
    return ShowChoice(ThermometryMapShow, hasChoice);
}

bool CClientConfigManager::IsAlarmFaceContrastShow(bool& hasChoice) const
{
    return ShowChoice(AlarmFaceContrastShow, hasChoice);
}

bool CClientConfigManager::IsAlarmHumanSnapShow(bool& hasChoice) const
{
    return ShowChoice(AlarmHumanSnapShow, hasChoice);
}

bool CClientConfigManager::IsWaitInLineDetectionShow(bool& hasChoice) const
{
    return ShowChoice(WaitInLineDetectionShow, hasChoice);
}

bool CClientConfigManager::IsMixedTargetDetAlarmShow(bool& hasChoice) const
{
    return ShowChoice(MixedTargetDetAlarmShow, hasChoice);
}

bool CClientConfigManager::IsFaceCheckInShow(bool& hasChoice) const
{
    return ShowChoice(FaceCheckInShow, hasChoice);
}

bool CClientConfigManager::IsFaceHighFrequencyAlarmShow(bool& hasChoice) const
{
    return ShowChoice(FaceHighFrequencyAlarmShow, hasChoice);
}

bool CClientConfigManager::SaveConfigXml(ConfigKey key, const QString& value, bool /*flag*/)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QString name = GetKeyName(key);
    if (m_strPath.isEmpty() || name.isEmpty()) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Client configuration key %d not saved: %s", int(key),
                          m_strPath.isEmpty() ? "no configuration file was loaded" : "the key has no name");
        return false;
    }
    QDomDocument document;
    if (!ReadDocumentForSave(document))
        return false;
    SetValue(document, name, value);
    if (!XmlDocumentFile::Save(m_strPath, document, kDataloomLogger))
        return false;
    TakeValues(document);
    return true;
}

// The file as it is now, so that what others wrote since the load stays; an
// unreadable file is kept aside and replaced by the values in force.
bool CClientConfigManager::ReadDocumentForSave(QDomDocument& document) const
{
    if (!XmlDocumentFile::LoadForRewrite(m_strPath, document, kDataloomLogger))
        return false;
    if (document.isNull())
        BuildDocument(document);
    return true;
}

void CClientConfigManager::BuildDocument(QDomDocument& document) const
{
    document = QDomDocument();
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    document.appendChild(document.createElement(QStringLiteral("Config")));
    for (const auto& [key, value] : m_mapValues)
        SetValue(document, GetKeyName(ConfigKey(key)), value);
}

// The first element of a key counts; one without a "Value" holds nothing.
void CClientConfigManager::TakeValues(const QDomDocument& document)
{
    m_mapValues.clear();
    const QDomElement root = document.documentElement();
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const std::optional<std::int32_t> key = KeyOfName(child.tagName());
        const QDomElement value = child.firstChildElement(kValueElement);
        if (key && !value.isNull())
            m_mapValues.emplace(*key, value.text());
    }
}

std::optional<QString> CClientConfigManager::Value(ConfigKey key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapValues.find(key);
    if (found == m_mapValues.end())
        return std::nullopt;
    return found->second;
}

bool CClientConfigManager::IsTrue(ConfigKey key) const
{
    return Value(key).value_or(QString()).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A value that is neither "true" nor "false" is no choice: the caller's
// default then decides, rather than a guess at what the value meant.
bool CClientConfigManager::ShowChoice(ConfigKey key, bool& hasChoice) const
{
    const QString value = Value(key).value_or(QString()).trimmed();
    const bool offered = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    hasChoice = offered || value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
    return offered;
}

}  // namespace Dataloom
