#pragma once

#include <cstdint>
#include <string>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QByteArray;

namespace corvane::test {

// A local HTTPS server (tests/support/HttpsSink.py, Python's http.server with
// ssl) on 127.0.0.1, presenting a certificate for that address that openssl
// makes anew for each server. Every GET gets the reply last set; the paths
// asked for are kept. Killed with the object.
class CHttpsSink
{
public:
    ~CHttpsSink();

    // Starts the server; false with what went wrong in error, when python3
    // or openssl is missing among others.
    bool Start(QString& error);
    // "127.0.0.1:<port>"
    std::string Address() const;
    // The PEM certificate the server presents, the only one that trusts it.
    QString CertificateFile() const { return m_strCertificate; }

    // What every later request is answered: the status and the body. Until
    // the first reply is set, requests get 404.
    void Reply(int status, const QByteArray& body);
    // The paths of the requests answered so far, in order.
    QStringList Requests() const;

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    std::uint16_t m_port = 0;
    QString m_strCertificate;
};

}  // namespace corvane::test
