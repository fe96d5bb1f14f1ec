-- Clips saved on the local disk. IDs are assigned by the database and never
-- reused, so a log row that names a removed clip cannot name a newer one.
-- Times are date-time texts that sort in time order.
CREATE TABLE IF NOT EXISTS VideoFile (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    CameraID INTEGER NOT NULL DEFAULT -1,
    FileName TEXT NOT NULL DEFAULT '',
    FilePath TEXT NOT NULL DEFAULT '',
    PicturePath TEXT NOT NULL DEFAULT '',
    OccurTime TEXT NOT NULL DEFAULT '',
    BeginTime TEXT NOT NULL DEFAULT '',
    EndTime TEXT NOT NULL DEFAULT '',
    FileSize INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS VideoFileCameraTime ON VideoFile (CameraID, OccurTime);
CREATE INDEX IF NOT EXISTS VideoFilePath ON VideoFile (FilePath);
