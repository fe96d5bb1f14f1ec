-- One right of one account. Reserved is written by no statement and keeps
-- its default; it is read back as the record's second number.
CREATE TABLE IF NOT EXISTS UserPermission (
    UserID INTEGER NOT NULL,
    PermissionType INTEGER NOT NULL,
    IParam INTEGER NOT NULL DEFAULT -1,
    Reserved INTEGER NOT NULL DEFAULT -1,
    SParam TEXT NOT NULL DEFAULT '',
    DeviceGUID TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS UserPermissionUser ON UserPermission (UserID, PermissionType, IParam);
CREATE INDEX IF NOT EXISTS UserPermissionResource ON UserPermission (IParam, PermissionType);
