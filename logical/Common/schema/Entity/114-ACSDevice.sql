-- Access-control devices and the doors, card readers and alarm inputs on them.
CREATE TABLE IF NOT EXISTS ACSDevice (
    ID INTEGER PRIMARY KEY,
    DeviceGUID TEXT,
    Name TEXT,
    LoginAddress TEXT,
    LoginPort INTEGER,
    UserName TEXT,
    UserPwd TEXT,
    DeviceType INTEGER,
    DeviceSN TEXT
);
CREATE INDEX IF NOT EXISTS ACSDevice_DeviceGUID ON ACSDevice (DeviceGUID);

CREATE TABLE IF NOT EXISTS ACSDoor (
    ID INTEGER PRIMARY KEY,
    DoorGUID TEXT,
    DeviceID INTEGER,
    DeviceGUID TEXT,
    Name TEXT,
    DoorNo INTEGER
);
CREATE INDEX IF NOT EXISTS ACSDoor_DeviceGUID ON ACSDoor (DeviceGUID);
CREATE INDEX IF NOT EXISTS ACSDoor_DoorGUID ON ACSDoor (DoorGUID);

CREATE TABLE IF NOT EXISTS ACSCardReader (
    ID INTEGER PRIMARY KEY,
    CardReaderGUID TEXT,
    DoorID INTEGER,
    DeviceID INTEGER,
    DeviceGUID TEXT,
    Name TEXT,
    CardReadNo INTEGER
);
CREATE INDEX IF NOT EXISTS ACSCardReader_DeviceGUID ON ACSCardReader (DeviceGUID);
CREATE INDEX IF NOT EXISTS ACSCardReader_CardReaderGUID ON ACSCardReader (CardReaderGUID);

CREATE TABLE IF NOT EXISTS ACSAlarmInput (
    ID INTEGER PRIMARY KEY,
    AlarmInputGUID TEXT,
    DeviceID INTEGER,
    DeviceGUID TEXT,
    Name TEXT,
    AlarmInputNo INTEGER,
    ZoneInput INTEGER
);
CREATE INDEX IF NOT EXISTS ACSAlarmInput_DeviceGUID ON ACSAlarmInput (DeviceGUID);
CREATE INDEX IF NOT EXISTS ACSAlarmInput_AlarmInputGUID ON ACSAlarmInput (AlarmInputGUID);
