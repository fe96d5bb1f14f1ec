-- The e-maps, empty. PictureFile names the map picture in the "map" folder.
CREATE TABLE Emap (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    PictureFile TEXT NOT NULL DEFAULT ''
);
