// A class's marks for people and for scripts: the table, one row a student, and the class's
// summary (how many students show each fault, how many were right on each kind of segment), as
// text in the user's language; the same as one JSON object, and the table as CSV (RFC 4180),
// with the fixed names of faults and kinds in every language.
#pragma once

#include "cliptrace/marks.h"

#include <string>
#include <vector>

class TOutput;

// The name as the table, the CSV and the JSON show it: escaped, at most MaxBytes of it.
std::string StudentName(const std::string &Name, size_t MaxBytes = 255);

// The table's heading and rows; Names: every student's name, for the width of the first column.
class TClassTable {
public:
  explicit TClassTable(const std::vector<std::string> &Names);
  std::string Heading() const;
  std::string Row(const TStudentMarks &M) const;

private:
  size_t FNameWidth;
};

std::string ClassSummaryText(const std::vector<TStudentMarks> &Class);
std::string ClassJson(const std::vector<TStudentMarks> &Class);

// The CSV's header line, and a student's line, each ending in CRLF.
std::string CsvHeader();
std::string CsvRow(const TStudentMarks &M);
