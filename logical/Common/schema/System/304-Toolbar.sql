-- The play-window tool-bar layout: no row while the default layout is in
-- force, else one row per position 0 to 11, read by column position.
-- Shown holds 0 or 1.
CREATE TABLE IF NOT EXISTS Toolbar (
    Position INTEGER,
    Shown INTEGER,
    ToolType INTEGER
);
