#include "logical/Local/LogSessionUtil.h"

#include <string_view>

#include <QString>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Local/FileSessionUtil.h"

namespace corvane::LogSessionUtil {

namespace {

using corvane::loggers::kLogical;

// A user name and its cipher text under the parameters it was made with.
// Log rows come in long runs by one user, so each thread keeps the last pair
// it met in each direction.
struct CachedUserName
{
    Foundry::Encrypt::AESParams params;
    std::string name;
    std::string stored;

    bool Holds(std::string_view userName, const Foundry::Encrypt::AESParams& current) const
    {
        return !stored.empty() && name == userName && IsMadeWith(current);
    }
    bool HoldsStored(const std::string& storedName, const Foundry::Encrypt::AESParams& current) const
    {
        return !stored.empty() && stored == storedName && IsMadeWith(current);
    }
    bool IsMadeWith(const Foundry::Encrypt::AESParams& current) const
    {
        return params.key == current.key && params.iv == current.iv;
    }
};

}  // namespace

const std::string& StoredUserName(const std::string& userName, std::size_t width)
{
    thread_local CachedUserName last;
    static const std::string none;
    const std::string_view name = Foundry::StringUtil::Utf8Prefix(userName, width);
    const Foundry::Encrypt::AESParams params = Foundry::Encrypt::GetAESParams();
    if (last.Holds(name, params))
        return last.stored;
    std::string stored;
    if (!Foundry::Encrypt::Base64AndAESEncode(stored, std::string(name))) {
        FOUNDRY_LOG_ERROR(kLogical, "The user name of a log row could not be encrypted; the row is kept without it.");
        return none;
    }
    last = CachedUserName{params, std::string(name), std::move(stored)};
    return last.stored;
}

Rowkeep::CSQLite3Value BoundUserName(const std::string& userName, std::size_t width)
{
    return Rowkeep::CSQLite3Value::Borrowed(StoredUserName(userName, width));
}

std::string ReadUserName(const Rowkeep::CSQLite3Row& rs, int column)
{
    // Many rows of a search carry the same name: the last one is kept per thread.
    thread_local CachedUserName last;
    const std::string stored = rs.GetString(column);
    const Foundry::Encrypt::AESParams params = Foundry::Encrypt::GetAESParams();
    if (last.HoldsStored(stored, params))
        return last.name;
    std::string userName;
    // An empty text is a row stored without a name, not a damaged one.
    if (!stored.empty() && Foundry::Encrypt::AESBase64Decode(userName, stored))
        last = CachedUserName{params, userName, stored};
    return userName;
}

std::string LocalToStoredUtf8(const std::string& text)
{
    return text.empty() ? text : CorvaGUIToolkit::ConvertToUnicode(text).toUtf8().toStdString();
}

std::string StoredUtf8ToLocal(const std::string& text)
{
    return text.empty() ? text : CorvaGUIToolkit::ConvertFromUnicode(QString::fromUtf8(text.data(), int(text.size())));
}

bool Run(const std::string& sql, const Rowkeep::CSQLite3Params& params)
{
    return FileSessionUtil::LocalConn().Execute(sql, params);
}

bool Run(const Rowkeep::CSQLite3Statement& statement, const Rowkeep::CSQLite3Params& params)
{
    return FileSessionUtil::LocalConn().Execute(statement, params);
}

}  // namespace corvane::LogSessionUtil
