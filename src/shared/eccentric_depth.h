#pragma once
// The compression zone of an eccentric member that counts its compression bars at f'y:
// GB 50010 6.2.17-3 (and 6.2.23-3 in large eccentric tension) asks x ≥ 2a'. Below it the
// compression bars do not reach f'y, and the section is taken by 6.2.14, the moments about
// the compression bars: N e' ≤ fy As (h0 − a'), with e' the distance of N from A's (in
// compression e' = ei − h/2 + a'). A module asks the rule and words the answer in its own
// lines.

namespace zoq {

// Whether the compression bars count at f'y: x at least 2a' (6.2.17-3).
bool compression_bars_yield(float x, float a_compression);

// The tension bars As of 6.2.14 under N at e' from the compression bars: N e' / (fy (h0 −
// a')), N·mm over N/mm² × mm, in mm².
float bars_about_compression_bars(float n, float e_prime, float fy, float h0, float a_compression);

}  // namespace zoq
