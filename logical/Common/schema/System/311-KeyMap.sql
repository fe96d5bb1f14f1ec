-- The key mappings of the three input devices: no row while the defaults are
-- in force, else one (key, operation) row per key.
CREATE TABLE IF NOT EXISTS Joystick (
    KeyType INTEGER,
    OperationType INTEGER
);

CREATE TABLE IF NOT EXISTS Keyboard (
    KeyType INTEGER,
    OperationType INTEGER
);

CREATE TABLE IF NOT EXISTS USBKeyboard (
    KeyType INTEGER,
    OperationType INTEGER
);
