#pragma once
// Loss steps that the prestressed members share (GB 50010 section 10.2): the relaxation
// loss σl4 by steel and relaxation class, and the least total loss of 10.2.7, each with
// its lines in the brief report and the book.
namespace zoq {

// The prestressing threaded bars 980, 1080 and 1230.
bool threaded_bar(int code);

// What the lines of σl4 need.
struct Relaxation {
  int code = 0;          // fptk code of the tendons
  int relaxation = 1;    // 1 ordinary relaxation, any other value low relaxation
  float sigma_con = 0;   // N/mm²
  float fptk = 0;        // N/mm²
  // σcon / fptk as the lines print it and as the low-relaxation rule tests it (ψ in a
  // pretensioned tie, where the two are the same).
  float ratio = 0;
  const char* mark = "③";  // the number of the step in the headings
  // The ordinary-relaxation lines print the ratio (post-tensioned ties) instead of
  // σcon and fptk (pretensioned ties).
  bool ratio_in_ordinary_line = false;
};

// σl4 (table 10.2.1): 0.03σcon for threaded bars; for wires and strands 0.4(σcon/fptk −
// 0.5)σcon with ordinary relaxation, 0.125(σcon/fptk − 0.5)σcon (ratio ≤ 0.7) or
// 0.2(σcon/fptk − 0.575)σcon with low relaxation; 0 where σcon/fptk ≤ 0.5.
float relaxation_loss(const Relaxation& r);

// The total loss raised to its least value (100 N/mm² pretensioned, 80 post-tensioned,
// 10.2.7) with a line in each file when it is below.
float least_total_loss(float sigma_l, float least);

}  // namespace zoq
