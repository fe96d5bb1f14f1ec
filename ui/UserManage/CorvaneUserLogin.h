#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/SystemLogStruct.h"
#include "ui/UserManage/UserLogin.h"

// Login, automatic login, switching user and unlocking over the client's own
// accounts. A change of the logged-in user ends with every page updated and
// the "User Login" entry written.
class CCorvaneUserLogin : public CUserLogin
{
    Q_OBJECT

public:
    explicit CCorvaneUserLogin(QObject* parent = nullptr);

    bool Login(CParam& param) override;
    // True at once when the named user is logged in already. Otherwise the
    // name and digest are checked first, so that neither running work is
    // stopped nor a logout written for a switch that cannot succeed.
    bool Switch(CParam& param) override;
    // The user who logged in last, without a password.
    bool AutoLogin() override;
    // The user who locked, or another of the same or a higher rank (who is
    // then switched to). Every refusal gives the same notice.
    bool UnLock(CParam& param) override;

protected:
    // The name as the user configuration stores it, and the login digest.
    bool LoginAs(const std::string& name, const std::string& digest);
    // A notice at the lower right of the screen, over the message parent.
    void ShowNotice(const QString& text) const;
    // Written only when the data controller exists.
    static void WriteSystemLog(std::int32_t kind);

private:
    // After a login: every page takes the user's rights and the entry is
    // written. Always true.
    bool Welcome();
};
