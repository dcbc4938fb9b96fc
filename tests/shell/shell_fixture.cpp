#include "shell_fixture.h"

#include <cstdlib>
#include <sstream>

#include "kit/kit.h"
#include "shared/biaxial_design.h"
#include "text/fortran.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test {

DialogResource test_dialog() {
  DialogBuilder d(kTestDialog, "TEST", 300, 300, 1105);
  d.add(1003, ControlKind::Picture, "", 5, 5, 120, 100);
  d.column(130, 5, 160).field(1004, "b", 1086, ControlKind::Integer).field(1008, "h", 1089, ControlKind::Integer);
  d.add(1035, ControlKind::Menu, "", 130, 40, 60, 12);  // filled only by the tests that use it
  d.add(1025, ControlKind::Result, "", 5, 108, 290, 10);
  d.add(1026, ControlKind::Result, "", 5, 120, 200, 10);
  d.add(1104, ControlKind::PushButton, "计算", 210, 90, 40, 14);
  d.add(1105, ControlKind::PushButton, "关闭", 255, 90, 40, 14);
  d.add(1124, ControlKind::PushButton, "打开简报", 210, 118, 80, 12);
  d.add(1028, ControlKind::Report, "等待计算", 5, 140, 290, 150);
  return d.build();
}

ModuleRow ShellTest::row(int code, std::string order) {
  ModuleRow r;
  r.code = code;
  r.report = "单筋梁正截面设计.OUT";
  r.view = "单筋梁正截面设计.OUT";
  r.pane_open = 300;
  r.pane_closed = 133;
  r.item.dialog = kTestDialog;
  r.item.height = 133;
  r.item.title = "ZOQ-TEST";
  r.item.lock = code / 100;
  r.item.fill = [this](Shell& s) {
    log.push_back("fill");
    WDialogPutInteger(1086, 250);
    WDialogPutInteger(1089, 500);
    s.fill_vars<TestVars>() = {250, 500};
    // The section, as a dialog routine draws it as it fills the dialog.
    IGrSelect(3, 1003);
    IGrJoin(0.0, 0.0, 250.0, 500.0);
  };
  r.preview.pane_height = 133;
  r.preview.draw = [this](Shell&) { log.push_back("draw"); };
  Sequence& q = r.seq;
  q.button = 1104;
  q.order = std::move(order);
  q.read = [this](Shell& s) {
    TestVars& v = s.calc_vars<TestVars>();
    s.ierr = 0;
    WDialogGetInteger(1086, v.b);
    WDialogGetInteger(1089, v.h);
    if (v.b < 50) {
      WMessageBox(0, 3, 1, "输入的 b 不能小于允许值 50 mm！", "错误！");
      ++s.ierr;
    }
    log.push_back("read " + std::to_string(v.b));
  };
  q.figures = {[this](Shell&) { log.push_back("figure"); }};
  q.calc = [this](Shell& s) {
    TestVars& v = s.calc_vars<TestVars>();
    unit(8) << " b=" << I(5, v.b) << "; h=" << I(5, v.h) << endl;
    unit(9) << "\\end{document}" << endl;
    WDialogPutString(1025, "As=1019.6mm^2");
    log.push_back("calc");
  };
  q.checks = [this](Shell&) { log.push_back("checks"); };
  q.lines = [this](Shell&) { log.push_back("lines"); };
  q.refuse = [this](Shell& s) {
    log.push_back("refuse");
    TestVars& v = s.calc_vars<TestVars>();
    return section_refusal(v.b, v.h);
  };
  return r;
}

std::string ShellTest::run(const std::string& script) {
  registry.add_dialog(test_dialog());
  use_script(script);
  run_shell(registry);
  return out_.str();
}

std::string ShellTest::answers(const std::string& out) {
  std::string result, line;
  std::istringstream in(out);
  while (std::getline(in, line)) {
    if (line.rfind("> ", 0) != 0) result += line + "\n";
  }
  return result;
}

std::filesystem::path ShellTest::project() const { return *host_path("D:\\ZOQPROJ\\"); }

}  // namespace zoq::test
