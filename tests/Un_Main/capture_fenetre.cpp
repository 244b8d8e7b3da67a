// The README's pictures: the window, menu bar included, as a user leaves it after showing -1,5
// as a double in the Intel order, with the hexadecimal field entered. scripts/captures.sh runs
// it in an X server of its own under each style and scale it shows.
//   capture_fenetre <picture.png>
#include <QtTest>
#include <cstdio>

#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

int main(int argc, char** argv) {
    OCTETS_APPLICATION_D_ESSAI;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage : capture_fenetre <image.png>\n");
        return 2;
    }
    // A style Qt does not find is silently replaced by its default: the picture would lie.
    const QString style = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (!style.isEmpty() && QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0) {
        std::fprintf(stderr, "le style %s est absent de cette machine\n", qPrintable(style));
        return 1;
    }
    if (!DemarreLaFenetre() || !RemetAuDepart()) {
        std::fprintf(stderr, "la fenêtre ne démarre pas\n");
        return 1;
    }
    Joue({Choisit("réel double"), Alt(Qt::Key_R), Tape("-1.5"), Touche(Qt::Key_Tab),
          Clic("Rb_Intel"), Alt(Qt::Key_H)});
    // The picture shows what the README says it shows.
    const QString ecarts = Ecarts({{"Ed_Reel", "-1,5"},
                                   {"Rb_Intel.Checked", "oui"},
                                   {"focus", "Ed_Hexa"},
                                   {"Ed_Hexa", "BF F8 00 00 00 00 00 00"},
                                   {"Ed_Binaire08", "1011 1111"}});
    if (!ecarts.isEmpty()) {
        std::fprintf(stderr, "la fenêtre ne montre pas l'histoire de l'image :\n%s\n", qPrintable(ecarts));
        return 1;
    }
    if (!Frm_Main->window()->grab().save(arguments[1])) {
        std::fprintf(stderr, "impossible d'écrire %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
