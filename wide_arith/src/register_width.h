// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The one rule that picks, for a step written in two forms, the form that this target runs. The
// forms give the same result everywhere; they differ only in speed, which follows the width of the
// general registers: where they hold 64 bits, a 64-bit shift, add or select is one instruction,
// and where they hold 32, it is a chain of 32-bit ones with carries between them.
//
// The width of a pointer does not tell it. wasm32 has 32-bit pointers but 64-bit integers that
// its engines run as 64-bit machine operations; x86-64's x32 and AArch64's ILP32 are the same. So
// the targets whose registers are 64 bits wide are named here, and every other target with 64-bit
// pointers is taken to have 64-bit registers too.
//
// What the rule rests on, measured per target and compiler (bench/ratios.py, forms64 / forms32,
// and instruction counts where only an emulator runs the code), is in docs/performance.md, "Forms
// and the target": the forms for 64-bit registers take half to nine tenths of the others' time
// where the registers are 64 bits wide, and more where they are 32.
//
// Built with -DWIDE_ARITH_REGISTER_BITS=32 or =64, the library takes that form instead, on any
// target: the results stay the same, only the speed changes.
#ifndef WIDE_ARITH_SRC_REGISTER_WIDTH_H_
#define WIDE_ARITH_SRC_REGISTER_WIDTH_H_

#include <cstdint>

namespace wide_arith::internal {

#if defined(WIDE_ARITH_REGISTER_BITS)
#if WIDE_ARITH_REGISTER_BITS != 32 && WIDE_ARITH_REGISTER_BITS != 64
#error "WIDE_ARITH_REGISTER_BITS must be 32 or 64"
#endif
inline constexpr unsigned kRegisterBits = WIDE_ARITH_REGISTER_BITS;
#elif UINTPTR_MAX > 0xFFFFFFFFU || defined(__x86_64__) || defined(_M_X64) || \
    defined(__aarch64__) || defined(_M_ARM64) || defined(__wasm__) ||        \
    (defined(__riscv_xlen) && __riscv_xlen == 64)
inline constexpr unsigned kRegisterBits = 64;
#else
inline constexpr unsigned kRegisterBits = 32;
#endif
inline constexpr bool kWideRegisters = kRegisterBits == 64;

// The long division's form (prodquo.h) follows the register width too, except on 32-bit x86,
// where each compiler runs a different form fastest: clang keeps the 64-bit form's compare and
// select as a subtract with borrow and conditional moves, and g++ makes a branch of that select,
// whose time would follow the operands, but runs the form that adds back 2d fastest. Elsewhere
// with 32-bit registers (32-bit ARM, Cortex-M) the form for 32-bit registers takes the fewest
// instructions. The figures are in docs/performance.md, "Forms and the target". A forced
// register width takes its own form.
enum class LongDivisionForm { kFor64, kFor32, kAddBack };
#if !defined(WIDE_ARITH_REGISTER_BITS) && defined(__i386__) && defined(__clang__)
inline constexpr LongDivisionForm kLongDivisionForm = LongDivisionForm::kFor64;
#elif !defined(WIDE_ARITH_REGISTER_BITS) && defined(__i386__) && defined(__GNUC__)
inline constexpr LongDivisionForm kLongDivisionForm = LongDivisionForm::kAddBack;
#else
inline constexpr LongDivisionForm kLongDivisionForm =
    kWideRegisters ? LongDivisionForm::kFor64 : LongDivisionForm::kFor32;
#endif

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_REGISTER_WIDTH_H_
