#include "patterns/ScanInt.h"

#include "patterns/TextScanner.h"

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Optional white space, then an optional sign: skips them and tells the sign.
bool SkipSpaceAndSign(const char*& s, const char* end) {
    while (s < end && IsWhiteSpace(static_cast<unsigned char>(*s))) ++s;
    if (s < end && (*s == '+' || *s == '-')) return *s++ == '-';
    return false;
}

// The digits of base at s, as a magnitude that stops growing at
// kScanIntLimit; false when there is none.
bool ScanDigits(const char*& s, const char* end, int base, uint64_t& magnitude) {
    const char* digits = s;
    magnitude = 0;
    for (; s < end && DigitValue(*s) < base; ++s) {
        if (magnitude < static_cast<uint64_t>(kScanIntLimit))
            magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(DigitValue(*s));
    }
    if (magnitude > static_cast<uint64_t>(kScanIntLimit)) magnitude = kScanIntLimit;
    return s != digits;
}

int64_t Signed(uint64_t magnitude, bool negative) {
    return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

}  // namespace

bool ScanInt(const char*& p, const char* end, int64_t& value) {
    const char* s = p;
    const bool negative = SkipSpaceAndSign(s, end);

    int base = 10;
    if (s < end && *s == '0') {
        if (s + 1 < end && (s[1] == 'x' || s[1] == 'X')) {
            // "0x" must be followed by a hexadecimal digit to be a number.
            if (s + 2 >= end || DigitValue(s[2]) >= 16) return false;
            base = 16;
            s += 2;
        } else {
            base = 8;  // the leading 0 is itself an octal digit
        }
    }

    uint64_t magnitude = 0;
    if (!ScanDigits(s, end, base, magnitude)) return false;
    value = Signed(magnitude, negative);
    p = s;
    return true;
}

bool ScanTwoInts(const char* p, const char* end, int64_t& first, int64_t& second) {
    int64_t a = 0;
    int64_t b = 0;
    if (!ScanInt(p, end, a)) return false;
    if (!ScanInt(p, end, b)) return false;  // ScanInt skips the white space between
    first = a;
    second = b;
    return true;
}

bool ScanDecimal(const char*& p, const char* end, int64_t& value) {
    const char* s = p;
    const bool negative = SkipSpaceAndSign(s, end);
    uint64_t magnitude = 0;
    if (!ScanDigits(s, end, 10, magnitude)) return false;
    value = Signed(magnitude, negative);
    p = s;
    return true;
}

bool ScanDecimalPair(const char*& p, const char* end, int64_t& x, int64_t& y) {
    const char* s = p;
    int64_t first = 0;
    int64_t second = 0;
    if (!ScanDecimal(s, end, first)) return false;
    while (s < end && IsWhiteSpace(static_cast<unsigned char>(*s))) ++s;
    if (s == end || *s != ',') return false;
    ++s;
    if (!ScanDecimal(s, end, second)) return false;
    x = first;
    y = second;
    p = s;
    return true;
}
