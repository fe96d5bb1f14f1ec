-- The operator's own alarm sounds; IDs start at 11, clear of the alarm
-- classes' sound numbers.
CREATE TABLE IF NOT EXISTS AlarmSound (
    ID INTEGER PRIMARY KEY,
    SoundName TEXT NOT NULL DEFAULT '',
    SoundFile TEXT NOT NULL DEFAULT ''
);
