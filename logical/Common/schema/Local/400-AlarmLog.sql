-- One row when an alarm begins without a pulse (PulseNo -1) and one per
-- pulse. The client hands out the IDs before the rows are written. Times are
-- date-time texts that sort in time order; UserName is encrypted; DeviceID is
-- always -1.
CREATE TABLE IF NOT EXISTS AlarmLog (
    ID INTEGER PRIMARY KEY,
    LogType INTEGER NOT NULL DEFAULT 0,
    OccurTime TEXT NOT NULL DEFAULT '',
    DeviceName TEXT NOT NULL DEFAULT '',
    DeviceID INTEGER NOT NULL DEFAULT -1,
    DeviceCategory INTEGER NOT NULL DEFAULT 0,
    GroupName TEXT NOT NULL DEFAULT '',
    ElementName TEXT NOT NULL DEFAULT '',
    ElementType INTEGER NOT NULL DEFAULT -1,
    ElementID INTEGER NOT NULL DEFAULT -1,
    UserName TEXT NOT NULL DEFAULT '',
    UserID INTEGER NOT NULL DEFAULT -1,
    RelatedChannelNames TEXT NOT NULL DEFAULT '',
    RelatedHDDNames TEXT NOT NULL DEFAULT '',
    Comment TEXT NOT NULL DEFAULT '',
    PictureUrl TEXT NOT NULL DEFAULT '',
    AlarmID INTEGER NOT NULL DEFAULT -1,
    StorageServerID INTEGER NOT NULL DEFAULT -1,
    PulseNo INTEGER NOT NULL DEFAULT -1,
    DetailInfo TEXT NOT NULL DEFAULT '',
    DeviceGUID TEXT NOT NULL DEFAULT '',
    StorageServerGUID TEXT NOT NULL DEFAULT ''
);
-- Serves the range queries in time order, the expiry and the updates that
-- find a row by time, alarm and pulse.
CREATE INDEX IF NOT EXISTS AlarmLogOccurTime ON AlarmLog (OccurTime);
