-- Weekly schedule templates per plan type: a template holds its days, a day
-- its time periods (times of day as hh:mm:ss). The client renames templates
-- and rewrites their periods, but never adds or removes a template.
CREATE TABLE IF NOT EXISTS PlanTemplate (
    ID INTEGER PRIMARY KEY,
    TemplateIndex INTEGER NOT NULL,
    TemplateName TEXT NOT NULL DEFAULT '',
    PlanType INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS TemplateDay (
    ID INTEGER PRIMARY KEY,
    DayIndex INTEGER NOT NULL,
    PlanTemplateID INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS TemplateDayTemplate ON TemplateDay (PlanTemplateID);
CREATE TABLE IF NOT EXISTS TemplatePeriod (
    ID INTEGER PRIMARY KEY,
    BeginTime TEXT NOT NULL,
    EndTime TEXT NOT NULL,
    PeriodType INTEGER NOT NULL DEFAULT 0,
    TemplateDayID INTEGER NOT NULL,
    PeriodFlag INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS TemplatePeriodDay ON TemplatePeriod (TemplateDayID);
