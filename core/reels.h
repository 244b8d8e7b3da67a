#pragma once
// The four real formats as the text of the real field, and that text back into bytes.
#include <string>
#include <string_view>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/separateur.h"

namespace core {

std::string ReelEnTexte(const Etat&);        // throws EInvalidOp
void LitReel(Etat&, std::string_view text);  // throws EConvertError or EOverflow; bytes untouched then

}  // namespace core
