#pragma once
// The least concrete of a seismic frame, GB 50010 11.2.1-2: 框支梁、框支柱及抗震等级为一级的
// 框架梁、柱、节点，混凝土强度等级不应低于C30. Shared by the frame members of the families of
// beams, joints, column bars and column shear.
//
// The rule binds (不应): a design stops, a check goes on and says that the member does not
// meet it. It holds for the members of a frame: a shear wall (不宜低于C25 in the same
// clause) and a coupling beam of a wall are not frame members; a member whose dialog
// gives seismic design without its grade is not known to be of grade one.
#include <string>

namespace zoq {

// The concrete a frame member of grade one asks for, as a grade number (C30).
inline constexpr int kGradeOneFrameConcrete = 30;

// Whether a frame member of seismic grade `grade` (1 to 4; any other value non-seismic)
// of concrete grade number `cs` is below the rule: grade one and below C30.
bool below_frame_concrete(int grade, int cs);

// What the module does where the concrete is below the rule.
enum class FrameConcreteUse { Design, Check };

// The concrete below the rule, told where the user reads it.
struct FrameConcreteVerdict {
  bool below = false;
  // The one-line result of a field: "混凝土C25<C30,不满足规范11.2.1条(一级抗震框架梁),
  // 不能设计！" (a design) or "…,不满足要求！" (a check).
  std::string result;
  // The words that a check adds to a result line of its own (its capacity):
  // "混凝土C25<C30,不满足11.2.1条".
  std::string note;
  // The rule's name in a list of rules that a check's result says are not met:
  // "混凝土C25<C30(11.2.1条)".
  std::string name;
};

// Where the rule is not met: its line in the brief report (unit 8) and in the book (unit
// 9), which the caller has opened and whose input section it has written, and the texts
// for the result fields; nothing is written where it is met. `member` names the member as
// the lines say it ("框架梁", "框架柱", "框架节点"). A design that stops puts the result
// into its fields and ends the files (finish_files).
FrameConcreteVerdict frame_concrete(int grade, int cs, const char* member, FrameConcreteUse use);

// A design where the rule is not met: its lines, its result in field 1025, field 1026
// blank, both files ended; true where it stopped.
bool stopped_below_frame_concrete(int grade, int cs, const char* member);

}  // namespace zoq
