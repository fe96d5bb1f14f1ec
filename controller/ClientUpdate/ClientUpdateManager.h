#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <QList>
#include <QObject>
#include <QString>

#include "CorvaGUIToolkit/UiSingleton.h"

struct NUTILS_HTTP_EXCHANGE;

namespace corvane {

// Asks the cloud service whether a newer client package exists, through
// CorvaGUIToolkit::CUiSingleton<ClientUpdateManager>::Instance(). The client
// describes itself by an 88-character client code, sends one HTTPS GET whose
// path carries it and reads the JSON reply; when a package is offered and the
// system options allow prompts, SignalPromptUpdate is emitted, on which the
// main window opens its update prompt. Nothing in the client starts a check:
// SyncCheckNewVersion and AsyncCheckNewVersion are there for plug-ins.
//
// The reply is outside input: it is read only from a server whose certificate
// is verified, within kMaxReplyBytes and the time-outs, with every JSON value
// of the kind expected, and a package address other than https is refused.
class ClientUpdateManager : public QObject, public CorvaGUIToolkit::CUiSingleton<ClientUpdateManager>
{
    Q_OBJECT

public:
    struct SKYLET_DEVICEPACKAGE_REQPARAM
    {
        std::string strUrl;
        std::string strReserved;  // left empty by this client
    };

    // The fields of the service's reply this client reads, as UTF-8.
    struct SKYLET_DEVICEPACKAGE_RSPPARAM
    {
        std::string strUrl;
        std::string strReserved;
        std::string strVersion;     // packageInfo.version
        std::string strPackageUrl;  // packageInfo.packageUrl
        std::int32_t iCode = 0;     // meta.code
        std::string strMessage;     // meta.message
        std::string strMoreInfo;    // meta.moreInfo
    };

    // What the client code is formed from.
    struct ClientCodeSource
    {
        std::optional<QString> configValue;    // client-configuration key 3
        QList<int> languages;                  // the client's languages
        std::optional<QString> customVersion;  // the branding's version text
        std::string buildVersion;              // the version text without branding
        std::string compileDate;               // "yyyyMMdd"
    };

    // A reply offers a version and an address: far less than this.
    static constexpr std::uint32_t kMaxReplyBytes = 64 * 1024;
    // Short, since the client's exit waits for a check under way.
    static constexpr std::uint32_t kConnectTimeoutMs = 5000;
    static constexpr std::uint32_t kTotalTimeoutMs = 10000;

    ClientUpdateManager();
    // Waits until a check under way has ended: its thread never outlives the manager.
    ~ClientUpdateManager() override;

    // The cloud service's address, "host" or "host:port" (UTF-8), asked at
    // each check; without a source, or with an empty address, nothing is sent.
    void SetServiceAddressSource(std::function<std::string()> source);
    // A PEM file whose certificates alone the service's must chain to;
    // empty (the default) trusts the system's store.
    void SetTrustedCertificates(const std::string& caFile);

    // The build date as "yyyyMMdd".
    static std::string GetCompileDate();
    // buildDate as the compiler writes it ("Nov 28 2019") as "yyyyMMdd".
    static std::string CompileDateOf(const std::string& buildDate);
    // "V" and the client's version, in four numbers.
    static std::string BuildVersionText();
    // The 88 characters, or empty when the source gives none.
    static std::string FormClientCode(const ClientCodeSource& source);

    // Forms the client code from this installation once; true when formed (now or before).
    bool FormCorvaneFirmwareCode();
    // Sends the request; true when a package is offered, which is then kept.
    bool IsNewVersionExist();
    // Forms the code, checks, and prompts when a package is offered and prompts are wanted.
    void SyncCheckNewVersion();
    // SyncCheckNewVersion on a thread of the manager's; returns at once, and
    // does nothing while a check runs.
    void AsyncCheckNewVersion();
    // Both empty until a package was offered.
    void GetNewVersionInfo(QString& version, QString& packageUrl) const;

    // One HTTP exchange and the parse of its reply.
    bool GetClientUpdatePackageInfo(const SKYLET_DEVICEPACKAGE_REQPARAM& request,
                                    SKYLET_DEVICEPACKAGE_RSPPARAM& response);
    // "GET", "PUT", "POST", "DELETE" (any other text is GET) and the address.
    static void SetExchangeParam(NUTILS_HTTP_EXCHANGE& exchange, const std::string& method, const char* url);
    // False for a body that is no JSON object or lacks meta or packageInfo
    // (meta's fields are kept then); a value of another kind reads as 0 or "".
    static bool ParseUpdatePackageRsp(const char* body, std::size_t length, SKYLET_DEVICEPACKAGE_RSPPARAM& response);

signals:
    void SignalPromptUpdate();

private:
    bool SetUpClient(int handle, const std::string& host) const;

    mutable std::mutex m_mutex;  // the client code and the offer
    QString m_strNewVersion;
    QString m_strPackageUrl;
    std::string m_strClientCode;
    bool m_bCodeFormed = false;

    mutable std::mutex m_settingsMutex;
    std::function<std::string()> m_addressSource;
    std::string m_strCAFile;

    std::mutex m_threadMutex;
    std::thread m_checkThread;
    std::atomic<bool> m_bChecking{false};
};

}  // namespace corvane
