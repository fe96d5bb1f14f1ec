#pragma once

#include "CorvaGUIToolkit/StandardItemModel.h"

namespace corvane {
class CUser;
}

// Account names: the sources the user dialog may copy permissions from, or
// the accounts the copy dialog may copy them to.
class CUserListModel : public CorvaGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    explicit CUserListModel(QObject* parent = nullptr);

    // An empty first entry (the role's defaults), the logged-in user and the accounts he outranks.
    void LoadCopyFromUsers();
    // Checkable names of the accounts the logged-in user outranks, but the
    // source's; nothing changes without a source or a login.
    void LoadCopyToUsers(const corvane::CUser* source);
};
