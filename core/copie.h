#pragma once
// The value as a text to take elsewhere: into C or Python source, a bug report, a test. Each
// format is written from bytes 1..n and the type alone, never throws, and is empty under a type
// code outside 1..7. The single 1,5 (bytes 00 00 C0 3F) gives:
//
//   OctetsEnMemoire  "00 00 C0 3F"                  bytes 1..n, upper case
//   TableauC         "const unsigned char octets[4] = { 0x00, 0x00, 0xC0, 0x3F };"
//                                                   the same, as a C declaration
//   LitteralC        "0x1.8p+0f"                    the value as a C literal (below)
//   Python           "import struct; struct.unpack('<f', bytes.fromhex('0000c03f'))[0]"
//   ToutesLesVues    a few lines for a report: the type, its size, the byte order, every view
//                    as the window shows it in that order, and the bytes as OctetsEnMemoire
//
// The C literal of an integer type is its unsigned constant of the type's width, "0x3FC00000u"
// under "entier long", "0xFFu" under "entier court". A real is its hexadecimal floating literal
// (HexaFlottant) with the suffix of its C type: "f" for the single, none for the double, "L"
// for the 80-bit format; the 6-byte real, always exact in a double, is a double literal followed
// by " /* réel 6 octets */". An infinity is "INFINITY" or "-INFINITY"; a NaN, whatever its sign
// bit, "NAN /* octets en mémoire : 01 00 80 7F */"; an 80-bit pattern without a value only a
// comment, "/* non normalisé : octets en mémoire : … */".
//
// Python gets a line that runs as it stands in a fresh interpreter, the bytes as bytes.fromhex,
// lower case. The single and the double are read back into a Python float through struct, which
// the line imports ('<f', '<d'). An integer becomes a Python int read unsigned, "int.from_bytes(
// bytes.fromhex('ff'), 'little', signed=False)" under "entier court": the unsigned reading is the
// one that keeps every bit as a value, whatever the width, and the one the window's hexadecimal
// shows. struct cannot read the 6-byte real nor the 80-bit format: they stay bytes.fromhex('…').
// Only ToutesLesVues depends on the byte order, as the hexadecimal field and the binary boxes do.
#include <string>

#include "core/etat.h"

namespace core {

enum class FormatCopie { OctetsEnMemoire, TableauC, LitteralC, Python, ToutesLesVues };

std::string Copie(const Etat&, FormatCopie, OrdreOctets);

// Bytes 1..n as the braces of TableauC's declaration, "{ 0x00, 0x00, 0xC0, 0x3F }": a C
// initialiser list, short enough for an example in a message.
std::string ListeC(const Etat&);

}  // namespace core
