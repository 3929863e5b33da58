// LayoutSolver: the incremental simplex tableau under the layout engine, in
// the Cassowary manner. Rows are linear relations over numbered variables,
// each required or held at a priority:
//
// - A required equality carries a dummy variable fixed at 0 (its marker);
//   an inequality carries a slack variable >= 0 (its marker); a non-required
//   row carries error variables >= 0 (two for an equality, one for an
//   inequality) that measure how far it is missed.
// - The objective is lexicographic: one level per priority, each the sum of
//   that priority's errors, and a level is only ever traded for levels above
//   it. A higher priority is never given up for any amount of a lower one,
//   whatever the number of rows or the size of the coordinates.
// - A row is solved for one of its variables (a caller variable if it has
//   one, else its own marker or error when that keeps every row feasible,
//   else through an artificial variable minimised first). A required row
//   that cannot hold together with the required rows already added is
//   refused and leaves the tableau as it was.
// - A required equality that the caller will never change or remove, and
//   that can be solved for a caller variable, carries no dummy: its
//   constant is folded into the rows, so that chains of such rows stay
//   short. Changing or removing it marks the solver failed.
// - The primal simplex restores the optimum after a row is added or
//   removed; the dual simplex restores it after a constant changed. Both
//   choose their pivots by the smallest-index rule, which cannot cycle.
//
// Every public call but setConstant() leaves the tableau feasible and
// optimal, or marks it failed() (constant changes that made the required
// rows contradictory, a change to a row that is not editable, or a pivot
// limit reached on numerically hopeless input): the caller then builds a
// new solver. Variables that no row fixes
// read as 0.
// Single-threaded; owns its data.
#ifndef PLATFORM_UIKIT_LAYOUT_SOLVER_H_
#define PLATFORM_UIKIT_LAYOUT_SOLVER_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/uikit/layout_constraint.h"

namespace uikit {

// sum(coefficient * variable) + constant; terms sorted by variable, with no
// zero coefficients.
struct LinearExpression {
  std::vector<std::pair<int, double>> terms;
  double constant = 0;

  void add(int variable, double coefficient);
};

class LayoutSolver {
 public:
  // Rows at this priority or above are required.
  static constexpr float kRequired = 1000;

  LayoutSolver();

  // Makes room for this many more symbols (three per row at most, besides
  // the variables) and rows.
  void reserve(std::size_t symbols, std::size_t rows);
  // A new caller variable, unrestricted in sign.
  int newVariable();
  // Frees a variable that no row mentions any more.
  void freeVariable(int variable);

  // Adds `expression (relation) 0` at `priority` and re-optimises. Returns
  // the row's handle, or -1 for a required row that cannot hold with the
  // required rows already added (the rows are then as they were). Only an
  // `editable` row may later be given to setConstant() or remove().
  int add(const LinearExpression& expression, NSLayoutRelation relation, float priority,
          bool editable);
  void remove(int row);
  // Gives the row's expression the constant `constant`. Constants are
  // changed together: the tableau is made optimal again by reoptimize(),
  // which add() and remove() call first.
  void setConstant(int row, double constant);
  void reoptimize();

  bool failed() const { return failed_; }
  double value(int variable) const;
  // Whether the variable's value is fixed by the rows (it is basic). A
  // variable that is not is free and reads 0.
  bool isDetermined(int variable) const { return rowOf_[variable] >= 0; }

 private:
  enum class Kind : std::uint8_t { unused, variable, slack, error, dummy, artificial };

  struct Term {
    Term(int s, double c) : symbol(s), coefficient(c) {}
    int symbol;
    // Where the row stands in column_[symbol], while the row is in the
    // tableau; so that a term leaves its column in constant time.
    int slot = -1;
    double coefficient;
  };
  // basic = constant + sum(coefficient * symbol), terms sorted by symbol.
  struct Row {
    int basic = -1;
    double constant = 0;
    // The part of `constant` that comes from rows without a marker; the
    // rest follows the markers' constants.
    double base = 0;
    std::vector<Term> terms;
  };
  // One priority's part of the objective: a coefficient per symbol.
  struct Level {
    float priority;
    std::vector<double> coefficient;
  };
  struct Handle {
    int marker = -1;
    int other = -1;
    // The marker's coefficient in the row as first written.
    double markerSign = 1;
    float priority = kRequired;
    double constant = 0;
  };

  static double coefficientOf(const std::vector<Term>& terms, int symbol);
  int newSymbol(Kind kind);
  void releaseSymbol(int symbol);
  bool restricted(int symbol) const {
    return kind_[symbol] != Kind::variable && kind_[symbol] != Kind::unused;
  }
  bool pivotable(int symbol) const {
    return kind_[symbol] == Kind::slack || kind_[symbol] == Kind::error;
  }
  int levelFor(float priority);

  // The expression with every basic variable replaced by its row.
  Row expand(const LinearExpression& expression);
  // terms += factor * other, both sorted.
  void addScaled(std::vector<Term>& terms, std::span<const Term> other, double factor);
  int chooseSubject(const Row& row, const Handle& handle) const;
  // Makes `row` (solved for `basic`) a row of the tableau.
  int insertRow(Row row);
  void dropRow(int index);
  // Enters or removes row `index`'s term `t` in its symbol's column.
  void link(int index, Term& t);
  void unlink(int index, const Term& t);
  void solveFor(Row& row, int symbol);
  void substitute(int symbol, const Row& expression);
  void mergeInto(int index, const Row& expression, double factor, int skip);
  void pivot(int entering, int index);
  bool addWithArtificial(Row row, const Handle& handle);
  void markCandidate(int symbol);
  void markInfeasible(int index);
  int lexSign(int symbol, std::size_t levels) const;
  int chooseEntering(std::size_t levels);
  int chooseLeaving(int entering) const;
  int markerLeavingRow(int marker) const;
  double constantOf(const Row& row) const;
  void eraseSymbol(int symbol);
  void optimize(std::size_t levels);
  void dualOptimize();
  // Feasible (dual simplex), then optimal (primal simplex).
  void restore();
  bool spend();

  std::vector<Kind> kind_;
  std::vector<int> rowOf_;
  // For each symbol that is a row's marker, that row's handle.
  std::vector<int> markerOf_;
  // For each symbol, the rows whose terms name it.
  std::vector<std::vector<int>> column_;
  std::vector<int> freeSymbols_;
  std::vector<Row> rows_;
  std::vector<int> freeRows_;
  // levels_[0] is the artificial objective, used only while a row is added
  // through an artificial variable; the others by descending priority.
  std::vector<Level> levels_;
  std::vector<int> artificialTouched_;
  // Symbols whose objective coefficients changed since they were last seen
  // to be non-negative; the rest are known to be.
  std::vector<int> candidates_;
  std::vector<char> isCandidate_;
  std::vector<int> infeasible_;
  std::vector<char> isInfeasible_;
  std::vector<Handle> handles_;
  std::vector<int> freeHandles_;
  std::vector<Term> merged_;
  std::int64_t budget_ = 0;
  bool pending_ = false;  // constants changed since the last optimum
  bool failed_ = false;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LAYOUT_SOLVER_H_
