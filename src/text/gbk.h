#pragma once
// Texts are UTF-8 in memory and GBK on disk. Widths that the files and the dialog
// texts count (20-byte report names, 95-byte result lines, A fields) are GBK bytes.
#include <string>
#include <string_view>

namespace zoq {

// UTF-8 to GBK; a character that GBK lacks becomes '?'.
std::string to_gbk(std::string_view utf8);
// GBK to UTF-8; a byte that does not start a valid GBK character becomes '?'.
std::string from_gbk(std::string_view gbk);

// Width of a UTF-8 text in GBK bytes (a Chinese character counts two).
int gbk_width(std::string_view utf8);

// The text cut or padded with blanks to exactly `width` GBK bytes. A cut never splits
// a double-byte character: a character that would straddle the end is replaced by a
// blank.
std::string fixed(std::string_view utf8, int width);

// The text cut to at most `width` GBK bytes, no padding.
std::string cut(std::string_view utf8, int width);

// The text without its trailing blanks.
std::string_view rtrim(std::string_view text);

}  // namespace zoq
