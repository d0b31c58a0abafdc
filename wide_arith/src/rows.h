// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The one loop over a table of edge rows, for the compile-time checks of frame_rows.h,
// edge_rows.h and rounding_rows.h.
#ifndef WIDE_ARITH_SRC_ROWS_H_
#define WIDE_ARITH_SRC_ROWS_H_

#include <cstddef>

namespace wide_arith::internal {

// Whether holds(row) for every row.
template <typename Row, std::size_t kRows, typename Holds>
constexpr bool EveryRow(const Row (&rows)[kRows], Holds holds) {
  for (const Row& row : rows) {  // NOLINT(readability-use-anyofallof): constexpr only from C++20
    if (!holds(row)) {
      return false;
    }
  }
  return true;
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_ROWS_H_
