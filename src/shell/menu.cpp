#include "shell/menu.h"

#include <string>

#include "kit/kit.h"

namespace zoq {
namespace {

constexpr MenuGroup kGroups[] = {
  {1, "1梁配筋&A", 40284},
  {2, "2轴,偏压(拉)柱&B", 40003},
  {3, "3梁柱节点&J", 40012},
  {4, "4按梁纵筋算柱&E", 40019},
  {5, "5柱受剪&V", 40016},
  {6, "6受扭构件&T", 40038},
  {7, "7冲切,局压&L", 40041},
  {8, "8变形裂缝&D", 40062},
  {9, "9剪力墙&W", 40078},
  {10, "10牛腿,预埋件&C", 40022},
  {11, "11配箍特征&S", 40113},
  {12, "12疲劳&F", 40006},
  {13, "13梁腹孔&H", 40181},
  {14, "14双向板&O", 40211},
  {15, "15预应力&P", 40148},
};

// In the order of the lock table, group by group. The popups of modules 1101 and 1102
// get identifiers of their own (40315, 40316): the numbers 40101 and 40102 are the
// items of module 110.
constexpr MenuModule kModules[] = {
    {101, 1, 40023, 40092, 40025, Lock::Greyed, "101 单筋矩形截面梁正截面配筋计算"},
    {102, 1, 40091, 40024, 40093, Lock::Greyed, "102 单筋矩形截面梁正截面承载力复核"},
    {103, 1, 40026, 40027, 40028, Lock::Greyed, "103 双筋矩形截面梁正截面配筋计算"},
    {104, 1, 40088, 40089, 40090, Lock::Greyed, "104 双筋矩形截面梁正截面承载力复核"},
    {105, 1, 40097, 40099, 40098, Lock::Greyed, "105 Ｔ形截面梁正截面配筋计算"},
    {106, 1, 40029, 40030, 40031, Lock::Greyed, "106 Ｔ形截面梁正截面承载力复核"},
    {107, 1, 40139, 40140, 40141, Lock::Greyed, "107 凸或凹形截面梁正截面承载力设计"},
    {108, 1, 40206, 40207, 40208, Lock::Greyed, "108 凸或凹形截面梁正截面承载力复核"},
    {109, 1, 40032, 40033, 40034, Lock::Greyed, "109 矩形梁斜截面设计"},
    {110, 1, 40100, 40101, 40102, Lock::Greyed, "110 梁斜截面承载力复核"},
    {111, 1, 40230, 40209, 40210, Lock::Greyed, "111 叠合梁叠合面受剪承载力复核"},
    {112, 1, 40035, 40036, 40037, Lock::Greyed, "112 深受弯构件正、斜截面配筋计算"},
    {113, 1, 40214, 40215, 40216, Lock::Greyed, "113 深受弯构件正截面承载力复核"},
    {114, 1, 40055, 40056, 40057, Lock::Greyed, "114 实配钢筋梁及板正截面承载力计算"},
    {115, 1, 40094, 40095, 40096, Lock::Greyed, "115 实配纵筋梁斜截面受剪承载力计算"},
    {116, 1, 40256, 40257, 40258, Lock::Greyed, "116 折梁附加箍筋计算"},
    {117, 1, 40262, 40263, 40264, Lock::Greyed, "117 叠合梁端竖向接缝的受剪承载力复核"},
    {118, 1, 40260, 40261, 40265, Lock::Greyed, "118 受轴力梁受剪承载力设计"},
    {119, 1, 40285, 40286, 40287, Lock::OpenOnly, "119 无腹筋板类受弯构件的受剪承载力"},
    {201, 2, 40103, 40007, 40008, Lock::Greyed, "201 矩形、圆形截面柱轴心受压（拉）计算"},
    {202, 2, 40118, 40119, 40120, Lock::Greyed, "202 矩形、圆形截面柱轴心受压复核"},
    {203, 2, 40116, 40117, 40121, Lock::Greyed, "203 配置螺旋式间接钢筋的圆形截面柱轴心受压承载力计算"},
    {204, 2, 40125, 40127, 40126, Lock::Greyed, "204 配置螺旋式间接钢筋的圆形截面柱轴心受压复核"},
    {205, 2, 40187, 40188, 40189, Lock::Greyed, "205 非对称配筋矩形截面柱单向偏心受拉计算"},
    {206, 2, 40203, 40204, 40205, Lock::Greyed, "206 矩形截面单向偏心受拉构件承载力复核"},
    {207, 2, 40184, 40185, 40186, Lock::Greyed, "207 非对称配筋矩形截面柱单向偏心受压承载力计算"},
    {208, 2, 40010, 40106, 40107, Lock::Greyed, "208 对称配筋矩形截面柱单向偏心受压（拉）设计"},
    {209, 2, 40190, 40191, 40192, Lock::Greyed, "209 矩形截面柱单向偏心受压复核（已知e0求N）"},
    {210, 2, 40193, 40194, 40195, Lock::Greyed, "210 矩形截面柱单向偏心受压复核（已知N求Mu）"},
    {211, 2, 40128, 40129, 40130, Lock::Greyed, "211 对称配筋工形截面柱单向偏心受压（拉）计算"},
    {212, 2, 40004, 40051, 40052, Lock::Greyed, "212 矩形截面柱双向偏心受压（拉）计算"},
    {213, 2, 40135, 40136, 40137, Lock::Greyed, "213 双向偏心受压矩形截面柱（简捷法）计算"},
    {214, 2, 40005, 40053, 40054, Lock::Greyed, "214 短或中长圆柱偏心受压设计"},
    {215, 2, 40122, 40123, 40124, Lock::Greyed, "215 短或中长圆柱偏心受压复核"},
    {216, 2, 40200, 40201, 40202, Lock::None, "216 环形截面短或中长柱偏心受压设计"},
    {217, 2, 40160, 40161, 40164, Lock::None, "217 环形短中长柱复核"},
    {225, 2, 40138, 40307, 40309, Lock::Greyed, "225 纤维法算矩形柱M-N曲线"},
    {226, 2, 40310, 40311, 40312, Lock::Greyed, "226 纤维法算矩形柱Mx-My曲线"},
    {218, 2, 40162, 40163, 40165, Lock::Greyed, "218 对称配筋矩形截面排架柱单向偏心受压计算"},
    {219, 2, 40253, 40254, 40255, Lock::Greyed, "219 对称配筋工形截面排架柱单向偏心受压计算"},
    {220, 2, 40266, 40267, 40268, Lock::Greyed, "220 矩形截面细长柱偏心受压计算"},
    {221, 2, 40294, 40295, 40296, Lock::Greyed, "221 圆形截面细长柱偏心受压计算"},
    {222, 2, 40300, 40301, 40302, Lock::Greyed, "222 预制柱底水平接缝受剪承载力复核"},
    {223, 2, 40303, 40304, 40305, Lock::OpenOnly, "223 矩形截面单偏拉杆承载力复核（已知e0求N）"},
    {301, 3, 40015, 40082, 40083, Lock::Greyed, "301 九度的一级抗震框架节点计算"},
    {302, 3, 40013, 40014, 40084, Lock::Greyed, "302 非“九度一级抗震”框架节点计算"},
    {303, 3, 40250, 40251, 40252, Lock::OpenOnly, "303 框架节点受剪承载力复核"},
    {401, 4, 0, 40020, 40021, Lock::Greyed, "401输入及计算"},
    {501, 5, 40017, 40217, 40219, Lock::Greyed, "501 柱单向受剪承载力设计"},
    {502, 5, 40240, 40218, 40220, Lock::Greyed, "502 柱单向受剪承载力复核"},
    {503, 5, 40018, 40241, 40242, Lock::OpenOnly, "503 柱双向受剪承载力计算"},
    {504, 5, 40306, 40313, 40314, Lock::None, "504圆环形柱单向受剪设计"},
    {601, 6, 40039, 40058, 40060, Lock::Greyed, "601 矩形截面受扭配筋计算"},
    {602, 6, 40150, 40152, 40153, Lock::Greyed, "602 矩形截面纯扭或剪扭构件承载力复核"},
    {603, 6, 40040, 40061, 40059, Lock::Greyed, "603 T形截面受扭配筋计算"},
    {604, 6, 40221, 40222, 40223, Lock::OpenOnly, "604 箱形截面受扭配筋计算"},
    {701, 7, 40042, 40044, 40046, Lock::Greyed, "701 板冲切计算"},
    {702, 7, 40043, 40045, 40047, Lock::Greyed, "702 无腹筋板冲切复核"},
    {703, 7, 40048, 40049, 40050, Lock::Greyed, "703 有箍筋板冲切复核"},
    {704, 7, 40166, 40167, 40168, Lock::Greyed, "704 弯起筋板冲切复核"},
    {705, 7, 40169, 40170, 40171, Lock::Greyed, "705 矩形柱下阶形基础冲切计算"},
    {706, 7, 40172, 40173, 40174, Lock::Greyed, "706 板柱节点冲切计算"},
    {707, 7, 40175, 40176, 40179, Lock::Greyed, "707 局部受压承载力计算"},
    {708, 7, 40177, 40178, 40180, Lock::Greyed, "708 圆形局部受压承载力计算"},
    {709, 7, 40227, 40228, 40229, Lock::Greyed, "709 素混凝土矩形局部受压承载力计算"},
    {710, 7, 40224, 40225, 40226, Lock::Greyed, "710 素混凝土圆形局部受压承载力计算"},
    {711, 7, 40269, 40270, 40271, Lock::Greyed, "711 预应力筋矩形垫板锚固局压验算"},
    {712, 7, 40272, 40273, 40274, Lock::OpenOnly, "712 预应力筋圆形垫板锚固局压验算"},
    {801, 8, 40063, 40064, 40065, Lock::Greyed, "801 矩形截面轴心受拉构件裂缝宽度计算"},
    {802, 8, 40072, 40073, 40074, Lock::Greyed, "802 矩形截面偏心受拉构件裂缝宽度计算"},
    {803, 8, 40066, 40067, 40068, Lock::Greyed, "803 矩形截面受弯构件裂缝宽度计算"},
    {804, 8, 40157, 40158, 40159, Lock::Greyed, "804 工形或倒T形截面受弯构件裂缝宽度计算"},
    {805, 8, 40075, 40076, 40077, Lock::Greyed, "805 矩形、工形偏压构件裂缝宽度计算"},
    {806, 8, 40069, 40070, 40071, Lock::Greyed, "806 叠合梁钢筋应力和裂缝宽度计算"},
    {807, 8, 40142, 40143, 40144, Lock::Greyed, "807 受弯构件挠度验算"},
    {808, 8, 40145, 40146, 40147, Lock::OpenOnly, "808 叠合梁挠度验算"},
    {901, 9, 40079, 40080, 40081, Lock::Greyed, "901 剪力墙配筋计算"},
    {902, 9, 40245, 40246, 40247, Lock::Greyed, "902 剪力墙受剪承载力复核"},
    {903, 9, 40085, 40086, 40087, Lock::Greyed, "903 剪力墙连梁配筋计算"},
    {904, 9, 40234, 40235, 40236, Lock::Greyed, "904 普通连梁受剪承载力复核"},
    {905, 9, 40237, 40238, 40239, Lock::Greyed, "905 一、二级抗震交叉斜筋配筋连梁受剪承载力复核"},
    {906, 9, 40231, 40232, 40233, Lock::Greyed, "906 集中对角斜筋或暗撑连梁受剪配筋设计"},
    {907, 9, 40248, 40249, 40259, Lock::OpenOnly, "907 剪力墙水平施工缝处抗滑移能力复核"},
    {1001, 10, 40009, 40011, 40110, Lock::Greyed, "1001 柱牛腿的截面尺寸与受力钢筋计算"},
    {1002, 10, 40104, 40105, 40111, Lock::Greyed, "1002直筋预埋件"},
    {1003, 10, 40108, 40109, 40112, Lock::Greyed, "1003弯筋和直筋预埋件计算"},
    {1004, 10, 40154, 40155, 40156, Lock::OpenOnly, "1004弯筋和直筋预埋件复核"},
    {1101, 11, 40315, 40114, 40131, Lock::Greyed, "1101矩形或圆形柱配箍特征值"},
    {1102, 11, 40316, 40115, 40132, Lock::OpenOnly, "1102剪力墙边缘构件配箍特征值"},
    {1201, 12, 0, 40149, 40151, Lock::Greyed, "1201梁疲劳输入及计算"},
    {1301, 13, 40182, 40196, 40198, Lock::Greyed, "1301 梁腹有孔洞的梁"},
    {1302, 13, 40183, 40197, 40199, Lock::OpenOnly, "1302 梁腹有圆孔的梁"},
    {1401, 14, 40133, 40243, 40244, Lock::Greyed, "1401线弹性方法"},
    {1402, 14, 40134, 40212, 40213, Lock::OpenOnly, "1402塑性铰线法"},
    {1501, 15, 40275, 40276, 40277, Lock::Greyed, "1501先张法轴心受拉构件预应力损失计算"},
    {1502, 15, 40278, 40279, 40280, Lock::Greyed, "1502后张法轴心受拉构件"},
    {1503, 15, 40281, 40282, 40283, Lock::Greyed, "1503偏心受拉构件"},
    {1504, 15, 40288, 40289, 40292, Lock::Greyed, "1504先张法PC梁(板)"},
    {1505, 15, 40290, 40291, 40293, Lock::Greyed, "1505 后张法预应力混凝土梁预应力钢筋计算"},
    {1506, 15, 40297, 40298, 40299, Lock::None, "1506后张法PC梁(板)筋有圆弧段"},};

}  // namespace

std::span<const MenuGroup> menu_groups() { return kGroups; }
std::span<const MenuModule> menu_modules() { return kModules; }

const MenuModule* module_by_input(int menu_id) {
  for (const MenuModule& m : kModules) {
    if (m.input == menu_id) return &m;
  }
  return nullptr;
}

const MenuModule* module_by_view(int menu_id) {
  for (const MenuModule& m : kModules) {
    if (m.view == menu_id) return &m;
  }
  return nullptr;
}

const MenuModule* menu_module(int code) {
  for (const MenuModule& m : kModules) {
    if (m.code == code) return &m;
  }
  return nullptr;
}

MenuResource main_menu() {
  MenuResource r;
  MenuEntry file{kMenuFile, "文件&I", {MenuEntry{kMenuExit, "退出E&xit", {}, false}}, true};
  r.top.push_back(file);
  for (const MenuGroup& g : kGroups) {
    MenuEntry popup{g.popup, std::string(g.caption), {}, true};
    for (const MenuModule& m : kModules) {
      if (m.group != g.group) continue;
      if (m.popup == 0) {
        popup.children.push_back({m.input, std::string(m.caption), {}, false});
        popup.children.push_back({m.view, "查看简报", {}, false});
        continue;
      }
      MenuEntry mp{m.popup, std::string(m.caption), {}, true};
      mp.children.push_back({m.input, "输入及计算", {}, false});
      mp.children.push_back({m.view, "查看简报", {}, false});
      if (m.code == 225) mp.children.push_back({kMenuFit225, "M-N多项式拟合曲线", {}, false});
      popup.children.push_back(mp);
    }
    r.top.push_back(popup);
  }
  return r;
}

namespace {
int lock_entry(const MenuModule& m) { return m.popup != 0 ? m.popup : m.input; }
}  // namespace

void CLSERMENU(int group) {
  for (const MenuGroup& g : kGroups) WMenuSetState(g.popup, 1, 0);
  if (group < 1 || group > 15) return;
  WMenuSetState(kGroups[group - 1].popup, 1, 1);
  for (const MenuModule& m : kModules) {
    if (m.group == group && m.lock == Lock::Greyed) WMenuSetState(lock_entry(m), 1, 0);
  }
}

void OPENRMENU() {
  for (const MenuGroup& g : kGroups) {
    WMenuSetState(g.popup, 1, 1);
    for (const MenuModule& m : kModules) {
      if (m.group == g.group && m.lock == Lock::Greyed) WMenuSetState(lock_entry(m), 1, 1);
    }
    for (const MenuModule& m : kModules) {
      if (m.group != g.group) continue;
      if (m.lock == Lock::OpenOnly) WMenuSetState(m.popup, 1, 1);
      // Groups 4 and 12 name their view item here.
      if (m.popup == 0) WMenuSetState(m.view, 1, 1);
    }
  }
}

}  // namespace zoq
