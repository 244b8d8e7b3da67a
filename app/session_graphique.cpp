#include "app/session_graphique.h"

#include <cstdlib>
#include <string_view>

namespace {
bool Renseignee(const char* variable) {
    const char* valeur = std::getenv(variable);
    return valeur != nullptr && *valeur != '\0';
}

// Qt reads "-platform name" and "--platform name"; the last one given wins.
std::string_view PlateformeDemandee(int argc, char** argv) {
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") plateforme = argv[++i];
    }
    return plateforme != nullptr ? plateforme : "";
}

// An empty name is Qt's default platform, which needs a server too.
bool DemandeUnServeur(std::string_view nom) {
    return nom.empty() || nom == "xcb" || nom.starts_with("wayland");
}
}  // namespace

bool SessionGraphiqueAbsente(int argc, char** argv) {
    if (Renseignee("DISPLAY") || Renseignee("WAYLAND_DISPLAY")) return false;
    std::string_view reste = PlateformeDemandee(argc, argv);
    // Qt falls back on the next platform of the list, so one that needs no server is enough.
    for (;;) {
        const auto fin = reste.find(';');
        const std::string_view element = reste.substr(0, fin);
        if (!DemandeUnServeur(element.substr(0, element.find(':')))) return false;
        if (fin == std::string_view::npos) return true;
        reste.remove_prefix(fin + 1);
    }
}

std::string MessageSansSessionGraphique(const char* programme) {
    const std::string commande = std::string("xvfb-run ") + programme;
    return "octets : il faut une session graphique (DISPLAY ou WAYLAND_DISPLAY) ; sans écran : « " +
           commande + " » (paquet xvfb). — octets needs a graphical session (DISPLAY or " +
           "WAYLAND_DISPLAY); without a screen: \"" + commande + "\" (package xvfb).\n";
}
