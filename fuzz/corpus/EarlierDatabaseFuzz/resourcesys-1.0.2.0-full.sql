CREATE TABLE Version (Kind TEXT PRIMARY KEY, Major INTEGER, Minor INTEGER, Build INTEGER, Revision INTEGER);
INSERT INTO Version VALUES ('ResourceSys', 1, 0, 2, 0);
CREATE TABLE Decoders (DecoderID INTEGER PRIMARY KEY, DecoderName TEXT, Address TEXT, Port INTEGER, LoginName TEXT, EncryptedPassword TEXT, OutputCount INTEGER);
CREATE TABLE TVWalls (WallID INTEGER PRIMARY KEY, WallName TEXT, RowCount INTEGER, ColumnCount INTEGER);
CREATE TABLE WallScreens (ScreenID INTEGER PRIMARY KEY, WallID INTEGER, DecoderID INTEGER, OutputNo INTEGER, Position INTEGER);
INSERT INTO Decoders VALUES (70, 'Hall Decoder', '10.0.0.70', 8000, 'hall', 'aGFsbA==', 8);
INSERT INTO TVWalls VALUES (80, 'Control Room', 2, 3);
INSERT INTO WallScreens VALUES (90, 80, 70, 1, 4);
