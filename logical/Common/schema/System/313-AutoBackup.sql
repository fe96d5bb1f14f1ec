-- Client-wide and per-device parameters kept as one text each; type 0 with
-- an empty DeviceGUID is the automatic backup's "enable|mask|time|folder|last".
CREATE TABLE IF NOT EXISTS ParamsConfig (
    ParamsType INTEGER,
    ParamsContent TEXT,
    DeviceGUID TEXT
);

-- Whether the client starts with the system: at most one row, 0 or 1.
CREATE TABLE IF NOT EXISTS AutoRun (
    EnableAutoRun INTEGER
);
