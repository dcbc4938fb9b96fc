// Push buttons of the module dialogs: the calculate buttons run the module's calculate
// sequence; 1124 opens and closes the report pane; 1125 shows the brief report in a
// window; 2 and 1105 close the dialog.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "book/errbook.h"
#include "kit/kit.h"
#include "kernel/file_names.h"
#include "shell/handlers.h"
#include "text/commit.h"
#include "text/folder_lock.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/recovery.h"
#include "text/units.h"

namespace zoq {

namespace {

// O: the brief report on unit 8 and the book on unit 9. A file that cannot be opened
// ends the calculation; the press names it with its reason as it ends, and neither file
// takes its place.
// Mended: the opening of the book closed, and so put in its place, the empty report
// opened before it, where the book could not be opened (a folder or a stale file where
// its hidden file went, a disk with no free inode): the brief report of the last
// calculation was cut to nothing without a word. Every file of a press now waits beside
// its place until the press ends well (text/units.h, FileBatch).
bool open_files(Shell& s, const ModuleRow& row) {
  char book[16];
  std::snprintf(book, sizeof book, "zoq%04d.tex ", row.code);
  auto open = [&](int number, std::string_view name) {
    PATHANDNAMEF(s.lpath, name, s.path);
    return unit(number).open_write(s.path.text());
  };
  if (row.seq.book_first) return open(9, book) && open(8, row.report);
  return open(8, row.report) && (row.seq.no_book || open(9, book));
}

void put_status(int field) { WDialogPutString(field, "计算中。。。"); }

// Mended: a list of the dialog that offers items but has none selected (left so, or
// filled from an input data file whose value is none of its items) is an input error
// with a message, not a default or the value of an earlier press.
void count_empty_lists(Shell& s) {
  Dialog* d = kit().current_dialog();
  if (d == nullptr || d->res == nullptr) return;
  for (const Control& c : d->res->controls) {
    if (c.kind != ControlKind::Menu) continue;
    const FieldValue& f = d->fields[c.id];
    if (f.state != 1 || !d->visible(c.id) || f.items.empty()) continue;
    if (f.selected >= 1 && f.selected <= static_cast<int>(f.items.size())) continue;
    WMessageBox(0, 3, 1, "下拉列表中没有选定的项，请选择！", "错误！");
    ++s.ierr;
    return;
  }
}

// Mended: a check box filled from an input data file whose flag is neither 0 nor 1 (2 or
// -1 edited by hand) showed a state that the file did not say, which the press
// calculated without a word: 210 saved seismic and edited to 2 calculated the
// non-seismic case; a radio group's value off its buttons (an edge rule of -1) showed
// a button as the resource left it. The box shows neither state, the group no button
// chosen, and a press is an input error with a message until one is ticked, cleared or
// chosen.
void count_unset_check_boxes(Shell& s) {
  Dialog* d = kit().current_dialog();
  if (d == nullptr || d->res == nullptr) return;
  for (const Control& c : d->res->controls) {
    if (c.kind != ControlKind::CheckBox && c.kind != ControlKind::Radio) continue;
    const FieldValue& f = d->fields[c.id];
    if (f.state != 1 || !d->visible(c.id) || !f.unset) continue;
    WMessageBox(0, 3, 1, c.kind == ControlKind::CheckBox ? "复选框没有选定状态，请勾选或取消！" : "单选按钮没有选定的项，请选择！", "错误！");
    ++s.ierr;
    return;
  }
}

// Whether a decimal text is within the range of a REAL (a wider one reads as -999).
bool fits_a_real(const std::string& text) {
  return std::fabs(std::strtod(text.c_str(), nullptr)) <= std::numeric_limits<float>::max();
}

// Mended: a blank number field, or one whose text is no number (the read-back takes
// either as -999), was calculated wherever -999 passed the routine's checks: a blank N
// designed a member in tension of 999 kN. Such a field is an input error with a message
// when no check of the read-back has refused it already.
void count_unreadable_fields(Shell& s) {
  if (s.ierr > 0) return;
  Dialog* d = kit().current_dialog();
  if (d == nullptr || d->res == nullptr) return;
  for (const Control& c : d->res->controls) {
    const bool integer = c.kind == ControlKind::Integer || c.kind == ControlKind::Spin;
    if (!integer && c.kind != ControlKind::Real) continue;
    const FieldValue& f = d->fields[c.id];
    if (f.state != 1 || !d->visible(c.id)) continue;
    if (integer ? reads_as_integer(f.text) : reads_as_real(f.text) && fits_a_real(f.text)) continue;
    WMessageBox(0, 3, 1, "输入框中的数据不能识别，请重新输入！", "错误！");
    ++s.ierr;
    return;
  }
}

// What the result fields say where a file of the press was not written.
constexpr const char* kDataFileNotWritten = "输入数据文件没有写入，没有计算！";
constexpr const char* kFilesNotWritten = "计算结果文件没有写入！";
constexpr const char* kFolderBusyNote = "另一个计算正在写入工程文件夹，本次没有写入！";
// The input-error text of the result fields (book/errbook).
constexpr const char* kInputError = "输入数据有误，或超出软件能力！";

// The folder part of a Windows path ("D:\ZOQPROJ\").
std::string folder_of(const std::string& file) { return file.substr(0, file.find_last_of('\\') + 1); }

// What a failed press did not write, and why.
std::string not_written(const std::vector<WriteFailure>& failed) {
  const WriteFailure& first = failed.front();
  if (first.error == kFolderBusy) {
    return "另一个计算正在写入工程文件夹 " + folder_of(first.file) + "，本次计算没有写入任何文件，请稍后再算！";
  }
  std::string files;
  for (const WriteFailure& f : failed) files += (files.empty() ? "" : "、") + f.file + "（" + failure_reason(f.error) + "）";
  const char* what = first.opening ? "无法打开文件 " : (first.placing ? "无法替换文件 " : "无法写入文件 ");
  return what + files + " ！";
}

// The old files that could not be put back, each with the hidden file that holds it and
// its own reason; "" where none.
//
// Mended: every file named the reason of the first.
std::string not_put_back(const std::vector<LeftBehind>& left) {
  std::string aside;
  for (const LeftBehind& l : left) {
    if (l.holds.empty()) continue;
    aside += (aside.empty() ? "" : "、") + l.holds + " 保存在 " + l.file + "（" + failure_reason(l.error) + "）";
  }
  return aside.empty() ? "" : "原有的 " + aside + "，请手工改回！";
}

// What a failed press kept: every old file as it was, or where one could not be put
// back, the hidden file that holds it.
std::string kept(const std::vector<LeftBehind>& left) {
  const std::string aside = not_put_back(left);
  return aside.empty() ? "原有的文件都没有改动。" : aside;
}

// A box names at most a screenful: so many findings of the looks at a project folder,
// and so many files in each list, then how many in all.
constexpr size_t kFindingsShown = 5;
constexpr size_t kFilesShown = 12;

// Names joined with "、", at most kFilesShown of them, then how many in all.
//
// Mended: 3,000 records that could not be trusted gave one box of 372 kB.
std::string listed(const std::vector<std::string>& names) {
  std::string out;
  for (size_t k = 0; k < names.size() && k < kFilesShown; ++k) out += (k == 0 ? "" : "、") + names[k];
  if (names.size() > kFilesShown) out += " 等 " + std::to_string(names.size()) + " 个";
  return out;
}

// The names of the files (their Windows paths) without their folder, listed.
std::string names_of(const std::vector<std::string>& files) {
  std::vector<std::string> names;
  for (const std::string& f : files) names.push_back(f.substr(f.find_last_of('\\') + 1));
  return listed(names);
}

// What the result fields say where an old file could not be put back after a failed
// press: which files hold this press's bytes; "" where every old file was put back.
//
// Mended: the results said "计算结果文件没有写入！" while the input data file held the new
// case.
std::string mixed_note(const std::vector<LeftBehind>& left) {
  std::vector<std::string> files;
  for (const LeftBehind& l : left) {
    if (!l.holds.empty()) files.push_back(l.holds);
  }
  return files.empty() ? "" : "文件没有全部改回：" + names_of(files) + " 已是本次写入的，请手工改回！";
}

// The hidden files that could not be removed.
std::string left_hidden(const std::vector<LeftBehind>& left) {
  std::vector<std::string> files;
  for (const LeftBehind& l : left) {
    if (!l.holds.empty()) continue;
    files.push_back(l.file + "（" + failure_reason(l.error) + (l.emptied ? "，已清空" : "") + "）");
  }
  return files.empty() ? "" : "无法删除临时文件 " + listed(files) + "，请手工删除！";
}

// The folders that no lock could be had on, each once a run: a press there may mix its
// files with those of another written at the same time.
std::string unlocked() {
  std::string out;
  for (const Unlocked& u : unlocked_folders()) {
    out += "工程文件夹 " + u.folder + " 无法加锁（" + failure_reason(u.error) + "），同时进行的另一个计算可能写入同一个文件夹！";
  }
  return out;
}

// What a look at a project folder found of a record of a press that it did not act on,
// and why.
//
// Mended: a record that names files outside its folder, or made by another user, had
// them moved or removed; a damaged one was taken for one cut before its first exchange,
// its hidden files (the only copy of an old file among them) removed, and the box said
// that nothing had changed. A record being written, whose press had replaced nothing,
// was said to be of a press stopped as it replaced its files; and one whose files a press
// since wrote anew still asked for the older files to be put back by hand.
std::string doubt_text(const Recovery& r) {
  using Doubt = Recovery::Doubt;
  const std::string where = "工程文件夹 " + r.folder + " 中";
  if (r.doubt == Doubt::OtherUser) return where + "的记录 " + r.record + " 是另一个用户的计算留下的，没有据此改动任何文件。";
  if (r.doubt == Doubt::Foreign) {
    return where + "的记录 " + r.record + " 所列的文件不在这个文件夹中，或不是那次计算能写下的文件，没有据此改动任何文件。";
  }
  const char* why = r.doubt == Doubt::Damaged      ? "已损坏"
                    : r.doubt == Doubt::Unmatched  ? "所记的文件已被改动过"
                    : r.doubt == Doubt::NotAFile   ? "已不是普通文件（被换成了链接或文件夹）"
                    : r.doubt == Doubt::OtherOwner ? "所记的临时文件中有另一个用户的文件"
                                                   : "要由它同时写入的另一个文件夹中的记录确定，而那个记录已无法读取";
  std::string t = where + (r.found_commit ? "有一次计算在替换文件时中断" : "有一次计算中断") + "（程序被关闭或断电），它留下的记录 " +
                  r.record + " " + why + "，没有据此改动任何文件。";
  if (r.kept.empty()) return t + "文件夹中没有它的临时文件，请核对文件后手工删除这个记录！";
  if (!r.found_commit) {
    return t + "它的临时文件 " + listed(r.kept) + " 都已保留，那次计算还没有替换任何文件：请核对后手工删除这些临时文件和这个记录！";
  }
  if (r.superseded) {
    return t + "它的临时文件 " + listed(r.kept) + " 都已保留；" + names_of(r.files) +
           " 在那次中断之后已重新写入：请核对后手工删除这些临时文件和这个记录！";
  }
  return t + "它的临时文件 " + listed(r.kept) + " 都已保留，" + names_of(r.files) +
         " 可能要用它们改回：请手工改回，改好后再删除这些临时文件和这个记录！";
}

// What a look at a project folder found of a press that no longer runs, and did.
//
// Mended: a hidden file that could not be removed was named after a sentence that said
// that every hidden file was removed.
std::string recovery_text(const Recovery& r) {
  if (r.doubt != Recovery::Doubt::None) return doubt_text(r);
  const std::string where = "工程文件夹 " + r.folder + " 中";
  const std::string aside = not_put_back(r.left);
  const std::string unremoved = left_hidden(r.left);
  const std::string removed = unremoved.empty() ? "，它留下的临时文件已删除。" : "。";
  std::string t;
  if (r.hidden_only) {
    t = where + "有一次中断的计算（程序被关闭或断电）留下的临时文件" + (unremoved.empty() ? "，已删除。" : "。");
  } else if (!r.found_commit) {
    t = where + "有中断的计算（程序被关闭或断电）留下的临时文件";
    if (r.hidden == 0 && unremoved.empty()) {
      t += "。";
    } else {
      t += unremoved.empty() ? "，已删除；原有的文件都没有改动。" : "；原有的文件都没有改动。";
    }
  } else if (r.finished) {
    t = where + "有一次计算在删除临时文件时中断（程序被关闭或断电）：" + names_of(r.files) + " 都是那次计算写入的" + removed;
  } else if (aside.empty() && r.whole) {
    t = where + "有一次计算在替换文件时中断（程序被关闭或断电）：" + names_of(r.files) + " 都已改回那次计算之前的文件" + removed;
  } else {
    t = where + "有一次计算在替换文件时中断（程序被关闭或断电）：" + names_of(r.files) + " 没有全部改回。" + aside;
  }
  return t + unremoved;
}

// One message box for what the looks at the project folder found and did: a screenful,
// then how many more.
void name_recoveries() {
  const std::vector<Recovery>& found = recoveries();
  std::string text;
  for (size_t k = 0; k < found.size() && k < kFindingsShown; ++k) text += recovery_text(found[k]);
  if (found.size() > kFindingsShown) {
    text += "另有 " + std::to_string(found.size() - kFindingsShown) + " 处中断的计算留下的记录或临时文件没有在此列出，请查看工程文件夹 " +
            found[kFindingsShown].folder + " ！";
  }
  recoveries().clear();
  if (!text.empty()) WMessageBox(0, 3, 1, text, "警告！");
}

// The report of an earlier calculation is never shown as this one's. One message box
// names each file that could not be opened, written or put in its place, with the
// system's reason, and what the press kept; and each hidden file that it could not
// remove.
//
// Mended: a file that could not be opened was named without a reason, and a press
// whose folder takes no file gave a box for each file it tried; a refused press whose
// input-error book could not be written (a full disk) said that the files were not
// written in place of the input error, which comes first: the first result line keeps
// it, the others say that the files were not written.
void name_failed_writes() {
  name_recoveries();
  const std::vector<WriteFailure>& failed = write_failures();
  const std::vector<LeftBehind>& left = left_behind();
  if (failed.empty()) {
    if (!left_hidden(left).empty() || !unlocked().empty()) WMessageBox(0, 3, 1, left_hidden(left) + unlocked(), "警告！");
    return;
  }
  WMessageBox(0, 3, 1, not_written(failed) + kept(left) + left_hidden(left) + unlocked(), "错误！");
  bool data_file = false;
  for (const WriteFailure& f : failed) {
    if (f.file == unit(5).name() && !f.placing) data_file = true;
  }
  const std::string mixed = mixed_note(left);
  const char* note = failed.front().error == kFolderBusy ? kFolderBusyNote
                     : !mixed.empty()                    ? mixed.c_str()
                                                         : (data_file ? kDataFileNotWritten : kFilesNotWritten);
  Dialog* d = kit().current_dialog();
  if (d == nullptr || d->res == nullptr) return;
  const auto first = d->fields.find(1025);
  const bool refused = first != d->fields.end() && rtrim(first->second.text) == kInputError;
  for (const Control& c : d->res->controls) {
    if (c.kind != ControlKind::Result && c.kind != ControlKind::Report) continue;
    if (refused && c.id == 1025) continue;
    WDialogPutString(c.id, refused && note != kFolderBusyNote ? kFilesNotWritten : note);
  }
}

}  // namespace

void as_a_press(const std::function<void()>& calculate) {
  write_failures().clear();
  left_behind().clear();
  recoveries().clear();
  unlocked_folders().clear();
  {
    // A second press in the project folder waits in the program's own waits.
    FileBatch files([](int hundredths) { IOsWait(hundredths); });
    DataFileHold hold;
    calculate();
  }
  name_failed_writes();
}

void look_at_project_folder(const Shell& s) {
  recoveries().clear();
  recover_folder(s.path.slice(1, s.lpath));
  name_recoveries();
}

void run_sequence(Shell& s, int button) {
  const ModuleRow* row = s.row();
  if (row == nullptr) return;
  const Sequence& q = row->seq;
  if (q.custom) {
    q.custom(s, button);
    return;
  }
  if (button != q.button) return;
  size_t figure = 0;
  std::istringstream steps(q.order);
  std::string step;
  while (steps >> step) {
    if (step == "R") {
      if (q.read) q.read(s);
      // An input data file that could not be opened ends the press; a press that its
      // read-back refused goes on to name the input error first.
      if (!write_failures().empty() && s.ierr == 0) return;
      count_empty_lists(s);
      count_unset_check_boxes(s);
      count_unreadable_fields(s);
    } else if (step == "F") {
      if (!q.figures.empty()) {
        IGrSelect(3, 1003);
        q.figures[std::min(figure, q.figures.size() - 1)](s);
        ++figure;
      }
    } else if (step == "W") {
      WDialogShow(-1, 125, 0, 2);
    } else if (step == "O") {
      if (!open_files(s, *row)) return;
    } else if (step == "S") {
      put_status(1025);
    } else if (step == "S2") {
      put_status(1025);
      WDialogPutString(1026, " ");
    } else if (step == "M") {
      put_status(1049);
      put_status(1050);
    } else if (step == "N") {
      put_status(1049);
    } else if (step == "E") {
      if (s.ierr > 0) {
        if (q.on_error) q.on_error(s);
        ERRDEALW(s.module);
        return;
      }
      // The read-back accepted the press: its input data file takes its place. One
      // that cannot is not calculated, and the files of the last calculation stay.
      if (!keep_data_file()) {
        unit(8).discard();
        unit(9).discard();
        return;
      }
    } else if (step == "C") {
      if (q.calc) q.calc(s);
      // Whatever way the calculation ended, both files are closed now.
      unit(8).close();
      unit(9).close();
    } else if (step == "P") {
      // The files take their places before the report is read back from its own.
      if (!commit_files()) continue;
      PATHANDNAMEF(s.lpath, row->report, s.path);
      RDPUTSTR(s.path, s.report_buffer);
      WDialogPutString(q.report_field, from_gbk(s.report_buffer));
    } else if (step == "T") {
      if (q.checks) q.checks(s);
    } else if (step == "L") {
      if (q.lines) q.lines(s);
    } else if (step == "Z") {
      if (q.refuse && !q.refuse(s)) return;
    }
  }
  unit(8).close();
  unit(9).close();
}

void close_dialog(Shell&) {
  // A calculation in two stages (module 1001) leaves both files open between them; a
  // dialog closed before the second stage still leaves a complete book, both files
  // taking their places as a press's do.
  if (unit(8).writing() || unit(9).writing()) {
    as_a_press([] {
      if (unit(9).writing()) unit(9) << "\\end{document}" << endl;
      unit(9).close();
      unit(8).close();
    });
  }
  WDialogHide();
  WDialogUnload();
  OPENRMENU();
  ZOQTITLE();
}

void PROCESSBUTTON(Shell& s, int button) {
  s.stamp_date = IOsDate();
  s.stamp_time = IOsTime();
  const ModuleRow* row = s.row();
  if (s.registry().is_calculate_button(button)) {
    // Mended: a refused press rewrote the input data file with the values it took
    // (101's "-1" as "-1.00", a blank as blanks, 202's 1e-50 as 0.00), and a write that
    // failed on a full disk left the brief report and the book empty or cut, said nothing
    // and showed the result as written. The press writes its input data file only once
    // its read-back is accepted, every file is replaced whole, and a write that fails is
    // named with its file and the result fields say so.
    as_a_press([&] { run_sequence(s, button); });
  } else if (button == 1124) {
    if (row == nullptr || row->pane_open == 0) return;
    if (s.pane == 0) {
      WDialogSize(-1, row->pane_open);
      WDialogPutString(1124, "关闭简报");
    } else {
      WDialogSize(-1, row->pane_closed);
      WDialogPutString(1124, "打开简报");
    }
    s.pane = 1 - s.pane;
  } else if (button == 1125) {
    if (row == nullptr || !row->after_report_window) return;
    if (KHAVETDATA(s.lpath, s.path, 1, row->report) != 1) {
      std::string name(rtrim(row->report));
      WMessageBox(0, 3, 1, "工作路径中找不到报告：" + name + "！", "请重新选择路径。");
      return;
    }
    int handle = kit().WindowOpenChild2(39, -1, -1, 700, 600, "查看简报：");
    kit().WEditFile(s.path.text(), 2, 0, 4, 4);
    wait_for_close(handle);
    row->after_report_window(s);
  } else if (button == 2 || button == 1105) {
    close_dialog(s);
  }
}

}  // namespace zoq
