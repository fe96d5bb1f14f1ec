#pragma once

#include <string>
#include <vector>

namespace Migrix {

// What one conversion does: SQL statements that read the earlier database,
// attached as "earlier", and write the target ("main"). They run in one
// transaction of the target, so a failed conversion leaves it as it was.
struct ConversionPlan
{
    // A query of texts of the earlier database (one column) that the target
    // keeps encrypted: before the statements run, each text and its cipher
    // text (AES with the process's parameters, Base64; empty for empty) go
    // into temp.CipherText (Plain, Cipher). Null when none are needed.
    const char* clearTexts = nullptr;
    std::vector<const char*> statements;
    // The tables of the target the statements fill, and those whose rows
    // name their rows (the rights name the accounts): what the earlier
    // database carries. Every other table is dropped from the target, so
    // that taking it into use leaves the current rows of those tables.
    std::vector<const char*> carried;
};

// The base of the conversions from the earlier databases to the current
// ones: each fills a target made from its benchmark with what it finds in
// an earlier database (paths UTF-8).
class CDBConversion
{
public:
    CDBConversion() = default;
    virtual ~CDBConversion() = default;
    CDBConversion(const CDBConversion&) = delete;
    CDBConversion& operator=(const CDBConversion&) = delete;

    // Why the last conversion failed (UTF-8); empty until one has.
    const std::string& GetLastErrorMsg() const { return m_strLastError; }

protected:
    bool Convert(const std::string& earlier, const std::string& target, const ConversionPlan& plan);

private:
    std::string m_strLastError;
};

}  // namespace Migrix
