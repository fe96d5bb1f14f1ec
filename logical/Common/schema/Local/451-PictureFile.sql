-- Pictures saved on the local disk; IDs as for VideoFile.
CREATE TABLE IF NOT EXISTS PictureFile (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    CameraID INTEGER NOT NULL DEFAULT -1,
    FileName TEXT NOT NULL DEFAULT '',
    FilePath TEXT NOT NULL DEFAULT '',
    OccurTime TEXT NOT NULL DEFAULT '',
    FileSize INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS PictureFileCameraTime ON PictureFile (CameraID, OccurTime);
CREATE INDEX IF NOT EXISTS PictureFilePath ON PictureFile (FilePath);
