#pragma once

#include <string>

#include <QString>
#include <QStringList>

namespace Foundry::Encrypt {
struct AESParams;
}

// The encrypted values of the databases an archive carries (the accounts'
// names, the recorder edition's password, the e-mail login, the logins of
// other clients, storage servers and access-control devices). They were
// written under the encryption settings of the client that exported them;
// before they are handed over they are encrypted again under this client's,
// which the next start keeps.
namespace corvane::CarriedSecrets {

enum class Outcome
{
    Carried,
    Undecodable,  // a value does not decrypt with from, or cannot be encrypted with to
    DiskFault,    // the file could not be opened, read or written
};

struct Result
{
    Outcome outcome = Outcome::Carried;
    std::string reason;  // what went wrong, never a value
};

// Decrypts every encrypted value of the database file with from and encrypts
// it again with to, in one transaction. An access-control device's login and
// the recorder edition's password may be stored otherwise (in clear, or as
// the other edition's digest): one that does not decrypt stays as it is.
// Logged, with the file unchanged, when it is not carried.
Result Reencrypt(const QString& database, const Foundry::Encrypt::AESParams& from,
                 const Foundry::Encrypt::AESParams& to);

// A stored value decrypted with params. Besides its padding the text must be
// one a person could have entered (UTF-8 without control characters): a
// wrong key then passes once in billions of tries, not once in 256.
bool Decrypt(std::string& plain, const std::string& stored, const Foundry::Encrypt::AESParams& params);

// What an archive holds beside its encryption settings to show the values
// were written under them: HMAC-SHA256 under the key of a fixed label and
// the IV. Empty when it cannot be made.
std::string KeyCheck(const Foundry::Encrypt::AESParams& params);

// What an archive holds beside it to show its databases are the ones
// exported with those settings: HMAC-SHA256 under the key of a label, the IV
// and each database's file name and SHA-256, in file-name order. Empty when
// a file cannot be read.
std::string ContentCheck(const Foundry::Encrypt::AESParams& params, const QStringList& databases);

}  // namespace corvane::CarriedSecrets
