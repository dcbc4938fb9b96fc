#include "shared/frame_concrete.h"

#include <string>

#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

bool below_frame_concrete(int grade, int cs) { return grade == 1 && cs < kGradeOneFrameConcrete; }

// Mended (GB 50010 11.2.1-2): a frame beam, column or joint of seismic grade one was
// designed and checked on C25 without a word (104: 250 x 500, Mu 264.25 kN·m; 501: Vy
// 627.2 kN with 3φ10@100), and 301 and 401, grade one always, opened with C25.
FrameConcreteVerdict frame_concrete(int grade, int cs, const char* member, FrameConcreteUse use) {
  FrameConcreteVerdict v;
  if (!below_frame_concrete(grade, cs)) return v;
  v.below = true;
  const bool design = use == FrameConcreteUse::Design;
  brief_report() << " 混凝土C" << I(2, cs) << "<C30,一级抗震等级的" << member << "不应低于C30(规范11.2.1条),"
                 << (design ? "不满足,不能设计!" : "不满足要求!") << endl;
  calc_book() << "混凝土强度等级C" << I(2, cs) << "低于C30，一级抗震等级的框架梁、柱及节点的混凝土强度等级不应低于C30"
              << R"(（《混凝土结构设计规范》第11.2.1条），)" << (design ? "不满足要求，不能设计" : "不满足要求")
              << R"(\\[9pt])" << endl;
  v.result = Line() << "混凝土C" << I(2, cs) << "<C30,不满足规范11.2.1条(一级抗震" << member << "),"
                    << (design ? "不能设计！" : "不满足要求！");
  v.note = Line() << "混凝土C" << I(2, cs) << "<C30,不满足11.2.1条";
  v.name = Line() << "混凝土C" << I(2, cs) << "<C30(11.2.1条)";
  return v;
}

bool stopped_below_frame_concrete(int grade, int cs, const char* member) {
  const FrameConcreteVerdict c = frame_concrete(grade, cs, member, FrameConcreteUse::Design);
  if (!c.below) return false;
  WDialogPutString(dlg::kResult, squeezed(c.result, 1));
  WDialogPutString(dlg::kResult2, " ");
  finish_files();
  return true;
}

}  // namespace zoq
