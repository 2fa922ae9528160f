#pragma once
// Integers in pattern files, read the way the "%i" conversion of scanf reads
// them, but without its overflow: optional white space, an optional sign,
// then decimal digits, "0x" or "0X" and hexadecimal digits, or a leading "0"
// and octal digits.

#include <cstdint>

// Magnitudes above this are stored as this (with their sign). Any such number
// lies far outside the board, and sums with board offsets stay exact in 64
// bits, so a huge number can never wrap around onto the board.
inline constexpr int64_t kScanIntLimit = int64_t{1} << 40;

// Reads one integer from [p, end). On success advances p past it and returns
// true; otherwise returns false and leaves p where it was. Only the bytes in
// [p, end) are looked at: a NUL byte is an ordinary character that is neither
// white space nor a digit, so it ends a number.
bool ScanInt(const char*& p, const char* end, int64_t& value);

// Matches [p, end) against "%i %i": two integers, any amount of white space
// (none included) before and between them; whatever follows is ignored.
bool ScanTwoInts(const char* p, const char* end, int64_t& first, int64_t& second);

// Reads one decimal integer from [p, end): optional white space, an optional
// sign, then decimal digits only (a leading 0 is just a digit). Magnitudes
// are capped as above. On success advances p past it and returns true;
// otherwise returns false and leaves p where it was.
bool ScanDecimal(const char*& p, const char* end, int64_t& value);

// Reads "X,Y" from [p, end), as the positions of RLE and plaintext files are
// written: two decimal integers as ScanDecimal reads them, apart by a comma
// with white space allowed before it too. On success advances p past the second and returns true;
// otherwise returns false and leaves p, x and y as they were.
bool ScanDecimalPair(const char*& p, const char* end, int64_t& x, int64_t& y);
