#include "logical/Local/LogSessionUtil.h"

#include <algorithm>
#include <cstdint>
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

// A user name and its cipher text, made with the parameters of one
// generation. Log rows come in long runs by one user, so each thread keeps
// the last pair it met in each direction.
struct CachedUserName
{
    std::uint64_t generation = 0;
    std::string name;
    std::string stored;

    bool Holds(std::string_view userName, std::uint64_t current) const
    {
        return !stored.empty() && name == userName && generation == current;
    }
    bool HoldsStored(std::string_view storedName, std::uint64_t current) const
    {
        return !stored.empty() && stored == storedName && generation == current;
    }
};

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

const std::string& StoredUserName(const std::string& userName, std::size_t width)
{
    thread_local CachedUserName last;
    static const std::string none;
    const std::string_view name = Foundry::StringUtil::Utf8Prefix(userName, width);
    // Read before the encryption: a change of the parameters meanwhile leaves the pair out of date.
    const std::uint64_t generation = Foundry::Encrypt::AESParamsGeneration();
    if (last.Holds(name, generation))
        return last.stored;
    std::string stored;
    if (!Foundry::Encrypt::Base64AndAESEncode(stored, std::string(name))) {
        FOUNDRY_LOG_ERROR(kLogical, "The user name of a log row could not be encrypted; the row is kept without it.");
        return none;
    }
    last = CachedUserName{generation, std::string(name), std::move(stored)};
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
    const std::string_view stored = rs.GetText(column);
    const std::uint64_t generation = Foundry::Encrypt::AESParamsGeneration();
    if (last.HoldsStored(stored, generation))
        return last.name;
    std::string userName;
    // An empty text is a row stored without a name, not a damaged one.
    if (!stored.empty() && Foundry::Encrypt::AESBase64Decode(userName, std::string(stored)))
        last = CachedUserName{generation, userName, std::string(stored)};
    return userName;
}

std::string LocalToStoredUtf8(const std::string& text)
{
    return text.empty() ? text : CorvaGUIToolkit::ConvertToUnicode(text).toUtf8().toStdString();
}

// Most texts are ASCII, which UTF-8 and the local encodings write alike.
std::string StoredUtf8ToLocal(const std::string& text)
{
    if (text.empty() || (IsAscii(text) && CorvaGUIToolkit::DefaultCodecKeepsAscii()))
        return text;
    return CorvaGUIToolkit::ConvertFromUnicode(QString::fromUtf8(text.data(), int(text.size())));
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
