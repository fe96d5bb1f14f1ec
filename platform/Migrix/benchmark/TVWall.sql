-- The video walls and their screens, empty; a screen shows one decoder output.
CREATE TABLE TVWall (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    RowCount INTEGER NOT NULL DEFAULT 1,
    ColumnCount INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE TVWallScreen (
    ID INTEGER PRIMARY KEY,
    WallID INTEGER NOT NULL,
    DecoderID INTEGER NOT NULL DEFAULT -1,
    OutputNo INTEGER NOT NULL DEFAULT 0,
    Position INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX TVWallScreenWall ON TVWallScreen (WallID);
