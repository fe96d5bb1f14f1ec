#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Rowkeep/SQLite3Value.h"

namespace Rowkeep {
class CSQLite3Row;
class CSQLite3Statement;
}  // namespace Rowkeep

namespace corvane {

// What the sessions of the local log tables share besides the helpers of the
// local file tables (FileSessionUtil).
namespace LogSessionUtil {

// The text a log row stores for a user name: cut to `width`, encrypted. A name
// that cannot be encrypted is logged and stored empty, so the row is kept
// without ever holding the name in clear. The text is the thread's own and
// stays until its next call, long enough to be bound without a copy.
const std::string& StoredUserName(const std::string& userName, std::size_t width);
// The stored text as the value of a row being inserted, bound without a copy.
Rowkeep::CSQLite3Value BoundUserName(const std::string& userName, std::size_t width);
// The name back from its stored text; empty when it does not decrypt (logged).
std::string ReadUserName(const Rowkeep::CSQLite3Row& rs, int column);

// Texts kept in the local 8-bit encoding in memory and in UTF-8 in the table.
std::string LocalToStoredUtf8(const std::string& text);
std::string StoredUtf8ToLocal(const std::string& text);

// The values in placeholder order, temporaries moved rather than copied: a
// braced list would copy every text once more on each row written.
template <class... Values>
Rowkeep::CSQLite3Params Params(Values&&... values)
{
    Rowkeep::CSQLite3Params params;
    params.reserve(sizeof...(values));
    (params.emplace_back(std::forward<Values>(values)), ...);
    return params;
}

// Runs a statement that changes rows; false when it failed (logged by the connection).
bool Run(const std::string& sql, const Rowkeep::CSQLite3Params& params);
bool Run(const Rowkeep::CSQLite3Statement& statement, const Rowkeep::CSQLite3Params& params);

}  // namespace LogSessionUtil

}  // namespace corvane
