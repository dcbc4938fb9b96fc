#pragma once
// The input-error book: written in place of the calculation when the read-back of a
// module's dialog counted input errors.

namespace zoq {

// Writes the input-error book into the open brief report (unit 8) and calculation
// book (unit 9, not for modules 225 and 226), shows the error text in the result
// fields and closes both files.
void ERRDEALW(int module);

// The module title that the input-error book prints for a module code ("" when none).
const char* error_book_title(int module);

}  // namespace zoq
