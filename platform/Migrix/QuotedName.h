#pragma once

#include <string>

namespace Migrix {

// A table or column name as SQL names it, in double quotes: names come from
// a database's own schema, quoted all the same.
inline std::string QuoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

}  // namespace Migrix
