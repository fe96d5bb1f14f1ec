-- The earlier client's resource database in its newest layout, 1.0.4.0,
-- empty: the benchmark that older resource databases are imported into.
CREATE TABLE Version (
    Kind TEXT PRIMARY KEY,
    Major INTEGER NOT NULL,
    Minor INTEGER NOT NULL,
    Build INTEGER NOT NULL,
    Revision INTEGER NOT NULL
);
INSERT INTO Version (Kind, Major, Minor, Build, Revision) VALUES ('ResourceSys', 1, 0, 4, 0);

CREATE TABLE Decoders (
    DecoderID INTEGER PRIMARY KEY,
    DecoderName TEXT NOT NULL DEFAULT '',
    Address TEXT NOT NULL DEFAULT '',
    Port INTEGER NOT NULL DEFAULT 8000,
    LoginName TEXT NOT NULL DEFAULT '',
    EncryptedPassword TEXT NOT NULL DEFAULT '',
    OutputCount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TVWalls (
    WallID INTEGER PRIMARY KEY,
    WallName TEXT NOT NULL DEFAULT '',
    RowCount INTEGER NOT NULL DEFAULT 1,
    ColumnCount INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE WallScreens (
    ScreenID INTEGER PRIMARY KEY,
    WallID INTEGER NOT NULL DEFAULT -1,
    DecoderID INTEGER NOT NULL DEFAULT -1,
    OutputNo INTEGER NOT NULL DEFAULT 0,
    Position INTEGER NOT NULL DEFAULT 0
);
