#pragma once
// Read-back checks that the torsion dialogs share; each refusal shows the routine's
// message box and counts in ierr.
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "torsion/torsion_dialog.h"

namespace zoq {

// The grades of dialog 108, as both records of the torsion members keep them: the
// concrete, the longitudinal bars and the ties. Bars of grade 600 are not designed
// here, and each steel must suit the concrete.
template <class V>
void grade_rows(FieldTable<V>& t) {
  using namespace dlg108;
  t.grade(kConcrete, &V::ICS, I_(5), "ICS", concrete_grades()).at(1, 2);
  t.informs([](const V& v) { note_concrete_grade(v.ICS); });
  const Choice<int> steel{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2};
  t.grade(kBarGrade, &V::ISS, I_(5), "ISS", steel).at(1, 3);
  t.check({kBarGrade}, [](V& v, int& ierr) {
    if (v.ISS == 600) {
      message_box("此功能对600级钢筋暂不能计算！", "提示！");
      ierr = 1;
    }
  });
  t.grade(kTieGrade, &V::JSS, I_(5), "JSS", steel).at(1, 4);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kBarGrade}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ierr = 1;
  });
  t.check({kConcrete, kTieGrade}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICS, v.JSS)) ierr = 1;
  });
}

// b and h as their limits accept them (50 to 9999 mm): the checks that need a section
// are made only on one.
inline bool sized(int side) { return side >= 50 && side <= 9999; }

// The distance a from the bars' centre to the near face: accepted as a cover, at most
// 999 mm.
void check_bar_distance(int ia, int& ierr);

// An a accepted on its own against h, where h was accepted (`h_ok`): it leaves an
// effective depth.
void check_effective_depth(int ia, int ih, bool h_ok, int& ierr);

// The legs of the ties (1 to 9).
void check_legs(int legs, int& ierr);

// A tie of at least 8 mm in a section deeper than 800 mm.
void check_tie_diameter(int ih, int idg, int& ierr);

// The checks of a after its field: on its own, then against h.
template <class V>
void bar_distance_checks(FieldTable<V>& t) {
  using namespace dlg108;
  t.check({kA}, [](V& v, int& ierr) { check_bar_distance(v.IA, ierr); });
  t.check({kA, kH}, [](V& v, int& ierr) { check_effective_depth(v.IA, v.IH, sized(v.IH), ierr); });
}

// The checks of the ties after the field of their legs: the legs, then the diameter
// against h.
template <class V>
void tie_checks(FieldTable<V>& t) {
  using namespace dlg108;
  t.check({kLegs}, [](V& v, int& ierr) { check_legs(v.JZS, ierr); });
  t.check({kH, kTieDiameter}, [](V& v, int& ierr) { check_tie_diameter(v.IH, v.IDG, ierr); });
}

// The check box of a member under mainly concentrated loads: 1 checked, 0 not, kept
// as the record's `flag` at `position` of the first record.
template <class V>
void concentrated_load_box(FieldTable<V>& t, int V::*flag, FileFormat f, const char* name, int position) {
  using namespace dlg108;
  t.control(
       kConcentrated, flag, f, name,
       [flag](const V& v) {
         if (v.*flag == 0) WDialogPutCheckBox(kConcentrated, 0);
         if (v.*flag == 1) WDialogPutCheckBox(kConcentrated, 1);
       },
       [flag](V& v) {
         int checked = 0;
         WDialogGetCheckBox(kConcentrated, checked);
         v.*flag = checked == 1 ? 1 : 0;
       })
      .at(1, position);
}

// Whether a field of the current dialog holds nothing but blanks (it reads -999).
bool field_blank(int field);

// A force into its result or input field, as the brief report's head writes it (F9.2).
void put_force_field(int field, float value);

}  // namespace zoq
