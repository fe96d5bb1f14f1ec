// Reading and parsing a site file: the file's bytes, the strict parse, the
// description read from it, and the worker that does all of that ahead of a
// load.
#include "SimulatedSite/SiteFile.h"
#include "SimulatedSite/SiteFileSections.h"

#include <atomic>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace simsite {
namespace site_file {

// The file's bytes; read tells whether it opened.
std::string ReadWhole(const std::string& path, bool& read)
{
    std::ifstream file(path, std::ios::binary);
    read = bool(file);
    std::ostringstream text;
    if (read)
        text << file.rdbuf();
    return text.str();
}

namespace {

bool Parse(const std::string& text, Json::Value& root, std::string& error)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::istringstream stream(text);
    return Json::parseFromStream(builder, stream, &root, &error);
}

// Neither step logs nor touches a site.
std::unique_ptr<ParsedText> Digest(const std::string& text)
{
    auto parsed = std::make_unique<ParsedText>();
    parsed->wellFormed = Parse(text, parsed->root, parsed->error);
    if (!parsed->wellFormed)
        return parsed;
    CReader reader;
    parsed->description = ReadDescription(reader, parsed->root);
    parsed->described = reader.Ok();
    if (!parsed->described)
        parsed->error = reader.Error();
    return parsed;
}

// The one parse made ahead on a worker. The worker hands its result over
// when it is done; until then nobody looks at it.
class CParseAhead
{
public:
    ~CParseAhead()
    {
        if (m_worker.joinable())
            m_worker.join();
    }

    // One worker at a time: a start while one runs does nothing.
    void Start(const std::string& path)
    {
        if (m_worker.joinable() && !Done())
            return;
        if (m_worker.joinable())
            m_worker.join();
        m_done.store(false, std::memory_order_relaxed);
        m_result.reset();
        m_worker = std::thread([this, path] {
            ParseFile(path);
            m_done.store(true, std::memory_order_release);
        });
    }

    bool Done() const { return m_done.load(std::memory_order_acquire); }

    // The digest of exactly this text, once the worker is done; null otherwise.
    std::unique_ptr<ParsedText> Take(const std::string& text)
    {
        if (!Done() || !m_result || m_text != text)
            return nullptr;
        return std::move(m_result);
    }

private:
    // Nothing for a file that cannot be read or a parser that throws: the
    // load then meets the same and reports it.
    void ParseFile(const std::string& path)
    {
        try {
            bool read = false;
            m_text = ReadWhole(path, read);
            if (read)
                m_result = Digest(m_text);
        } catch (const std::exception&) {
            m_result.reset();
        }
    }

    std::thread m_worker;
    std::atomic<bool> m_done{false};
    // Written by the worker only, read once it is done.
    std::string m_text;
    std::unique_ptr<ParsedText> m_result;
};

CParseAhead& Ahead()
{
    static CParseAhead ahead;
    return ahead;
}

}  // namespace

// The worker's digest when it parsed this very text, else made here.
std::unique_ptr<ParsedText> DigestOrTake(const std::string& text)
{
    std::unique_ptr<ParsedText> ahead = Ahead().Take(text);
    return ahead ? std::move(ahead) : Digest(text);
}

}  // namespace site_file

void CSiteFile::ParseAhead(const std::string& path)
{
    if (!path.empty())
        site_file::Ahead().Start(path);
}

bool CSiteFile::ParsedAhead()
{
    return site_file::Ahead().Done();
}

}  // namespace simsite
