// SPDX-License-Identifier: MIT
// The GoogleTest tests' reporter: each mismatch from check.h or tables.h as one failure, with
// the operands that reproduce it.
#ifndef WIDE_ARITH_TESTS_REPORT_H_
#define WIDE_ARITH_TESTS_REPORT_H_

#include <gtest/gtest.h>

#include "check.h"

namespace report {

inline void Failure(const check::Mismatch& m) {
  char line[200];
  check::Describe(m, line, sizeof line);
  ADD_FAILURE() << line;
}

// The same, for operand set number i of the differential run.
inline void CaseFailure(long i, const check::Mismatch& m) {
  char line[200];
  check::Describe(m, line, sizeof line);
  ADD_FAILURE() << "case " << i << ": " << line;
}

}  // namespace report

#endif  // WIDE_ARITH_TESTS_REPORT_H_
