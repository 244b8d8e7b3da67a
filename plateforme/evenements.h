#pragma once
// How the layer runs the program's handlers so that no error ever reaches Qt's event loop.
#include <functional>

#include "plateforme/composant.h"

namespace plateforme::evenements {

// Runs action on behalf of Sender and returns whether it ran to its end. An exception escaping
// it is kept for the innermost program call in progress (AppelProgramme), which rethrows it; with
// none in progress the event came from the user, and it goes to Application->HandleException.
bool Declenche(TObject* Sender, const std::function<void()>& action) noexcept;

inline bool Declenche(TObject* Sender, const TNotifyEvent& gestionnaire) noexcept {
    return !gestionnaire || Declenche(Sender, [&] { gestionnaire(Sender); });
}

// Makes a Qt call for the program (a text write, a focus move, a check). Handlers that Qt runs
// synchronously inside it are nested in the program's own handler: the first error they raise is
// rethrown here once the Qt call has returned, so that the outer handler stops too. An exception
// of the Qt call itself passes through, and the call is over all the same.
void AppelProgramme(const std::function<void()>& appelQt);

}  // namespace plateforme::evenements
