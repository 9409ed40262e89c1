// Lines of figures, as cliptrace's --points and --segments read them and clipdemo's --points
// file too: one reading, so that a file one of them takes the other takes alike, with the
// same words for a bad line.
#pragma once

#include "geometry/types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TByteSource;

// An int32 in decimal, the whole token; otherwise the message that names it.
std::optional<std::string> ParseFigure(std::string_view Token, int32_t &Value);

// Count figures of one line into Slots, comments and blanks aside; Expected names the form
// ("X Y"). False with Bad set on a bad line, false with Bad empty on a line with none.
bool LineFigures(std::string_view Line, int32_t *Slots, size_t Count, const char *Expected,
                 std::string &Bad);

// Every point of Source, one "X Y" a line, in order. On the first bad line, a line too long
// or a failed read, the one line for standard error, naming Source, the line and the token:
// "'FILE': line 3: 'x' is not an integer". Points then holds the points before it.
std::optional<std::string> ReadPoints(TByteSource &Source, std::vector<TPoint> &Points);

// The same for the file at Path, or standard input for "-"; a file that cannot be opened
// gives "cannot open 'FILE': <reason>".
std::optional<std::string> ReadPointFile(const std::string &Path, std::vector<TPoint> &Points);
