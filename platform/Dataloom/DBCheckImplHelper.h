#pragma once

#include <string>

class QString;

namespace Dataloom {

// The check of one current database of the client ("Entity", "System",
// "Local" in the data directory), a base of the client's check.
class CDBCheckImplHelper
{
public:
    // Makes sure the database of that name can be used. A database handed
    // over in the "maintain" folder under its name (converted from an earlier
    // version, imported, or a restored backup) is first taken into use:
    // DBUpdate converts its rows into a copy of the current database made
    // beside it, each table it carries replacing that table's rows whole, a
    // table it lacks keeping the current rows; the copy then replaces the
    // current database by a rename; the current file is kept aside, dated,
    // and the handed-over one is done with. A database that is missing is made by its
    // connection when it opens. False with message set when it cannot be
    // used; a failed step leaves the current database as it was.
    bool CheckSingleDBExisted(QString& message, const std::string& name);

    // What the operator is told when another program holds the file at path
    // of the database of that name.
    static QString HeldMessage(const QString& name, const QString& path);
    // ... when its file could not be read for a cause that says nothing of
    // what it holds (a disk fault, no memory): the file is left as it is.
    static QString UnreadableMessage(const QString& name, const QString& path, const QString& cause);

    // Converts the rows of the database file at source into the existing
    // database file at target (paths in UTF-8). False with message set when
    // it fails.
    virtual bool DBUpdate(QString& message, const std::string& source, const std::string& target) const = 0;

protected:
    ~CDBCheckImplHelper() = default;

private:
    bool TakeIntoUse(QString& message, const QString& name, const QString& handedOver, const QString& current) const;
};

}  // namespace Dataloom
