// Octets: one window showing up to ten bytes as integers, reals, hexadecimal and bits.
#include "Un_Main/fenetre.h"
#include "Un_Main/langue.h"
#include "core/reels.h"

int main(int argc, char** argv) {
    plateforme::TApplication application(argc, argv);
    plateforme::Application->Initialize();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OCTETS_ID));
    core::SeparateurDecimal = SeparateurDuSysteme();
    TraduitQtEnFrancais();
    plateforme::Application->CreateForm(Frm_Main);
    plateforme::Application->Run();
    return 0;
}
