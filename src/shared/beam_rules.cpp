#include "shared/beam_rules.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "book/errbook.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kit/kit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

bool stopped_below_minimum_ratio(float rho, float rho_min) {
  brief_report() << " ρ=" << F(7, 4, rho) << ", ρmin=" << F(7, 4, rho_min) << endl;
  calc_book() << R"($\rho=)" << F(7, 4, rho) << R"(,\ \rho_{min}=)" << F(7, 4, rho_min) << R"($\\[9pt])" << endl;
  if (!(rho < rho_min)) return false;
  calc_book() << R"($\rho=)" << F(7, 4, rho) << R"(<\rho_{min}=)" << F(7, 4, rho_min) << R"($\ 此梁承载力为0！\\[9pt])"
              << endl;
  WDialogPutString(1025,
                   fixed(Line() << " ρ=" << F(7, 4, rho) << "<ρmin=" << F(7, 4, rho_min) << " 此梁承载力为0！", 95));
  WDialogPutString(1026, " ");
  finish_files();
  return true;
}

bool kept_or_refused(int d, float v, const char* name, int& ierr) {
  if (kept_by_file(d, v)) return true;
  message_box(std::string("输入的 ") + name + " 太小！", "错误！");
  ++ierr;
  return false;
}

float beam_minimum_ratio(float ft, float fy) { return std::max(0.002f, 0.45f * ft / fy); }

float raised_to_minimum(float as, float ft, float fy, int b, int h, int h0, int bf, float hf) {
  const float rho_min = beam_minimum_ratio(ft, fy);
  const bool cut = bf > 0;
  const float area =
      static_cast<float>(b) * static_cast<float>(h) - (cut ? static_cast<float>(b - bf) * hf : 0.0f);
  const float as_min = rho_min * area;
  if (!(as < as_min)) return as;
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (cut) {
    report << " 计算出As=" << F(7, 1, as) << "<最小配筋，取As=" << F(7, 5, rho_min) << "×[" << I(4, b) << "×" << I(4, h)
           << "-(" << I(4, b) << "-" << I(4, bf) << ")×" << F(5, 1, hf) << "]=" << F(7, 1, as_min) << "mm^2" << endl;
    book << "计算出$As=" << F(7, 1, as) << "<$最小配筋，取$A_s=" << F(7, 5, rho_min) << R"(\times[)" << I(4, b)
         << R"(\times)" << I(4, h) << "-(" << I(4, b) << "-" << I(4, bf) << R"()\times)" << F(5, 1, hf) << "]="
         << F(7, 1, as_min) << R"(mm^2$\\[9pt])" << endl;
  } else {
    report << " 计算出As=" << F(7, 1, as) << "<最小配筋，取As=" << F(7, 5, rho_min) << "×" << I(4, b) << "×" << I(4, h)
           << "=" << F(7, 1, as_min) << "mm^2" << endl;
    book << "计算出$As=" << F(7, 1, as) << "<$最小配筋，取$A_s=" << F(7, 5, rho_min) << R"(\times)" << I(4, b)
         << R"(\times)" << I(4, h) << "=" << F(7, 1, as_min) << R"(mm^2$\\[9pt])" << endl;
  }
  WDialogPutString(dlg::kResult,
                   squeezed(Line() << "计算出As=" << F(7, 1, as) << "<最小配筋,取As=" << F(7, 1, as_min) << "mm^2", 2));
  const float rho = as_min / (static_cast<float>(b) * static_cast<float>(h0));
  const std::string line = Line() << "ρ=" << F(5, 3, 100.0f * rho) << "%,ρmin=" << F(5, 3, 100.0f * rho_min)
                                  << "%,0.45Ft/Fy=" << F(5, 3, 45.0f * ft / fy) << "%";
  report << " " << line << endl;
  WDialogPutString(dlg::kResult2, fixed(line, 95));
  return as_min;
}

namespace {

// Asterisks of a value too wide for its format, or a value that is not finite as the
// formats write it ("NaN", "Infinity", "Inf").
bool overflows(const std::string& text) {
  return text.find("**") != std::string::npos || text.find("NaN") != std::string::npos ||
         text.find("Inf") != std::string::npos;
}

// A picture line of negative length ("\line(1,0){  -40}"), which TeX cannot draw.
bool negative_line(const std::string& book) {
  for (size_t p = book.find("\\line("); p != std::string::npos; p = book.find("\\line(", p + 1)) {
    const size_t brace = book.find("){", p);
    if (brace == std::string::npos) break;
    const size_t digit = book.find_first_not_of(' ', brace + 2);
    if (digit != std::string::npos && book[digit] == '-') return true;
  }
  return false;
}

// Mended: see refusing_overflow.
void refuse_overflowing_result(Shell& s) {
  const ModuleRow* row = s.row();
  if (row == nullptr) return;
  char book_name[16];
  std::snprintf(book_name, sizeof book_name, "zoq%04d.tex", row->code);
  WorkingPath report_path = s.path;
  WorkingPath book_path = s.path;
  PATHANDNAMEF(s.lpath, row->report, report_path);
  PATHANDNAMEF(s.lpath, book_name, book_path);
  bool refused = false;
  for (const WorkingPath* p : {&report_path, &book_path}) {
    std::string bytes;
    if (!read_file_bytes(p->text(), bytes)) continue;
    const std::string text = from_gbk(bytes);
    if (overflows(text) || (p == &book_path && negative_line(text))) refused = true;
  }
  for (int field : {dlg::kResult, dlg::kResult2, dlg::kResult3, 1050}) {
    std::string text;
    WDialogGetString(field, text);
    if (overflows(text)) refused = true;
  }
  if (!refused) return;
  message_box("计算结果超出输出格式的范围，请检查输入数据！", "错误！");
  if (unit(8).open_write(report_path.text()) && unit(9).open_write(book_path.text())) {
    ERRDEALW(row->code);
  } else {
    unit(8).close();
    unit(9).close();
  }
}

}  // namespace

ModuleRow refusing_overflow(ModuleRow row) {
  row.seq.calc = [calc = std::move(row.seq.calc)](Shell& s) {
    if (calc) calc(s);
    unit(8).close();
    unit(9).close();
    refuse_overflowing_result(s);
  };
  return row;
}

}  // namespace zoq
