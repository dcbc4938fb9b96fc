#include "book/errbook.h"

#include <cstdio>
#include <string>

#include "book/texrhead.h"
#include "kit/kit.h"
#include "text/units.h"

namespace zoq {
namespace {

struct Title {
  int code;
  const char* title;
};

// The titles that the input-error book prints; they are its own and several differ
// from the titles of the normal book header.
constexpr Title kTitles[] = {
    {101, "单筋梁正截面设计"},
    {102, "单筋梁正截面复核"},
    {103, "双筋梁正截面设计"},
    {104, "双筋梁正截面复核"},
    {105, "Ｔ形梁正截面设计"},
    {106, "Ｔ形梁正截面复核"},
    {107, "凸或凹形梁正截面设计"},
    {108, "凸或凹形梁正截面复核"},
    {109, "矩形梁斜截面设计"},
    {110, "矩形梁斜截面复核"},
    {111, "叠合梁叠合面受剪"},
    {112, "深受弯构件的设计"},
    {113, "深受弯构件的复核"},
    {114, "实配钢筋梁Mu计算"},
    {115, "实配纵筋梁斜截面配筋计算"},
    {116, "折梁附加箍筋计算"},
    {117, "叠合梁端剪切复核"},
    {118, "受轴力梁受剪设计"},
    {119, "无腹筋板受剪设计"},
    {201, "受轴压(拉)柱设计"},
    {202, "受轴压(拉)柱复核"},
    {203, "螺旋配筋轴压柱计算"},
    {204, "螺旋配筋轴压柱复核"},
    {205, "非对称配筋矩形偏心受拉构件承载力计算"},
    {206, "矩形单向偏心受拉构件承载力复核"},
    {207, "非对称配筋矩形偏心受压柱承载力计算"},
    {208, "对称配筋矩形偏心受压（拉）柱承载力计算"},
    {209, "单偏压柱复核轴力(已知e0求N)"},
    {210, "单偏压柱复核弯矩(已知N求Mu)"},
    {211, "工字形单向偏心受压柱承载力计算"},
    {212, "短、中长柱双偏压配筋计算"},
    {213, "短、中长柱双偏压(简捷法)配筋计算"},
    {214, "圆形短中长柱设计"},
    {215, "圆形短中长柱复核"},
    {216, "环形短中长柱设计"},
    {217, "环形短中长柱复核"},
    {218, "矩形截面对称配筋偏心受压排架柱承载力计算"},
    {219, "工字形单向偏心受压排架柱承载力计算"},
    {220, "细长柱双偏压设计"},
    {221, "圆截面细长柱配筋"},
    {222, "预制柱底受剪复核"},
    {223, "矩形受拉杆e0复核"},
    {301, "9度的一级抗震框架结构节点配筋设计"},
    {302, "框架节点配筋设计"},
    {303, "框架节点配筋复核"},
    {401, "按梁实配筋算柱筋"},
    {501, "柱单向受剪承载力设计"},
    {502, "柱单向受剪承载力复核"},
    {503, "柱斜向受剪承载力设计"},
    {504, "圆环柱受剪承剪力设计"},
    {601, "矩形构件扭转设计"},
    {602, "矩形构件纯扭复核"},
    {603, "Ｔ形构件扭转设计"},
    {604, "箱形构件扭转设计"},
    {701, "板冲切承载力计算"},
    {702, "无腹筋板冲切复核"},
    {703, "有箍筋板冲切复核"},
    {704, "弯起筋板冲切复核"},
    {705, "矩形柱基础受冲切计算"},
    {706, "板柱节点冲切计算"},
    {707, "矩形面积局压计算"},
    {708, "混凝土圆形局部受压"},
    {709, "素混凝土矩形局部受压"},
    {710, "素混凝土圆形局部受压"},
    {711, "PC筋矩形局压计算"},
    {712, "PC筋圆形局压计算"},
    {801, "轴心受拉构件裂缝宽度计算"},
    {802, "偏心受拉构件裂缝宽度计算"},
    {803, "受弯构件裂缝宽度计算"},
    {804, "工形受弯构件裂缝宽度计算"},
    {805, "偏压构件裂缝宽度计算"},
    {806, "叠合梁裂缝宽度计算"},
    {807, "受弯构件挠度验算"},
    {808, "叠合梁挠度验算"},
    {901, "剪力墙正截面承载力设计"},
    {902, "剪力墙斜截面承载力复核"},
    {903, "剪力墙连梁承载力设计"},
    {904, "剪力墙连梁的复核"},
    {905, "交叉斜筋连梁复核"},
    {906, "集中对角斜筋连梁"},
    {907, "墙施工缝滑移复核"},
    {1001, "牛腿承载力设计"},
    {1002, "直锚筋预埋件设计"},
    {1003, "弯筋和直筋预埋件设计"},
    {1004, "弯筋和直筋预埋件复核"},
    {1101, "矩或圆柱箍特征值"},
    {1102, "墙边缘构件配箍值"},
    {1201, "受弯构件疲劳验算"},
    {1301, "梁腹矩形孔边配筋"},
    {1302, "梁腹圆形孔边配筋"},
    {1401, "线弹性双向板设计"},
    {1402, "铰线法双向板设计"},
    {1501, "先张PC轴拉杆复核"},
    {1502, "后张PC轴拉杆复核"},
    {1503, "预应力偏拉杆复核"},
    {1504, "先张法PC梁板复核"},
    {1505, "后张法PC梁板配筋"},
    {1506, "后张法PC梁板复核"},};

constexpr const char* kError = "输入数据有误，或超出软件能力！";

// Whether the field of the current dialog shows results: a status or result line, or
// the brief report. Dialogs 149 and 150 (1504, 1506) have inputs in 1049 and 1050 (η
// and deq, κ and μ), six others a list in 1053.
bool shows_results(int id) {
  const Dialog* d = kit().current_dialog();
  if (d == nullptr || d->res == nullptr) return false;
  const Control* c = d->res->find(id);
  return c != nullptr && (c->kind == ControlKind::Result || c->kind == ControlKind::Report);
}

}  // namespace

const char* error_book_title(int module) {
  for (const Title& t : kTitles) {
    if (t.code == module) return t.title;
  }
  return "";
}

void ERRDEALW(int module) {
  Unit& report = unit(8);
  Unit& book = unit(9);
  TEXRHEAD(297);
  report << kError << endl;
  if (const char* title = error_book_title(module); *title != '\0') {
    char code[8];
    std::snprintf(code, sizeof code, "%04d", module);
    book << " zoq" << code << ".pdf; " << title << "\\\\[9pt]" << endl;
  }
  book << kError << "\\\\[9pt]" << endl;
  // Mended: the error text went into 1049 and 1050 whatever they held; where they are
  // inputs (η and deq of 1504, κ and μ of 1506) the corrected press refused them as
  // "κ 不能< 0 ！" and the input data file kept -999 for fields never touched. The text
  // goes to the result lines and the report field only; an input keeps what was typed.
  for (int field : {1025, 1026, 1028, 1049, 1050}) {
    if (shows_results(field)) WDialogPutString(field, kError);
  }
  // 1053, the report field of the torsion modules, is cleared: no stale report beside
  // the error text.
  if (shows_results(1053)) WDialogPutString(1053, " ");
  book << "\\end{document}" << endl;
  book.close();
  report.close();
}

}  // namespace zoq
