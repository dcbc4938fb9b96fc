#pragma once
// The header of every calculation book: the LaTeX preamble, the title block, the blank
// project form, the date, the cited code and the heading of the figure section. What
// follows it in a book is the member's picture, the input section, the solution steps
// and "\end{document}".
#include <string_view>

namespace zoq {

// Writes the 24 header lines to the book (unit 9). `pdf_name` is the 11-character name
// of the typeset book ("zoq0101.pdf"), `title` the module's title, written in a field
// of 70 bytes. The module code does not change the header.
void TEXHEADR(int year, int month, int day, int module_code, std::string_view pdf_name, std::string_view title);

// The same header dated today by the kit's clock, as every calculation routine calls it.
void TEXHEADR(int module_code, std::string_view pdf_name, std::string_view title);

}  // namespace zoq
