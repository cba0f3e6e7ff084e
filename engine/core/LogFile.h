// The program's log file across runs.
#pragma once

#include <string>

namespace engine {

// A run's own log file: the logs of earlier runs move up one (path.1 the last run, up to
// path.<kept - 1>; the oldest goes), then a new file at path is started and every line goes to
// it after the local date and time it was written ("2027-01-01 15:20:01.123 [info] tag: text").
// When a log cannot move up (path cannot become path.1, or an older one its next number), none
// newer than it moves, so that none is put over another: the run then appends to path, after a
// line saying why, and says it on standard error too. False, with a line on standard error,
// when the file cannot be opened.
bool startRunLogFile(const std::string& path, int kept);

}  // namespace engine
