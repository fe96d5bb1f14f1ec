-- Resource groups. A group inserted without a display position keeps -1
-- until the group manager writes the positions.
CREATE TABLE IF NOT EXISTS Grouping (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    IsThirdParty INTEGER NOT NULL DEFAULT 0,
    Sequence INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IF NOT EXISTS GroupingSequence ON Grouping (Sequence);
