#include "controller/ClientUpdate/ClientUpdateManager.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <QRegularExpression>
#include <QUrl>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaneVersion.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "NuvexUtils/NuvexUtils.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

namespace corvane {

namespace {

// The update check's own logger.
constexpr char kClientUpdate[] = "Tovel";

constexpr int kCodeFieldLength = 8;
constexpr int kOfferedCode = 200;
// Language numbers of the client's table.
constexpr int kEnglish = 0;
constexpr int kChinese = 1;

// Without system options the client prompts.
bool PromptWanted()
{
    const CSystemConfig* config = Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    return !config || config->GetInitiativePromptClientUpdate();
}

// 2 for the value 0, 1 for the value 1; 0 (no code) otherwise. A text that
// is no number counts as 0.
int ConfigurationCode(const std::optional<QString>& value)
{
    if (!value)
        return 0;
    const int number = value->trimmed().toInt();
    return number == 0 ? 2 : number == 1 ? 1 : 0;
}

// 1 English only, 2 Chinese only, 3 two or more; 0 (no code) otherwise.
int LanguageCode(const QList<int>& languages)
{
    if (languages.size() >= 2)
        return 3;
    if (languages.size() == 1 && (languages[0] == kEnglish || languages[0] == kChinese))
        return languages[0] == kEnglish ? 1 : 2;
    return 0;
}

// After "build", the first 8 characters once the text starts with "2",
// skipping at most two characters before; empty when there are none. They
// must be digits: the branding's text goes into the request's path.
std::string CustomDate(const QString& afterBuild)
{
    static const QRegularExpression date(QStringLiteral("^[0-9]{8}$"));
    QString rest = afterBuild;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (rest.size() < kCodeFieldLength)
            return {};
        if (rest.startsWith(QLatin1Char('2'))) {
            const QString text = rest.left(kCodeFieldLength);
            return date.match(text).hasMatch() ? text.toStdString() : std::string();
        }
        rest.remove(0, 1);
    }
    return {};
}

// The four numbers of the version text, "%02d" each; empty without four.
std::string VersionCode(const QString& versionText)
{
    static const QRegularExpression numbers(QStringLiteral("(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = numbers.match(versionText);
    if (!match.hasMatch())
        return {};
    QString code;
    for (int i = 1; i <= 4; ++i)
        code += QStringLiteral("%1").arg(match.captured(i).toInt(), 2, 10, QLatin1Char('0'));
    return code.toStdString();
}

std::string Hex8(std::uint32_t value)
{
    char field[kCodeFieldLength + 1];
    std::snprintf(field, sizeof field, "%08x", value);
    return field;
}

std::optional<QString> ClientConfigValue(Dataloom::CClientConfigManager::ConfigKey key)
{
    const auto item = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientConfig(key);
    return item ? std::optional<QString>(item->Value) : std::nullopt;
}

std::optional<QString> CustomVersionText()
{
    const QVariant value = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->GetCustomValue(
        Dataloom::CCustomConfigMgr::VersionText);
    if (value.isNull())
        return std::nullopt;
    return CorvaGUIToolkit::ConvertToUnicode(value.toByteArray().toStdString());
}

// The host of an address that names a host and maybe a port and nothing
// else; empty otherwise, so that no address can change the request's path,
// query or credentials.
std::string ServiceHost(const std::string& address)
{
    const QUrl url(QStringLiteral("https://") + QString::fromStdString(address), QUrl::StrictMode);
    if (address.empty() || !url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        !url.path().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    return url.host(QUrl::FullyEncoded).toStdString();
}

bool IsHttpsAddress(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

std::string JsonText(const Json::Value& object, const char* key)
{
    const Json::Value& value = object[key];
    return value.isString() ? value.asString() : std::string();
}

// The reader throws, rather than fail, on a reply nested deeper than its
// stack limit: that is a reply that is no JSON object too.
bool ParseJson(Json::CharReader& reader, const char* body, std::size_t length, Json::Value& root, std::string& errors)
{
    try {
        return reader.parse(body, body + length, &root, &errors);
    } catch (const Json::Exception& error) {
        errors = error.what();
        return false;
    }
}

// Destroys the HTTP client on every way out.
struct HttpClientHandle
{
    const int handle = NUtils_CreateHttpClient();
    ~HttpClientHandle()
    {
        if (handle != -1)
            NUtils_DestroyHttpClient(handle);
    }
};

bool SetBound(int handle, int kind, std::uint32_t value)
{
    return NUtils_SetHttpClientParam(handle, kind, &value, sizeof value);
}

bool SetText(int handle, int kind, const std::string& text)
{
    return NUtils_SetHttpClientParam(handle, kind, text.data(), static_cast<std::uint32_t>(text.size()));
}

}  // namespace

ClientUpdateManager::ClientUpdateManager() = default;

ClientUpdateManager::~ClientUpdateManager()
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_checkThread.joinable())
        m_checkThread.join();
}

void ClientUpdateManager::SetServiceAddressSource(std::function<std::string()> source)
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_addressSource = std::move(source);
}

void ClientUpdateManager::SetTrustedCertificates(const std::string& caFile)
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_strCAFile = caFile;
}

std::string ClientUpdateManager::GetCompileDate()
{
    return CompileDateOf(__DATE__);
}

std::string ClientUpdateManager::CompileDateOf(const std::string& buildDate)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = 0;
    for (int i = 0; i < 12 && month == 0; ++i) {
        if (buildDate.find(kMonths[i]) != std::string::npos)
            month = i + 1;
    }
    const int year = buildDate.size() > 7 ? std::atoi(buildDate.c_str() + 7) : 0;
    const int day = buildDate.size() > 4 ? std::atoi(buildDate.substr(4, 2).c_str()) : 0;
    char date[32];
    std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
    return date;
}

std::string ClientUpdateManager::BuildVersionText()
{
    QString version = QStringLiteral(CORVANE_VERSION);
    // The project may name fewer numbers than the code's four.
    for (int count = version.split(QLatin1Char('.')).size(); count < 4; ++count)
        version += QStringLiteral(".0");
    return "V" + version.toStdString();
}

std::string ClientUpdateManager::FormClientCode(const ClientCodeSource& source)
{
    const int configuration = ConfigurationCode(source.configValue);
    const int language = LanguageCode(source.languages);
    if (configuration == 0 || language == 0)
        return {};
    std::string date = source.compileDate;
    QString versionText = QString::fromStdString(source.buildVersion);
    if (source.customVersion) {
        const int build = source.customVersion->indexOf(QLatin1String("build"), 0, Qt::CaseInsensitive);
        if (build < 0)
            return {};
        date = CustomDate(source.customVersion->mid(build + 5));
        versionText = source.customVersion->left(build);
    }
    if (date.empty())
        return {};
    date[0] = '0';
    const std::string version = VersionCode(versionText);
    if (version.empty())
        return {};
    return Hex8(2) + Hex8(0x900) + Hex8(1) + Hex8(2) + Hex8(language) + Hex8(1) + Hex8(configuration) +
           Hex8(0xFFFFFFFFu) + version.substr(0, kCodeFieldLength) + date.substr(0, kCodeFieldLength) +
           Hex8(0xFFFFFFFFu);
}

bool ClientUpdateManager::FormCorvaneFirmwareCode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bCodeFormed)
        return true;
    ClientCodeSource source;
    source.configValue = ClientConfigValue(Dataloom::CClientConfigManager::ClientVersion);
    source.languages = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguages();
    source.customVersion = CustomVersionText();
    source.buildVersion = BuildVersionText();
    source.compileDate = GetCompileDate();
    m_strClientCode = FormClientCode(source);
    m_bCodeFormed = !m_strClientCode.empty();
    return m_bCodeFormed;
}

bool ClientUpdateManager::IsNewVersionExist()
{
    std::string code;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bCodeFormed || m_strClientCode.empty())
            return false;
        code = m_strClientCode;
    }
    std::string address;
    {
        std::lock_guard<std::mutex> lock(m_settingsMutex);
        if (m_addressSource)
            address = m_addressSource();
    }
    if (ServiceHost(address).empty()) {
        FOUNDRY_LOG_INFO(kClientUpdate, "No cloud service address is set, or it names more than a host and port: "
                                        "no client version check is sent.");
        return false;
    }
    SKYLET_DEVICEPACKAGE_REQPARAM request;
    request.strUrl = "https://" + address + "/v3/packages/" + code + "/111111111";
    FOUNDRY_LOG_INFO(kClientUpdate, "Requst Skylet for check new client version, url\xEF\xBC\x9A%s.",
                     request.strUrl.c_str());
    SKYLET_DEVICEPACKAGE_RSPPARAM response;
    if (!GetClientUpdatePackageInfo(request, response))
        return false;
    if (response.iCode != kOfferedCode) {
        FOUNDRY_LOG_WARN(kClientUpdate, "Client check update return %s\r\n check url:%s", response.strMessage.c_str(),
                         request.strUrl.c_str());
        return false;
    }
    if (response.strPackageUrl.empty())
        return false;
    if (!IsHttpsAddress(response.strPackageUrl)) {
        FOUNDRY_LOG_WARN(kClientUpdate, "The offered package address is no https address; the offer is ignored.");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strNewVersion = QString::fromStdString(response.strVersion);
        m_strPackageUrl = QString::fromStdString(response.strPackageUrl);
    }
    FOUNDRY_LOG_INFO(kClientUpdate, "New Version %s\r\n Package url:%s", response.strVersion.c_str(),
                     response.strPackageUrl.c_str());
    return true;
}

void ClientUpdateManager::SyncCheckNewVersion()
{
    if (FormCorvaneFirmwareCode() && IsNewVersionExist() && PromptWanted())
        emit SignalPromptUpdate();
}

void ClientUpdateManager::AsyncCheckNewVersion()
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_bChecking)
        return;
    // The thread of the last check has ended, or is about to.
    if (m_checkThread.joinable())
        m_checkThread.join();
    m_bChecking = true;
    m_checkThread = std::thread([this] {
        SyncCheckNewVersion();
        m_bChecking = false;
    });
}

void ClientUpdateManager::GetNewVersionInfo(QString& version, QString& packageUrl) const
{
    version.clear();
    packageUrl.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    version = m_strNewVersion;
    packageUrl = m_strPackageUrl;
}

bool ClientUpdateManager::SetUpClient(int handle, const std::string& host) const
{
    std::string caFile;
    {
        std::lock_guard<std::mutex> lock(m_settingsMutex);
        caFile = m_strCAFile;
    }
    return SetBound(handle, NUTILS_HTTP_PARAM_CONNECT_TIMEOUT, kConnectTimeoutMs) &&
           SetBound(handle, NUTILS_HTTP_PARAM_TOTAL_TIMEOUT, kTotalTimeoutMs) &&
           SetBound(handle, NUTILS_HTTP_PARAM_MAX_ANSWER, kMaxReplyBytes) &&
           SetText(handle, NUTILS_HTTP_PARAM_EXPECTED_HOST, host) &&
           SetText(handle, NUTILS_HTTP_PARAM_CA_FILE, caFile);
}

bool ClientUpdateManager::GetClientUpdatePackageInfo(const SKYLET_DEVICEPACKAGE_REQPARAM& request,
                                                     SKYLET_DEVICEPACKAGE_RSPPARAM& response)
{
    const HttpClientHandle client;
    if (client.handle == -1) {
        FOUNDRY_LOG_ERROR(kClientUpdate, "Failed to create the HTTP client, error %u.", NUtils_GetLastError());
        return false;
    }
    const QUrl url(QString::fromStdString(request.strUrl));
    if (!SetUpClient(client.handle, url.host(QUrl::FullyEncoded).toStdString())) {
        FOUNDRY_LOG_ERROR(kClientUpdate, "Failed to set up the HTTP client, error %u.", NUtils_GetLastError());
        return false;
    }
    NUTILS_HTTP_EXCHANGE exchange{};
    SetExchangeParam(exchange, "GET", request.strUrl.c_str());
    const bool exchanged = NUtils_HttpShortLinkExchange(client.handle, &exchange);
    if (exchange.status != 0 && exchange.status != 200) {
        FOUNDRY_LOG_ERROR(kClientUpdate, "http return failed error code refer to http %d : %s",
                          static_cast<int>(exchange.status), request.strUrl.c_str());
        return false;
    }
    if (!exchanged) {
        FOUNDRY_LOG_ERROR(kClientUpdate, "The client version check failed, error %u: %s", NUtils_GetLastError(),
                          request.strUrl.c_str());
        return false;
    }
    response.strUrl = request.strUrl;
    response.strReserved = request.strReserved;
    // The status and the size only: the body is the service's, not the log's.
    FOUNDRY_LOG_INFO(kClientUpdate, "%s \r\nSkylet Rsp: HTTP %d, %u bytes", request.strUrl.c_str(),
                     static_cast<int>(exchange.status), exchange.answerLength);
    return ParseUpdatePackageRsp(reinterpret_cast<const char*>(exchange.answer), exchange.answerLength, response);
}

void ClientUpdateManager::SetExchangeParam(NUTILS_HTTP_EXCHANGE& exchange, const std::string& method, const char* url)
{
    static const struct
    {
        const char* name;
        std::uint8_t code;
    } kMethods[] = {{"PUT", NUTILS_HTTP_METHOD_PUT},
                    {"POST", NUTILS_HTTP_METHOD_POST},
                    {"DELETE", NUTILS_HTTP_METHOD_DELETE}};
    exchange.method = NUTILS_HTTP_METHOD_GET;
    for (const auto& known : kMethods) {
        if (method == known.name)
            exchange.method = known.code;
    }
    exchange.url = url;
    exchange.urlLength = url ? static_cast<std::uint32_t>(std::strlen(url)) : 0;
}

bool ClientUpdateManager::ParseUpdatePackageRsp(const char* body, std::size_t length,
                                                SKYLET_DEVICEPACKAGE_RSPPARAM& response)
{
    if (!body)
        return false;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value parsed;
    std::string errors;
    const Json::Value& root = parsed;  // read only: a missing key is not added
    if (!ParseJson(*reader, body, length, parsed, errors) || !root.isObject()) {
        FOUNDRY_LOG_ERROR(kClientUpdate, "The client version reply is no JSON object.");
        return false;
    }
    const Json::Value& meta = root["meta"];
    if (!meta.isObject() || meta.empty())
        return false;
    response.iCode = meta["code"].isInt() ? meta["code"].asInt() : 0;
    response.strMessage = JsonText(meta, "message");
    response.strMoreInfo = JsonText(meta, "moreInfo");
    const Json::Value& packageInfo = root["packageInfo"];
    if (!packageInfo.isObject() || packageInfo.empty())
        return false;
    response.strVersion = JsonText(packageInfo, "version");
    response.strPackageUrl = JsonText(packageInfo, "packageUrl");
    return true;
}

}  // namespace corvane
