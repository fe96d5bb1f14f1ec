#pragma once

#include <string>

class QString;

namespace Dataloom {

// The check of one current database of the client ("Entity", "System",
// "Local" in the data directory), a base of the client's check.
class CDBCheckImplHelper
{
public:
    // Makes sure the database of that name can be used: its file, when there
    // is one, is a file. A database that is missing is made by its
    // connection when it opens. False with message set when it cannot be
    // used. What an import handed over is taken before, whole, by the
    // start's take of the hand-over, which converts with DBUpdate.
    bool CheckSingleDBExisted(QString& message, const std::string& name);

    // What the operator is told when another program holds the file at path
    // of the database of that name.
    static QString HeldMessage(const QString& name, const QString& path);
    // ... when its file could not be read for a cause that says nothing of
    // what it holds (a disk fault, no memory): the file is left as it is.
    static QString UnreadableMessage(const QString& name, const QString& path, const QString& cause);

    // Converts the rows of the database file at source into the existing
    // database file at target (paths in UTF-8): each table source carries
    // replaces that table's rows whole, a table it lacks keeps the target's.
    // False with message set when it fails.
    virtual bool DBUpdate(QString& message, const std::string& source, const std::string& target) const = 0;

protected:
    ~CDBCheckImplHelper() = default;
};

}  // namespace Dataloom
