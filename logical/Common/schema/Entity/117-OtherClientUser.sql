-- The remembered login for each other client program; user name and password encrypted.
CREATE TABLE IF NOT EXISTS OtherClientUser (
    ID INTEGER PRIMARY KEY,
    OtherClientType INTEGER,
    UserName TEXT,
    UserPwd TEXT,
    AutoLogin INTEGER
);
