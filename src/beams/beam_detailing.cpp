#include "beams/beam_detailing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/kit.h"

#include "kernel/bars.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

SeismicEndBars seismic_end_bars(int grade) {
  if (grade < 1 || grade > 4) return {};
  const float ratio = grade == 1 ? 0.5f : grade <= 3 ? 0.3f : 0.0f;
  const int d = grade <= 2 ? 14 : 12;
  return {ratio, d, 2.0f * FASGJ(d)};
}

bool reminded_of_most_end_steel(float rho) {
  if (!(rho > 0.025f)) return false;
  brief_report() << " 梁端纵向受拉钢筋配筋率ρ=" << widened(5, 2, 100.0f * rho) << "%＞2.5%, 不宜大于2.5%(11.3.7条)"
                 << endl;
  calc_book() << R"(梁端纵向受拉钢筋配筋率$\rho=)" << widened(5, 2, 100.0f * rho)
              << R"(\%>2.5\%$,\ 按《混凝土结构设计规范》11.3.7条不宜大于2.5\%\\[9pt])" << endl;
  return true;
}

namespace {

// Result 1049 of seismic design without a grade.
std::string grade_unknown_result(bool shear) {
  return shear ? "无抗震等级:未按表11.3.6-2、11.3.8条,见115" : "无抗震等级:未按11.3.1条、表11.3.6-1,见103/104";
}

}  // namespace

void seismic_grade_unknown(bool seismic, bool shear) {
  if (!seismic) {
    WDialogPutString(dlg::kResult3, " ");
    return;
  }
  brief_report() << " 未输入抗震等级: 11.3.1条、表11.3.6-1、表11.3.6-2和11.3.8条未予考虑" << endl;
  brief_report() << " 按抗震等级的梁端计算见103、104(正截面)和115(斜截面)" << endl;
  calc_book() << R"(未输入抗震等级,\ 《混凝土结构设计规范》11.3.1条(梁端受压区高度)、表11.3.6-1(梁端纵向受拉钢筋最小配筋率)、)"
              << R"(表11.3.6-2(梁端箍筋加密区)和11.3.8条(箍筋肢距)未予考虑;\ )"
              << R"(按抗震等级的梁端计算见103、104(正截面)和115(斜截面)\\[9pt])" << endl;
  WDialogPutString(dlg::kResult3, fixed(grade_unknown_result(shear), 95));
}

// Mended: the seismic design without a grade gave stirrups at a spacing that Table
// 11.3.6-2 allows an end zone at no grade, without a word (200 × 500: s 159 mm, where
// hb/4 = 125 mm).
void end_zone_spacing_without_grade(int h, float s, bool design) {
  const float limit = std::min(static_cast<float>(h) / 4.0f, 150.0f);
  if (!(s > limit)) return;
  // The design's spacing is cut down to whole millimetres.
  const float taken = std::floor(limit);
  const std::string verdict = design ? std::string(Line() << "加密区取s=" << widened(5, 1, taken) << "mm")
                                     : std::string("用作加密区时不满足！");
  brief_report() << " 梁端箍筋加密区间距(表11.3.6-2,任一抗震等级)s≤min(hb/4,150)=" << widened(5, 1, limit)
                 << "mm; s=" << widened(5, 1, s) << "mm, " << verdict << endl;
  calc_book() << R"(梁端箍筋加密区的间距,\ 任一抗震等级均不应大于$h_b/4$和150mm(《混凝土结构设计规范》表11.3.6-2):\ $s=)"
              << widened(5, 1, s) << R"(mm>\min(h_b/4,150)=)" << widened(5, 1, limit) << "mm$"
              << (design ? std::string(Line() << R"(,\ 梁端加密区取$s=)" << widened(5, 1, taken) << "mm$")
                         : std::string(R"(,\ 用作梁端加密区时不满足要求！)"))
              << R"(\\[9pt])" << endl;
  const std::string result = design ? std::string(Line() << ";加密区s取" << widened(5, 1, taken) << "mm")
                                    : std::string(Line() << ";加密区s>" << widened(5, 1, limit) << "mm,不满足");
  WDialogPutString(dlg::kResult3, fixed(grade_unknown_result(true) + result, 95));
}

void side_bars_of_the_web(int b, float hw) {
  if (hw < 450.0f) return;
  const float area = 0.001f * static_cast<float>(b) * hw;
  brief_report() << " 腹板高度hw=" << widened(6, 0, hw) << "mm≥450mm, 梁两侧纵向构造钢筋每侧≥0.1%bhw=" << widened(7, 1, area)
                 << "mm^2, 间距≤200mm(9.2.13条)" << endl;
  calc_book() << R"(腹板高度$h_w=)" << widened(6, 0, hw)
              << R"(mm\geq450mm$,\ 梁的两个侧面应沿高度配置纵向构造钢筋,\ 每侧截面面积不应小于$0.1\%bh_w=0.001\times)"
              << widened(4, b) << R"(\times)" << widened(6, 0, hw) << "=" << widened(7, 1, area)
              << R"(mm^2$,\ 间距不宜大于200mm(《混凝土结构设计规范》9.2.13条)\\[9pt])" << endl;
}

}  // namespace zoq
