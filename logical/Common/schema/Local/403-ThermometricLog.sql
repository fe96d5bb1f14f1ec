-- Temperature readings of thermal cameras. ID is whatever the writer set, so
-- it need not be unique. Time is a date-time text as in AlarmLog.
CREATE TABLE IF NOT EXISTS ThermometricLog (
    ID INTEGER NOT NULL DEFAULT 0,
    Preset INTEGER NOT NULL DEFAULT 0,
    Region INTEGER NOT NULL DEFAULT 0,
    Time TEXT NOT NULL DEFAULT '',
    CurTemperature TEXT NOT NULL DEFAULT '',
    IPAdress TEXT NOT NULL DEFAULT ''
);
-- The first serves the queries of one device and preset, the second the expiry.
CREATE INDEX IF NOT EXISTS ThermometricLogPoint ON ThermometricLog (IPAdress, Preset, Region, Time);
CREATE INDEX IF NOT EXISTS ThermometricLogTime ON ThermometricLog (Time);
