// The exact decimal exponent of a double: its base-10 logarithm truncated toward zero, decided by
// exact integer comparison with powers of ten rather than by a rounded logarithm.
#pragma once

// True when value >= 10^exponent, compared exactly. value must be positive and finite; any
// exponent is accepted (10^exponent need not be a double).
bool QJ_IsAtLeastPowerOfTen(double value, int exponent);

// The base-10 logarithm of the exact value, truncated toward zero: 3 for 1000 and for 9999.9,
// 2 for the double just below 1000, 0 for 1 and for the double nearest 0.1 (which lies above one
// tenth), -1 for the double nearest 0.01 (also above). 0 for a value that is not positive and finite.
int QJ_TruncatedDecimalExponent(double value);
