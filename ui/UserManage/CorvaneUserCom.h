#pragma once

#include <QCoreApplication>
#include <QString>

#include "logical/PublicInterface/UserRole.h"

// Texts of the client's own accounts.
class CCorvaneUserCom
{
    Q_DECLARE_TR_FUNCTIONS(CCorvaneUserCom)

public:
    // "Super User", "Administrator" or "Operator", translated; empty for any other value.
    static QString UserLevelToString(corvane::UserRole::Type role);
};
