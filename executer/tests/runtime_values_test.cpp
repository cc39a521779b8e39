// Scalars: 32-bit arithmetic with its faults, strings of 255 bytes, and the
// text of ECRIRE and LIRE.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "runtime/arithmetic.h"
#include "runtime/run_error.h"
#include "runtime/standard.h"
#include "runtime/text_values.h"

namespace executer {
namespace {

// Checks the scalar layer: 32-bit arithmetic, strings limited to 255 bytes, tagged values with
// their written and read text, and the random and character helpers. Arithmetic and input reading
// are driven by tables, with SCOPED_TRACE naming the row that fails. The two report failure
// differently: arithmetic throws a RunError whose message must begin with the given text, while
// refused input comes back as a ParsedInput with ok false and a reason. The smallest and largest
// integers are used where a result just fits or just misses.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// One row of the table. The operation is kept as a callable so that its fault is thrown inside the
// loop's try and not while the table is being built.
struct ArithmeticCase {
    const char* what;
    std::function<std::int32_t()> run;
    // Rows that expect a fault put 0 here, and the loop does not read it.
    std::int32_t expected;     // when no fault
    const char* fault;         // the start of the message, or nullptr
};

TEST(Arithmetic, ResultsAndFaultsAreThoseOfThirtyTwoBitIntegers) {
    // Division truncates toward zero, so -7 / 2 is -3 and the remainder is -7 - (-3 * 2) = -1. The
    // smallest integer divided by -1 would be 2147483648, which does not fit, yet its remainder is
    // a plain 0. A negative exponent gives the truncated inverse: EXP(2, -1) is 0, while bases 1
    // and -1 keep a result of 1 or -1.
    const std::vector<ArithmeticCase> cases = {
        {"17 / 5", [] { return checkedDiv(17, 5); }, 3, nullptr},
        {"-7 / 2 truncates", [] { return checkedDiv(-7, 2); }, -3, nullptr},
        {"MOD(-7, 2) has the sign of a", [] { return checkedMod(-7, 2); }, -1, nullptr},
        {"MOD(7, -2)", [] { return checkedMod(7, -2); }, 1, nullptr},
        {"MOD(min, -1)", [] { return checkedMod(kMin, -1); }, 0, nullptr},
        {"max + 0", [] { return checkedAdd(kMax, 0); }, kMax, nullptr},
        {"max + 1", [] { return checkedAdd(kMax, 1); }, 0,
         "Dépassement de capacité : 2147483647 + 1 ne tient pas dans un ENTIER"},
        {"min - 1", [] { return checkedSub(kMin, 1); }, 0, "Dépassement de capacité : -2147483648 - 1"},
        {"65536 * 32768", [] { return checkedMul(65536, 32768); }, 0, "Dépassement de capacité"},
        {"-65536 * 32768", [] { return checkedMul(-65536, 32768); }, kMin, nullptr},
        {"-(min)", [] { return checkedNeg(kMin); }, 0, "Dépassement de capacité"},
        {"min / -1", [] { return checkedDiv(kMin, -1); }, 0, "Dépassement de capacité"},
        {"7 / 0", [] { return checkedDiv(7, 0); }, 0, "Division par zéro : 7 / 0"},
        {"MOD(7, 0)", [] { return checkedMod(7, 0); }, 0, "Division par zéro : MOD(7, 0)"},
        {"EXP(2, 10)", [] { return checkedPower(2, 10); }, 1024, nullptr},
        {"EXP(7, 0)", [] { return checkedPower(7, 0); }, 1, nullptr},
        {"EXP(-2, 31)", [] { return checkedPower(-2, 31); }, kMin, nullptr},
        {"EXP(2, 31)", [] { return checkedPower(2, 31); }, 0, "Dépassement de capacité : EXP(2, 31)"},
        {"EXP(-1, 2147483647)", [] { return checkedPower(-1, kMax); }, -1, nullptr},
        {"EXP(0, 2147483647)", [] { return checkedPower(0, kMax); }, 0, nullptr},
        {"EXP(2, -1)", [] { return checkedPower(2, -1); }, 0, nullptr},
        {"EXP(-1, -3)", [] { return checkedPower(-1, -3); }, -1, nullptr},
        {"EXP(1, -3)", [] { return checkedPower(1, -3); }, 1, nullptr},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.fault) {
            // A fault thrown here is not caught by the loop, so it fails the test.
            EXPECT_EQ(c.run(), c.expected);
            continue;
        }
        try {
            c.run();
            // Without this, a row that returned normally instead of faulting would pass unnoticed.
            ADD_FAILURE() << "no fault";
        } catch (const RunError& e) {
            // rfind with position 0 can match only at the start, so a row may give just the
            // beginning of the message.
            EXPECT_EQ(std::string(e.what()).rfind(c.fault, 0), 0u) << e.what();
        }
    }
}

TEST(Strings, AreCutAtTwoHundredFiftyFiveBytesAndCompareAsUnsignedBytes) {
    const Str a(std::string(200, 'a')), b(std::string(100, 'b'));
    const Str ab = a + b;
    EXPECT_EQ(ab.size(), 255u);
    // The window straddles the join at byte 200, so it shows five a then five b: the cut took
    // bytes from the end, leaving 200 a and 55 b.
    EXPECT_EQ(ab.view().substr(195, 10), "aaaaabbbbb");
    EXPECT_EQ(Str(std::string(300, 'x')).size(), 255u);
    EXPECT_EQ((Str("Al") + Str("go")).view(), "Algo");
    EXPECT_LT(compare(Str("abc"), Str("abd")), 0);
    EXPECT_LT(compare(Str("ab"), Str("abc")), 0);
    // Byte order, not alphabetical order: 'a' is 97 and 'B' is 66.
    EXPECT_GT(compare(Str("a"), Str("B")), 0);
    // The first byte is 0xC3, 195 unsigned, which is above 'z' at 122; read as a signed char it
    // would be -61 and sort before.
    EXPECT_GT(compare(Str("\xc3\xa9"), Str("z")), 0); // é after z, as Pascal compares bytes
    EXPECT_EQ(compare(Str(""), Str()), 0);
}

TEST(Values, CopiesShareStringsAndKeepTheirTag) {
    Value s = Value::fromString("bonjour");
    Value t = s;
    // Giving s another type must leave t's string intact, although both shared it.
    s = Value::fromInt(3);
    EXPECT_EQ(t.asStr().view(), "bonjour");
    EXPECT_EQ(s.asInt(), 3);
    Value u = std::move(t);
    // A moved-from Value is unset, a state the tests rely on and not merely an unspecified one.
    EXPECT_FALSE(t.isSet());
    EXPECT_EQ(writtenText(u), "bonjour");
    EXPECT_EQ(Value::fromChar('q').asStr().view(), "q");
    u.reset();
    EXPECT_FALSE(u.isSet());
}

TEST(TextValues, WrittenAsPascalWritesThem) {
    EXPECT_EQ(writtenText(Value::fromInt(-42)), "-42");
    EXPECT_EQ(writtenText(Value::fromBool(true)), "TRUE");
    EXPECT_EQ(writtenText(Value::fromBool(false)), "FALSE");
    EXPECT_EQ(writtenText(Value::fromChar('x')), "x");
    EXPECT_EQ(writtenText(Value::fromString(" a, b ")), " a, b ");
}

TEST(TextValues, ReadOneValuePerLineOrSayWhyNot) {
    struct Case {
        TypeKind kind;
        const char* line;
        const char* shown;  // writtenText of the value, or nullptr when refused
    };
    // Blanks and a final carriage return are dropped around integers and booleans, and booleans
    // ignore case. A character line keeps a lone blank as its value but loses blanks after a
    // letter; é is refused because it takes two bytes. Strings are taken whole, blanks included,
    // and may be empty.
    const std::vector<Case> cases = {
        {TypeKind::Int, "42", "42"},
        {TypeKind::Int, "  -7  \r", "-7"},
        {TypeKind::Int, "+15", "15"},
        {TypeKind::Int, "2147483647", "2147483647"},
        {TypeKind::Int, "-2147483648", "-2147483648"},
        {TypeKind::Int, "2147483648", nullptr},
        {TypeKind::Int, "99999999999999999999", nullptr},
        {TypeKind::Int, "douze", nullptr},
        {TypeKind::Int, "12abc", nullptr},
        {TypeKind::Int, "1 2", nullptr},
        {TypeKind::Int, "-", nullptr},
        {TypeKind::Int, "", nullptr},
        {TypeKind::Bool, "true", "TRUE"},
        {TypeKind::Bool, " FaLsE ", "FALSE"},
        {TypeKind::Bool, "vrai", nullptr},
        {TypeKind::Bool, "1", nullptr},
        {TypeKind::Char, "x", "x"},
        {TypeKind::Char, " ", " "},
        {TypeKind::Char, "y  ", "y"},
        {TypeKind::Char, "xy", nullptr},
        {TypeKind::Char, "", nullptr},
        {TypeKind::Char, "\xc3\xa9", nullptr},
        {TypeKind::Str, "Bonjour le monde", "Bonjour le monde"},
        {TypeKind::Str, "", ""},
        {TypeKind::Str, "  blancs gardés  ", "  blancs gardés  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedInput p = parseInput(c.kind, c.line);
        EXPECT_EQ(p.ok, c.shown != nullptr) << p.reason;
        // The value is compared only when the line was accepted; a wrong refusal has already been
        // reported above.
        if (c.shown && p.ok) {
            EXPECT_EQ(writtenText(p.value), c.shown);
        }
        if (!c.shown) {
            EXPECT_FALSE(p.reason.empty());
        }
    }
    // Reading refuses a line of 256 bytes, whereas building a Str from one that long cuts it
    // silently.
    EXPECT_FALSE(parseInput(TypeKind::Str, std::string(256, 'a')).ok);
    EXPECT_TRUE(parseInput(TypeKind::Str, std::string(255, 'a')).ok);
    EXPECT_TRUE(isBlankLine("  \r"));
    EXPECT_FALSE(isBlankLine(" 4"));
}

TEST(Standard, RandomDrawsStayInTheirRangesAndCharacterAtIsSafe) {
    Random r(7);
    for (int k = 0; k < 1000; ++k) {
        // The bound is excluded: number(10) gives 0 to 9.
        const std::int32_t n = r.number(10);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 10);
    }
    // A bound of zero or less leaves nothing to draw from, and the answer is 0 instead of a fault.
    EXPECT_EQ(r.number(0), 0);
    EXPECT_EQ(r.number(-5), 0);
    EXPECT_EQ(r.number(1), 0);
    // The count is brought into 0..255, the sizes a string can have.
    EXPECT_EQ(r.letters(300).size(), 255u);
    EXPECT_EQ(r.letters(-1).size(), 0u);
    const Str letters = r.letters(50);
    EXPECT_EQ(letters.size(), 50u);
    for (char c : letters.view()) EXPECT_TRUE(c >= 'a' && c <= 'z');
    // Positions start at 1, and one outside the string gives an empty string, not a fault.
    EXPECT_EQ(characterAt(Str("xyz"), 2).view(), "y");
    EXPECT_EQ(characterAt(Str("xyz"), 0).view(), "");
    EXPECT_EQ(characterAt(Str("xyz"), 4).view(), "");
    // Subtracting 1 from this position in 32 bits would overflow, so the range has to be checked
    // first.
    EXPECT_EQ(characterAt(Str("xyz"), kMin).view(), "");
}

} // namespace
} // namespace executer
