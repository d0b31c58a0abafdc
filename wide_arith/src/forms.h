// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// Which form of each step this build runs: every choice that follows the target or the build is
// made here, and nowhere else. The forms of a step give the same results everywhere and differ
// only in speed or size; prodquo.h and mulshr64.h write each form, and the tests call every form
// on every host.
//
// The rule is the width of the general registers: where they hold 64 bits, a 64-bit shift, add
// or select is one instruction, and where they hold 32, a chain of 32-bit ones with carries
// between them. The width of a pointer does not tell it: wasm32 has 32-bit pointers but 64-bit
// integers that its engines run as 64-bit machine operations, and so do x86-64's x32 and
// AArch64's ILP32. So the targets whose registers are 64 bits wide are named, and every other
// target with 64-bit pointers is taken to have them too (the kernel's kWideRegisters, which
// the inline ratio reads as well). The measurements the rule rests on are in
// docs/performance.md, "Forms and the target".
//
// Built with -DWIDE_ARITH_REGISTER_BITS=32 or =64, the library takes the forms for that width on
// any target: the results stay the same, only the speed changes.
#ifndef WIDE_ARITH_SRC_FORMS_H_
#define WIDE_ARITH_SRC_FORMS_H_

#if !defined(__cplusplus) || \
    (__cplusplus < 201703L && (!defined(_MSVC_LANG) || _MSVC_LANG < 201703L))
#error "wide_arith's sources are C++17: compile them with -std=c++17 or later"
#endif

#include <cstdint>

#include "wide_arith/wide_arith.h"  // the rule's targets, which the inline ratio follows too

namespace wide_arith::internal {

#if defined(WIDE_ARITH_REGISTER_BITS)
#if WIDE_ARITH_REGISTER_BITS != 32 && WIDE_ARITH_REGISTER_BITS != 64
#error "WIDE_ARITH_REGISTER_BITS must be 32 or 64"
#endif
inline constexpr bool kWideRegisters = WIDE_ARITH_REGISTER_BITS == 64;
#else
inline constexpr bool kWideRegisters = detail::kWideRegisters;
#endif

// MulShr64's shift: in two 64-bit halves, or in 32-bit words.
enum class ShiftForm { kFor64, kFor32 };
inline constexpr ShiftForm kShiftForm = kWideRegisters ? ShiftForm::kFor64 : ShiftForm::kFor32;

// Prodquo's long division follows the register width too, except on 32-bit x86, where each
// compiler runs a different form fastest: clang keeps the 64-bit form's compare and select as a
// subtract with borrow and conditional moves, and g++ makes a branch of that select, whose time
// would follow the operands, but runs the form that adds back 2d fastest. Elsewhere with 32-bit
// registers (32-bit ARM, Cortex-M) the form for 32-bit registers takes the fewest instructions. A
// forced register width takes its own form. Built for size, every target takes the form for
// 32-bit registers, whose steps run in a loop (kOneCopy below): a few hundred bytes where the
// unrolled form for 64-bit registers takes kilobytes, and g++ and clang at -Os make that form's
// select a branch on x86-64.
enum class LongDivisionForm { kFor64, kFor32, kAddBack };
#if defined(__OPTIMIZE_SIZE__)
inline constexpr LongDivisionForm kLongDivisionForm = LongDivisionForm::kFor32;
#elif !defined(WIDE_ARITH_REGISTER_BITS) && defined(__i386__) && defined(__clang__)
inline constexpr LongDivisionForm kLongDivisionForm = LongDivisionForm::kFor64;
#elif !defined(WIDE_ARITH_REGISTER_BITS) && defined(__i386__) && defined(__GNUC__)
inline constexpr LongDivisionForm kLongDivisionForm = LongDivisionForm::kAddBack;
#else
inline constexpr LongDivisionForm kLongDivisionForm =
    kWideRegisters ? LongDivisionForm::kFor64 : LongDivisionForm::kFor32;
#endif

// The long division that only an unsigned divisor above 2^63 takes has two forms: a compare and a
// select a step, where the long division above runs its form for 64-bit registers (which keeps the
// select off a branch there), and elsewhere a step that adds d by the sign of what it carries.
inline constexpr LongDivisionForm kAbove63Form = kLongDivisionForm == LongDivisionForm::kFor64
                                                     ? LongDivisionForm::kFor64
                                                     : LongDivisionForm::kFor32;

// The long divisions a routine runs, for a divisor up to 2^63 and for an unsigned one above: a
// type, so that the routines take it as a template argument and pass it down, this build's from
// the entry points and any other from the tests.
template <LongDivisionForm kUpTo63Form, LongDivisionForm kAbove63Form>
struct LongDivisions {
  static constexpr LongDivisionForm kUpTo63 = kUpTo63Form;
  static constexpr LongDivisionForm kAbove63 = kAbove63Form;
};
using LongDivisionsHere = LongDivisions<kLongDivisionForm, kAbove63Form>;

// Built for size (-Os), the library keeps one copy of what it would otherwise write out: the long
// division's steps on 32-bit words run as one step in a loop over the three words, the
// rounding forms read the mode at run time in one copy of each routine, where a faster build has
// a copy for each mode, and the C ratio functions share one copy of the ratio's call, the one
// that forms the remainder (c_interface.cpp).
#if defined(__OPTIMIZE_SIZE__)
inline constexpr bool kOneCopy = true;
#else
inline constexpr bool kOneCopy = false;
#endif

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_FORMS_H_
