-- The nodes a group holds besides its cameras, each bound to one element of
-- a device-manager plug-in. A node inserted without a display position keeps
-- -1 until the group manager writes the positions.
CREATE TABLE IF NOT EXISTS AlarmInputNode (
    ID INTEGER PRIMARY KEY,
    GroupID INTEGER NOT NULL DEFAULT -1,
    Name TEXT NOT NULL DEFAULT '',
    AbsAlarmInputID INTEGER NOT NULL DEFAULT -1,
    PID TEXT NOT NULL DEFAULT '',
    IsSubsystem INTEGER NOT NULL DEFAULT 0,
    Sequence INTEGER NOT NULL DEFAULT -1,
    AlarmInputGUID TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS AlarmInputNodeGroupSequence ON AlarmInputNode (GroupID, Sequence);

CREATE TABLE IF NOT EXISTS RegionNode (
    ID INTEGER PRIMARY KEY,
    GroupID INTEGER NOT NULL DEFAULT -1,
    Name TEXT NOT NULL DEFAULT '',
    AbsRegionID INTEGER NOT NULL DEFAULT -1,
    PID TEXT NOT NULL DEFAULT '',
    Sequence INTEGER NOT NULL DEFAULT -1,
    RegionGUID TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS RegionNodeGroupSequence ON RegionNode (GroupID, Sequence);

CREATE TABLE IF NOT EXISTS AlarmOutputNode (
    ID INTEGER PRIMARY KEY,
    GroupID INTEGER NOT NULL DEFAULT -1,
    Name TEXT NOT NULL DEFAULT '',
    AbsAlarmOutputID INTEGER NOT NULL DEFAULT -1,
    AlarmOutputGUID TEXT NOT NULL DEFAULT '',
    PID TEXT NOT NULL DEFAULT '',
    Sequence INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IF NOT EXISTS AlarmOutputNodeGroupSequence ON AlarmOutputNode (GroupID, Sequence);

CREATE TABLE IF NOT EXISTS DoorNode (
    ID INTEGER PRIMARY KEY,
    GroupID INTEGER NOT NULL DEFAULT -1,
    Name TEXT NOT NULL DEFAULT '',
    AbsDoorID INTEGER NOT NULL DEFAULT -1,
    DoorGUID TEXT NOT NULL DEFAULT '',
    PID TEXT NOT NULL DEFAULT '',
    Sequence INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IF NOT EXISTS DoorNodeGroupSequence ON DoorNode (GroupID, Sequence);

CREATE TABLE IF NOT EXISTS ChannelControllerNode (
    ID INTEGER PRIMARY KEY,
    GroupID INTEGER NOT NULL DEFAULT -1,
    Name TEXT NOT NULL DEFAULT '',
    AbsControllerID INTEGER NOT NULL DEFAULT -1,
    ControllerGUID TEXT NOT NULL DEFAULT '',
    PID TEXT NOT NULL DEFAULT '',
    Sequence INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IF NOT EXISTS ChannelControllerNodeGroupSequence ON ChannelControllerNode (GroupID, Sequence);

CREATE TABLE IF NOT EXISTS DecodeOutputNode (
    ID INTEGER PRIMARY KEY,
    GroupID INTEGER NOT NULL DEFAULT -1,
    Name TEXT NOT NULL DEFAULT '',
    AbsDecodeOutputID INTEGER NOT NULL DEFAULT -1,
    PID TEXT NOT NULL DEFAULT '',
    IsSubsystem INTEGER NOT NULL DEFAULT 0,
    Sequence INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IF NOT EXISTS DecodeOutputNodeGroupSequence ON DecodeOutputNode (GroupID, Sequence);
