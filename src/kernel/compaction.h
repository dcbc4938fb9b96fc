#pragma once
// Compaction of the one-line results that the calculation routines put into the result
// fields of their dialogs. A result line is a text of 95 GBK bytes with fixed-width
// number fields, so a run of blanks stands between the "=" that names a value and the
// value. ACOMP removes the run of blanks after the first "=" that is followed by a
// blank: the rest of the line moves left behind the "=" and the line ends in as many
// more blanks, so it keeps its width. A line without such a run comes out unchanged.
// Each pass removes one run; the callers go back and forth between two texts:
//
//   ACOMP(line, work);
//   ACOMP(work, line);  // the run after the next "="
//   WDialogPutString(1041, line);
//
// ACOMPDH does the same after a "," and ACOMS after a "-".
#include <string>
#include <string_view>
#include <vector>

namespace zoq {

void ACOMP(std::string_view in, std::string& out);
void ACOMPDH(std::string_view in, std::string& out);
void ACOMS(std::string_view in, std::string& out);

// A result line ready for its field: the text padded or cut to 95 GBK bytes and
// squeezed `passes` times by ACOMP.
std::string squeezed(const std::string& text, int passes);

// The bytes of a result line that its field keeps (GBK).
inline constexpr int kResultBytes = 95;

// A result line that says several rules not met, in the words its field holds whole:
// `whole` where it fits in kResultBytes (or where there are no shorter words), else
// `shorter`, the same verdicts in fewer words. A line cut at the field's end would drop
// the last verdict, or leave a part of it that says something else. Both are measured
// as they stand: figures that squeezing would shorten are squeezed first.
std::string whole_or_shorter(const std::string& whole, const std::string& shorter);

// codes[0] to codes[n - 1] receive the GBK byte codes (0 to 255) of the first n bytes of
// text; a text shorter than n counts as padded with blanks (32).
void CHTOIN(int n, std::string_view text, std::vector<int>& codes);

}  // namespace zoq
