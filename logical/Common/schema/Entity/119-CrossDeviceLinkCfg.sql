-- The cross-device rules: what on a source access-control device starts a rule
-- and which alarm outputs and doors of a target device it switches. The five
-- Link columns hold number lists as comma-separated decimal text.

CREATE TABLE IF NOT EXISTS CrossDeviceLinkCfg (
    Id TEXT PRIMARY KEY NOT NULL,
    IdSourceHost TEXT,
    iProMode INTEGER,
    iEventSourceID INTEGER,
    CardNo TEXT,
    iMainType INTEGER,
    iSubType INTEGER,
    IdTargetHost TEXT,
    LinkAlarmOut TEXT,
    LinkDoorOpen TEXT,
    LinkDoorClose TEXT,
    LinkDoorOpenAlways TEXT,
    LinkDoorCloseAlways TEXT
);
CREATE INDEX IF NOT EXISTS CrossDeviceLinkCfg_IdSourceHost ON CrossDeviceLinkCfg (IdSourceHost);
