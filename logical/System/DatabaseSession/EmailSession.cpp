#include "logical/System/DatabaseSession/EmailSession.h"

#include <string>

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using namespace SystemSessionUtil;

namespace {

using corvane::loggers::kLogical;

bool HasRow()
{
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT COUNT(*) FROM Email", rs);
    return rs.GetInt64(0) > 0;
}

}  // namespace

bool EmailSession::Query(EmailParamStruct& record)
{
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM Email", rs);
    if (rs.IsEOF()) {
        record = EmailParamStruct();
        return false;
    }
    record.SMTPAddress = rs.GetString(0);
    record.SMTPPort = static_cast<std::uint16_t>(rs.GetInt(1));
    const std::string storedName = rs.GetString(2);
    if (!Foundry::Encrypt::AESBase64Decode(record.SMTPUserName, storedName)) {
        FOUNDRY_LOG_ERROR(kLogical, "AESBase64Decode error, [%s]", storedName.c_str());
        return false;
    }
    if (!Foundry::Encrypt::AESBase64Decode(record.SMTPPassword, rs.GetString(3))) {
        FOUNDRY_LOG_ERROR(kLogical, "AESBase64Decode error, []");
        return false;
    }
    record.EmailFrom = rs.GetString(4);
    record.EmailTo = rs.GetString(5);
    record.EnableSSL = rs.GetInt64(6) != 0;
    record.EnableSmtpServerVerify = rs.GetInt64(7) != 0;
    record.EnableSTARTTLS = rs.GetInt64(8) != 0;
    return true;
}

bool EmailSession::ClearAndInsert(const EmailParamStruct& record)
{
    std::string storedName;
    if (!Foundry::Encrypt::Base64AndAESEncode(storedName, record.SMTPUserName)) {
        FOUNDRY_LOG_ERROR(kLogical, "Base64Encode error, [%s]", record.SMTPUserName.c_str());
        return false;
    }
    std::string storedPwd;
    if (!Foundry::Encrypt::Base64AndAESEncode(storedPwd, record.SMTPPassword)) {
        FOUNDRY_LOG_ERROR(kLogical, "Base64Encode error, []");
        return false;
    }
    const Rowkeep::CSQLite3Params values = {record.SMTPAddress,   static_cast<unsigned int>(record.SMTPPort),
                                            storedName,           storedPwd,
                                            record.EmailFrom,     record.EmailTo,
                                            record.EnableSSL,     record.EnableSmtpServerVerify,
                                            record.EnableSTARTTLS};
    // Without a WHERE clause the update rewrites whatever row is there, also
    // one that no longer decrypts, so the table keeps a single row.
    if (HasRow()) {
        return SystemConn().Execute(
            "UPDATE Email SET SMTPAddr = ?, SMTPPort = ?, SMTPUserName = ?, SMTPPwd = ?, EmailFrom = ?, EmailTo = ?, "
            "EnableSSL = ?, EnableSmtpServerVerify = ?, EnableSTARTTLS = ?",
            values);
    }
    return SystemConn().Execute(
        "INSERT INTO Email (SMTPAddr, SMTPPort, SMTPUserName, SMTPPwd, EmailFrom, EmailTo, EnableSSL, "
        "EnableSmtpServerVerify, EnableSTARTTLS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
}

bool EmailSession::Remove()
{
    return SystemConn().Execute("DELETE FROM Email");
}

bool EmailSession::Begin()
{
    return SystemConn().Begin();
}

bool EmailSession::Commit()
{
    return SystemConn().Commit();
}

}  // namespace corvane
