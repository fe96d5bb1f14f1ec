-- The client's own user accounts. Name holds the AES-encrypted name as
-- Base64 text, Password the digest text of the password; LastLoginTime stays
-- NULL until the account's first login.
CREATE TABLE IF NOT EXISTS User (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    Password TEXT NOT NULL DEFAULT '',
    Role INTEGER NOT NULL DEFAULT 2,
    LoginTimes INTEGER NOT NULL DEFAULT 0,
    LastLoginTime TEXT
);
