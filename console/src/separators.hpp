// Thousands separators: ',' between groups of three digits of a number's
// text.
#pragma once

#include <cstddef>

namespace console::detail {

// Inserts ',' between groups of three digits counted leftwards from the
// reference point of text[0, region): its last '.', else the place just
// after its last digit. A group is separated only where a digit stands just
// before the place, so a sign or a blank never gets one ("-123.5" stays,
// "   1234567" becomes "   1,234,567"); a region without digits and without
// '.' stays as it is. The text after region moves along; size grows by the
// commas inserted, at most one for every three characters before the
// reference point, and the caller provides the room.
void insert_separators(char* text, std::size_t& size, std::size_t region);

}  // namespace console::detail
