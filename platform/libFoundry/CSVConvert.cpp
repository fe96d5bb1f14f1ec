#include "libFoundry/CSVConvert.h"

#include "libFoundry/FoundryLog.h"
#include "libFoundry/Log.h"

#include <cerrno>
#include <cstring>
#include <iterator>

namespace Foundry::CSVConvert {

namespace {

const char kQuote = '"';

// The index of the quote that closes a quoted field whose text starts at
// `from`, skipping "" pairs; npos when the file ends first.
std::size_t FindClosingQuote(const std::string& text, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] != kQuote)
            continue;
        if (i + 1 < text.size() && text[i + 1] == kQuote)
            ++i;
        else
            return i;
    }
    return std::string::npos;
}

// Whether a quote at `close` can end a quoted field: the field ends there.
bool EndsField(const std::string& text, std::size_t close)
{
    if (close == std::string::npos)
        return false;
    const std::size_t next = close + 1;
    return next == text.size() || text[next] == ',' || text[next] == '\r' || text[next] == '\n';
}

// The index of the "\n" that ends the record starting at `begin`, or the end
// of the text. Only a quote that opens a field and whose closing quote ends
// that field starts a quoted section; any other quote is plain text, so a
// stray quote in a file of unquoted fields cannot swallow the lines after it.
std::size_t FindRecordEnd(const std::string& text, std::size_t begin)
{
    bool atFieldStart = true;
    for (std::size_t i = begin; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            return i;
        if (c == kQuote && atFieldStart) {
            const std::size_t close = FindClosingQuote(text, i + 1);
            if (EndsField(text, close))
                i = close;
            atFieldStart = false;
            continue;
        }
        atFieldStart = c == ',';
    }
    return text.size();
}

}  // namespace

bool CSVOutStream::Open(const std::string& path)
{
    Close();
    m_path = path;
    m_file.open(path, std::ios::binary | std::ios::trunc);
    if (!m_file.is_open())
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Cannot create CSV file '%s': %s", path.c_str(), std::strerror(errno));
    return m_file.is_open();
}

bool CSVOutStream::IsOpen() const
{
    return m_file.is_open();
}

void CSVOutStream::Close()
{
    if (m_file.is_open())
        m_file.close();
    m_file.clear();
}

bool CSVInStream::Open(const std::string& path)
{
    Close();
    m_file.open(path, std::ios::binary);
    if (!m_file.is_open()) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Cannot open CSV file '%s': %s", path.c_str(), std::strerror(errno));
        return false;
    }
    char start[3] = {};
    m_file.read(start, sizeof start);
    const bool hasByteOrderMark = m_file.gcount() == 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0;
    m_file.clear();
    m_file.seekg(hasByteOrderMark ? 3 : 0);
    return true;
}

bool CSVInStream::IsOpen() const
{
    return m_file.is_open();
}

void CSVInStream::Close()
{
    if (m_file.is_open())
        m_file.close();
    m_file.clear();
}

bool CSVExport(CSVOutStream& stream, const std::vector<std::string>& lines)
{
    if (!stream.IsOpen()) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "CSV export to a stream that is not open.");
        return false;
    }
    for (const std::string& line : lines)
        stream.m_file << line << "\r\n";
    stream.m_file.flush();
    if (!stream.m_file) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Writing CSV file '%s' failed.", stream.m_path.c_str());
        return false;
    }
    return true;
}

bool CSVImport(CSVInStream& stream, std::vector<std::string>& lines)
{
    if (!stream.IsOpen()) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "CSV import from a stream that is not open.");
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(stream.m_file), std::istreambuf_iterator<char>()};
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = FindRecordEnd(text, begin);
        std::size_t length = end - begin;
        if (end < text.size() && length > 0 && text[end - 1] == '\r')
            --length;
        if (length == 0)
            break;  // an empty line ends the data
        lines.push_back(text.substr(begin, length));
        begin = end + 1;
    }
    return true;
}

}  // namespace Foundry::CSVConvert
