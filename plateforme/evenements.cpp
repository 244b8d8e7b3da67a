#include "plateforme/evenements.h"

#include <utility>

#include "plateforme/application.h"

namespace plateforme::evenements {

namespace {
int appelsEnCours = 0;
std::exception_ptr erreurEnAttente;

// One program call in progress: counted while it lasts, with the error an enclosing call was
// keeping set aside. Both are put back when it ends, also when the Qt call itself throws, or
// every later user event would be taken for a nested one and its error kept for nobody.
class AppelEnCours {
public:
    AppelEnCours() : erreurExterieure_(std::exchange(erreurEnAttente, nullptr)) { ++appelsEnCours; }
    ~AppelEnCours() {
        --appelsEnCours;
        erreurEnAttente = erreurExterieure_;
    }
    AppelEnCours(const AppelEnCours&) = delete;
    AppelEnCours& operator=(const AppelEnCours&) = delete;

private:
    std::exception_ptr erreurExterieure_;
};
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
    const AppelEnCours appel;
    appelQt();
    if (std::exception_ptr erreur = std::exchange(erreurEnAttente, nullptr)) {
        std::rethrow_exception(erreur);
    }
}

}  // namespace plateforme::evenements
