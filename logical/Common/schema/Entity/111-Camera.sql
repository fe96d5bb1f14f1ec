-- Cameras of all groups, each bound to one device or cloud channel. Unsigned
-- identifiers are stored as signed numbers: -1 means none.
CREATE TABLE IF NOT EXISTS Camera (
    ID INTEGER PRIMARY KEY,
    GroupID INTEGER NOT NULL DEFAULT -1,
    Name TEXT NOT NULL DEFAULT '',
    ChannelID INTEGER NOT NULL DEFAULT -1,
    PID TEXT NOT NULL DEFAULT '',
    IsSubsystem INTEGER NOT NULL DEFAULT 0,
    StreamType INTEGER NOT NULL DEFAULT 0,
    ProtocolType INTEGER NOT NULL DEFAULT 0,
    SMSID INTEGER NOT NULL DEFAULT -1,
    TranscoderStreamIDInfoID INTEGER NOT NULL DEFAULT -1,
    Sequence INTEGER NOT NULL DEFAULT -1,
    PreviewMode INTEGER NOT NULL DEFAULT 0,
    RotateType INTEGER NOT NULL DEFAULT 0,
    ChannelGUID TEXT NOT NULL DEFAULT '',
    PlaybackStreamType INTEGER NOT NULL DEFAULT 0,
    VideoLevel INTEGER NOT NULL DEFAULT 2,
    DoorID INTEGER NOT NULL DEFAULT -1,
    StreamProtocolType INTEGER NOT NULL DEFAULT 0,
    StreamTypeDisplay INTEGER NOT NULL DEFAULT 7
);
CREATE INDEX IF NOT EXISTS CameraGroupSequence ON Camera (GroupID, Sequence);
