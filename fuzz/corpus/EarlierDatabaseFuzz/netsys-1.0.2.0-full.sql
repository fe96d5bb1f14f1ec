CREATE TABLE Version (Kind TEXT PRIMARY KEY, Major INTEGER, Minor INTEGER, Build INTEGER, Revision INTEGER);
INSERT INTO Version VALUES ('NetSys', 1, 0, 2, 0);
CREATE TABLE Users (UserID INTEGER PRIMARY KEY, UserName TEXT, PasswordDigest TEXT, UserLevel INTEGER, LoginCount INTEGER);
CREATE TABLE Groups (GroupID INTEGER PRIMARY KEY, GroupName TEXT, ParentID INTEGER, SortNo INTEGER);
CREATE TABLE Devices (DeviceID INTEGER PRIMARY KEY, DeviceName TEXT, DeviceType INTEGER, Address TEXT, Port INTEGER, LoginName TEXT, EncryptedPassword TEXT, ChannelCount INTEGER);
CREATE TABLE Cameras (CameraID INTEGER PRIMARY KEY, DeviceID INTEGER, GroupID INTEGER, ChannelNo INTEGER, CameraName TEXT);
CREATE TABLE Logs (LogID INTEGER PRIMARY KEY, LogKind INTEGER, LogType INTEGER, LogTime TEXT, UserName TEXT, DeviceName TEXT);
CREATE TABLE Maps (MapID INTEGER PRIMARY KEY, MapName TEXT, PictureFile TEXT);
CREATE TABLE Views (ViewID INTEGER PRIMARY KEY, ViewName TEXT, WindowCount INTEGER);
INSERT INTO Users VALUES (1, 'admin', 'digest-a', 0, 7), (2, 'night', 'digest-n', 2, 1);
INSERT INTO Groups VALUES (10, 'Lobby', -1, 0), (11, 'Yard', -1, 1);
INSERT INTO Devices VALUES (20, 'Gate NVR', 0, '10.0.0.20', 8000, 'operator', 'c2VjcmV0', 2), (21, 'Wall Decoder', 1, '10.0.0.21', 8001, 'wall', 'd2FsbA==', 4);
INSERT INTO Cameras (CameraID, DeviceID, GroupID, ChannelNo, CameraName) VALUES (30, 20, 10, 1, 'Lobby Door'), (31, 20, 11, 2, 'Yard East');
INSERT INTO Logs (LogID, LogKind, LogType, LogTime, UserName, DeviceName) VALUES (40, 0, 802, '2019-05-01 08:00:00', 'admin', 'Gate NVR'), (41, 1, 3, '2019-05-01 09:00:00', 'night', 'Gate NVR'), (42, 2, 1, '2019-05-01 10:00:00', 'admin', '');
INSERT INTO Maps VALUES (50, 'Site Plan', 'site.jpg');
INSERT INTO Views VALUES (60, 'Entrances', 9);

