-- The saved views of the main window, empty.
CREATE TABLE MainView (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '',
    WindowCount INTEGER NOT NULL DEFAULT 4
);
