// Octets: one window showing up to ten bytes as integers, reals, hexadecimal and bits.
#include <cstdio>
#include <cstdlib>

#include "Un_Main/langue.h"
#include "app/programme.h"
#include "app/session_graphique.h"
#include "core/reels.h"
#include "plateforme/application.h"

int main(int argc, char** argv) {
    if (SessionGraphiqueAbsente(argc, argv)) {
        std::fputs(MessageSansSessionGraphique(argc > 0 ? argv[0] : "octets").c_str(), stderr);
        return EXIT_FAILURE;
    }
    plateforme::TApplication application(argc, argv);
    plateforme::Application->Initialize();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OCTETS_ID));
    core::SeparateurDecimal = SeparateurDuSysteme();
    TraduitQtEnFrancais();
    const Programme programme;
    plateforme::Application->Run();
    return 0;
}
