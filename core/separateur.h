#pragma once
// The decimal separator of the real texts, apart from the readers and writers that use it so
// that the 80-bit text and reading need nothing of the real field above them.

namespace core {

// The program sets it from the user's locale; '.' when none can be had.
extern char SeparateurDecimal;

}  // namespace core
