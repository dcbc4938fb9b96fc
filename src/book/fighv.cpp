#include "book/fighv.h"

#include <algorithm>
#include <vector>

#include "book/figframe.h"
#include "kit/kit.h"

namespace zoq {
namespace {

enum class Rule { None, Edge, Corner };

// The rules for the inner bars of a pair (NH, NV): on the horizontal faces and on the
// vertical faces. A face with one inner bar puts it at the middle by either rule.
struct PairRule {
  int nh;
  int nv_from, nv_to;
  Rule horizontal, vertical;
};

constexpr PairRule kPairs[] = {
    {2, 2, 2, Rule::None, Rule::None},       {2, 3, 3, Rule::None, Rule::Corner},
    {2, 4, 6, Rule::None, Rule::Edge},       {3, 2, 2, Rule::Corner, Rule::None},
    {3, 3, 3, Rule::Corner, Rule::Corner},   {3, 4, 4, Rule::Corner, Rule::Corner},
    {3, 5, 8, Rule::Corner, Rule::Edge},     {4, 4, 4, Rule::Corner, Rule::Corner},
    {4, 5, 5, Rule::Corner, Rule::Edge},     {4, 6, 7, Rule::Corner, Rule::Corner},
    {4, 8, 8, Rule::Edge, Rule::Edge},       {5, 5, 5, Rule::Corner, Rule::Edge},
    {5, 6, 8, Rule::Corner, Rule::Corner},   {6, 6, 8, Rule::Corner, Rule::Corner},
    {7, 7, 8, Rule::Corner, Rule::Corner},   {8, 8, 9, Rule::Corner, Rule::Corner},
    {9, 9, 9, Rule::Corner, Rule::Corner},
};

// The fractions of the face for k inner bars (k = 1 to 7).
const std::vector<float>& fractions(int k) {
  static const std::vector<float> table[] = {
      {},
      {0.5f},
      {0.33f, 0.67f},
      {0.25f, 0.5f, 0.75f},
      {0.2f, 0.4f, 0.6f, 0.8f},
      {0.17f, 0.33f, 0.5f, 0.67f, 0.83f},
      {0.14f, 0.29f, 0.43f, 0.57f, 0.71f, 0.86f},
      {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f},
  };
  return table[std::clamp(k, 0, 7)];
}

// The positions along one face of its inner bars: the edge rule measures from the
// section edge over the whole face, the corner rule from the first corner bar over
// the distance between the corner bars.
std::vector<float> inner_positions(Rule rule, int bars, float edge0, float face, float bar0, float bar1) {
  std::vector<float> at;
  if (rule == Rule::None || bars < 3 || bars > 9) return at;
  for (float f : fractions(bars - 2)) {
    at.push_back(rule == Rule::Edge ? edge0 + f * face : bar0 + f * (bar1 - bar0));
  }
  return at;
}

}  // namespace

void FIGHV(int /*type*/, int nh, int nv, int b, int h) {
  // A size of -100 mm (typed, or met with a blank field read as -999) would make the
  // scale's divisor zero: such a section is not drawn, as one narrower than a unit.
  const long long span = std::max<long long>(b, h) + 100;
  const float s = span != 0 ? 1000.0f / static_cast<float>(span) : 0.0f;
  const float w = static_cast<float>(b) * s;
  const float d = static_cast<float>(h) * s;
  const float c = 40.0f * s;

  IGrAreaClear();
  WGrTextFont(102, 1, 0.05, 0.11);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrLineWidth(2.0);
  const float x0 = 500.0f - w / 2.0f;
  const float y0 = 500.0f - d / 2.0f;
  const float x1 = x0 + w;
  const float y1 = y0 + d;

  if (w >= 1.0f) {
    IGrFillPattern(1, 2, 1);
    IGrColourN(48);
    IGrRectangle(x0, y0, x1, y1);
    const long long n = 2LL * nh + 2LL * nv - 4;
    if (n != 0) {
      SectionFrame edges;
      edges.s = s;
      edges.b = w;
      edges.h = d;
      edges.c = c;
      edges.xl = x0;
      edges.xr = x1;
      edges.yb = y0;
      edges.yt = y1;
      draw_section_numbers(b, h, edges);

      IGrFillPattern(3, 2, 2);
      IGrColourN(32);
      const float bx0 = x0 + c, bx1 = x1 - c;
      const float by0 = y0 + c, by1 = y1 - c;
      if (nv == 0 && n == 2) {
        IGrCircle(bx0, by0, 12.0);
        IGrCircle(bx1, by0, 12.0);
      } else {
        IGrCircle(bx0, by0, 12.0);
        IGrCircle(bx0, by1, 12.0);
        IGrCircle(bx1, by0, 12.0);
        IGrCircle(bx1, by1, 12.0);
        const auto pair = std::find_if(std::begin(kPairs), std::end(kPairs), [nh, nv](const PairRule& p) {
          return p.nh == nh && p.nv_from <= nv && nv <= p.nv_to;
        });
        if (pair != std::end(kPairs)) {
          for (float x : inner_positions(pair->horizontal, nh, x0, w, bx0, bx1)) {
            IGrCircle(x, by0, 12.0);
            IGrCircle(x, by1, 12.0);
          }
          for (float y : inner_positions(pair->vertical, nv, y0, d, by0, by1)) {
            IGrCircle(bx0, y, 12.0);
            IGrCircle(bx1, y, 12.0);
          }
        }
      }
    }
  }
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
}

}  // namespace zoq
