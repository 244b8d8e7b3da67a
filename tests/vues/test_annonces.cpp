// What the views tell a screen reader as they change, heard as an assistive technology hears
// it: the bit grid's cells whose value or name changed, the cells replaced with the number of
// bits, the current cell as it moves; the long text's new value. Nothing is told of what did
// not change.
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "tests/plateforme/annonces.h"
#include "tests/plateforme/principal_test.h"
#include "vues/grille_bits.h"
#include "vues/texte_long.h"

namespace {
using enum core::SorteDeChamp;

// An 8-bit integer: the sign bit 7, the value 6..0.
const std::vector<core::Champ> EntierCourt{{Signe, "signe", 7, 7, 0}, {Valeur, "valeur", 6, 0, 0}};
// What a row does to the grid.
using Change = std::function<void(GrilleBits&)>;
}  // namespace

Q_DECLARE_METATYPE(Change)

class TestAnnonces : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> fenetre_;
    QLineEdit* avant_ = nullptr;  // has the focus first; Tab goes from it to the grid
    GrilleBits* grille_ = nullptr;
    TexteLong* texte_ = nullptr;

private slots:
    void initTestCase() { OCTETS_EXIGE_L_ACCESSIBILITE(); }
    void init() {
        fenetre_ = std::make_unique<QWidget>();
        auto* colonne = new QVBoxLayout(fenetre_.get());
        avant_ = new QLineEdit;
        grille_ = new GrilleBits;
        texte_ = new TexteLong(nullptr);
        colonne->addWidget(avant_);
        colonne->addWidget(grille_);
        colonne->addWidget(texte_);
        // 0000 0000 as an 8-bit integer, the top bit current.
        grille_->Montre({0x00}, 1, EntierCourt);
        texte_->MontreTexte(QStringLiteral("0"));
        fenetre_->show();
        fenetre_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
        avant_->setFocus();
        QTRY_VERIFY(avant_->hasFocus());
    }
    void cleanup() { fenetre_.reset(); }

    // Child i is the cell of rank i, the top bit first: bit 0 of one byte is child 7.
    void grille_data() {
        QTest::addColumn<bool>("focus");  // the grid has the focus before the change
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("annonces");
        QTest::newRow("bit 0 mis à 1 : son nom puis son état")
            << false << Change([](GrilleBits& g) { g.Montre({0x01}, 1, EntierCourt); })
            << QStringList{"NameChanged 7 «bit 0, valeur, 1»", "StateChanged 7 checked"};
        QTest::newRow("bits 0 et 7 mis à 1, du plus bas au plus haut")
            << false << Change([](GrilleBits& g) { g.Montre({0x81}, 1, EntierCourt); })
            << QStringList{"NameChanged 7 «bit 0, valeur, 1»", "StateChanged 7 checked",
                           "NameChanged 0 «bit 7, signe, 1»", "StateChanged 0 checked"};
        QTest::newRow("la même valeur : rien")
            << true << Change([](GrilleBits& g) { g.Montre({0x00}, 1, EntierCourt); }) << QStringList{};
        QTest::newRow("d'autres champs sur les mêmes bits : chaque nom")
            << false
            << Change([](GrilleBits& g) { g.Montre({0x00}, 1, {{Exposant, "exposant", 7, 4, 0}, {Mantisse, "mantisse", 3, 0, 0}}); })
            << QStringList{"NameChanged 7 «bit 0, mantisse, 0»", "NameChanged 6 «bit 1, mantisse, 0»",
                           "NameChanged 5 «bit 2, mantisse, 0»", "NameChanged 4 «bit 3, mantisse, 0»",
                           "NameChanged 3 «bit 4, exposant, 0»", "NameChanged 2 «bit 5, exposant, 0»",
                           "NameChanged 1 «bit 6, exposant, 0»", "NameChanged 0 «bit 7, exposant, 0»"};
        QTest::newRow("deux octets : les cellules remplacées")
            << false << Change([](GrilleBits& g) { g.Montre({0x00, 0x80}, 2, {{Signe, "signe", 15, 15, 0}, {Valeur, "valeur", 14, 0, 0}}); })
            << QStringList{"ObjectReorder"};
        QTest::newRow("deux octets, au focus : remplacées, puis le bit 15 courant")
            << true << Change([](GrilleBits& g) { g.Montre({0x00, 0x80}, 2, {{Signe, "signe", 15, 15, 0}, {Valeur, "valeur", 14, 0, 0}}); })
            << QStringList{"ObjectReorder", "Focus 0"};
        QTest::newRow("Droite : le bit 6 courant")
            << true << Change([](GrilleBits& g) { QTest::keyClick(&g, Qt::Key_Right); }) << QStringList{"Focus 1"};
        QTest::newRow("Fin : le bit 0 courant")
            << true << Change([](GrilleBits& g) { QTest::keyClick(&g, Qt::Key_End); }) << QStringList{"Focus 7"};
        QTest::newRow("Gauche sur le bit du haut : rien")
            << true << Change([](GrilleBits& g) { QTest::keyClick(&g, Qt::Key_Left); }) << QStringList{};
        QTest::newRow("Fin sans le focus : rien n'est dit")
            << false << Change([](GrilleBits& g) { g.ChoisitBit(0); }) << QStringList{};
    }
    void grille() {
        QFETCH(bool, focus);
        QFETCH(Change, change);
        QFETCH(QStringList, annonces);
        essai::Annonces entendues;
        if (focus) {
            QTest::keyClick(avant_, Qt::Key_Tab);
            QTRY_VERIFY(grille_->hasFocus());
            // The current cell is told from the event loop once the grid has the focus.
            QTRY_COMPARE(entendues.De(grille_).value(1), "Focus 0");
            QCOMPARE(entendues.De(grille_), (QStringList{"Focus", "Focus 0"}));
            entendues.Vide();
        }
        change(*grille_);
        QCoreApplication::processEvents();
        QCOMPARE(entendues.De(grille_), annonces);
    }

    // The long text is read as its value: a new text is told with it, the same text not again.
    void texteLong() {
        essai::Annonces entendues;
        texte_->MontreTexte(QStringLiteral("0,1000000000000000055511151231257827"));
        texte_->MontreTexte(QStringLiteral("0,1000000000000000055511151231257827"));
        texte_->MontreTexte(QStringLiteral("-2,5"));
        QCOMPARE(entendues.De(texte_), (QStringList{"ValueChanged «0,1000000000000000055511151231257827»",
                                                   "ValueChanged «-2,5»"}));
    }
};

OCTETS_QTEST_MAIN(TestAnnonces)
#include "test_annonces.moc"
