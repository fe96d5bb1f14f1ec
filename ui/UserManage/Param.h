#pragma once

#include <cstdint>

#include <QString>

// What login, switch, unlock and registration are handed: the user name as
// typed and the digest of the password, never the password itself (see
// CUserLogin::PasswordDigest).
struct CParam
{
    QString strUserName;
    QString strPassword;
    std::int32_t iReserved = -1;  // read by nobody
};
