-- The device database of the alarm hosts, empty. UserName and Password
-- hold the login encrypted (AES, Base64), never in clear.
CREATE TABLE AlarmHost (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    Address TEXT NOT NULL DEFAULT '',
    Port INTEGER NOT NULL DEFAULT 8000,
    UserName TEXT NOT NULL DEFAULT '',
    Password TEXT NOT NULL DEFAULT '',
    ZoneCount INTEGER NOT NULL DEFAULT 0
);
