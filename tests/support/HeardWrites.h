#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "libFoundry/DataFolderWrites.h"

namespace corvane::test {

// What the data directory's watch hears while this lives, as
// "stopped: <reason>" and "goes on". The writers named are told writable
// first, so that what an earlier test left behind is no news.
class HeardWrites
{
public:
    using Writer = Foundry::CDataFolderWrites::Writer;

    explicit HeardWrites(std::initializer_list<Writer> writers)
    {
        for (const Writer writer : writers)
            Foundry::CDataFolderWrites::Tell(writer, true);
        Foundry::CDataFolderWrites::SetListener([this](bool writable, const std::string& reason) {
            m_lines.push_back(writable ? "goes on" : "stopped: " + reason);
        });
    }
    ~HeardWrites() { Foundry::CDataFolderWrites::SetListener(nullptr); }
    HeardWrites(const HeardWrites&) = delete;
    HeardWrites& operator=(const HeardWrites&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

}  // namespace corvane::test
