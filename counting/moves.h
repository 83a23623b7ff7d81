// The moves the counters are made of: the eight directions in their walking
// order, the orthogonal and diagonal subsets of them, and the knight's
// leaps, as constant (file, row) steps. Leans on nothing.
#pragma once

#include <array>
#include <cstddef>

namespace marv::counting {

// A change of file (to the right) and of row (downward, away from row 1).
struct Step {
  int df;
  int dr;
  friend constexpr bool operator==(Step, Step) = default;
};

inline constexpr Step kUpLeft{-1, -1};
inline constexpr Step kLeft{-1, 0};
inline constexpr Step kDownLeft{-1, +1};
inline constexpr Step kDown{0, +1};
inline constexpr Step kDownRight{+1, +1};
inline constexpr Step kRight{+1, 0};
inline constexpr Step kUpRight{+1, -1};
inline constexpr Step kUp{0, -1};

// All eight directions, anticlockwise as the board is shown: the order in
// which rays are walked.
inline constexpr std::array<Step, 8> kAllDirections{kUpLeft,    kLeft,  kDownLeft, kDown,
                                                    kDownRight, kRight, kUpRight,  kUp};
inline constexpr std::array<Step, 4> kOrthogonal{kLeft, kDown, kRight, kUp};
inline constexpr std::array<Step, 4> kDiagonal{kUpLeft, kDownLeft, kDownRight, kUpRight};

// The knight's leaps, clockwise from one file right and two rows up.
inline constexpr std::array<Step, 8> kKnightLeaps{
    {{+1, -2}, {+2, -1}, {+2, +1}, {+1, +2}, {-1, +2}, {-2, +1}, {-2, -1}, {-1, -2}}};

// |v|, for constant expressions.
constexpr int magnitude(int v) { return v < 0 ? -v : v; }

namespace detail {

template <std::size_t N>
constexpr bool allDistinct(const std::array<Step, N>& steps) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (steps[i] == steps[j]) return false;
  return true;
}

template <std::size_t N, typename Pred>
constexpr bool allOf(const std::array<Step, N>& steps, Pred pred) {
  for (const Step s : steps)
    if (!pred(s)) return false;
  return true;
}

// Whether `part` lists some of `whole`'s steps in `whole`'s order.
template <std::size_t M, std::size_t N>
constexpr bool inOrderOf(const std::array<Step, M>& part, const std::array<Step, N>& whole) {
  std::size_t at = 0;
  for (const Step s : part) {
    while (at < N && !(whole[at] == s)) ++at;
    if (at == N) return false;
    ++at;
  }
  return true;
}

constexpr bool isUnit(Step s) { return (s.df != 0 || s.dr != 0) && magnitude(s.df) <= 1 && magnitude(s.dr) <= 1; }
constexpr bool isOrthogonal(Step s) { return isUnit(s) && (s.df == 0) != (s.dr == 0); }
constexpr bool isDiagonal(Step s) { return isUnit(s) && s.df != 0 && s.dr != 0; }
constexpr bool isKnightLeap(Step s) {
  return magnitude(s.df) * magnitude(s.dr) == 2;  // one and two, either way round
}

// Each direction lies one eighth of a turn anticlockwise (as shown, rows
// downward) from the one before it, so the list is one full turn.
constexpr bool turnsAnticlockwise(const std::array<Step, 8>& dirs) {
  for (std::size_t i = 0; i < 8; ++i) {
    const Step a = dirs[i];
    const Step b = dirs[(i + 1) % 8];
    const int cross = a.df * b.dr - a.dr * b.df;  // below 0: b is anticlockwise of a
    const int dot = a.df * b.df + a.dr * b.dr;    // above 0: less than a quarter turn apart
    if (cross >= 0 || dot <= 0) return false;
  }
  return true;
}

}  // namespace detail

static_assert(detail::allDistinct(kAllDirections) && detail::allOf(kAllDirections, detail::isUnit));
static_assert(detail::turnsAnticlockwise(kAllDirections));
static_assert(detail::allOf(kOrthogonal, detail::isOrthogonal) && detail::allDistinct(kOrthogonal));
static_assert(detail::allOf(kDiagonal, detail::isDiagonal) && detail::allDistinct(kDiagonal));
static_assert(detail::inOrderOf(kOrthogonal, kAllDirections) && detail::inOrderOf(kDiagonal, kAllDirections));
static_assert(detail::allOf(kKnightLeaps, detail::isKnightLeap) && detail::allDistinct(kKnightLeaps));

}  // namespace marv::counting
