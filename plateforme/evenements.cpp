#include "plateforme/evenements.h"

#include <utility>

#include "plateforme/application.h"

namespace plateforme::evenements {

namespace {
int appelsEnCours = 0;
std::exception_ptr erreurEnAttente;
}  // namespace

bool Declenche(TObject* Sender, const std::function<void()>& action) noexcept {
    try {
        action();
        return true;
    } catch (...) {
        if (appelsEnCours > 0) {
            if (!erreurEnAttente) erreurEnAttente = std::current_exception();
        } else if (Application) {
            Application->HandleException(Sender, std::current_exception());
        }
        return false;
    }
}

void AppelProgramme(const std::function<void()>& appelQt) {
    std::exception_ptr erreurExterieure = std::exchange(erreurEnAttente, nullptr);
    ++appelsEnCours;
    appelQt();
    --appelsEnCours;
    if (std::exception_ptr erreur = std::exchange(erreurEnAttente, erreurExterieure)) {
        std::rethrow_exception(erreur);
    }
}

}  // namespace plateforme::evenements
