-- Stream media servers through which a camera's stream can be relayed.
CREATE TABLE IF NOT EXISTS SMS (
    ID INTEGER PRIMARY KEY,
    Name TEXT,
    Address TEXT,
    Port INTEGER,
    Protocol INTEGER
);
