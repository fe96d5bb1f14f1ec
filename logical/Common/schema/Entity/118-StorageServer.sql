-- Storage servers (user name and password encrypted), their event linkage and auto-arming.
CREATE TABLE IF NOT EXISTS StorageServer (
    ID INTEGER PRIMARY KEY,
    Name TEXT,
    LoginMode INTEGER,
    LoginAddress TEXT,
    LoginPort INTEGER,
    UserName TEXT,
    UserPwd TEXT,
    LoginServerID TEXT,
    SN TEXT
);

CREATE TABLE IF NOT EXISTS StorageServerEvent (
    ID INTEGER PRIMARY KEY,
    StorageServerID INTEGER,
    EventType INTEGER,
    TriggerAlarmSound INTEGER,
    TriggerSendEmail INTEGER,
    TriggerEMap INTEGER,
    TriggerVideo INTEGER,
    TriggerTVWall INTEGER
);
CREATE INDEX IF NOT EXISTS StorageServerEvent_StorageServerID ON StorageServerEvent (StorageServerID, EventType);

CREATE TABLE IF NOT EXISTS StorageServerGuard (
    StorageServerID INTEGER,
    AutoGuard INTEGER
);
CREATE INDEX IF NOT EXISTS StorageServerGuard_StorageServerID ON StorageServerGuard (StorageServerID);
