-- The device database of the video-intercom devices, empty. UserName and Password
-- hold the login encrypted (AES, Base64), never in clear.
CREATE TABLE VideoIntercomDevice (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    Address TEXT NOT NULL DEFAULT '',
    Port INTEGER NOT NULL DEFAULT 8000,
    UserName TEXT NOT NULL DEFAULT '',
    Password TEXT NOT NULL DEFAULT '',
    Kind INTEGER NOT NULL DEFAULT 0
);
