#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace Foundry::CSVConvert {

class CSVOutStream;
class CSVInStream;

// Writes each line followed by "\r\n" and flushes; true only when every byte
// reached the file (false for a stream that is not open).
bool CSVExport(CSVOutStream& stream, const std::vector<std::string>& lines);

// Appends one entry per CSV record, without its line end: a line break inside
// a double-quoted field (RFC 4180, "" escapes a quote) stays inside the
// record, and a "\r" before the record's "\n" is dropped. A field is quoted
// only when it starts with a quote and its closing quote ends it; any other
// quote is plain text, as in files of unquoted fields. Reading stops at the
// first empty line. Quotes are kept: fields are the caller's business.
// False for a stream that is not open.
bool CSVImport(CSVInStream& stream, std::vector<std::string>& lines);

// A CSV file opened for writing; flushed and closed by Close or on destruction.
class CSVOutStream
{
public:
    // Creates or truncates the file.
    bool Open(const std::string& path);
    bool IsOpen() const;
    void Close();

private:
    friend bool CSVExport(CSVOutStream& stream, const std::vector<std::string>& lines);

    std::ofstream m_file;
    std::string m_path;
};

// A CSV file opened for reading. A leading UTF-8 byte-order mark (EF BB BF)
// is skipped; any other start is read from byte 0.
class CSVInStream
{
public:
    bool Open(const std::string& path);
    bool IsOpen() const;
    void Close();

private:
    friend bool CSVImport(CSVInStream& stream, std::vector<std::string>& lines);

    std::ifstream m_file;
};

}  // namespace Foundry::CSVConvert
