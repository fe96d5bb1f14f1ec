#pragma once

#include <cstdint>
#include <optional>

#include <QString>

class QProcess;
class QStringList;

namespace corvane::test {

// A start-up under a loaded CI machine may take long; nothing waits this long otherwise.
constexpr int kHelperProcessMs = 60000;

// Makes a self-signed certificate for 127.0.0.1 and its EC P-256 key with
// Debian's openssl, valid for two days; false with openssl's reason in error.
bool MakeLoopbackCertificate(const QString& certificate, const QString& key, QString& error);

// A python3 that can run the import statement given, or none; the local
// servers of the tests are Python scripts.
std::optional<QString> FindPython(const QString& import);

// Starts a local server that prints its port on its first line, and reads
// that port; false with what went wrong in error.
bool StartPortServer(QProcess& server, const QString& program, const QStringList& arguments, std::uint16_t& port,
                     QString& error);

}  // namespace corvane::test
