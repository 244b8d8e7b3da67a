// The floor for Octets's start-up: a window of the same size with the same 35 controls, of the
// same kinds, with the same texts and places, built from plain Qt widgets with nothing behind
// them. What Octets costs above this window is its own.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {
template <typename Controle>
Controle* Place(QWidget& parent, int gauche, int haut, int largeur, int hauteur,
                const QString& texte = {}) {
    auto* controle = new Controle(texte, &parent);
    controle->setGeometry(gauche, haut, largeur, hauteur);
    return controle;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Représentation de données numériques"));
    fenetre.setFixedSize(402, 442);

    Place<QLabel>(fenetre, 7, 216, 74, 13, QStringLiteral("&Réel : "));
    Place<QLabel>(fenetre, 7, 56, 74, 13, QStringLiteral("&Non signé : "));
    Place<QLabel>(fenetre, 7, 136, 74, 13, QStringLiteral("&Signé : "));
    Place<QLabel>(fenetre, 7, 296, 74, 13, QStringLiteral("&Hexadécimal : "));
    Place<QLabel>(fenetre, 7, 328, 74, 13, QStringLiteral("&Binaire : "));
    Place<QLabel>(fenetre, 240, 16, 31, 13, QStringLiteral("Taille :"));
    Place<QLabel>(fenetre, 272, 16, 121, 13, QStringLiteral("1 octet"));
    Place<QLabel>(fenetre, 7, 16, 74, 13, QStringLiteral("&Type : "));

    auto* type = new QComboBox(&fenetre);
    type->setGeometry(80, 8, 145, 21);
    type->addItems({"-- ENTIERS --", "entier court", "entier", "entier long", "-- REELS --",
                    "réel simple précision", "réel", "réel double", "réel étendu"});
    type->setCurrentIndex(1);

    Place<QLineEdit>(fenetre, 80, 48, 313, 21, QStringLiteral("0"));
    Place<QLineEdit>(fenetre, 80, 128, 313, 21, QStringLiteral("0"));
    Place<QPushButton>(fenetre, 80, 80, 89, 25, QStringLiteral("Valeur minimum"));
    Place<QPushButton>(fenetre, 184, 80, 89, 25, QStringLiteral("Valeur maximum"));
    Place<QPushButton>(fenetre, 80, 160, 89, 25, QStringLiteral("Valeur minimum"));
    Place<QPushButton>(fenetre, 184, 160, 89, 25, QStringLiteral("Valeur maximum"));
    Place<QLineEdit>(fenetre, 80, 288, 313, 21, QStringLiteral("00"));
    Place<QPushButton>(fenetre, 80, 376, 89, 25, QStringLiteral("Tout à &Zéro"));
    Place<QPushButton>(fenetre, 80, 408, 89, 25, QStringLiteral("Tout à &Un"));
    // The byte boxes as the start shows them: the first with its byte, nine hidden.
    for (int k = 0; k < 10; ++k) {
        auto* boite = Place<QLineEdit>(fenetre, 80 + 64 * (k % 5), 320 + 24 * (k / 5), 57, 21,
                                       QStringLiteral("0000 0000"));
        boite->setVisible(k == 0);
    }

    auto* format = Place<QGroupBox>(fenetre, 200, 376, 97, 57, QStringLiteral(" &Format "));
    Place<QRadioButton>(*format, 8, 16, 81, 17, QStringLiteral("Intel"));
    Place<QRadioButton>(*format, 8, 32, 81, 17, QStringLiteral("Motorola"))->setChecked(true);

    Place<QLineEdit>(fenetre, 80, 208, 313, 21, QStringLiteral(" - - - "))->setEnabled(false);
    Place<QPushButton>(fenetre, 80, 240, 89, 25, QStringLiteral("Valeur minimum"))->setEnabled(false);
    Place<QPushButton>(fenetre, 184, 240, 89, 25, QStringLiteral("Valeur maximum"))->setEnabled(false);
    Place<QPushButton>(fenetre, 320, 408, 75, 25, QStringLiteral("&Quitter"));

    fenetre.show();
    return application.exec();
}
