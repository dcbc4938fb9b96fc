// The crack widths and deflections 801-808 under hostile input: the bad values of the
// shared table in every field of dialogs 113, 125, 114 and 139, from a case that each
// module calculates (the worked examples of their own tests).
#include "support/hostile.h"

#include "cracks/composite.h"
#include "cracks/cracks.h"
#include "cracks/eccentric_and_deflection_dialog.h"
#include "support/script.h"

namespace zoq::test::hostile_test {
namespace {

// A rectangular member of dialog 113 in C30 (801 hides a and e0, 803 hides e0).
std::string rectangle(int b, int h, int a, int c, const char* as, const char* deq, const char* load,
                      const char* e0 = nullptr) {
  Script s;
  s.set(dlg113::kB, b).set(dlg113::kH, h).set(dlg113::kCover, c).set(dlg113::kAs, as).set(dlg113::kDeq, deq);
  s.set(dlg113::kLoad, load).pick(dlg113::kConcrete, 3);
  if (a > 0) s.set(dlg113::kA, a);
  if (e0 != nullptr) s.set(dlg113::kE0, e0);
  return s;
}

// The flanged beam of dialog 125: b 250, h 600, bf 500, hf 120, C30, Mq 150.
std::string flanged() {
  return Script()
      .set(dlg125::kB, 250)
      .set(dlg125::kH, 600)
      .set(dlg125::kBf, 500)
      .set(dlg125::kHf, "120")
      .set(dlg125::kA, 45)
      .set(dlg125::kCover, 35)
      .set(dlg125::kAs, "1520")
      .set(dlg125::kDeq, "22")
      .set(dlg125::kMq, "150")
      .pick(dlg125::kConcrete, 3);
}

// The eccentric-compression member of 805: b 300, h 500, C30, As 1256, l0 4000, Mq 150, Nq 500.
std::string compression_member() {
  Script s;
  s.set(dlg114::kB, 300).set(dlg114::kH, 500).pick(dlg114::kConcrete, 2).set(dlg114::kA, 40).set(dlg114::kCs, 30);
  s.set(dlg114::kAs, "1256").set(dlg114::kAsp, "0").set(dlg114::kDeq, "20").set(dlg114::kL0, 4000);
  s.set(dlg114::kMq, "150").set(dlg114::kNq, "500");
  return s;
}

// The beam of 807: b 200, h 500, a 40, C30, As 1256, l0 6000, Mq 80.
std::string deflected_beam() {
  Script s;
  s.set(dlg114::kB, 200).set(dlg114::kH, 500).set(dlg114::kA, 40).pick(dlg114::kConcrete, 3);
  s.set(dlg114::kAs, "1256").set(dlg114::kAsp, "0").set(dlg114::kL0, 6000).set(dlg114::kMq, "80");
  return s;
}

// The composite beams of 806 (h 1000, cover 25, deq 20) and 808 (h 600, l0 6 m, M1Qk 30).
std::string composite_beam(bool deflection) {
  Script s;
  s.set(dlg139::kB, 250).set(dlg139::kH1, 400).set(dlg139::kBf, 600).set(dlg139::kHf, "100").set(dlg139::kA, 40);
  s.set(dlg139::kPsi, "0.5").set(dlg139::kM1g, "50");
  if (deflection) {
    s.set(dlg139::kH, 600).set(dlg139::kAs, "1200").set(dlg139::kDeqL0, "6").set(dlg139::kM1q, "30");
    s.set(dlg139::kM2g, "60").set(dlg139::kM2q, "20");
  } else {
    s.set(dlg139::kH, 1000).set(dlg139::kCover, 25).set(dlg139::kAs, "1500").set(dlg139::kDeqL0, "20");
    s.set(dlg139::kM2g, "100").set(dlg139::kM2q, "80");
  }
  return s;
}

const HostileModule kCracksAndDeflections[] = {
    {801, rectangle(250, 250, 0, 30, "1256", "20", "180")},
    {802, rectangle(300, 500, 40, 30, "1520", "22", "300", "150")},
    {803, rectangle(250, 600, 45, 35, "1520", "22", "150")},
    {804, flanged()},
    {805, compression_member()},
    {806, composite_beam(false)},
    {807, deflected_beam()},
    {808, composite_beam(true)},
};
ZOQ_HOSTILE_INPUT(CracksAndDeflections, kCracksAndDeflections);

}  // namespace
}  // namespace zoq::test::hostile_test
