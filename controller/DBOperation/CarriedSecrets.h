#pragma once

class QString;

namespace Foundry::Encrypt {
struct AESParams;
}

// The encrypted values of the databases an archive carries (the accounts'
// names, the e-mail login, the logins of other clients, storage servers and
// access-control devices). They were written under the encryption settings
// of the client that exported them; before they are handed over they are
// encrypted again under this client's, which the next start keeps.
namespace corvane::CarriedSecrets {

// Decrypts every encrypted value of the database file with from and encrypts
// it again with to, in one transaction. An access-control device's login may
// be stored in clear: one that does not decrypt stays as it is. False,
// logged, with the file unchanged, when any other value does not decrypt
// with from, a value cannot be encrypted with to, or the file cannot be
// written.
bool Reencrypt(const QString& database, const Foundry::Encrypt::AESParams& from,
               const Foundry::Encrypt::AESParams& to);

}  // namespace corvane::CarriedSecrets
