#pragma once

// Reads the event tables as they are printed: a code, then a quoted text,
// entries separated by "; ". Lets a test hold the tables in their own words.

#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <QString>

namespace corvane::test {

inline std::vector<std::pair<int, std::string>> ListedEntries(const std::string& listing)
{
    static const std::regex entry(R"re((\d+) "([^"]*)")re");
    std::vector<std::pair<int, std::string>> entries;
    for (auto it = std::sregex_iterator(listing.begin(), listing.end(), entry); it != std::sregex_iterator(); ++it)
        entries.emplace_back(std::stoi((*it)[1]), (*it)[2]);
    return entries;
}

// A name map as UTF-8, so that a failed comparison prints the texts.
inline std::map<int, std::string> Readable(const std::map<int, QString>& names)
{
    std::map<int, std::string> readable;
    for (const auto& entry : names)
        readable.emplace(entry.first, entry.second.toStdString());
    return readable;
}

}  // namespace corvane::test
