-- Log-ins, log-outs, locks and unlocks. IDs are assigned by the database;
-- times and user names are stored as in AlarmLog.
CREATE TABLE IF NOT EXISTS SystemLog (
    ID INTEGER PRIMARY KEY,
    LogType INTEGER NOT NULL DEFAULT 0,
    OccurTime TEXT NOT NULL DEFAULT '',
    UserName TEXT NOT NULL DEFAULT '',
    UserID INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IF NOT EXISTS SystemLogOccurTime ON SystemLog (OccurTime);
