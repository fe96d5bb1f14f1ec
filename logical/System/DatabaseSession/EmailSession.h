#pragma once

#include "logical/PublicInterface/EmailParamStruct.h"

namespace corvane {

// Table Email of the system database: the e-mail settings as one row, with
// the SMTP user name and password encrypted under the process-wide AES
// parameters, as Base64 text. No password, clear or stored, is logged.
class EmailSession
{
public:
    // No row: the record becomes the defaults, false. A user name or password
    // that does not decrypt: logged, false, and the fields from it on keep
    // what they held.
    static bool Query(EmailParamStruct& record);
    // Rewrites the row, or inserts it into an empty table. Nothing is written,
    // and false returned, when the user name or password cannot be encrypted.
    static bool ClearAndInsert(const EmailParamStruct& record);
    static bool Remove();
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
