#pragma once
// Module 119: the shear capacity of a slab-type flexural member without web
// reinforcement, per metre of width (GB 50010-2010 formula 6.3.3-1). Dialog 151 with
// the dialog routine TKPGPDLG and the calculation ZOQTKPL.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 151.
namespace dlg151 {
constexpr int kWidth = 1042;     // b, shown only: the strip is 1000 mm wide
constexpr int kH0 = 1057;        // effective depth h0, mm
constexpr int kConcrete = 1035;  // concrete grade list
constexpr int kCalculate = 1104;
constexpr int kReport = 1028;    // the brief report
}  // namespace dlg151

DialogResource dialog151();

// The variables of TKPGPDLG, in its order.
struct TkpVars {
  int IH0 = 0;  // effective depth h0, mm
  int ICC = 0;  // concrete grade number (20 to 80)
};

// Dialog routine of dialog 151: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it, rewrites the file and redraws the preview.
void TKPGPDLG(DialogContext& c, TkpVars& v);

// The strip with its corner bars: the preview (mode 2) or the book's picture (mode 1).
void strip_figure(int mode, const TkpVars& v);

// Vu = 0.7 βh ft b h0 for a strip b = 1000 mm wide, βh = (800/h0)^(1/4) with h0 held
// within 800 to 2000 mm.
void ZOQTKPL(const TkpVars& v);

void register_slab_shear(Registry& r);

}  // namespace zoq
