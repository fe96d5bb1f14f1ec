#pragma once

#include <string>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "controller/ClientUpdate/ClientUpdateManager.h"
#include "support/HttpsSink.h"

namespace corvane::test {

// The cloud service of the update check on a local HTTPS server
// (support/HttpsSink.h): the client configuration gives the client a code
// (key 3 and English alone), and a fresh update manager asks that server and
// trusts its certificate alone. The manager and the configurations are
// released with the object.
class CUpdateService
{
public:
    using Manager = CorvaGUIToolkit::CUiSingleton<ClientUpdateManager>;

    ~CUpdateService() { Release(); }

    // A failure with the reason when the server cannot run here: what it
    // needs is in debian-packages.txt, so a test never passes without it.
    ::testing::AssertionResult Start()
    {
        QString error;
        if (!m_sink.Start(error))
            return ::testing::AssertionFailure()
                   << "the local HTTPS server of the update check did not start (it needs Debian's python3 and "
                      "openssl, listed in debian-packages.txt): "
                   << error.toStdString();
        if (!Reset())
            return ::testing::AssertionFailure() << "the client configuration cannot be written";
        return ::testing::AssertionSuccess();
    }

    // A fresh manager and configuration, pointed at the running server.
    bool Reset()
    {
        Release();
        const std::string address = m_sink.Address();
        Manager::Instance()->SetServiceAddressSource([address] { return address; });
        Manager::Instance()->SetTrustedCertificates(m_sink.CertificateFile().toStdString());
        return WriteClientConfig("1", "0");
    }

    CHttpsSink& Sink() { return m_sink; }

    // Loads a client configuration with these values of key 3 and of the
    // language list; null leaves the key out.
    bool WriteClientConfig(const char* keyThree, const char* languages)
    {
        QByteArray xml = "<ClientConfig Version=\"2.8.0.0\">";
        if (keyThree)
            xml += QByteArray("<ClientVersion><Value>") + keyThree + "</Value></ClientVersion>";
        if (languages)
            xml += QByteArray("<Languages><Value>") + languages + "</Value></Languages>";
        xml += "</ClientConfig>";
        const QString path = m_folder.filePath(QStringLiteral("Setup.xml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(xml) != xml.size())
            return false;
        file.close();
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->LoadConfigXml(path);
    }

    // A reply of the service: meta with its code and message, packageInfo
    // with the version and the package address.
    static QByteArray Reply(int code, const std::string& version, const std::string& packageUrl,
                            const std::string& message = "OK")
    {
        return QByteArray::fromStdString("{\"meta\":{\"code\":" + std::to_string(code) + ",\"message\":\"" + message +
                                         "\",\"moreInfo\":\"\"},\"packageInfo\":{\"version\":\"" + version +
                                         "\",\"packageUrl\":\"" + packageUrl + "\"}}");
    }

    void Offer(const std::string& version, const std::string& packageUrl)
    {
        m_sink.Reply(200, Reply(200, version, packageUrl));
    }

private:
    static void Release()
    {
        Manager::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::ReleaseInstance();
    }

    QTemporaryDir m_folder;
    CHttpsSink m_sink;
};

}  // namespace corvane::test
