#pragma once

#include <exception>
#include <string>

namespace Rowkeep {

// A database failure: SQLite's extended result code and its message.
class CSQlite3Error : public std::exception
{
public:
    CSQlite3Error(int code, std::string message);

    int Code() const { return m_nCode; }
    const std::string& Message() const { return m_strMessage; }
    const char* what() const noexcept override;

    // The file is damaged, or is no database.
    bool IsDamage() const;
    // The disk took no write: it is full, read-only or failed, or a file
    // could not be made.
    bool IsDiskFault() const;

private:
    int m_nCode;
    std::string m_strMessage;
};

// The same two questions of one of SQLite's result codes.
bool IsDamage(int code);
bool IsDiskFault(int code);
// Another connection held the file past the busy timeout.
bool IsBusy(int code);
// Busy, or locked: another connection holds the file or a table of it, which
// says nothing of what is in the file.
bool IsHeld(int code);

}  // namespace Rowkeep
