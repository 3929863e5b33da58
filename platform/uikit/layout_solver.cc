#include "platform/uikit/layout_solver.h"

#include <algorithm>
#include <cmath>

namespace uikit {
namespace {

// Coefficients smaller than this are rounding noise of earlier substitutions.
constexpr double kCoefficientEpsilon = 1e-9;
// Two layouts that differ by less than this (in points) are the same.
constexpr double kConstantEpsilon = 1e-6;

}  // namespace

void LinearExpression::add(int variable, double coefficient) {
  auto it = std::lower_bound(terms.begin(), terms.end(), variable,
                             [](const std::pair<int, double>& t, int v) { return t.first < v; });
  if (it != terms.end() && it->first == variable) {
    it->second += coefficient;
    if (std::abs(it->second) < kCoefficientEpsilon) terms.erase(it);
  } else if (std::abs(coefficient) >= kCoefficientEpsilon) {
    terms.insert(it, {variable, coefficient});
  }
}

void LinearExpression::addScaled(const LinearExpression& other, double factor) {
  std::vector<std::pair<int, double>> merged;
  merged.reserve(terms.size() + other.terms.size());
  std::size_t i = 0, j = 0;
  while (i < terms.size() || j < other.terms.size()) {
    if (j == other.terms.size() || (i < terms.size() && terms[i].first < other.terms[j].first)) {
      merged.push_back(terms[i++]);
    } else if (i == terms.size() || other.terms[j].first < terms[i].first) {
      merged.emplace_back(other.terms[j].first, other.terms[j].second * factor);
      ++j;
    } else {
      const double c = terms[i].second + other.terms[j].second * factor;
      if (std::abs(c) >= kCoefficientEpsilon) merged.emplace_back(terms[i].first, c);
      ++i;
      ++j;
    }
  }
  terms = std::move(merged);
  constant += other.constant * factor;
}

LinearSystem::LinearSystem(int variableCount)
    : solved_(variableCount), users_(variableCount), scratch_(variableCount, 0) {}

LinearExpression LinearSystem::substituted(const LinearExpression& expression) const {
  LinearExpression out;
  out.constant = expression.constant;
  auto accumulate = [&](int v, double c) {
    if (scratch_[v] == 0) touched_.push_back(v);
    scratch_[v] += c;
    if (scratch_[v] == 0) scratch_[v] = 1e-300;  // keeps `v` listed once
  };
  for (const auto& [v, c] : expression.terms) {
    if (const auto& solution = solved_[v]) {
      for (const auto& [f, fc] : solution->terms) accumulate(f, c * fc);
      out.constant += c * solution->constant;
    } else {
      accumulate(v, c);
    }
  }
  std::sort(touched_.begin(), touched_.end());
  for (int v : touched_) {
    if (std::abs(scratch_[v]) >= kCoefficientEpsilon) out.terms.emplace_back(v, scratch_[v]);
    scratch_[v] = 0;
  }
  touched_.clear();
  return out;
}

LinearSystem::AddResult LinearSystem::addEquality(const LinearExpression& expression) {
  LinearExpression row = substituted(expression);
  if (row.terms.empty()) {
    return std::abs(row.constant) < kConstantEpsilon ? AddResult::implied
                                                     : AddResult::contradiction;
  }
  // Pivot: among the well-conditioned coefficients, the variable that the
  // fewest solutions use, so the substitution below stays small.
  double largest = 0;
  for (const auto& term : row.terms) largest = std::max(largest, std::abs(term.second));
  std::size_t pivotAt = 0;
  std::size_t fewestUsers = static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i < row.terms.size(); ++i) {
    const auto& [v, c] = row.terms[i];
    if (std::abs(c) < 0.1 * largest) continue;
    if (users_[v].size() < fewestUsers) {
      fewestUsers = users_[v].size();
      pivotAt = i;
    }
  }
  const auto [pivot, pivotCoefficient] = row.terms[pivotAt];
  row.terms.erase(row.terms.begin() + static_cast<std::ptrdiff_t>(pivotAt));
  LinearExpression solution;
  solution.addScaled(row, -1 / pivotCoefficient);

  std::vector<int> users = std::move(users_[pivot]);
  users_[pivot].clear();
  for (int user : users) {
    LinearExpression& target = *solved_[user];
    auto it = std::find_if(target.terms.begin(), target.terms.end(),
                           [pivot](const auto& t) { return t.first == pivot; });
    if (it == target.terms.end()) continue;
    const double factor = it->second;
    target.terms.erase(it);
    for (const auto& term : solution.terms) {
      const bool had = std::any_of(target.terms.begin(), target.terms.end(),
                                   [&](const auto& t) { return t.first == term.first; });
      if (!had) users_[term.first].push_back(user);
    }
    target.addScaled(solution, factor);
  }
  for (const auto& term : solution.terms) users_[term.first].push_back(pivot);
  solved_[pivot] = std::move(solution);
  return AddResult::added;
}

double LinearSystem::value(int variable) const {
  return solved_[variable] ? solved_[variable]->constant : 0;
}

}  // namespace uikit
