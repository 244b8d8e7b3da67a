#pragma once
// Errors as the layer reports them.
#include <QString>
#include <exception>

namespace plateforme {

// Ends the current event's processing silently: the error box is not shown.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "EAbort"; }
};

// The error box's text for an error message: the message followed by "." when it is not
// empty and its last character's code is above that of "." (46).
//   "Débordement en virgule flottante" -> "Débordement en virgule flottante."
//   "Fini."                            -> "Fini."
//   "(a-b)"                           -> "(a-b)"     (")" is 41)
QString TexteDeLaBoiteErreur(const QString& Message);

}  // namespace plateforme
