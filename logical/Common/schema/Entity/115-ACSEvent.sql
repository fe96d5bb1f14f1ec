-- How each event of an access-control element is linked to the client's reactions,
-- and the periods of each weekday in which it is armed.

CREATE TABLE IF NOT EXISTS ACSDeviceEvent (
    ID INTEGER PRIMARY KEY,
    DeviceID INTEGER,
    DeviceGUID TEXT,
    EventType INTEGER,
    TriggerAlarmSound INTEGER,
    TriggerSendEmail INTEGER,
    TriggerEMap INTEGER,
    TriggerVideo INTEGER,
    TriggerTVWall INTEGER,
    TriggerCameraID INTEGER,
    EventEnabled INTEGER,
    TriggerSoundID INTEGER
);
CREATE INDEX IF NOT EXISTS ACSDeviceEvent_DeviceGUID ON ACSDeviceEvent (DeviceGUID, EventType);

CREATE TABLE IF NOT EXISTS ACSDeviceEventSchedule (
    EventID INTEGER,
    DeviceID INTEGER,
    EventType INTEGER,
    Weekday INTEGER,
    BeginTime TEXT,
    EndTime TEXT
);
CREATE INDEX IF NOT EXISTS ACSDeviceEventSchedule_Day ON ACSDeviceEventSchedule (DeviceID, EventType, Weekday);

CREATE TABLE IF NOT EXISTS ACSDoorEvent (
    ID INTEGER PRIMARY KEY,
    DoorID INTEGER,
    DoorGUID TEXT,
    EventType INTEGER,
    TriggerAlarmSound INTEGER,
    TriggerSendEmail INTEGER,
    TriggerEMap INTEGER,
    TriggerVideo INTEGER,
    TriggerTVWall INTEGER,
    TriggerCameraID INTEGER,
    EventEnabled INTEGER,
    TriggerSoundID INTEGER
);
CREATE INDEX IF NOT EXISTS ACSDoorEvent_DoorGUID ON ACSDoorEvent (DoorGUID, EventType);

CREATE TABLE IF NOT EXISTS ACSDoorEventSchedule (
    EventID INTEGER,
    DoorID INTEGER,
    EventType INTEGER,
    Weekday INTEGER,
    BeginTime TEXT,
    EndTime TEXT
);
CREATE INDEX IF NOT EXISTS ACSDoorEventSchedule_Day ON ACSDoorEventSchedule (DoorID, EventType, Weekday);

CREATE TABLE IF NOT EXISTS ACSCardReaderEvent (
    ID INTEGER PRIMARY KEY,
    CardReaderID INTEGER,
    CardReaderGUID TEXT,
    EventType INTEGER,
    TriggerAlarmSound INTEGER,
    TriggerSendEmail INTEGER,
    TriggerEMap INTEGER,
    TriggerVideo INTEGER,
    TriggerTVWall INTEGER,
    TriggerCameraID INTEGER,
    EventEnabled INTEGER,
    TriggerSoundID INTEGER
);
CREATE INDEX IF NOT EXISTS ACSCardReaderEvent_CardReaderGUID ON ACSCardReaderEvent (CardReaderGUID, EventType);

CREATE TABLE IF NOT EXISTS ACSCardReaderSchedule (
    EventID INTEGER,
    CardReaderID INTEGER,
    EventType INTEGER,
    Weekday INTEGER,
    BeginTime TEXT,
    EndTime TEXT
);
CREATE INDEX IF NOT EXISTS ACSCardReaderSchedule_Day ON ACSCardReaderSchedule (CardReaderID, EventType, Weekday);

CREATE TABLE IF NOT EXISTS ACSAlarmInputEvent (
    ID INTEGER PRIMARY KEY,
    AlarmInputID INTEGER,
    AlarmInputGUID TEXT,
    EventType INTEGER,
    TriggerAlarmSound INTEGER,
    TriggerSendEmail INTEGER,
    TriggerEMap INTEGER,
    TriggerVideo INTEGER,
    TriggerTVWall INTEGER,
    TriggerCameraID INTEGER,
    EventEnabled INTEGER,
    TriggerSoundID INTEGER
);
CREATE INDEX IF NOT EXISTS ACSAlarmInputEvent_AlarmInputGUID ON ACSAlarmInputEvent (AlarmInputGUID, EventType);

CREATE TABLE IF NOT EXISTS ACSAlarmInputSchedule (
    EventID INTEGER,
    AlarmInputID INTEGER,
    EventType INTEGER,
    Weekday INTEGER,
    BeginTime TEXT,
    EndTime TEXT
);
CREATE INDEX IF NOT EXISTS ACSAlarmInputSchedule_Day ON ACSAlarmInputSchedule (AlarmInputID, EventType, Weekday);
