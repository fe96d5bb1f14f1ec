-- The templates a new database starts with: 11 per plan type (1 to 21),
-- each with 8 days (the weekdays in the device's order, Monday first, and
-- the holiday). Template 1 records all day on every day, template 2 on
-- working days from 08:00 to 18:00, template 3 of the recording and snapshot
-- plans (1 and 6) on events all day; the others start empty. Their names
-- stay empty so the pages show their translated default names. A database
-- that has templates keeps them as they are.
CREATE TEMP TABLE IF NOT EXISTS PlanTemplateSeed AS
    SELECT NOT EXISTS (SELECT 1 FROM PlanTemplate) AS Fresh;

WITH RECURSIVE plan(type) AS (SELECT 1 UNION ALL SELECT type + 1 FROM plan WHERE type < 21),
               number(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM number WHERE n < 11)
INSERT INTO PlanTemplate (TemplateIndex, PlanType)
    SELECT n, type FROM plan, number WHERE (SELECT Fresh FROM temp.PlanTemplateSeed) ORDER BY type, n;

WITH RECURSIVE day(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM day WHERE d < 7)
INSERT INTO TemplateDay (DayIndex, PlanTemplateID)
    SELECT d, t.ID FROM PlanTemplate t, day WHERE (SELECT Fresh FROM temp.PlanTemplateSeed) ORDER BY t.ID, d;

INSERT INTO TemplatePeriod (BeginTime, EndTime, PeriodType, TemplateDayID)
    SELECT CASE WHEN t.TemplateIndex = 2 THEN '08:00:00' ELSE '00:00:00' END,
           CASE WHEN t.TemplateIndex = 2 THEN '17:59:59' ELSE '23:59:59' END,
           CASE WHEN t.TemplateIndex = 3 THEN 1 ELSE 0 END,
           d.ID
    FROM TemplateDay d JOIN PlanTemplate t ON t.ID = d.PlanTemplateID
    WHERE (SELECT Fresh FROM temp.PlanTemplateSeed)
      AND (t.TemplateIndex = 1
           OR (t.TemplateIndex = 2 AND d.DayIndex < 5)
           OR (t.TemplateIndex = 3 AND t.PlanType IN (1, 6)))
    ORDER BY d.ID;

DROP TABLE temp.PlanTemplateSeed;
