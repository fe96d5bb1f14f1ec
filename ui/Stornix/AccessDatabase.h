#pragma once

#include <string>

// The reader of the older product's camera databases (.mdb). No reader of that
// format is built here: this one opens any path longer than four characters
// and answers every query with an empty result, so an import of a real file
// ends as an invalid database. The import reads through this interface and
// works the same over any reader that yields rows.
class AccessResultset
{
public:
    AccessResultset() = default;
    ~AccessResultset() = default;

    // True: there is no current row.
    bool End() const { return true; }
    void MoveNext() {}
    int GetInt(const char* /*column*/) const { return 0; }
    std::string GetString(const char* /*column*/) const { return std::string(); }
    bool Valid() const { return m_bValid; }
    void Close() {}

private:
    bool m_bValid = false;
};

class AccessDatabase
{
public:
    AccessDatabase() = default;
    ~AccessDatabase() = default;

    // The password is not examined.
    bool Init(const char* path, const char* password);
    bool TableExist(const char* /*table*/) { return true; }
    // The result set stays empty.
    bool Query(const char* /*sql*/, AccessResultset& /*result*/) { return true; }
    bool Execute(const char* /*sql*/) { return true; }
    bool Close() { return true; }
    bool Connect(const char* /*connection*/) { return true; }
};
