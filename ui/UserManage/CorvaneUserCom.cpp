#include "ui/UserManage/CorvaneUserCom.h"

QString CCorvaneUserCom::UserLevelToString(corvane::UserRole::Type role)
{
    switch (role) {
        case corvane::UserRole::SuperUser:
            return tr("Super User");
        case corvane::UserRole::Administrator:
            return tr("Administrator");
        case corvane::UserRole::Operator:
            return tr("Operator");
    }
    return QString();
}
