-- The device database of the encoding devices, empty. UserName and Password
-- hold the login encrypted (AES, Base64), never in clear.
CREATE TABLE EncodeDevice (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    Address TEXT NOT NULL DEFAULT '',
    Port INTEGER NOT NULL DEFAULT 8000,
    UserName TEXT NOT NULL DEFAULT '',
    Password TEXT NOT NULL DEFAULT '',
    ChannelCount INTEGER NOT NULL DEFAULT 0
);

-- The video channels of the encoding devices; a camera of the entity
-- database refers to one by ID.
CREATE TABLE EncodeChannel (
    ID INTEGER PRIMARY KEY,
    DeviceID INTEGER NOT NULL,
    ChannelNo INTEGER NOT NULL DEFAULT 0,
    Name TEXT NOT NULL DEFAULT ''
);
CREATE INDEX EncodeChannelDevice ON EncodeChannel (DeviceID);
