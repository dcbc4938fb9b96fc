#include "book/texheader.h"

#include <string>

#include "kit/kit.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {
namespace {

// n control spaces: a blank of the project form, filled in by hand on the print.
std::string control_spaces(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\\ ";
  return s;
}

}  // namespace

void TEXHEADR(int year, int month, int day, int /*module_code*/, std::string_view pdf_name,
              std::string_view title) {
  // A4 paper; the text block is 170 mm wide and 275 mm high.
  constexpr int paper_height = 297;
  constexpr int text_height = 275;
  // The pdf name and the title are texts of 11 and 70 characters, blanks behind.
  const std::string pdf = fixed(pdf_name, 11);
  const std::string title70 = fixed(title, 70);
  Unit& book = unit(9);
  book << "% !Mode:: \"TeX:ACP:Hard\"" << endl;
  book << "\\documentclass{article}" << endl;
  book << "\\usepackage[paperwidth=210mm,paperheight=" << I(3, paper_height) << "mm,text={170mm," << I(3, text_height)
       << "mm},left=25.0mm,top=20pt]{geometry}" << endl;
  book << "\\renewcommand{\\rmdefault}{ptm}" << endl;
  book << "\\usepackage[space,fntef]{ctex}" << endl;
  book << "\\everymath{\\displaystyle}" << endl;
  book << "\\usepackage{graphpap,xcolor}" << endl;
  book << "\\begin{document}" << endl;
  book << "\\begin{flushright}" << endl;
  book << "\\CJKunderdblline{混凝土结构设计计算软件ZOQ计算书}\\\\" << endl;
  book << " {文件名：" << A(11, pdf) << "}\\\\" << endl;
  book << "\\end{flushright}" << endl;
  book << "\\raggedright" << endl;
  book << "\\large \\kaishu" << endl;
  book << "{" << A(70, title70) << "}\\\\" << endl;
  book << "\\zihao{5} \\songti" << endl;
  book << "一、工程信息\\\\" << endl;
  book << "\\indent工程名称：" << control_spaces(50) << "构件编号：\\\\[9pt]" << endl;
  book << "\\indent设计人：" << control_spaces(30) << "校对人：\\\\[9pt]" << endl;
  book << "\\indent审定人：" << control_spaces(30) << "负责人：\\\\[9pt]" << endl;
  book << "\\indent日期：" << I(4, year) << "年" << I(2, month) << "月" << I(2, day) << "日\\\\[9pt]" << endl;
  book << "二、依据规范\\\\" << endl;
  book << "\\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\\\" << endl;
  book << "三、示意图\\\\" << endl;
}

void TEXHEADR(int module_code, std::string_view pdf_name, std::string_view title) {
  const Date today = IOsDate();
  TEXHEADR(today.year, today.month, today.day, module_code, pdf_name, title);
}

}  // namespace zoq
