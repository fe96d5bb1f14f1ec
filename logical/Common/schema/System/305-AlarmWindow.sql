-- Where the alarm preview window opened last, one row, read by column
-- position. ShowCurAlarm and Maximized hold 0 or 1.
CREATE TABLE IF NOT EXISTS AlarmWindow (
    SplitNum INTEGER,
    ShowCurAlarm INTEGER,
    PosX INTEGER,
    PosY INTEGER,
    Width INTEGER,
    Height INTEGER,
    Screen INTEGER,
    Maximized INTEGER
);
