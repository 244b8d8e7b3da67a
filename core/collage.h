#pragma once
// Bytes brought from elsewhere: a debugger, a hex dump, a packet capture, C or Python source.
// The reader takes any text, in one pass, and either stores the bytes it describes or refuses
// it with a French message that says what was expected, leaving all ten bytes as they were.
//
// A list of bytes in memory order, byte 1 first. Each byte is two hexadecimal digits, in either
// case, with an optional prefix "0x" or "\x" (either case); the bytes are separated by any run
// of white space, commas and colons, or by nothing, except that a "0x" byte needs a separator
// on both sides:
//   "00 00 c0 3f"  "00:00:C0:3F"  "0000c03f"  "0000 c03f"  "0x00,0x00"  "\x00\x00\xc0\x3f"
// The list may be wrapped, with white space inside the wrapper:
//   "{ 0x00, 0x00, 0xC0, 0x3F }"                        a C array
//   "const unsigned char octets[4] = { 0x00, 0x00, 0xC0, 0x3F };"
//                                                       a C declaration, "const", the size and
//                                                       ";" optional; the size is not read
//   "b'\x00\x00\xc0\x3f'"                               Python bytes of \x escapes only
//   "bytes.fromhex('0000c03f')"
//   "import struct; struct.unpack('<f', bytes.fromhex('0000c03f'))[0]"
//                                                       '<d' too, the import optional
//   "int.from_bytes(bytes.fromhex('0000c03f'), 'little', signed=False)"
//                                                       signed=True or no sign too
// so that every byte format of Copie reads back: the wrappers' own digits and letters ("[4]",
// "'<d'", "'little'") are never taken for bytes. k bytes fill bytes 1..k and the rest of 1..n
// becomes 0; more than n bytes are refused.
//
// A number: "0x" (either case) and more than two digits, or any digits followed by one of C's
// suffixes u, l, ul, ull (either case): "0x3FC00000", "0x123" (01 23), "0xFFu". It is read most
// significant byte first, as the hexadecimal field's edit form is, and fills bytes 1..n; more
// than 2n digits are refused.
//
// Refused besides: an empty or blank text; a run of digits of odd length ("123", "0x1");
// semicolons, dashes or any other character between bytes; a prefixed byte of more than two
// digits in a list; hexadecimal floating literals ("0x1.8p+0"); Python's printable escapes
// (b'\x00A'). White space is the ASCII space, tab, line feed, carriage return, vertical tab and
// form feed, at the ends and between bytes alike; any other character (NUL, non-ASCII) refuses.
#include <string>
#include <string_view>

#include "core/etat.h"

namespace core {

// True with bytes 1..n stored, bytes n + 1..10 untouched; false with `message` set (UTF-8)
// and the ten bytes untouched.
bool ColleOctets(Etat&, std::string_view texte, std::string& message);

}  // namespace core
