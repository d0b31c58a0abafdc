// SPDX-License-Identifier: MIT
// The ratio's array forms, C++ and C, against the scalar forms element by element: every length
// up to a few vector widths and a long one, starting at every offset within a 64-byte line, in
// place and apart, every mode, on arrays that mix the edge values with random ones, for ratios
// with no integer part, no fraction, a divisor on either side of 2^31 and above 2^63, and either
// sign. And what the C forms do with a ratio never made and a bad mode: a status, and every
// output left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "bits.h"
#include "wide_arith/wide_arith.h"

namespace {

using testing_bits::I64;
using wide_arith::Ratio;
using wide_arith::Rounding;
using wide_arith::URatio;

constexpr int kModes = 6;
// Every length from 0 to a few times the widest vector's 8 lanes, and one that is long.
constexpr std::size_t kLongest = 67;
constexpr std::size_t kLong = 1000;
constexpr std::size_t kOffsets = 8;  // 64-byte line / 8-byte elements

std::vector<std::size_t> Lengths() {
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n <= kLongest; ++n) {
    lengths.push_back(n);
  }
  lengths.push_back(kLong);
  return lengths;
}

// kLong + kOffsets elements: the edges and their neighbours first, then random bit patterns and
// timestamps, so that every length holds both.
std::vector<std::uint64_t> Inputs() {
  std::vector<std::uint64_t> in = {0,
                                   1,
                                   2,
                                   3,  // INT64_MIN/3 to -2^63, the range's edge, and to 2^63
                                   0x40000000,  // ties of m/d = (2^31 - 1)/2^31, below
                                   0xC0000000,
                                   0x7FFFFFFF,
                                   0x80000000,
                                   0xFFFFFFFF,
                                   0x100000000,
                                   0x7FFFFFFFFFFFFFFF,
                                   0x8000000000000000,
                                   0x8000000000000001,
                                   0xFFFFFFFFFFFFFFFF,
                                   0xFFFFFFFFFFFFFFFE,
                                   90000,
                                   135000};
  // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): a fixed seed, so that a failure repeats
  std::mt19937_64 rng(0x5eed2027);
  while (in.size() < kLong + kOffsets) {
    const std::uint64_t x = rng();
    switch (in.size() % 3) {
      case 0:
        in.push_back(x);
        break;
      case 1:
        in.push_back(x >> (x % 64));  // every magnitude
        break;
      default:
        in.push_back((x >> 14) *
                     ((x & 1) != 0 ? 1 : ~std::uint64_t{0}));  // |a| < 2^50, either sign
    }
  }
  return in;
}

struct SignedCase {
  std::int64_t b;
  std::int64_t c;
};
constexpr SignedCase kSigned[] = {
    {1'000'000'000, 90'000},  // 90 kHz to ns: an integer part and a fraction
    {90'000, 1'000'000'000},  // ns to 90 kHz: no integer part
    {-1000, 1},               // no fraction, negative
    {48'000, -44'100},
    {INT64_MIN, 3},
    {3, INT64_MIN},
    {INT64_MAX, INT64_MAX - 1},
    {0x7FFFFFFF, 0x80000000},  // the largest d with F's top three half words, and the smallest
    {-1, 0x80000001},          // without them
    {0, 7},
};

struct UnsignedCase {
  std::uint64_t b;
  std::uint64_t c;
};
constexpr UnsignedCase kUnsigned[] = {
    {1'000'000'000, 90'000},
    {3'579'545, 1'000'000},
    {UINT64_MAX, 0x8000000000000001},  // d above 2^63
    {7, UINT64_MAX},
    {UINT64_MAX, 0x80000000},  // an integer part above 2^32, with the largest d of three half words
    {5, 0x80000001},
    {1000, 1},
    {0, 5},
};

// What a scalar form gives for one element: its value, and whether the quotient overflowed.
template <typename Int>
struct Element {
  Int value;
  bool overflow;
};

// Runs form(q, a, n) for every length, offset and mode, apart and in place, and checks each
// element and the returned first index against want(a[i]) and the scalar overflow.
template <typename Int, typename Form, typename Scalar>
void EveryLayout(const char* what, Form form, Scalar scalar) {
  const std::vector<std::uint64_t> bits = Inputs();
  std::vector<Int> in(bits.size());
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if constexpr (std::is_signed_v<Int>) {
      in[i] = I64(bits[i]);
    } else {
      in[i] = bits[i];
    }
  }
  for (int m = 0; m < kModes; ++m) {
    const auto mode = static_cast<Rounding>(m);
    for (const std::size_t n : Lengths()) {
      for (std::size_t offset = 0; offset < kOffsets; ++offset) {
        for (const bool in_place : {false, true}) {
          std::vector<Int> out(bits.size(), Int{0x55});
          const Int* a = in.data() + offset;
          Int* q = in_place ? out.data() + offset : out.data() + (kOffsets - 1 - offset);
          if (in_place) {
            std::copy(a, a + n, q);
          }
          std::size_t want_first = n;
          const std::size_t first = form(q, in_place ? q : a, n, mode);
          for (std::size_t i = 0; i < n; ++i) {
            const auto got = scalar(a[i], mode);
            ASSERT_EQ(q[i], got.value)
                << what << ": element " << i << " of " << n << ", offset " << offset
                << (in_place ? ", in place" : "") << ", mode " << m << ", a = " << a[i];
            if (got.overflow && want_first == n) {
              want_first = i;
            }
          }
          ASSERT_EQ(first, want_first) << what << ": n " << n << ", mode " << m;
        }
      }
    }
  }
}

TEST(RatioArray, EveryElementIsTheScalarFormsResult) {
  for (const SignedCase& t : kSigned) {
    const Ratio ratio(t.b, t.c);
    SCOPED_TRACE(testing::Message() << "b = " << t.b << ", c = " << t.c);
    EveryLayout<std::int64_t>(
        "Prodquo",
        [&](std::int64_t* q, const std::int64_t* a, std::size_t n, Rounding mode) {
          wide_arith::Prodquo(q, a, n, ratio, mode);
          return n;
        },
        [&](std::int64_t a, Rounding mode) {
          return Element<std::int64_t>{wide_arith::Prodquo(a, ratio, mode), false};
        });
    EveryLayout<std::int64_t>(
        "SaturatingProdquo",
        [&](std::int64_t* q, const std::int64_t* a, std::size_t n, Rounding mode) {
          wide_arith::SaturatingProdquo(q, a, n, ratio, mode);
          return n;
        },
        [&](std::int64_t a, Rounding mode) {
          return Element<std::int64_t>{wide_arith::SaturatingProdquo(a, ratio, mode), false};
        });
    EveryLayout<std::int64_t>(
        "CheckedProdquo",
        [&](std::int64_t* q, const std::int64_t* a, std::size_t n, Rounding mode) {
          std::size_t first = n + 1;
          const bool overflow = wide_arith::CheckedProdquo(q, &first, a, n, ratio, mode);
          EXPECT_EQ(overflow, first != n);
          return first;
        },
        [&](std::int64_t a, Rounding mode) {
          std::int64_t r = 0;
          const bool overflow = wide_arith::CheckedProdquo(&r, a, ratio, mode);
          return Element<std::int64_t>{r, overflow};
        });
  }
}

TEST(RatioArray, EveryUnsignedElementIsTheScalarFormsResult) {
  for (const UnsignedCase& t : kUnsigned) {
    const URatio ratio(t.b, t.c);
    SCOPED_TRACE(testing::Message() << "b = " << t.b << ", c = " << t.c);
    EveryLayout<std::uint64_t>(
        "UProdquo",
        [&](std::uint64_t* q, const std::uint64_t* a, std::size_t n, Rounding mode) {
          wide_arith::UProdquo(q, a, n, ratio, mode);
          return n;
        },
        [&](std::uint64_t a, Rounding mode) {
          return Element<std::uint64_t>{wide_arith::UProdquo(a, ratio, mode), false};
        });
    EveryLayout<std::uint64_t>(
        "SaturatingUProdquo",
        [&](std::uint64_t* q, const std::uint64_t* a, std::size_t n, Rounding mode) {
          wide_arith::SaturatingUProdquo(q, a, n, ratio, mode);
          return n;
        },
        [&](std::uint64_t a, Rounding mode) {
          return Element<std::uint64_t>{wide_arith::SaturatingUProdquo(a, ratio, mode), false};
        });
    EveryLayout<std::uint64_t>(
        "CheckedUProdquo",
        [&](std::uint64_t* q, const std::uint64_t* a, std::size_t n, Rounding mode) {
          std::size_t first = n + 1;
          const bool overflow = wide_arith::CheckedUProdquo(q, &first, a, n, ratio, mode);
          EXPECT_EQ(overflow, first != n);
          return first;
        },
        [&](std::uint64_t a, Rounding mode) {
          std::uint64_t r = 0;
          const bool overflow = wide_arith::CheckedUProdquo(&r, a, ratio, mode);
          return Element<std::uint64_t>{r, overflow};
        });
  }
}

// The C forms give what the C++ ones give, with their statuses.
TEST(RatioArray, TheCFormsAreTheCppForms) {
  for (const SignedCase& t : kSigned) {
    wide_arith_ratio ratio;
    ASSERT_EQ(wide_arith_ratio_init(&ratio, t.b, t.c), WIDE_ARITH_OK);
    const Ratio cpp(t.b, t.c);
    auto rounding = [](Rounding mode) { return static_cast<wide_arith_rounding>(mode); };
    EveryLayout<std::int64_t>(
        "wide_arith_ratio_prodquo_n",
        [&](std::int64_t* q, const std::int64_t* a, std::size_t n, Rounding mode) {
          EXPECT_EQ(wide_arith_ratio_prodquo_n(q, &ratio, a, n, rounding(mode)), WIDE_ARITH_OK);
          return n;
        },
        [&](std::int64_t a, Rounding mode) {
          return Element<std::int64_t>{wide_arith::Prodquo(a, cpp, mode), false};
        });
    EveryLayout<std::int64_t>(
        "wide_arith_ratio_saturating_prodquo_n",
        [&](std::int64_t* q, const std::int64_t* a, std::size_t n, Rounding mode) {
          EXPECT_EQ(wide_arith_ratio_saturating_prodquo_n(q, &ratio, a, n, rounding(mode)),
                    WIDE_ARITH_OK);
          return n;
        },
        [&](std::int64_t a, Rounding mode) {
          return Element<std::int64_t>{wide_arith::SaturatingProdquo(a, cpp, mode), false};
        });
    EveryLayout<std::int64_t>(
        "wide_arith_ratio_checked_prodquo_n",
        [&](std::int64_t* q, const std::int64_t* a, std::size_t n, Rounding mode) {
          std::size_t first = n + 1;
          const wide_arith_status status =
              wide_arith_ratio_checked_prodquo_n(q, &first, &ratio, a, n, rounding(mode));
          EXPECT_EQ(status, first != n ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
          return first;
        },
        [&](std::int64_t a, Rounding mode) {
          std::int64_t r = 0;
          const bool overflow = wide_arith::CheckedProdquo(&r, a, cpp, mode);
          return Element<std::int64_t>{r, overflow};
        });
  }
  for (const UnsignedCase& t : kUnsigned) {
    wide_arith_uratio ratio;
    ASSERT_EQ(wide_arith_uratio_init(&ratio, t.b, t.c), WIDE_ARITH_OK);
    const URatio cpp(t.b, t.c);
    auto rounding = [](Rounding mode) { return static_cast<wide_arith_rounding>(mode); };
    EveryLayout<std::uint64_t>(
        "wide_arith_uratio_checked_uprodquo_n",
        [&](std::uint64_t* q, const std::uint64_t* a, std::size_t n, Rounding mode) {
          std::size_t first = n + 1;
          const wide_arith_status status =
              wide_arith_uratio_checked_uprodquo_n(q, &first, &ratio, a, n, rounding(mode));
          EXPECT_EQ(status, first != n ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
          return first;
        },
        [&](std::uint64_t a, Rounding mode) {
          std::uint64_t r = 0;
          const bool overflow = wide_arith::CheckedUProdquo(&r, a, cpp, mode);
          return Element<std::uint64_t>{r, overflow};
        });
    EveryLayout<std::uint64_t>(
        "wide_arith_uratio_saturating_uprodquo_n",
        [&](std::uint64_t* q, const std::uint64_t* a, std::size_t n, Rounding mode) {
          EXPECT_EQ(wide_arith_uratio_saturating_uprodquo_n(q, &ratio, a, n, rounding(mode)),
                    WIDE_ARITH_OK);
          return n;
        },
        [&](std::uint64_t a, Rounding mode) {
          return Element<std::uint64_t>{wide_arith::SaturatingUProdquo(a, cpp, mode), false};
        });
    EveryLayout<std::uint64_t>(
        "wide_arith_uratio_uprodquo_n",
        [&](std::uint64_t* q, const std::uint64_t* a, std::size_t n, Rounding mode) {
          EXPECT_EQ(wide_arith_uratio_uprodquo_n(q, &ratio, a, n, rounding(mode)), WIDE_ARITH_OK);
          return n;
        },
        [&](std::uint64_t a, Rounding mode) {
          return Element<std::uint64_t>{wide_arith::UProdquo(a, cpp, mode), false};
        });
  }
}

// A ratio never made (zero-filled) and a mode outside the enumeration are statuses, with every
// output, first included, left as it was; a ratio never made wins over a bad mode.
TEST(RatioArray, TheCFormsRefuseBeforeTheyWrite) {
  static const wide_arith_ratio kNeverMade{};
  static const wide_arith_uratio kUNeverMade{};
  wide_arith_ratio made;
  wide_arith_uratio umade;
  ASSERT_EQ(wide_arith_ratio_init(&made, 3, 2), WIDE_ARITH_OK);
  ASSERT_EQ(wide_arith_uratio_init(&umade, 3, 2), WIDE_ARITH_OK);
  const std::int64_t a[3] = {1, 2, 3};
  const std::uint64_t ua[3] = {1, 2, 3};
  const auto bad = static_cast<wide_arith_rounding>(9);
  struct Case {
    const wide_arith_ratio* ratio;
    const wide_arith_uratio* uratio;
    wide_arith_rounding r;
    wide_arith_status want;
  };
  const Case cases[] = {
      {&kNeverMade, &kUNeverMade, WIDE_ARITH_TOWARD_ZERO, WIDE_ARITH_ZERO_DIVISOR},
      {&kNeverMade, &kUNeverMade, bad, WIDE_ARITH_ZERO_DIVISOR},
      {&made, &umade, bad, WIDE_ARITH_BAD_ROUNDING},
  };
  for (const Case& t : cases) {
    std::int64_t q[3] = {7, 7, 7};
    std::uint64_t uq[3] = {7, 7, 7};
    std::size_t first = 42;
    EXPECT_EQ(wide_arith_ratio_prodquo_n(q, t.ratio, a, 3, t.r), t.want);
    EXPECT_EQ(wide_arith_ratio_saturating_prodquo_n(q, t.ratio, a, 3, t.r), t.want);
    EXPECT_EQ(wide_arith_ratio_checked_prodquo_n(q, &first, t.ratio, a, 3, t.r), t.want);
    EXPECT_EQ(wide_arith_uratio_uprodquo_n(uq, t.uratio, ua, 3, t.r), t.want);
    EXPECT_EQ(wide_arith_uratio_saturating_uprodquo_n(uq, t.uratio, ua, 3, t.r), t.want);
    EXPECT_EQ(wide_arith_uratio_checked_uprodquo_n(uq, &first, t.uratio, ua, 3, t.r), t.want);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(q[i], 7);
      EXPECT_EQ(uq[i], 7U);
    }
    EXPECT_EQ(first, 42U);
  }
  // An empty array, with null pointers, is a call that does nothing.
  std::size_t first = 42;
  EXPECT_EQ(wide_arith_ratio_checked_prodquo_n(nullptr, &first, &made, nullptr, 0,
                                               WIDE_ARITH_TOWARD_ZERO),
            WIDE_ARITH_OK);
  EXPECT_EQ(first, 0U);
  EXPECT_EQ(wide_arith_uratio_uprodquo_n(nullptr, &umade, nullptr, 0, WIDE_ARITH_TIES_TO_EVEN),
            WIDE_ARITH_OK);
}

// The first quotient that overflows is the one reported, and every output holds its wrapped
// value, whatever follows it.
TEST(RatioArray, CheckedReportsTheFirstOverflowAndWritesEveryElement) {
  const Ratio twice(2, 1);
  const std::int64_t a[5] = {1, INT64_MAX, -3, INT64_MIN, 4};
  std::int64_t q[5] = {};
  std::size_t first = 0;
  EXPECT_TRUE(wide_arith::CheckedProdquo(q, &first, a, 5, twice));
  EXPECT_EQ(first, 1U);
  const std::int64_t want[5] = {2, -2, -6, 0, 8};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(q[i], want[i]) << i;
  }
}

// Whether this processor runs the form of that name (the scalar one everywhere).
bool Runs(const std::string& form) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  if (form == "sse2") {
    return static_cast<bool>(__builtin_cpu_supports("sse2"));
  }
  if (form == "avx2") {
    return static_cast<bool>(__builtin_cpu_supports("avx2"));
  }
  if (form == "avx512") {
    return static_cast<bool>(__builtin_cpu_supports("avx512f"));
  }
#endif
#if defined(__aarch64__)
  if (form == "neon") {
    return true;
  }
#endif
#if defined(__wasm_simd128__)
  if (form == "simd128") {
    return true;
  }
#endif
  return form == "scalar";
}

// The form in use is the widest of this build's forms that the processor runs, up to the one that
// WIDE_ARITH_VECTOR names where it names one of them; the log says which ran.
TEST(RatioArray, TheFormInUseIsTheWidestAllowed) {
  std::vector<std::string> forms;  // this build's, narrowest first
  const std::string listed = WIDE_ARITH_TEST_VECTOR_FORMS;
  for (std::size_t at = 0; at < listed.size();) {
    const std::size_t end = std::min(listed.find(',', at), listed.size());
    forms.push_back(listed.substr(at, end - at));
    at = end + 1;
  }
  const char* asked = std::getenv("WIDE_ARITH_VECTOR");  // NOLINT(concurrency-mt-unsafe)
  std::size_t cap = forms.size() - 1;
  for (std::size_t i = 0; asked != nullptr && i < forms.size(); ++i) {
    if (forms[i] == asked) {
      cap = i;
    }
  }
  std::string want = "scalar";
  for (std::size_t i = 0; i <= cap; ++i) {
    if (Runs(forms[i])) {
      want = forms[i];
    }
  }
  std::printf("vector form: %s (WIDE_ARITH_VECTOR %s)\n", wide_arith_vector_form(),
              asked != nullptr ? asked : "unset");
  EXPECT_EQ(wide_arith_vector_form(), want);
}

}  // namespace
