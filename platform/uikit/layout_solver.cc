#include "platform/uikit/layout_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace uikit {
namespace {

// Coefficients and constants smaller than this are rounding noise.
constexpr double kEpsilon = 1e-9;
// Pivots one call may make, per row and symbol of the tableau, before the
// input is taken as numerically hopeless.
constexpr std::int64_t kPivotsPerSize = 50;

bool nearZero(double value) { return std::abs(value) < kEpsilon; }

}  // namespace

void LinearExpression::add(int variable, double coefficient) {
  auto it = std::lower_bound(terms.begin(), terms.end(), variable,
                             [](const std::pair<int, double>& t, int v) { return t.first < v; });
  if (it != terms.end() && it->first == variable) {
    it->second += coefficient;
    if (nearZero(it->second)) terms.erase(it);
  } else if (!nearZero(coefficient)) {
    terms.insert(it, {variable, coefficient});
  }
}

LayoutSolver::LayoutSolver() { levels_.push_back({std::numeric_limits<float>::infinity(), {}}); }

// Symbols.

int LayoutSolver::newSymbol(Kind kind) {
  if (!freeSymbols_.empty()) {
    const int symbol = freeSymbols_.back();
    freeSymbols_.pop_back();
    kind_[symbol] = kind;
    return symbol;
  }
  const int symbol = static_cast<int>(kind_.size());
  kind_.push_back(kind);
  rowOf_.push_back(-1);
  column_.emplace_back();
  isCandidate_.push_back(0);
  markerOf_.push_back(-1);
  for (Level& level : levels_) level.coefficient.push_back(0);
  return symbol;
}

void LayoutSolver::releaseSymbol(int symbol) {
  kind_[symbol] = Kind::unused;
  freeSymbols_.push_back(symbol);
}

int LayoutSolver::newVariable() { return newSymbol(Kind::variable); }

void LayoutSolver::freeVariable(int variable) { eraseSymbol(variable); }

void LayoutSolver::eraseSymbol(int symbol) {
  if (rowOf_[symbol] >= 0) dropRow(rowOf_[symbol]);
  for (int index : column_[symbol]) {
    auto& terms = rows_[index].terms;
    auto it = std::lower_bound(terms.begin(), terms.end(), symbol,
                               [](const Term& t, int s) { return t.symbol < s; });
    terms.erase(it);
  }
  column_[symbol].clear();
  for (Level& level : levels_) level.coefficient[symbol] = 0;
  markerOf_[symbol] = -1;
  releaseSymbol(symbol);
}

int LayoutSolver::levelFor(float priority) {
  auto it = std::find_if(levels_.begin() + 1, levels_.end(),
                         [&](const Level& level) { return level.priority <= priority; });
  if (it == levels_.end() || it->priority != priority) {
    std::vector<double> coefficient;
    coefficient.reserve(kind_.capacity());
    coefficient.resize(kind_.size(), 0);
    it = levels_.insert(it, {priority, std::move(coefficient)});
  }
  return static_cast<int>(it - levels_.begin());
}

// Rows.

LayoutSolver::Row LayoutSolver::expand(const LinearExpression& expression) {
  Row row;
  row.constant = expression.constant;
  row.base = expression.constant;
  for (const auto& [variable, coefficient] : expression.terms) {
    if (rowOf_[variable] >= 0) {
      const Row& basic = rows_[rowOf_[variable]];
      row.constant += coefficient * basic.constant;
      row.base += coefficient * basic.base;
      addScaled(row.terms, basic.terms, coefficient);
    } else {
      const Term single[] = {{variable, coefficient}};
      addScaled(row.terms, single, 1);
    }
  }
  return row;
}

void LayoutSolver::addScaled(std::vector<Term>& terms, std::span<const Term> other, double factor) {
  merged_.clear();
  std::size_t i = 0, j = 0;
  while (i < terms.size() || j < other.size()) {
    if (j == other.size() || (i < terms.size() && terms[i].symbol < other[j].symbol)) {
      merged_.push_back(terms[i++]);
    } else if (i == terms.size() || other[j].symbol < terms[i].symbol) {
      const double c = factor * other[j].coefficient;
      if (!nearZero(c)) merged_.push_back({other[j].symbol, c});
      ++j;
    } else {
      const double c = terms[i].coefficient + factor * other[j].coefficient;
      if (!nearZero(c)) merged_.push_back({terms[i].symbol, c});
      ++i;
      ++j;
    }
  }
  terms.swap(merged_);
}

namespace {

// Room for `size` elements; capacity at least doubles when it grows, so
// that reserving a little more on every pass stays amortised.
template <class Vector>
void grow(Vector& v, std::size_t size) {
  if (size > v.capacity()) v.reserve(std::max(size, 2 * v.capacity()));
}

}  // namespace

void LayoutSolver::reserve(std::size_t symbols, std::size_t rows) {
  symbols += kind_.size();
  grow(kind_, symbols);
  grow(rowOf_, symbols);
  grow(column_, symbols);
  grow(isCandidate_, symbols);
  grow(markerOf_, symbols);
  for (Level& level : levels_) grow(level.coefficient, symbols);
  rows += rows_.size();
  grow(rows_, rows);
  grow(isInfeasible_, rows);
  grow(handles_, rows);
}

int LayoutSolver::insertRow(Row row) {
  int index;
  if (!freeRows_.empty()) {
    index = freeRows_.back();
    freeRows_.pop_back();
    rows_[index] = std::move(row);
  } else {
    index = static_cast<int>(rows_.size());
    rows_.push_back(std::move(row));
    isInfeasible_.push_back(0);
  }
  for (Term& t : rows_[index].terms) link(index, t);
  const Row& inserted = rows_[index];
  rowOf_[inserted.basic] = index;
  if (restricted(inserted.basic) && inserted.constant < -kEpsilon) markInfeasible(index);
  return index;
}

void LayoutSolver::dropRow(int index) {
  Row& row = rows_[index];
  for (const Term& t : row.terms) unlink(index, t);
  rowOf_[row.basic] = -1;
  row = Row();
  freeRows_.push_back(index);
}

void LayoutSolver::link(int index, Term& t) {
  auto& column = column_[t.symbol];
  t.slot = static_cast<int>(column.size());
  column.push_back(index);
}

void LayoutSolver::unlink(int index, const Term& t) {
  auto& column = column_[t.symbol];
  const int last = column.back();
  if (last != index) {
    // The last entry moves into the freed place; its term learns where.
    auto& terms = rows_[last].terms;
    std::lower_bound(terms.begin(), terms.end(), t.symbol, [](const Term& u, int s) {
      return u.symbol < s;
    })->slot = t.slot;
    column[t.slot] = last;
  }
  column.pop_back();
}

void LayoutSolver::solveFor(Row& row, int symbol) {
  auto it = std::lower_bound(row.terms.begin(), row.terms.end(), symbol,
                             [](const Term& t, int s) { return t.symbol < s; });
  const double factor = -1 / it->coefficient;
  row.terms.erase(it);
  row.constant *= factor;
  row.base *= factor;
  for (Term& t : row.terms) t.coefficient *= factor;
  row.basic = symbol;
}

void LayoutSolver::mergeInto(int index, const Row& expression, double factor, int skip) {
  Row& row = rows_[index];
  const auto& a = row.terms;
  const auto& b = expression.terms;
  merged_.clear();
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && a[i].symbol == skip) {
      ++i;
    } else if (j == b.size() || (i < a.size() && a[i].symbol < b[j].symbol)) {
      merged_.push_back(a[i++]);
    } else if (i == a.size() || b[j].symbol < a[i].symbol) {
      const double c = factor * b[j].coefficient;
      if (!nearZero(c)) {
        merged_.emplace_back(b[j].symbol, c);
        link(index, merged_.back());
      }
      ++j;
    } else {
      const double c = a[i].coefficient + factor * b[j].coefficient;
      if (nearZero(c)) {
        unlink(index, a[i]);
      } else {
        merged_.push_back(a[i]);
        merged_.back().coefficient = c;
      }
      ++i;
      ++j;
    }
  }
  row.terms.swap(merged_);
  row.constant += factor * expression.constant;
  row.base += factor * expression.base;
}

void LayoutSolver::substitute(int symbol, const Row& expression) {
  std::vector<int> users;
  users.swap(column_[symbol]);
  for (int index : users) {
    const double factor = coefficientOf(rows_[index].terms, symbol);
    mergeInto(index, expression, factor, symbol);
    const Row& row = rows_[index];
    if (restricted(row.basic) && row.constant < -kEpsilon) markInfeasible(index);
  }
  for (std::size_t k = 0; k < levels_.size(); ++k) {
    auto& coefficient = levels_[k].coefficient;
    const double factor = coefficient[symbol];
    if (factor == 0) continue;
    coefficient[symbol] = 0;
    if (nearZero(factor)) continue;
    for (const Term& t : expression.terms) {
      coefficient[t.symbol] += factor * t.coefficient;
      markCandidate(t.symbol);
      if (k == 0) artificialTouched_.push_back(t.symbol);
    }
  }
}

void LayoutSolver::pivot(int entering, int index) {
  Row& row = rows_[index];
  const int leaving = row.basic;
  auto it = std::lower_bound(row.terms.begin(), row.terms.end(), entering,
                             [](const Term& t, int s) { return t.symbol < s; });
  const double factor = -1 / it->coefficient;
  unlink(index, *it);
  row.terms.erase(it);
  row.constant *= factor;
  row.base *= factor;
  for (Term& t : row.terms) t.coefficient *= factor;
  auto at = std::lower_bound(row.terms.begin(), row.terms.end(), leaving,
                             [](const Term& t, int s) { return t.symbol < s; });
  link(index, *row.terms.insert(at, {leaving, -factor}));
  row.basic = entering;
  rowOf_[leaving] = -1;
  rowOf_[entering] = index;
  if (restricted(entering) && row.constant < -kEpsilon) markInfeasible(index);
  markCandidate(leaving);
  substitute(entering, rows_[index]);
}

double LayoutSolver::coefficientOf(const std::vector<Term>& terms, int symbol) {
  auto it = std::lower_bound(terms.begin(), terms.end(), symbol,
                             [](const Term& t, int s) { return t.symbol < s; });
  return it != terms.end() && it->symbol == symbol ? it->coefficient : 0;
}

// Adding and removing rows.

int LayoutSolver::add(const LinearExpression& expression, NSLayoutRelation relation, float priority,
                      bool editable) {
  reoptimize();
  if (failed_) return -1;
  budget_ = kPivotsPerSize * static_cast<std::int64_t>(rows_.size() + kind_.size()) + 1000;
  const bool required = priority >= kRequired;
  Handle handle;
  handle.priority = required ? kRequired : priority;
  handle.constant = expression.constant;
  Row row = expand(expression);
  auto insertTerm = [&row](int symbol, double coefficient) {
    auto at = std::lower_bound(row.terms.begin(), row.terms.end(), symbol,
                               [](const Term& t, int s) { return t.symbol < s; });
    row.terms.insert(at, {symbol, coefficient});
  };
  Level* level = required ? nullptr : &levels_[levelFor(priority)];
  auto newError = [&](double coefficient) {
    const int error = newSymbol(Kind::error);
    insertTerm(error, coefficient);
    level->coefficient[error] += 1;
    return error;
  };
  if (relation == NSLayoutRelation::equal) {
    if (required) {
      if (editable || chooseSubject(row, handle) < 0) {
        handle.marker = newSymbol(Kind::dummy);
        insertTerm(handle.marker, 1);
      }
    } else {
      // expression == plus - minus
      handle.marker = newError(-1);
      handle.other = newError(1);
    }
    handle.markerSign = required ? 1 : -1;
  } else {
    // expression >= 0 is expression - slack (+ error) == 0; <= the mirror.
    const double sign = relation == NSLayoutRelation::greaterThanOrEqual ? -1 : 1;
    handle.marker = newSymbol(Kind::slack);
    insertTerm(handle.marker, sign);
    handle.markerSign = sign;
    if (!required) handle.other = newError(-sign);
  }

  if (handle.marker >= 0) row.base -= expression.constant;  // carried by the marker
  if (row.constant < 0) {
    row.constant = -row.constant;
    row.base = -row.base;
    for (Term& t : row.terms) t.coefficient = -t.coefficient;
  }
  int subject = chooseSubject(row, handle);
  bool added = true;
  if (subject < 0 && std::all_of(row.terms.begin(), row.terms.end(), [this](const Term& t) {
        return kind_[t.symbol] == Kind::dummy;
      })) {
    // Only fixed symbols: the row is implied by the required rows, or
    // contradicts them.
    if (nearZero(row.constant)) {
      subject = handle.marker;
    } else {
      added = false;
    }
  }
  if (subject >= 0) {
    solveFor(row, subject);
    substitute(subject, row);
    insertRow(std::move(row));
  } else if (added) {
    added = addWithArtificial(std::move(row), handle);
  }
  if (!added) {
    eraseSymbol(handle.marker);  // only rows with a marker can be refused
    restore();
    return -1;
  }
  int id;
  if (!freeHandles_.empty()) {
    id = freeHandles_.back();
    freeHandles_.pop_back();
    handles_[id] = handle;
  } else {
    id = static_cast<int>(handles_.size());
    handles_.push_back(handle);
  }
  if (handle.marker >= 0) markerOf_[handle.marker] = id;
  restore();
  return id;
}

int LayoutSolver::chooseSubject(const Row& row, const Handle& handle) const {
  // A caller variable first: among its well-conditioned coefficients, the
  // one the fewest rows name, so the substitution stays small.
  double largest = 0;
  for (const Term& t : row.terms) {
    if (kind_[t.symbol] == Kind::variable) largest = std::max(largest, std::abs(t.coefficient));
  }
  int best = -1;
  for (const Term& t : row.terms) {
    if (kind_[t.symbol] != Kind::variable || std::abs(t.coefficient) < 0.1 * largest) continue;
    if (best < 0 || column_[t.symbol].size() < column_[best].size()) best = t.symbol;
  }
  if (best >= 0) return best;
  // Else the row's own marker or error, which no other row names, when
  // solving for it keeps it non-negative (the constant is).
  for (int own : {handle.marker, handle.other}) {
    if (own >= 0 && pivotable(own) && coefficientOf(row.terms, own) < 0) return own;
  }
  return -1;
}

bool LayoutSolver::addWithArtificial(Row row, const Handle& handle) {
  const int artificial = newSymbol(Kind::artificial);
  row.basic = artificial;
  auto& objective = levels_[0].coefficient;
  for (const Term& t : row.terms) {
    objective[t.symbol] = t.coefficient;
    artificialTouched_.push_back(t.symbol);
    markCandidate(t.symbol);
  }
  insertRow(std::move(row));
  optimize(1);
  bool success = true;
  if (const int index = rowOf_[artificial]; index >= 0) {
    const Row& left = rows_[index];
    if (!nearZero(left.constant) || left.terms.empty()) {
      success = left.terms.empty() && nearZero(left.constant);
      dropRow(index);
    } else {
      // Still basic at 0: swap it out for any other symbol of its row,
      // preferring one that may move, else the row's own dummy marker (the
      // row is then implied).
      int entering = -1;
      for (const Term& t : left.terms) {
        if (pivotable(t.symbol)) {
          entering = t.symbol;
          break;
        }
      }
      if (entering < 0) {
        entering = coefficientOf(left.terms, handle.marker) != 0 ? handle.marker
                                                                 : left.terms.front().symbol;
      }
      pivot(entering, index);
    }
  }
  eraseSymbol(artificial);
  for (int symbol : artificialTouched_) objective[symbol] = 0;
  artificialTouched_.clear();
  return success;
}

void LayoutSolver::remove(int id) {
  reoptimize();
  if (failed_) return;
  const Handle handle = handles_[id];
  if (handle.marker < 0) {
    failed_ = true;  // not editable: the caller builds the tableau afresh
    return;
  }
  freeHandles_.push_back(id);
  budget_ = kPivotsPerSize * static_cast<std::int64_t>(rows_.size() + kind_.size()) + 1000;
  // The row's errors leave the objective.
  for (int error : {handle.marker, handle.other}) {
    if (error < 0 || kind_[error] != Kind::error) continue;
    auto& objective = levels_[levelFor(handle.priority)].coefficient;
    if (rowOf_[error] >= 0) {
      for (const Term& t : rows_[rowOf_[error]].terms) {
        objective[t.symbol] -= t.coefficient;
        markCandidate(t.symbol);
      }
    } else {
      objective[error] -= 1;
      markCandidate(error);
    }
  }
  // Then the row itself: the one that solves for the marker, after making
  // the marker basic if it is not.
  if (rowOf_[handle.marker] < 0) {
    const int index = markerLeavingRow(handle.marker);
    if (index >= 0) pivot(handle.marker, index);
  }
  eraseSymbol(handle.marker);
  if (handle.other >= 0) eraseSymbol(handle.other);
  restore();
}

int LayoutSolver::markerLeavingRow(int marker) const {
  // A row solved for a dummy (an implied required row) first: the rows
  // implied through this one keep their constants, and only dummies, at 0.
  // Else a restricted row that stays feasible (least ratio), then a
  // restricted row on the other side, then a row of a caller variable.
  int implied = -1;
  for (int index : column_[marker]) {
    const int basic = rows_[index].basic;
    if (kind_[basic] == Kind::dummy && (implied < 0 || basic < rows_[implied].basic)) {
      implied = index;
    }
  }
  if (implied >= 0) return implied;
  int first = -1, second = -1, third = -1;
  double firstRatio = 0, secondRatio = 0;
  auto better = [this](int candidate, double ratio, int current, double currentRatio) {
    return current < 0 || ratio < currentRatio - kEpsilon ||
           (ratio <= currentRatio + kEpsilon && rows_[candidate].basic < rows_[current].basic);
  };
  for (int index : column_[marker]) {
    const Row& row = rows_[index];
    const double c = coefficientOf(row.terms, marker);
    if (!restricted(row.basic)) {
      if (third < 0 || row.basic < rows_[third].basic) third = index;
    } else if (c < 0) {
      const double ratio = -row.constant / c;
      if (better(index, ratio, first, firstRatio)) {
        first = index;
        firstRatio = ratio;
      }
    } else {
      const double ratio = row.constant / c;
      if (better(index, ratio, second, secondRatio)) {
        second = index;
        secondRatio = ratio;
      }
    }
  }
  return first >= 0 ? first : second >= 0 ? second : third;
}

void LayoutSolver::setConstant(int id, double constant) {
  if (failed_) return;
  Handle& handle = handles_[id];
  if (constant == handle.constant) return;
  if (handle.marker < 0) {
    failed_ = true;  // not editable: the caller builds the tableau afresh
    return;
  }
  handle.constant = constant;
  pending_ = true;
  // The marker occurs in this row alone: the rows whose constants follow
  // this one are those that name the marker, or solve for it.
  if (const int basic = rowOf_[handle.marker]; basic >= 0) {
    markInfeasible(basic);
  } else {
    for (int index : column_[handle.marker]) markInfeasible(index);
  }
}

double LayoutSolver::constantOf(const Row& row) const {
  // With every parametric symbol at 0 the constants solve the rows as first
  // written; they are linear in those rows' constants, and a row's marker
  // carries its constant into every tableau row that names it (a shift of
  // the marker by constant / sign is the same change); the constants of
  // rows without a marker are folded into `base`. Summing afresh keeps
  // changed constants from drifting by rounding pass after pass.
  double constant = row.base;
  if (const int own = markerOf_[row.basic]; own >= 0) {
    constant -= handles_[own].constant / handles_[own].markerSign;
  }
  for (const Term& t : row.terms) {
    if (const int h = markerOf_[t.symbol]; h >= 0) {
      constant += t.coefficient * handles_[h].constant / handles_[h].markerSign;
    }
  }
  return constant;
}

void LayoutSolver::reoptimize() {
  if (failed_ || !pending_) return;
  pending_ = false;
  for (int index : infeasible_) {
    Row& row = rows_[index];
    if (row.basic < 0) continue;
    row.constant = constantOf(row);
    // A row solved for a dummy is implied by the other required rows; when
    // its constant moved off 0 they contradict each other.
    if (kind_[row.basic] == Kind::dummy && !nearZero(row.constant)) {
      failed_ = true;
      return;
    }
  }
  budget_ = kPivotsPerSize * static_cast<std::int64_t>(rows_.size() + kind_.size()) + 1000;
  restore();
}

double LayoutSolver::value(int variable) const {
  return rowOf_[variable] >= 0 ? rows_[rowOf_[variable]].constant : 0;
}

// The simplex.

void LayoutSolver::markCandidate(int symbol) {
  if (isCandidate_[symbol]) return;
  isCandidate_[symbol] = 1;
  candidates_.push_back(symbol);
}

void LayoutSolver::markInfeasible(int index) {
  if (isInfeasible_[index]) return;
  isInfeasible_[index] = 1;
  infeasible_.push_back(index);
}

int LayoutSolver::lexSign(int symbol, std::size_t levels) const {
  for (std::size_t k = 0; k < levels; ++k) {
    const double c = levels_[k].coefficient[symbol];
    if (c < -kEpsilon) return -1;
    if (c > kEpsilon) return 1;
  }
  return 0;
}

int LayoutSolver::chooseEntering(std::size_t levels) {
  const bool all = levels == levels_.size();
  int best = -1;
  for (std::size_t i = 0; i < candidates_.size();) {
    const int symbol = candidates_[i];
    const bool eligible = pivotable(symbol) && rowOf_[symbol] < 0;
    const int sign = eligible ? lexSign(symbol, levels) : 0;
    if (sign < 0) {
      if (best < 0 || symbol < best) best = symbol;
      ++i;
    } else if (all || !eligible) {
      isCandidate_[symbol] = 0;
      candidates_[i] = candidates_.back();
      candidates_.pop_back();
    } else {
      ++i;
    }
  }
  return best;
}

int LayoutSolver::chooseLeaving(int entering) const {
  int best = -1;
  double bestRatio = 0;
  for (int index : column_[entering]) {
    const Row& row = rows_[index];
    if (!restricted(row.basic)) continue;
    const double c = coefficientOf(row.terms, entering);
    double ratio;
    if (kind_[row.basic] == Kind::dummy) {
      ratio = 0;  // fixed at 0: blocks any move
    } else if (c < -kEpsilon) {
      ratio = std::max(0.0, row.constant) / -c;
    } else {
      continue;
    }
    if (best < 0 || ratio < bestRatio - kEpsilon ||
        (ratio <= bestRatio + kEpsilon && row.basic < rows_[best].basic)) {
      best = index;
      bestRatio = ratio;
    }
  }
  return best;
}

bool LayoutSolver::spend() {
  if (--budget_ >= 0) return true;
  failed_ = true;
  return false;
}

void LayoutSolver::optimize(std::size_t levels) {
  while (!failed_) {
    const int entering = chooseEntering(levels);
    if (entering < 0) return;
    const int index = chooseLeaving(entering);
    if (index < 0) {
      // Unbounded: only rounding noise in a bounded objective can say so.
      // Forget the symbol until its coefficients change again.
      isCandidate_[entering] = 0;
      candidates_.erase(std::find(candidates_.begin(), candidates_.end(), entering));
      continue;
    }
    if (!spend()) return;
    pivot(entering, index);
  }
}

void LayoutSolver::restore() {
  dualOptimize();
  optimize(levels_.size());
}

void LayoutSolver::dualOptimize() {
  while (!failed_) {
    // Leaving: the infeasible row with the smallest basic symbol.
    int index = -1;
    for (std::size_t i = 0; i < infeasible_.size();) {
      const int candidate = infeasible_[i];
      const Row& row = rows_[candidate];
      if (row.basic < 0 || !restricted(row.basic) || row.constant >= -kEpsilon) {
        isInfeasible_[candidate] = 0;
        infeasible_[i] = infeasible_.back();
        infeasible_.pop_back();
        continue;
      }
      if (index < 0 || row.basic < rows_[index].basic) index = candidate;
      ++i;
    }
    if (index < 0) return;
    // Entering: the symbol that raises the row at the least cost, compared
    // level by level.
    const Row& row = rows_[index];
    int entering = -1;
    double enteringCoefficient = 0;
    for (const Term& t : row.terms) {
      if (!pivotable(t.symbol) || t.coefficient <= kEpsilon) continue;
      bool better = entering < 0;
      for (std::size_t k = 0; !better; ++k) {
        if (k == levels_.size()) {
          better = t.symbol < entering;
          break;
        }
        const double a = levels_[k].coefficient[t.symbol] / t.coefficient;
        const double b = levels_[k].coefficient[entering] / enteringCoefficient;
        if (a > b + kEpsilon) break;
        better = a < b - kEpsilon;
      }
      if (better) {
        entering = t.symbol;
        enteringCoefficient = t.coefficient;
      }
    }
    if (entering < 0) {
      failed_ = true;  // the required rows no longer hold together
      return;
    }
    if (!spend()) return;
    pivot(entering, index);
  }
}

}  // namespace uikit
