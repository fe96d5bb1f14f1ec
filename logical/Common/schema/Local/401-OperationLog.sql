-- What the operators did. IDs are assigned by the database; times and user
-- names are stored as in AlarmLog.
CREATE TABLE IF NOT EXISTS OperationLog (
    ID INTEGER PRIMARY KEY,
    LogType INTEGER NOT NULL DEFAULT 0,
    OccurTime TEXT NOT NULL DEFAULT '',
    DeviceName TEXT NOT NULL DEFAULT '',
    DeviceCategory INTEGER NOT NULL DEFAULT 0,
    GroupName TEXT NOT NULL DEFAULT '',
    ElementName TEXT NOT NULL DEFAULT '',
    ElementType INTEGER NOT NULL DEFAULT -1,
    ElementID INTEGER NOT NULL DEFAULT -1,
    UserName TEXT NOT NULL DEFAULT '',
    UserID INTEGER NOT NULL DEFAULT -1,
    VideoFileID INTEGER NOT NULL DEFAULT -1,
    PictureFileID INTEGER NOT NULL DEFAULT -1,
    DetailInfo TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS OperationLogOccurTime ON OperationLog (OccurTime);
