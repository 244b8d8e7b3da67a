// The bit grid: what a screen reader reads of each cell, the cells made and unmade with n, a
// click and the keys asking for a flip, the tooltips, the legend, the repaints and the regions
// they cover, and the colours.
#include <QAccessible>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>
#include <map>
#include <memory>

#include "vues/grille_bits.h"
#include "vues/grille_bits_teintes.h"
#include "tests/plateforme/principal_test.h"

namespace {

// A value as its bytes from byte 1 (the lowest address) up, and its fields written out by hand.
struct Exemple {
    core::Octets octets;
    int n;
    std::vector<core::Champ> champs;
};

const std::map<QString, Exemple>& Exemples() {
    using enum core::SorteDeChamp;
    static const std::map<QString, Exemple> exemples{
        // 1.5 is 3FF8 0000 0000 0000: sign 0, exponent 011 1111 1111, significand 1000...
        {"double 1,5",
         {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F},
          8,
          {{Signe, "signe", 63, 63, 0}, {Exposant, "exposant", 62, 52, 0}, {Mantisse, "mantisse", 51, 0, 0}}}},
        // The same with bit 52, the exponent's lowest, cleared: byte 7 F8 -> E8.
        {"double 1,5 sans le bit 52",
         {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE8, 0x3F},
          8,
          {{Signe, "signe", 63, 63, 0}, {Exposant, "exposant", 62, 52, 0}, {Mantisse, "mantisse", 51, 0, 0}}}},
        // 1 in the 80-bit format is 3FFF 8000 0000 0000 0000: the integer bit 63 is stored.
        {"étendu 1",
         {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F},
          10,
          {{Signe, "signe", 79, 79, 0},
           {Exposant, "exposant", 78, 64, 0},
           {BitEntier, "bit entier", 63, 63, 0},
           {Mantisse, "mantisse", 62, 0, 0}}}},
        // 1 in the 6-byte real is 81 00 00 00 00 00: its exponent is byte 1.
        {"réel 6 octets 1",
         {{0x81, 0x00, 0x00, 0x00, 0x00, 0x00},
          6,
          {{Signe, "signe", 47, 47, 0}, {Mantisse, "mantisse", 46, 8, 0}, {Exposant, "exposant", 7, 0, 0}}}},
        {"entier court -1", {{0xFF}, 1, {{Signe, "signe", 7, 7, 0}, {Valeur, "valeur", 6, 0, 0}}}},
        {"entier court 127", {{0x7F}, 1, {{Signe, "signe", 7, 7, 0}, {Valeur, "valeur", 6, 0, 0}}}},
        {"entier 1234", {{0x34, 0x12}, 2, {{Signe, "signe", 15, 15, 0}, {Valeur, "valeur", 14, 0, 0}}}},
        // 4917 is 1335: bits 8 and 0 more than 1234.
        {"entier 4917", {{0x35, 0x13}, 2, {{Signe, "signe", 15, 15, 0}, {Valeur, "valeur", 14, 0, 0}}}},
        // 1 in the single is 3F80 0000: four bytes as the 32-bit integer, other fields.
        {"réel simple 1",
         {{0x00, 0x00, 0x80, 0x3F},
          4,
          {{Signe, "signe", 31, 31, 0}, {Exposant, "exposant", 30, 23, 0}, {Mantisse, "mantisse", 22, 0, 0}}}},
        {"entier long 12345678",
         {{0x78, 0x56, 0x34, 0x12}, 4, {{Signe, "signe", 31, 31, 0}, {Valeur, "valeur", 30, 0, 0}}}},
        // No type has three bytes, but nothing stops a caller from showing them.
        {"3 octets", {{0x05, 0x00, 0x61}, 3, {{Signe, "signe", 23, 23, 0}, {Valeur, "valeur", 22, 0, 0}}}},
        // A type code outside 1..7 has no field: a bit is named by its number alone.
        {"sans champ", {{0x08}, 1, {}}},
    };
    return exemples;
}

// Every kind of field, and the bits of none, with the names their rows go by.
const std::optional<core::SorteDeChamp> SortesDeChamps[] = {
    core::SorteDeChamp::Signe,    core::SorteDeChamp::Exposant, core::SorteDeChamp::BitEntier,
    core::SorteDeChamp::Mantisse, core::SorteDeChamp::Valeur,   std::nullopt};
const char* const NomsDesSortes[] = {"signe", "exposant", "bit entier", "mantisse", "valeur", "sans champ"};

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& couleur) {
    const auto lineaire = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(couleur.redF()) + 0.7152 * lineaire(couleur.greenF()) +
           0.0722 * lineaire(couleur.blueF());
}

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette Claire() { return QPalette(QColor(0xEF, 0xEF, 0xEF)); }
QPalette Sombre() { return QPalette(QColor(0x2B, 0x2B, 0x2B)); }

// The paints a widget receives, and the union of their regions.
class CompteurDePeintures : public QObject {
public:
    int peintures = 0;
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint) {
            ++peintures;
            region += static_cast<QPaintEvent*>(evenement)->region();
        }
        return false;
    }
};

}  // namespace

class TestGrilleBits : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> fenetre_;
    QLineEdit* avant_ = nullptr;  // has the focus first; Tab goes from it to the grid
    GrilleBits* grille_ = nullptr;

    void Montre(const QString& exemple) {
        const Exemple& e = Exemples().at(exemple);
        grille_->Montre(e.octets, e.n, e.champs);
        QCoreApplication::sendPostedEvents();  // the layout gives the grid its new size
    }
    QAccessibleInterface* Accessible() const {
        return QAccessible::queryAccessibleInterface(grille_);
    }
    // Children come in reading order, the top bit first.
    QAccessibleInterface* Cellule(int bit) const {
        return Accessible()->child(grille_->NombreDeBits() - 1 - bit);
    }
    QPoint Centre(int bit) const { return grille_->mapFromGlobal(Cellule(bit)->rect().center()); }

private slots:
    void init() {
        fenetre_ = std::make_unique<QWidget>();
        auto* colonne = new QVBoxLayout(fenetre_.get());
        avant_ = new QLineEdit;
        grille_ = new GrilleBits;
        colonne->addWidget(avant_);
        colonne->addWidget(grille_);
        fenetre_->resize(800, 700);
        fenetre_->show();
        fenetre_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
        avant_->setFocus();
    }
    void cleanup() { fenetre_.reset(); }

    // The accessible child of a bit, found by its rank in reading order, and what it says.
    void cellules_data() {
        QTest::addColumn<QString>("exemple");
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("coche");
        QTest::newRow("double 1,5, bit 63") << "double 1,5" << 0 << "bit 63, signe, 0" << false;
        QTest::newRow("double 1,5, bit 62") << "double 1,5" << 1 << "bit 62, exposant, 0" << false;
        QTest::newRow("double 1,5, bit 61") << "double 1,5" << 2 << "bit 61, exposant, 1" << true;
        QTest::newRow("double 1,5, bit 52") << "double 1,5" << 11 << "bit 52, exposant, 1" << true;
        QTest::newRow("double 1,5, bit 51") << "double 1,5" << 12 << "bit 51, mantisse, 1" << true;
        QTest::newRow("double 1,5, bit 50") << "double 1,5" << 13 << "bit 50, mantisse, 0" << false;
        QTest::newRow("double 1,5, bit 0") << "double 1,5" << 63 << "bit 0, mantisse, 0" << false;
        QTest::newRow("étendu 1, bit 79") << "étendu 1" << 0 << "bit 79, signe, 0" << false;
        QTest::newRow("étendu 1, bit 64") << "étendu 1" << 15 << "bit 64, exposant, 1" << true;
        QTest::newRow("étendu 1, bit 63") << "étendu 1" << 16 << "bit 63, bit entier, 1" << true;
        QTest::newRow("étendu 1, bit 62") << "étendu 1" << 17 << "bit 62, mantisse, 0" << false;
        QTest::newRow("réel 6 octets 1, bit 47")
            << "réel 6 octets 1" << 0 << "bit 47, signe, 0" << false;
        QTest::newRow("réel 6 octets 1, bit 8")
            << "réel 6 octets 1" << 39 << "bit 8, mantisse, 0" << false;
        QTest::newRow("réel 6 octets 1, bit 7")
            << "réel 6 octets 1" << 40 << "bit 7, exposant, 1" << true;
        QTest::newRow("réel 6 octets 1, bit 1")
            << "réel 6 octets 1" << 46 << "bit 1, exposant, 0" << false;
        QTest::newRow("réel 6 octets 1, bit 0")
            << "réel 6 octets 1" << 47 << "bit 0, exposant, 1" << true;
        QTest::newRow("entier court -1, bit 7")
            << "entier court -1" << 0 << "bit 7, signe, 1" << true;
        QTest::newRow("entier court -1, bit 0")
            << "entier court -1" << 7 << "bit 0, valeur, 1" << true;
        QTest::newRow("entier 1234, bit 12") << "entier 1234" << 3 << "bit 12, valeur, 1" << true;
        QTest::newRow("entier 1234, bit 11") << "entier 1234" << 4 << "bit 11, valeur, 0" << false;
        QTest::newRow("sans champ, bit 3") << "sans champ" << 4 << "bit 3, 1" << true;
        QTest::newRow("sans champ, bit 2") << "sans champ" << 5 << "bit 2, 0" << false;
    }
    void cellules() {
        QFETCH(QString, exemple);
        QFETCH(int, rang);
        QFETCH(QString, nom);
        QFETCH(bool, coche);
        Montre(exemple);
        QAccessibleInterface* grille = Accessible();
        QCOMPARE(grille->text(QAccessible::Name), "Bits de la valeur");
        QAccessibleInterface* cellule = grille->child(rang);
        QVERIFY(cellule);
        QCOMPARE(cellule->text(QAccessible::Name), nom);
        QCOMPARE(cellule->role(), QAccessible::CheckBox);
        QCOMPARE(bool(cellule->state().checked), coche);
        QVERIFY(cellule->state().checkable);
        QVERIFY(cellule->state().focusable);
        QCOMPARE(cellule->parent(), grille);
        QCOMPARE(grille->indexOfChild(cellule), rang);
        QCOMPARE(grille->childAt(cellule->rect().center().x(), cellule->rect().center().y()),
                 cellule);
    }

    // A cell reads the grid when asked: after a new value, its state and name are the new ones.
    void cellule_apres_un_changement() {
        Montre("double 1,5");
        QAccessibleInterface* bit52 = Accessible()->child(11);
        QVERIFY(bit52->state().checked);
        Montre("double 1,5 sans le bit 52");
        QCOMPARE(Accessible()->child(11), bit52);
        QCOMPARE(bit52->text(QAccessible::Name), "bit 52, exposant, 0");
        QVERIFY(!bit52->state().checked);
    }

    // 8n children; cells made for one n are gone when n changes and when the grid goes, and are
    // kept while n stays.
    void nombre_de_cellules() {
        const auto identifiants = [this] {
            QList<QAccessible::Id> ids;
            for (int rang = 0; rang < Accessible()->childCount(); ++rang) {
                ids.append(QAccessible::uniqueId(Accessible()->child(rang)));
            }
            return ids;
        };
        const auto sontDesCellulesActuelles = [this](const QList<QAccessible::Id>& ids) {
            for (const QAccessible::Id id : ids) {
                QAccessibleInterface* interface = QAccessible::accessibleInterface(id);
                if (interface && Accessible()->indexOfChild(interface) < 0) return false;
            }
            return true;
        };
        QCOMPARE(Accessible()->childCount(), 0);
        Montre("double 1,5");
        QCOMPARE(Accessible()->childCount(), 64);
        const QList<QAccessible::Id> de8 = identifiants();
        Montre("étendu 1");
        QCOMPARE(Accessible()->childCount(), 80);
        QVERIFY(sontDesCellulesActuelles(de8));
        const QList<QAccessible::Id> de10 = identifiants();
        Montre("entier court -1");
        QCOMPARE(Accessible()->childCount(), 8);
        QVERIFY(sontDesCellulesActuelles(de10));
        const QList<QAccessible::Id> de1 = identifiants();
        Montre("sans champ");
        QCOMPARE(Accessible()->childCount(), 8);
        QCOMPARE(identifiants(), de1);
        grille_->Montre({}, 0, {});
        QCOMPARE(Accessible()->childCount(), 0);
        QVERIFY(!Accessible()->child(0));
        Montre("entier 1234");
        const QList<QAccessible::Id> de2 = identifiants();
        delete grille_;
        grille_ = nullptr;
        for (const QAccessible::Id id : de2) QVERIFY(!QAccessible::accessibleInterface(id));
    }

    // Each cell's neighbours on screen, worked out from two bytes a row, rows aligned on the
    // right; -1 where there is none.
    void disposition_data() {
        QTest::addColumn<QString>("exemple");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("aDroite");
        QTest::addColumn<int>("dessous");
        QTest::newRow("10 octets, bit 79") << "étendu 1" << 79 << 78 << 63;
        QTest::newRow("10 octets, bit 72, fin d'octet") << "étendu 1" << 72 << 71 << 56;
        QTest::newRow("10 octets, bit 64, fin de ligne") << "étendu 1" << 64 << -1 << 48;
        QTest::newRow("10 octets, bit 17") << "étendu 1" << 17 << 16 << 1;
        QTest::newRow("10 octets, bit 16, fin de ligne") << "étendu 1" << 16 << -1 << 0;
        QTest::newRow("10 octets, bit 0") << "étendu 1" << 0 << -1 << -1;
        QTest::newRow("1 octet, bit 7") << "entier court -1" << 7 << 6 << -1;
        QTest::newRow("1 octet, bit 0") << "entier court -1" << 0 << -1 << -1;
        QTest::newRow("3 octets, bit 23 au-dessus du bit 7") << "3 octets" << 23 << 22 << 7;
        QTest::newRow("3 octets, bit 16") << "3 octets" << 16 << -1 << 0;
    }
    void disposition() {
        QFETCH(QString, exemple);
        QFETCH(int, bit);
        QFETCH(int, aDroite);
        QFETCH(int, dessous);
        Montre(exemple);
        const QRect ici = Cellule(bit)->rect();
        QVERIFY(grille_->rect().contains(grille_->mapFromGlobal(ici.bottomRight())));
        int voisinADroite = -1;
        int voisinDessous = -1;
        for (int autre = 0; autre < grille_->NombreDeBits(); ++autre) {
            const QRect la = Cellule(autre)->rect();
            QVERIFY2(autre == bit || !la.intersects(ici), qPrintable(QString::number(autre)));
            // The nearest cell on the same row to the right, and in the same column below.
            if (la.top() == ici.top() && la.left() > ici.right() &&
                (voisinADroite < 0 || la.left() < Cellule(voisinADroite)->rect().left())) {
                voisinADroite = autre;
            }
            if (la.left() == ici.left() && la.top() > ici.bottom() &&
                (voisinDessous < 0 || la.top() < Cellule(voisinDessous)->rect().top())) {
                voisinDessous = autre;
            }
        }
        QCOMPARE(voisinADroite, aDroite);
        QCOMPARE(voisinDessous, dessous);
    }

    // A click at a cell's centre asks for that bit, and gives the grid the focus on that cell.
    void clic_data() {
        QTest::addColumn<QString>("exemple");
        QTest::addColumn<int>("bit");
        for (const int bit : {7, 4, 0})
            QTest::addRow("1 octet, bit %d", bit) << "entier court -1" << bit;
        for (const int bit : {31, 24, 23, 16, 15, 0}) {
            QTest::addRow("4 octets, bit %d", bit) << "entier long 12345678" << bit;
        }
        for (const int bit : {79, 72, 71, 64, 63, 40, 1, 0})
            QTest::addRow("10 octets, bit %d", bit) << "étendu 1" << bit;
    }
    void clic() {
        QFETCH(QString, exemple);
        QFETCH(int, bit);
        Montre(exemple);
        QSignalSpy bascules(grille_, &GrilleBits::BasculeDemandee);
        QTest::mouseClick(grille_, Qt::LeftButton, {}, Centre(bit));
        QCOMPARE(bascules.size(), 1);
        QCOMPARE(bascules.at(0).at(0).toInt(), bit);
        QVERIFY(grille_->hasFocus());
        QCOMPARE(Accessible()->focusChild(), Cellule(bit));
        QVERIFY(Cellule(bit)->state().focused);
    }

    // Between two bytes, on the names, on the numbers and in the legend, a click asks for nothing.
    void clic_hors_des_cellules() {
        Montre("entier 1234");
        const QRect bit8 = grille_->RectangleDuBit(8);
        const QRect bit7 = grille_->RectangleDuBit(7);
        QVERIFY(bit7.left() - bit8.right() > 2);
        QSignalSpy bascules(grille_, &GrilleBits::BasculeDemandee);
        const QList<QPoint> points{QPoint((bit8.right() + bit7.left()) / 2, bit8.center().y()),
                                   QPoint(bit8.center().x(), bit8.top() - 3),
                                   QPoint(bit8.center().x(), bit8.bottom() + 3),
                                   QPoint(bit8.center().x(), grille_->sizeHint().height() - 5)};
        for (const QPoint& point : points) QTest::mouseClick(grille_, Qt::LeftButton, {}, point);
        QCOMPARE(bascules.size(), 0);
    }

    // Tab into the grid, move with the keys; Space asks for the current bit.
    void clavier_data() {
        QTest::addColumn<QString>("exemple");
        QTest::addColumn<QTestEventList>("touches");
        QTest::addColumn<int>("courant");
        QTest::addColumn<QList<int>>("bascules");
        const auto touches = [](std::initializer_list<std::pair<Qt::Key, int>> suite) {
            QTestEventList liste;
            liste.addKeyClick(Qt::Key_Tab);
            for (const auto& [touche, fois] : suite) {
                for (int i = 0; i < fois; ++i) liste.addKeyClick(touche);
            }
            return liste;
        };
        QTest::newRow("Tab puis Espace")
            << "double 1,5" << touches({{Qt::Key_Space, 1}}) << 63 << QList<int>{63};
        QTest::newRow("Espace deux fois")
            << "double 1,5" << touches({{Qt::Key_Space, 2}}) << 63 << QList<int>{63, 63};
        QTest::newRow("Droite deux fois, Espace")
            << "double 1,5" << touches({{Qt::Key_Right, 2}, {Qt::Key_Space, 1}}) << 61
            << QList<int>{61};
        QTest::newRow("Bas") << "double 1,5" << touches({{Qt::Key_Down, 1}}) << 47 << QList<int>{};
        QTest::newRow("Bas jusqu'en bas et au-delà")
            << "double 1,5" << touches({{Qt::Key_Down, 4}}) << 15 << QList<int>{};
        QTest::newRow("Haut sur la première ligne")
            << "double 1,5" << touches({{Qt::Key_Up, 1}}) << 63 << QList<int>{};
        QTest::newRow("Gauche sur le premier bit")
            << "double 1,5" << touches({{Qt::Key_Left, 1}}) << 63 << QList<int>{};
        QTest::newRow("Fin puis Espace")
            << "double 1,5" << touches({{Qt::Key_End, 1}, {Qt::Key_Space, 1}}) << 0
            << QList<int>{0};
        QTest::newRow("Droite sur le dernier bit")
            << "double 1,5" << touches({{Qt::Key_End, 1}, {Qt::Key_Right, 1}}) << 0 << QList<int>{};
        QTest::newRow("Fin, Gauche deux fois, Haut")
            << "double 1,5" << touches({{Qt::Key_End, 1}, {Qt::Key_Left, 2}, {Qt::Key_Up, 1}}) << 18
            << QList<int>{};
        QTest::newRow("Fin puis Origine")
            << "double 1,5" << touches({{Qt::Key_End, 1}, {Qt::Key_Home, 1}}) << 63 << QList<int>{};
        QTest::newRow("Droite passe l'écart entre deux octets")
            << "entier 1234" << touches({{Qt::Key_Right, 8}, {Qt::Key_Space, 1}}) << 7
            << QList<int>{7};
        QTest::newRow("Gauche revient à la fin de la ligne du dessus")
            << "entier long 12345678" << touches({{Qt::Key_Down, 1}, {Qt::Key_Left, 1}}) << 16
            << QList<int>{};
        QTest::newRow("1 octet, Bas ne bouge pas")
            << "entier court -1" << touches({{Qt::Key_Down, 1}}) << 7 << QList<int>{};
        QTest::newRow("3 octets, Bas du bit 23 au bit 7")
            << "3 octets" << touches({{Qt::Key_Down, 1}}) << 7 << QList<int>{};
    }
    void clavier() {
        QFETCH(QString, exemple);
        QFETCH(QTestEventList, touches);
        QFETCH(int, courant);
        QFETCH(QList<int>, bascules);
        Montre(exemple);
        QVERIFY(avant_->hasFocus());
        QSignalSpy demandes(grille_, &GrilleBits::BasculeDemandee);
        touches.simulate(nullptr);  // each key to the widget that has the focus at that moment
        QVERIFY(grille_->hasFocus());
        QCOMPARE(Accessible()->focusChild(), Cellule(courant));
        QList<int> bits;
        for (const QList<QVariant>& demande : demandes) bits.append(demande.at(0).toInt());
        QCOMPARE(bits, bascules);
    }

    // A new value leaves the current cell on its bit; a new n puts it back on the top bit.
    void bit_courant_apres_montre() {
        Montre("double 1,5");
        QTest::keyClick(avant_, Qt::Key_Tab);
        QTest::keyClick(grille_, Qt::Key_End);
        Montre("double 1,5 sans le bit 52");
        QCOMPARE(Accessible()->focusChild(), Cellule(0));
        Montre("étendu 1");
        QCOMPARE(Accessible()->focusChild(), Cellule(79));
        QVERIFY(Cellule(79)->state().focused);
    }

    // The toggle action asks for the bit as a click does; the focus action makes it current.
    void actions_accessibles() {
        Montre("double 1,5");
        QAccessibleActionInterface* actions = Cellule(52)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        QSignalSpy bascules(grille_, &GrilleBits::BasculeDemandee);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(bascules.size(), 1);
        QCOMPARE(bascules.at(0).at(0).toInt(), 52);
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QVERIFY(grille_->hasFocus());
        QCOMPARE(Accessible()->focusChild(), Cellule(52));
        QCOMPARE(bascules.size(), 1);
    }

    void bulles_data() {
        QTest::addColumn<QString>("exemple");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("bulle");
        QTest::newRow("étendu 1, bit 63") << "étendu 1" << 63 << "bit 63 — bit entier — 1";
        QTest::newRow("étendu 1, bit 79") << "étendu 1" << 79 << "bit 79 — signe — 0";
        QTest::newRow("double 1,5, bit 52") << "double 1,5" << 52 << "bit 52 — exposant — 1";
        QTest::newRow("entier court -1, bit 0") << "entier court -1" << 0 << "bit 0 — valeur — 1";
        QTest::newRow("sans champ, bit 2") << "sans champ" << 2 << "bit 2 — 0";
    }
    void bulles() {
        QFETCH(QString, exemple);
        QFETCH(int, bit);
        QFETCH(QString, bulle);
        Montre(exemple);
        QHelpEvent aide(QEvent::ToolTip, Centre(bit), grille_->mapToGlobal(Centre(bit)));
        QApplication::sendEvent(grille_, &aide);
        QCOMPARE(QToolTip::text(), bulle);
        QToolTip::hideText();
    }

    // Off the cells, the tooltip says what a click and Space do.
    void bulle_hors_des_cellules() {
        Montre("double 1,5");
        QVERIFY(grille_->toolTip().contains("Espace"));
        const QPoint legende(2, grille_->sizeHint().height() - 5);
        QHelpEvent aide(QEvent::ToolTip, legende, grille_->mapToGlobal(legende));
        QApplication::sendEvent(grille_, &aide);
        QCOMPARE(QToolTip::text(), grille_->toolTip());
        QToolTip::hideText();
    }

    void legende_data() {
        QTest::addColumn<QString>("exemple");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("double") << "double 1,5"
                                << QStringList{"signe (bit 63)", "exposant (bits 62 à 52)",
                                               "mantisse (bits 51 à 0)"};
        QTest::newRow("étendu") << "étendu 1"
                                << QStringList{"signe (bit 79)", "exposant (bits 78 à 64)",
                                               "bit entier (bit 63)", "mantisse (bits 62 à 0)"};
        QTest::newRow("réel 6 octets")
            << "réel 6 octets 1"
            << QStringList{"signe (bit 47)", "mantisse (bits 46 à 8)", "exposant (bits 7 à 0)"};
        QTest::newRow("entier court")
            << "entier court -1" << QStringList{"signe (bit 7)", "valeur (bits 6 à 0)"};
        QTest::newRow("sans champ") << "sans champ" << QStringList{};
    }
    void legende() {
        QFETCH(QString, exemple);
        QFETCH(QStringList, lignes);
        Montre(exemple);
        QCOMPARE(grille_->Legende(), lignes);
    }

    // What is already shown is not painted again; a changed bit is.
    void reaffichage() {
        Montre("double 1,5");
        QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
        QCoreApplication::processEvents();
        CompteurDePeintures compteur;
        grille_->installEventFilter(&compteur);
        Montre("double 1,5");
        QCoreApplication::processEvents();
        QCOMPARE(compteur.peintures, 0);
        Montre("double 1,5 sans le bit 52");
        QCoreApplication::processEvents();
        QVERIFY(compteur.peintures > 0);
    }

    // After a new value under the same fields, the grid paints the cells of the bits that
    // changed and nothing else; new fields or a new size paint the whole grid again.
    void region_repeinte_data() {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<QList<int>>("bits");  // the changed bits, whose cells alone are painted
        QTest::addColumn<bool>("entiere");
        QTest::newRow("un bit de l'exposant")
            << "double 1,5" << "double 1,5 sans le bit 52" << QList<int>{52} << false;
        QTest::newRow("le bit de signe") << "entier court -1" << "entier court 127" << QList<int>{7}
                                         << false;
        QTest::newRow("deux bits, deux octets")
            << "entier 1234" << "entier 4917" << QList<int>{8, 0} << false;
        QTest::newRow("autres champs, même taille")
            << "entier long 12345678" << "réel simple 1" << QList<int>{} << true;
        QTest::newRow("autre taille") << "double 1,5" << "étendu 1" << QList<int>{} << true;
    }
    void region_repeinte() {
        QFETCH(QString, avant);
        QFETCH(QString, apres);
        QFETCH(QList<int>, bits);
        QFETCH(bool, entiere);
        Montre(avant);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
        QCoreApplication::processEvents();
        CompteurDePeintures compteur;
        grille_->installEventFilter(&compteur);
        Montre(apres);
        QTRY_VERIFY(compteur.peintures > 0);
        const QRegion peinte = compteur.region;
        if (entiere) {
            QVERIFY((QRegion(grille_->rect()) - peinte).isEmpty());
            return;
        }
        QRegion cellules;
        for (int bit = 0; bit < grille_->NombreDeBits(); ++bit) {
            const QRect cellule = grille_->RectangleDuBit(bit);
            QVERIFY2(peinte.intersects(cellule) == bits.contains(bit),
                     qPrintable(QString::number(bit)));
            if (bits.contains(bit)) cellules += cellule;
        }
        QVERIFY((cellules - peinte).isEmpty());
        QVERIFY((peinte - cellules).isEmpty());
    }

    // Each field's digits stand out on its fill (4.5:1), and the line under its name on the
    // window (3:1), in a light and a dark palette.
    void contraste_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<int>("sorte");  // an index in SortesDeChamps
        for (int i = 0; i < static_cast<int>(std::size(SortesDeChamps)); ++i) {
            QTest::addRow("claire, %s", NomsDesSortes[i]) << Claire() << i;
            QTest::addRow("sombre, %s", NomsDesSortes[i]) << Sombre() << i;
        }
    }
    void contraste() {
        QFETCH(QPalette, palette);
        QFETCH(int, sorte);
        const Teinte teinte = TeinteDuChamp(SortesDeChamps[sorte], palette);
        QVERIFY2(Contraste(teinte.fond, teinte.texte) >= 4.5,
                 qPrintable(QString::number(Contraste(teinte.fond, teinte.texte))));
        QVERIFY(Contraste(teinte.trait, palette.color(QPalette::Window)) >= 3.0);
    }

    // The fields of one format have fills of their own, and the grid paints them by its palette.
    void teintes() {
        for (const QPalette& palette : {Claire(), Sombre()}) {
            QSet<QRgb> fonds;
            for (const core::SorteDeChamp sorte : {core::SorteDeChamp::Signe, core::SorteDeChamp::Exposant,
                                                   core::SorteDeChamp::Mantisse, core::SorteDeChamp::BitEntier}) {
                fonds.insert(TeinteDuChamp(sorte, palette).fond.rgb());
            }
            QCOMPARE(fonds.size(), 4);
        }
        Montre("étendu 1");
        for (const QPalette& palette : {Claire(), Sombre()}) {
            grille_->setPalette(palette);
            const QImage image = grille_->grab().toImage();
            const QPoint coin = grille_->RectangleDuBit(63).topLeft() + QPoint(2, 2);
            QCOMPARE(QColor(image.pixel(coin)), TeinteDuChamp(core::SorteDeChamp::BitEntier, palette).fond);
        }
        // The fill follows the field's kind, whatever name it is shown under.
        grille_->setPalette(Claire());
        grille_->Montre({0x80}, 1, {{core::SorteDeChamp::BitEntier, "signe", 7, 7, 1},
                                    {core::SorteDeChamp::Exposant, "valeur", 6, 0, 0}});
        const QImage image = grille_->grab().toImage();
        for (const auto& [bit, sorte] : {std::pair{7, core::SorteDeChamp::BitEntier}, std::pair{3, core::SorteDeChamp::Exposant}}) {
            const QPoint coin = grille_->RectangleDuBit(bit).topLeft() + QPoint(2, 2);
            QCOMPARE(QColor(image.pixel(coin)), TeinteDuChamp(sorte, Claire()).fond);
        }
    }
};

OCTETS_QTEST_MAIN(TestGrilleBits)
#include "test_grille_bits.moc"
