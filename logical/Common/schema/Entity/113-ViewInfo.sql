-- Saved live-view layouts. CameraIDs holds one camera ID per window slot,
-- joined by ","; CustomSplitID names the view's CustomSplit row, -1 none.
CREATE TABLE IF NOT EXISTS ViewInfo (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    ViewType INTEGER NOT NULL DEFAULT 0,
    SplitType INTEGER NOT NULL DEFAULT 0,
    CameraIDs TEXT NOT NULL DEFAULT '',
    CustomSplitID INTEGER NOT NULL DEFAULT -1
);

-- Free grid layouts. GridPositions holds each cell's four numbers joined by
-- ",", the cells joined by ";".
CREATE TABLE IF NOT EXISTS CustomSplit (
    ID INTEGER PRIMARY KEY,
    GridNum INTEGER NOT NULL DEFAULT 0,
    RowStretch INTEGER NOT NULL DEFAULT 0,
    ColumnStretch INTEGER NOT NULL DEFAULT 0,
    GridPositions TEXT NOT NULL DEFAULT ''
);
