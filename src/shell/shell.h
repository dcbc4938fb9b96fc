#pragma once
// The shell's state for the whole run: the module code, the report-pane flag, the
// working path, the error counts, the variables of the dialog routines on both sides
// (the shell's input variables that the fill mode and the previews use, and the
// dispatcher's store that the read-back and the calculation use), and what the main
// program hands to every push button.
#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "kernel/bank.h"
#include "kit/kit.h"
#include "text/paths.h"

namespace zoq {

class Registry;
struct ModuleRow;

class Shell {
 public:
  explicit Shell(const Registry& registry);

  const Registry& registry() const { return registry_; }
  // The row of the current module, or nothing when the module is not built.
  const ModuleRow* row() const;

  int module = 0;      // the module whose dialog was opened last
  int pane = 0;        // report pane: 0 closed, 1 open
  int lpath = 11;      // length of the project folder in the working path
  WorkingPath path;    // the working path
  int shell_ierr = 0;  // the shell's error count (fill mode)
  int ierr = 0;        // the dispatcher's error count (read-back)

  // Variables of the main program handed to every push button.
  int JZS = 0;  // the number of tie legs
  int J401 = 0; // a variable of module 401

  // The time stamp that each push button reads.
  Date stamp_date;
  TimeOfDay stamp_time;

  // The data bank, rebuilt at every start; the bar-layout lookups read it.
  RecordStore bank;

  // The report buffer (6,000 GBK bytes) and the shell's result text (95 bytes).
  std::string report_buffer = std::string(6000, ' ');
  std::string result_text = std::string(95, ' ');

  // The shell's input variables of one dialog routine (fill mode and previews).
  template <class T>
  T& fill_vars() {
    return get<T>(fill_);
  }
  // The dispatcher's variables of one dialog routine (read-back and calculation).
  template <class T>
  T& calc_vars() {
    return get<T>(calc_);
  }
  // What a module keeps while its dialog stays open; cleared when an input item opens
  // a dialog.
  template <class T>
  T& session() {
    return get<T>(session_);
  }
  void clear_session() { session_.clear(); }

 private:
  template <class T>
  static T& get(std::map<std::type_index, std::any>& m) {
    auto& slot = m[std::type_index(typeid(T))];
    if (!slot.has_value()) slot = std::make_shared<T>();
    return *std::any_cast<std::shared_ptr<T>&>(slot);
  }

  const Registry& registry_;
  std::map<std::type_index, std::any> fill_;
  std::map<std::type_index, std::any> calc_;
  std::map<std::type_index, std::any> session_;
};

}  // namespace zoq
