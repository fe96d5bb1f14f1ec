#pragma once

#include <cstdint>
#include <optional>

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace corvane::test {

// The local SMTP server of the e-mail tests (tests/platform/Dataloom/SmtpSink.py
// over python3-aiosmtpd), plain, with STARTTLS or with TLS from the first byte
// on a certificate for 127.0.0.1 that openssl makes in the sink's folder, or
// stalling. It accepts the login kLogin / kPassword and refuses recipients
// whose address starts with "refused@". Killed with the object.
class CSmtpSink
{
public:
    enum Mode
    {
        kPlain,
        kStartTls,
        kImplicitTls,
        kStall,  // accepts connections and never answers
    };

    static constexpr char kLogin[] = "mailer";
    static constexpr char kPassword[] = "s3cret-Pa55";

    ~CSmtpSink();

    // A Python with aiosmtpd, or none (the tests then skip); looked for once.
    static const std::optional<QString>& Python();
    // A port of 127.0.0.1 on which nothing listens.
    static std::uint16_t ClosedPort();

    // Starts the server; false with what went wrong in error.
    bool Start(Mode mode, QString& error);
    std::uint16_t Port() const { return m_port; }
    // The PEM certificate the server presents; empty while plain.
    QString CertificateFile() const { return m_strCertificate; }
    // The n-th mail accepted (from 1) as Python's mail parser read it; empty when none.
    QJsonObject Received(int n) const;

private:
    bool MakeCertificate(QString& error);

    QTemporaryDir m_folder;
    QProcess m_server;
    std::uint16_t m_port = 0;
    QString m_strCertificate;
};

}  // namespace corvane::test
