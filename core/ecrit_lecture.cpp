#include "core/ecrit_lecture.h"

namespace core {

bool EcritLecture(Etat&, int, OrdreOctets, std::string_view, std::string& message) {
    message = "écriture des lectures à venir";
    return false;
}

}  // namespace core
