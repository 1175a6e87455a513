-- The results book: one schema for SQLite and PostgreSQL.
--
-- Each "-- version N" section is the step from version N-1 to N; a book is
-- made by running every step from 1, and a book of an older version runs the
-- steps it has not had, all in one transaction. A step once released is never
-- edited: a change is a new step at the end. Statements end with ";" at the
-- end of a line. @ID@ stands for the backend's own self-numbering key.
-- Times are seconds since 1970 (UTC); days are YYYY-MM-DD.

-- version 1
CREATE TABLE schema_info (
    version INTEGER NOT NULL
);
INSERT INTO schema_info (version) VALUES (0);

-- A class: a class list the teacher loaded. Pupils named without a class
-- belong to the class with the empty name.
CREATE TABLE classes (
    id @ID@,
    name TEXT NOT NULL UNIQUE
);

CREATE TABLE pupils (
    id @ID@,
    class_id INTEGER NOT NULL REFERENCES classes (id),
    name TEXT NOT NULL,
    -- "Okul No" of a school system's export; empty when the list had none.
    school_number TEXT NOT NULL DEFAULT '',
    -- The pupil's place in the class list (0 first).
    position INTEGER NOT NULL DEFAULT 0,
    UNIQUE (class_id, name)
);

-- A class set: sheets made together for one class.
CREATE TABLE sheet_sets (
    id @ID@,
    class_id INTEGER REFERENCES classes (id),
    made_on TEXT NOT NULL
);

-- A sheet, known by its code.
CREATE TABLE sheets (
    id @ID@,
    code TEXT NOT NULL UNIQUE,
    topic TEXT NOT NULL,
    kind TEXT NOT NULL,
    made_on TEXT NOT NULL,
    question_count INTEGER NOT NULL CHECK (question_count > 0),
    -- Empty for a single sheet; else its set and the pupil it was made for.
    set_id INTEGER REFERENCES sheet_sets (id),
    pupil_id INTEGER REFERENCES pupils (id)
);

-- One pupil's work on one sheet. right_count and question_count are those of
-- the answers below, kept with the result for the class table.
CREATE TABLE results (
    id @ID@,
    pupil_id INTEGER NOT NULL REFERENCES pupils (id),
    sheet_id INTEGER NOT NULL REFERENCES sheets (id),
    source TEXT NOT NULL CHECK (source IN ('screen', 'paper', 'game')),
    taken_at BIGINT NOT NULL,
    -- Seconds spent on the whole sheet; -1 when not measured.
    seconds INTEGER NOT NULL DEFAULT -1,
    right_count INTEGER NOT NULL,
    question_count INTEGER NOT NULL CHECK (question_count > 0)
);

-- Each question's answer as typed on screen or marked from paper.
CREATE TABLE answers (
    result_id INTEGER NOT NULL REFERENCES results (id) ON DELETE CASCADE,
    number INTEGER NOT NULL CHECK (number > 0),
    answer TEXT NOT NULL DEFAULT '',
    verdict TEXT NOT NULL CHECK (verdict IN ('right', 'wrong', 'empty')),
    PRIMARY KEY (result_id, number)
);

-- version 2
-- The quiz game's points, each question's seconds where they were measured,
-- and the indexes the class table, a pupil's series and a sheet's statistics
-- read by.
ALTER TABLE results ADD COLUMN points INTEGER NOT NULL DEFAULT 0;
ALTER TABLE answers ADD COLUMN seconds INTEGER NOT NULL DEFAULT -1;
CREATE INDEX results_by_pupil ON results (pupil_id, taken_at);
CREATE INDEX results_by_sheet ON results (sheet_id);
CREATE INDEX pupils_by_class ON pupils (class_id, position);
CREATE INDEX sheets_by_set ON sheets (set_id);
