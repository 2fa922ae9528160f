#include "patterns/ScanInt.h"

namespace {

bool IsSpace(char c) {
    // The white space of the C locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

}  // namespace

bool ScanInt(const char*& p, const char* end, int64_t& value) {
    const char* s = p;
    while (s < end && IsSpace(*s)) ++s;

    bool negative = false;
    if (s < end && (*s == '+' || *s == '-')) {
        negative = *s == '-';
        ++s;
    }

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

    const char* digits = s;
    uint64_t magnitude = 0;
    while (s < end) {
        const int d = DigitValue(*s);
        if (d >= base) break;
        if (magnitude < static_cast<uint64_t>(kScanIntLimit))
            magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        ++s;
    }
    if (s == digits) return false;

    if (magnitude > static_cast<uint64_t>(kScanIntLimit)) magnitude = kScanIntLimit;
    value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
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
    while (s < end && IsSpace(*s)) ++s;
    bool negative = false;
    if (s < end && (*s == '+' || *s == '-')) {
        negative = *s == '-';
        ++s;
    }
    const char* digits = s;
    int64_t magnitude = 0;
    for (; s < end && *s >= '0' && *s <= '9'; ++s) {
        if (magnitude < kScanIntLimit) magnitude = magnitude * 10 + (*s - '0');
    }
    if (s == digits) return false;
    if (magnitude > kScanIntLimit) magnitude = kScanIntLimit;
    value = negative ? -magnitude : magnitude;
    p = s;
    return true;
}
