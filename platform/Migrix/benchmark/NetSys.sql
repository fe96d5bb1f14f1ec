-- The earlier client's system database in its newest layout, 1.0.4.0, empty:
-- the benchmark that older system databases are imported into.
CREATE TABLE Version (
    Kind TEXT PRIMARY KEY,
    Major INTEGER NOT NULL,
    Minor INTEGER NOT NULL,
    Build INTEGER NOT NULL,
    Revision INTEGER NOT NULL
);
INSERT INTO Version (Kind, Major, Minor, Build, Revision) VALUES ('NetSys', 1, 0, 4, 0);

CREATE TABLE Users (
    UserID INTEGER PRIMARY KEY,
    UserName TEXT NOT NULL DEFAULT '',
    PasswordDigest TEXT NOT NULL DEFAULT '',
    UserLevel INTEGER NOT NULL DEFAULT 2,
    LoginCount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Groups (
    GroupID INTEGER PRIMARY KEY,
    GroupName TEXT NOT NULL DEFAULT '',
    ParentID INTEGER NOT NULL DEFAULT -1,
    SortNo INTEGER NOT NULL DEFAULT -1
);

CREATE TABLE Devices (
    DeviceID INTEGER PRIMARY KEY,
    DeviceName TEXT NOT NULL DEFAULT '',
    DeviceType INTEGER NOT NULL DEFAULT 0,
    Address TEXT NOT NULL DEFAULT '',
    Port INTEGER NOT NULL DEFAULT 8000,
    LoginName TEXT NOT NULL DEFAULT '',
    EncryptedPassword TEXT NOT NULL DEFAULT '',
    ChannelCount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Cameras (
    CameraID INTEGER PRIMARY KEY,
    DeviceID INTEGER NOT NULL DEFAULT -1,
    GroupID INTEGER NOT NULL DEFAULT -1,
    ChannelNo INTEGER NOT NULL DEFAULT 0,
    CameraName TEXT NOT NULL DEFAULT '',
    StreamType INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Logs (
    LogID INTEGER PRIMARY KEY,
    LogKind INTEGER NOT NULL DEFAULT 0,
    LogType INTEGER NOT NULL DEFAULT 0,
    LogTime TEXT NOT NULL DEFAULT '',
    UserName TEXT NOT NULL DEFAULT '',
    DeviceName TEXT NOT NULL DEFAULT '',
    Detail TEXT NOT NULL DEFAULT ''
);

CREATE TABLE Maps (
    MapID INTEGER PRIMARY KEY,
    MapName TEXT NOT NULL DEFAULT '',
    PictureFile TEXT NOT NULL DEFAULT ''
);

CREATE TABLE Views (
    ViewID INTEGER PRIMARY KEY,
    ViewName TEXT NOT NULL DEFAULT '',
    WindowCount INTEGER NOT NULL DEFAULT 4
);
