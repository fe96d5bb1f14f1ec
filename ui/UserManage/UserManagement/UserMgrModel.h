#pragma once

#include <string>
#include <vector>

#include <QStandardItemModel>
#include <QString>

namespace corvane {
class CUser;
}

// The accounts the logged-in user may see: number, name (ID under
// Qt::UserRole + 1), role and password strength. Administrators and the super
// user get a leading "All User" row with ID -1 and no role text.
class CUserMgrModel : public QStandardItemModel
{
public:
    static constexpr int kUserIDRole = Qt::UserRole + 1;

    explicit CUserMgrModel(QObject* parent = nullptr);

    // Empty while nobody is logged in.
    void ReLoad();
    static QString GetSafeString(const std::string& name, const std::string& password);
    void AddUser(corvane::CUser* user);
    // Whether the copy dialog would offer a receiver for the named account's
    // permissions: another account the logged-in user outranks.
    bool CanCopyPermissionToOther(const QString& name) const;

private:
    void AppendRow(const QString& number, const corvane::CUser& user);

    // The configuration's accounts this model was last loaded from; not owned.
    std::vector<corvane::CUser*> m_users;
};
