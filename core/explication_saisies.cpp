#include "core/explication.h"

namespace core {

Issue SaisieHexaFlottant(const Etat& avant, std::string_view) { return Issue{avant}; }

Issue SaisieLecture(const Etat& avant, int, OrdreOctets, std::string_view) { return Issue{avant}; }

}  // namespace core
