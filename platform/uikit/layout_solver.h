// LinearSystem: the sparse substitution solver under the layout engine.
// Equalities over numbered variables are added one at a time; each one that
// is new solves one still-free variable, kept as an expression of the free
// ones, and that variable is substituted into every earlier solution that
// used it. A row already implied is reported as such, a row that cannot hold
// together with the earlier ones as a contradiction; neither changes the
// system. Free variables read as 0. Single-threaded; owns its data.
#ifndef PLATFORM_UIKIT_LAYOUT_SOLVER_H_
#define PLATFORM_UIKIT_LAYOUT_SOLVER_H_

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace uikit {

// sum(coefficient * variable) + constant; terms sorted by variable, with no
// zero coefficients.
struct LinearExpression {
  std::vector<std::pair<int, double>> terms;
  double constant = 0;

  void add(int variable, double coefficient);
  void addScaled(const LinearExpression& other, double factor);
};

class LinearSystem {
 public:
  enum class AddResult { added, implied, contradiction };

  explicit LinearSystem(int variableCount);

  // Adds `expression == 0`.
  AddResult addEquality(const LinearExpression& expression);
  bool isSolved(int variable) const { return solved_[variable].has_value(); }
  // The variable's value with every free variable at 0.
  double value(int variable) const;
  // The expression with every solved variable replaced by its solution.
  LinearExpression substituted(const LinearExpression& expression) const;

 private:
  std::vector<std::optional<LinearExpression>> solved_;
  // For each free variable, the solved variables whose solution uses it
  // (may name some that no longer do).
  std::vector<std::vector<int>> users_;
  mutable std::vector<double> scratch_;
  mutable std::vector<int> touched_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LAYOUT_SOLVER_H_
