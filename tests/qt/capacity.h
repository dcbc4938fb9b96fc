#pragma once
// The capacity of a rectangular column's bars where they stand. A design that checks its
// bars by GB 50010 6.2.21 prints Nux, Nuy and Nu0 of each arrangement it tries, and one
// without an axial force or in tension (6.2.25) prints Mu in the plane of the moment; the
// bars that the result names are placed here as the preview draws them (or as the report
// counts them on each face), and those figures are worked out again from the clauses
// alone: the plane section (6.2.1), the stress block α1 fc over β1 xn and εcu of the
// concrete's grade (6.2.6), every bar at Es ε within ±fy (6.2.8-1, 6.2.1-5), the
// eccentricity ei that the report prints; Nu0 = fc (A − As above 3 %) + fy As (6.2.15).
// A figure printed that differs from the one of the bars as placed by more than
// kTolerance shows the calculation took its bars elsewhere than the preview and the
// book draw them.
#include <optional>
#include <string>
#include <vector>

#include "qt/provision.h"

namespace zoq::capacity {

// A bar as placed (mm from the section's left and bottom faces) and its diameter.
struct Bar {
  double x = 0, y = 0, d = 0;
};

// The concrete and the bars' steel of a section b × h.
struct Section {
  double b = 0, h = 0;
  double fc = 0, alpha1 = 1, beta1 = 0.8, ecu = 0.0033;
  double fy = 0, es = 2.0e5;
};

// The section of a concrete grade (C15 to C80, Table 4.1.4-1 and 6.2.6) and bars of fy
// (N/mm²); none outside the tables.
std::optional<Section> section_of(double b, double h, int grade, double fy);

// Nu of the section with its bars under N at the eccentricity ei (mm) in the direction
// of h (`across_h`, the Nux of 6.2.21) or of b, not above Nu0 (N).
double uniaxial(const Section& s, const std::vector<Bar>& bars, bool across_h, double ei);

// Nu0 = fc (A − As where As is above 3 % of A) + fy As (N).
double axial(const Section& s, const std::vector<Bar>& bars);

// Mu of the section without an axial force, in the plane of the moment (mx about the axis
// parallel to b, my about the one parallel to h), every bar at its strain (N·mm).
double bending(const Section& s, const std::vector<Bar>& bars, double mx, double my);

// The relative difference of a figure from the one worked out that shows another
// placement: 0.3 % (the bars 12 mm nearer the faces of a 600 mm section move Mu by 3 %).
inline constexpr double kTolerance = 0.003;

struct Fault {
  std::string what;
  double printed = 0;
  double worked = 0;
};

// The capacities that `report` (UTF-8) prints for the bars of the result of module 212,
// 213, 220 or 401, against those of the bars as placed; `fields` for the concrete's grade.
// Sets `compared` to the number of figures compared.
std::vector<Fault> compare(const std::string& report, const provision::Fields& fields, const std::vector<Bar>& bars,
                           double b, double h, int& compared);

}  // namespace zoq::capacity
