#pragma once
// Numbers on the editor screens. A number shown without a picture pattern is
// written in the free numeric format: a sign column (a blank, or "-"), the
// value with at most 7 significant digits, no zero before the decimal point
// and no trailing point, and one trailing blank: 0.5 shows as " .5 ",
// 4000000 as " 4000000 ", -2.5 as "-2.5 ".
// The fixed form is used while it needs no more than 7 digit places, that is
// for values up to 7 digits before the point and with every digit within 7
// places after it (5E-6 shows as " .000005 "); other values take the
// exponent form, a mantissa of up to 7 digits with the point after its first
// digit, "E", the sign and two digits (" 2.9E+07 ", " 1.365E-09 ").
// A typed field is read back by number_value.
#include <string>
#include <string_view>

#include "platform/io/precision.hpp"

namespace pave {

std::string free_format(Real value);

// The value of a typed text: blanks are ignored, the longest leading part
// that forms a number (sign, digits, point, exponent after "E" or "e") is
// taken, and a text without one gives 0 ("1/2" gives 1, "E5" gives 0). A
// number beyond the range of a single-precision real raises MathFailure
// ("Overflow").
Real number_value(std::string_view text);

}  // namespace pave
