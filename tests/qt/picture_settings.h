#pragma once
// The settings where the pictures of the rectangular and circular columns and of the
// modules that draw the sketch of a rectangular section were found at fault, held to the
// picture properties beside the spreads: sections drawn across the whole sketch or flat
// in it, and the previews whose moment vectors met the middle bars of a face.
#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "columns/axial_dialog.h"
#include "columns/biaxial_dialog.h"
#include "columns/circular_dialog.h"
#include "columns/isection_simplebiaxial_dialog.h"
#include "qt/provision.h"
#include "walls/coupling.h"

namespace zoq::pictures {

// The settings whose books' pictures the book property reads beside the spread: the
// module's golden case and the fields typed over it.
inline std::vector<provision::FurtherSetting> book_settings(int module) {
  // The positions of the section-size list of dialog 153: 14 is 800, 22 is 1400.
  static const std::map<int, std::vector<provision::FurtherSetting>> table = {
      // The depth on the right edge of a section drawn across the sketch.
      {212,
       {{"212-grade-500", {{dlg153::kB, "22"}, {dlg153::kH, "22"}}},
        {"212-grade-500", {{dlg153::kB, "14"}, {dlg153::kH, "14"}}}}},
      {220,
       {{"220-worked", {{dlg153::kB, "22"}, {dlg153::kH, "22"}}},
        {"220-worked", {{dlg153::kB, "14"}, {dlg153::kH, "14"}}}}},
      // 2000 and 4000 square on the right edge; 400 x 4000 its width over the bottom edge
      // and bars; 9944 x 600 its depth over the top right bar.
      {213,
       {{"213-one-face-of-600", {{dlg101::kB, "2000"}, {dlg101::kH, "2000"}}},
        {"213-one-face-of-600", {{dlg101::kB, "4000"}, {dlg101::kH, "4000"}}},
        {"213-one-face-of-600", {{dlg101::kB, "400"}, {dlg101::kH, "4000"}}},
        {"213-one-face-of-600", {{dlg101::kB, "9944"}, {dlg101::kH, "600"}}}}},
      // 1000 x 3000: its width across both bottom bars.
      {903, {{"903-non-seismic", {{dlg116::kB, "1000"}, {dlg116::kH, "3000"}}}}},
      // 9944 square: the depth on the right edge.
      {202, {{"202-below-least-ratio", {{dlg102::kB, "9944"}, {dlg102::kH, "9944"}}}}},
  };
  const auto it = table.find(module);
  return it == table.end() ? std::vector<provision::FurtherSetting>{} : it->second;
}

// The settings whose previews (after the calculation, or as the dialog draws them) the
// arrow property reads beside the spread; an empty base is the case the dialog tests play.
inline std::vector<provision::FurtherSetting> preview_settings(int module) {
  // 400 x 400 (8 bars of 12, a middle bar on every face), 400 x 800 and 800 x 400, 800 x
  // 250 (My's shaft over the middle bar of the top face) and 250 x 1400 ("Mx" behind the
  // tail of its vector).
  static const std::vector<provision::FurtherSetting> sizes = {
      {"", {{dlg153::kB, "6"}, {dlg153::kH, "6"}}},  {"", {{dlg153::kB, "6"}, {dlg153::kH, "14"}}},
      {"", {{dlg153::kB, "14"}, {dlg153::kH, "6"}}}, {"", {{dlg153::kB, "14"}, {dlg153::kH, "3"}}},
      {"", {{dlg153::kB, "3"}, {dlg153::kH, "22"}}},
  };
  static const std::map<int, std::vector<provision::FurtherSetting>> table = {
      {212, sizes},
      {220, sizes},
      // 213-one-face-of-600's inputs at 400 x 400, with the forces of a design that places
      // a middle bar on every face; and 800 x 2000.
      {213,
       {{"213-one-face-of-600",
         {{dlg101::kB, "400"},
          {dlg101::kH, "400"},
          {dlg101::kN, "572.0"},
          {dlg101::kM2, "34.3"},
          {dlg101::kMy2, "22.9"}}},
        {"213-one-face-of-600", {{dlg101::kB, "800"}, {dlg101::kH, "2000"}}}}},
      // A circle of 250: My's heads on the top bar.
      {221, {{"221-worked", {{dlg154::kD, "250"}}}}},
  };
  const auto it = table.find(module);
  return it == table.end() ? std::vector<provision::FurtherSetting>{} : it->second;
}

// The modules that draw the bars as placed.
inline bool places_bars(int module) { return module == 212 || module == 213 || module == 220; }

}  // namespace zoq::pictures
