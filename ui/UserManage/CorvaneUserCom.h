#pragma once

#include <cstdint>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/UserRole.h"

// Texts of the client's own accounts and of their permission types. The text
// of a type is also how the permission trees find its row, so the look-ups
// from text back to number compare with the same translated texts.
class CCorvaneUserCom
{
    Q_DECLARE_TR_FUNCTIONS(CCorvaneUserCom)

public:
    // "Super User", "Administrator" or "Operator", translated; empty for any other value.
    static QString UserLevelToString(corvane::UserRole::Type role);
    // The role whose text is given; any other text is an operator.
    static corvane::UserRole::Type StringToUserLevel(const QString& text);

    // "No Permission", never translated, for 0 and every number that is no type.
    static QString PermissionTypeToString(corvane::Permission::Type type);
    // 0 when no type has that text.
    static corvane::Permission::Type StringToPermissionType(const QString& text);

    static QString AcsPermissionTypeToString(corvane::Permission::AccessControllerSubPermission type);
    // Compares with the untranslated texts; 1 when none matches.
    static corvane::Permission::AccessControllerSubPermission StringToAcsPermissionType(const QString& text);
    static QString AlarmHostPermissionTypeToString(corvane::Permission::AlarmHostSubPermission type);
    // Compares with the untranslated texts; 1 when none matches.
    static corvane::Permission::AlarmHostSubPermission StringToAlarmHostPermissionType(const QString& text);

    // The data controller's number of a type; 0 for every number that is no type.
    static std::int32_t PermissionType2UserPermissionType(corvane::Permission::Type type);
};

// Level texts of the accounts of the PC-based recorder edition.
class CStornixUserCom
{
    Q_DECLARE_TR_FUNCTIONS(CStornixUserCom)

public:
    // Empty for a level that is none; the name plays no part.
    static QString UserLevelToString(int level, const std::string& userName);
    static bool CheckIsGuest(const std::string& userName);
};
