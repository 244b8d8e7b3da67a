#include "core/lit_hexa_flottant.h"

namespace core {

bool LitHexaFlottant(Etat&, std::string_view, std::string& message) {
    message = "lecture hexadécimale à venir";
    return false;
}

}  // namespace core
