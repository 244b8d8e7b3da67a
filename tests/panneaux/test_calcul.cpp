// The calculation panel alone, handed the window's value and heard asking: an integer and a real
// operation with their results, flags and exact digits, B read again under a new type, a refused
// B, an undefined result, its three buttons, a huge B pasted, and names and tooltips for screen
// readers. Expected bytes and texts were worked out by hand.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <optional>

#include "panneaux/panneau_calcul.h"
#include "tests/citation_isolee.h"
#include "vues/texte_long.h"
#include "core/separateur.h"
#include "tests/plateforme/principal_test.h"

namespace {

using Octets = QList<int>;

// A value of the type whose bytes 1.. are these and whose other bytes hold A5, so that a result
// that loses them shows.
core::Etat Valeur(int type, const Octets& octets) {
    core::Etat e;
    // The A5 marker fills every byte not given. For example, Valeur(EntierCourt, {0xC8}) yields C8
    // A5 A5…, so a result or an adopted value that rewrites the trailing bytes no longer compares
    // equal to another Valeur built the same way.
    e.Valeur.fill(0xA5);
    e.TypeCourant = static_cast<std::uint8_t>(type);
    // octets[i] lands at index i, that is, byte i+1; the bytes after the last one given keep A5.
    for (qsizetype i = 0; i < octets.size(); ++i) e.Valeur[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(octets[i]);
    return e;
}

// The double 0,1 (3FB9 9999 9999 999A), byte 1 first.
const Octets Double01{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F};

}  // namespace

// init builds a fresh window and panel before each slot and cleanup destroys them, so no panel
// state carries from one test into the next.
class TestCalcul : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> fenetre_;
    PanneauCalcul* panneau_ = nullptr;
    // Holds the last value handed to OnAdopte. It is reset in init and before each click in
    // boutons, so a set optional proves that click called back.
    std::optional<core::Etat> adoptee_;

    // The text of the panel's view that screen readers know by that name.
    QString Vue(const QString& nom) const {
        // Takes the first child whose accessible name matches.
        for (QWidget* w : panneau_->findChildren<QWidget*>()) {
            if (w->accessibleName() != nom) continue;
            if (auto* champ = qobject_cast<QLineEdit*>(w)) return champ->text();
            // A hidden label counts as empty text, which lets resultatIndefini expect QString()
            // once the message is gone.
            if (auto* etiquette = qobject_cast<QLabel*>(w)) return etiquette->isVisible() ? etiquette->text() : QString();
            if (auto* texte = dynamic_cast<TexteLong*>(w)) return texte->Texte();
        }
        // A visible placeholder naming the missing view, so a wrong name fails the comparison
        // instead of passing as an empty text.
        return QStringLiteral("(pas de vue %1)").arg(nom);
    }
    // The six flag lines, in their order.
    QString Drapeaux() const {
        QStringList lignes;
        // Each flag is a label whose text ends in " : oui" or " : non". The lines are joined with
        // | in the order findChildren returns them.
        for (QLabel* etiquette : panneau_->findChildren<QLabel*>()) {
            if (etiquette->text().endsWith(QStringLiteral(" : oui")) || etiquette->text().endsWith(QStringLiteral(" : non")))
                lignes << etiquette->text();
        }
        return lignes.join(u'|');
    }
    // QVERIFY2 returns only from this helper, so the calling slot goes on after a missing
    // operation; the expected results then fail instead.
    void Choisit(const QString& operation, const QString& arrondi = QStringLiteral("au plus proche")) {
        QComboBox& operations = panneau_->ListeOperations();
        QVERIFY2(operations.findText(operation) >= 0, qPrintable(operation));
        operations.setCurrentIndex(operations.findText(operation));
        panneau_->ListeArrondis().setCurrentIndex(panneau_->ListeArrondis().findText(arrondi));
    }
    // B pasted by the user over what the field held: one edit, whatever the text holds.
    void ColleB(const QString& texte) {
        // This overwrites the system clipboard. Selecting all before pasting replaces the field's
        // whole text in one edit.
        QApplication::clipboard()->setText(texte);
        panneau_->ChampB().selectAll();
        QTest::keySequence(&panneau_->ChampB(), QKeySequence::Paste);
    }

private slots:
    // Set once for every slot; every expected text, such as "0,3" or "1,79769313486232E308", uses
    // the comma.
    void initTestCase() { core::SeparateurDecimal = ','; }
    void init() {
        fenetre_ = std::make_unique<QWidget>();
        auto* colonne = new QVBoxLayout(fenetre_.get());
        panneau_ = new PanneauCalcul(fenetre_.get());
        // The callback is set before anything is shown, so every adoption in boutons is caught.
        panneau_->OnAdopte = [this](const core::Etat& valeur) { adoptee_ = valeur; };
        adoptee_.reset();
        colonne->addWidget(panneau_);
        fenetre_->show();
        // Exposed is enough here. accessibilite activates the window itself, because its Alt
        // shortcuts need an active window.
        QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
    }
    void cleanup() { fenetre_.reset(); }

    void calculEntier_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<Octets>("a");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("hexa");
        QTest::addColumn<QString>("nonSigne");
        QTest::addColumn<QString>("signe");
        QTest::addColumn<QString>("drapeaux");
        // 0xC8 = 200, and 200 + 100 = 300. 300 - 256 = 44 = 0x2C, with a carry out of 8 bits. As
        // signed, -56 + 100 = 44, which does not overflow.
        QTest::newRow("200 + 100 en entier court : 44 avec retenue")
            << int(core::EntierCourt) << Octets{0xC8} << "addition" << "100" << "2C" << "44" << "44"
            << "Inexact : non|Dépassement : non|Sous-dépassement : non|Invalide : non|Division par zéro : non|Retenue : oui";
        // Bytes 34 12 are 0x1234 = 4660. 0x1234 AND 0xFF0F = 0x1204 = 4612, shown high byte first
        // as "12 04".
        QTest::newRow("1234 et 0xFF0F en entier, B en hexadécimal")
            << int(core::Entier) << Octets{0x34, 0x12} << "et" << "0xFF0F" << "12 04" << "4612" << "4612"
            << "Inexact : non|Dépassement : non|Sous-dépassement : non|Invalide : non|Division par zéro : non|Retenue : non";
        // FFFFFFFF × 2 = 0x1FFFFFFFE, which keeps FFFFFFFE: 4294967294 unsigned, -2 signed. The
        // bit lost above 32 sets Retenue.
        QTest::newRow("-1 × 2 en entier long")
            << int(core::EntierLong) << Octets{0xFF, 0xFF, 0xFF, 0xFF} << "multiplication" << "2" << "FF FF FF FE"
            << "4294967294" << "-2"
            << "Inexact : non|Dépassement : non|Sous-dépassement : non|Invalide : non|Division par zéro : non|Retenue : oui";
        // 0x7F + 1 = 0x80 is 128 unsigned with no carry, but as signed 127 + 1 wraps to -128, so
        // Dépassement is set.
        QTest::newRow("127 + 1 dépasse en signé")
            << int(core::EntierCourt) << Octets{0x7F} << "addition" << "1" << "80" << "128" << "-128"
            << "Inexact : non|Dépassement : oui|Sous-dépassement : non|Invalide : non|Division par zéro : non|Retenue : non";
    }
    void calculEntier() {
        QFETCH(int, type);
        QFETCH(Octets, a);
        QFETCH(QString, operation);
        QFETCH(QString, b);
        // Motorola order shows the hexadecimal result with its most significant byte first, as the
        // expected strings are written.
        panneau_->Montre(Valeur(type, a), core::OrdreOctets::Motorola);
        Choisit(operation);
        ColleB(b);
        QTEST(Vue(QStringLiteral("Résultat en hexadécimal")), "hexa");
        QTEST(Vue(QStringLiteral("Résultat non signé")), "nonSigne");
        QTEST(Vue(QStringLiteral("Résultat signé")), "signe");
        QTEST(Drapeaux(), "drapeaux");
        // An integer has no rounding direction, real text or exact digits to show.
        QVERIFY(!panneau_->ListeArrondis().isVisible());
        QVERIFY(!panneau_->findChild<TexteLong*>()->isVisible());
    }

    void calculReel_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<Octets>("a");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("arrondi");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("hexa");
        QTest::addColumn<QString>("reel");
        QTest::addColumn<QString>("exact");
        QTest::addColumn<QString>("ecart");
        QTest::addColumn<QString>("drapeaux");
        // The exact sum of the two doubles lies 2^-55 ≈ 2,78E-17 below 3FD3…34. The ulp in [0,25 ;
        // 0,5) is 2^-54, so the sum is a tie at 0,5 ulp, and nearest-even picks …34. The real view
        // shows 15 significant digits, here "0,3".
        QTest::newRow("0,1 + 0,2 en réel double")
            << int(core::ReelDouble) << Double01 << "addition" << "au plus proche" << "0,2" << "3F D3 33 33 33 33 33 34"
            << "0,3" << "0,3000000000000000166533453693773481063544750213623046875" << "+2,78E-17 (0,5 ulp)"
            << "Inexact : oui|Dépassement : non|Sous-dépassement : non|Invalide : non|Division par zéro : non|Retenue : non";
        // 3EAAAAAA is 0,3333333134…, which is 1,99E-8 below 1/3. The single's ulp in [0,25 ; 0,5)
        // is 2^-25 ≈ 2,98E-8, hence -0,667 ulp. 1/3 never terminates, so the exact view ends with
        // an ellipsis.
        QTest::newRow("1 ÷ 3 vers zéro en réel simple")
            << int(core::ReelSimple) << Octets{0x00, 0x00, 0x80, 0x3F} << "division" << "vers zéro" << "3"
            << "3E AA AA AA" << "0,333333313465118" << "0,3333333333333333333333333333333333333333…"
            << "-1,99E-8 (-0,667 ulp)"
            << "Inexact : oui|Dépassement : non|Sous-dépassement : non|Invalide : non|Division par zéro : non|Retenue : non";
        // Rounding up gives 3EAAAAAB, 9,93E-9 above 1/3, which is one third of an ulp.
        QTest::newRow("1 ÷ 3 vers +∞ en réel simple")
            << int(core::ReelSimple) << Octets{0x00, 0x00, 0x80, 0x3F} << "division" << "vers +∞" << "3"
            << "3E AA AA AB" << "0,333333343267441" << "0,3333333333333333333333333333333333333333…"
            << "+9,93E-9 (0,333 ulp)"
            << "Inexact : oui|Dépassement : non|Sous-dépassement : non|Invalide : non|Division par zéro : non|Retenue : non";
    }
    void calculReel() {
        QFETCH(int, type);
        QFETCH(Octets, a);
        QFETCH(QString, operation);
        QFETCH(QString, arrondi);
        QFETCH(QString, b);
        panneau_->Montre(Valeur(type, a), core::OrdreOctets::Motorola);
        Choisit(operation, arrondi);
        ColleB(b);
        QTEST(Vue(QStringLiteral("Résultat exact")), "exact");
        QTEST(Vue(QStringLiteral("Résultat en hexadécimal")), "hexa");
        QTEST(Vue(QStringLiteral("Résultat réel")), "reel");
        QTEST(Vue(QStringLiteral("Écart en ulps")), "ecart");
        QTEST(Drapeaux(), "drapeaux");
        QVERIFY(panneau_->ListeArrondis().isVisible());
    }

    // The type changes under B's text: the same text is B of the new type.
    void bRelueSousLeNouveauType() {
        // 300 read under EntierCourt is kept modulo 256 as 44, which plus A = 0 gives 44.
        panneau_->Montre(Valeur(core::EntierCourt, {0x00}), core::OrdreOctets::Motorola);
        Choisit(QStringLiteral("addition"));
        ColleB(QStringLiteral("300"));
        QCOMPARE(Vue(QStringLiteral("Lecture de B")), QStringLiteral("« " FSI "300" PDI " » lu : 300 ; gardé modulo 256 : 44"));
        QCOMPARE(Vue(QStringLiteral("Résultat non signé")), QStringLiteral("44"));
        // The same text, 300, read again under Entier is 0x012C, so with A = 0 the result is 01
        // 2C. The chosen operation stays.
        panneau_->Montre(Valeur(core::Entier, {0x00, 0x00}), core::OrdreOctets::Motorola);
        QCOMPARE(Vue(QStringLiteral("Résultat en hexadécimal")), QStringLiteral("01 2C"));
        QCOMPARE(panneau_->ListeOperations().currentText(), QStringLiteral("addition"));
    }

    // Text the real reader refuses: its message under the field, B and the result as they were.
    void bRefusee_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        // The user's text is quoted between FSI and PDI in the message.
        QTest::newRow("lettres") << "abc" << "« " FSI "abc" PDI " » n'est pas un nombre réel : valeur inchangée";
        QTest::newRow("trop grand") << "1E400" << "Débordement : le plus grand réel double est 1,79769313486232E308";
        // U+202E is written out as ‹U+202E› in the message, so the character never appears raw in
        // it.
        QTest::newRow("Unicode qui retourne le texte")
            << QStringLiteral("1\u202E2") << "« " FSI "1‹U+202E›2" PDI " » n'est pas un nombre réel : valeur inchangée";
    }
    void bRefusee() {
        QFETCH(QString, texte);
        panneau_->Montre(Valeur(core::ReelDouble, Double01), core::OrdreOctets::Motorola);
        Choisit(QStringLiteral("multiplication"));
        ColleB(QStringLiteral("2"));
        const QString exact = Vue(QStringLiteral("Résultat exact"));
        const QString hexa = Vue(QStringLiteral("Résultat en hexadécimal"));
        // Exactly twice the double 0,1, so the product is exact.
        QCOMPARE(exact, QStringLiteral("0,200000000000000011102230246251565404236316680908203125"));
        ColleB(texte);
        QTEST(Vue(QStringLiteral("Lecture de B")), "message");
        QCOMPARE(Vue(QStringLiteral("Résultat exact")), exact);
        QCOMPARE(Vue(QStringLiteral("Résultat en hexadécimal")), hexa);
        // B is still 2: a new operation is computed with it.
        Choisit(QStringLiteral("addition"));
        // The exact sum of 2 and the double 0,1, which shows B kept the value 2 after the refusal.
        QCOMPARE(Vue(QStringLiteral("Résultat exact")), QStringLiteral("2,100000000000000005551115123125782702118158340454101562"
                                                                         "5"));
    }

    // A megabyte pasted into B is refused at once, and its message stays a line.
    void bEnorme() {
        panneau_->Montre(Valeur(core::ReelDouble, Double01), core::OrdreOctets::Motorola);
        // 1 << 20 = 1048576 sevens plus an x: 1048577 characters.
        ColleB(QString(1 << 20, u'7') + u'x');
        QCOMPARE(panneau_->ChampB().text().size(), (1 << 20) + 1);
        QVERIFY(Vue(QStringLiteral("Lecture de B")).endsWith(QStringLiteral("n'est pas un nombre réel : valeur inchangée")));
        // The field keeps all the characters, yet the message stays under 200 characters, so the
        // quoted text must be shortened.
        QVERIFY(Vue(QStringLiteral("Lecture de B")).size() < 200);
    }

    void resultatIndefini() {
        panneau_->Montre(Valeur(core::EntierCourt, {0x05}), core::OrdreOctets::Motorola);
        // The divisor is 0, pasted just below.
        Choisit(QStringLiteral("division non signée"));
        ColleB(QStringLiteral("0"));
        QCOMPARE(Vue(QStringLiteral("Résultat indéfini")), QStringLiteral("Résultat indéfini : division par zéro"));
        QCOMPARE(Vue(QStringLiteral("Résultat en hexadécimal")), QString());
        QVERIFY(Drapeaux().contains(QStringLiteral("Division par zéro : oui")));
        // Utiliser stays off while there is no result, and comes back once B = 2 gives 5 / 2 = 2.
        QVERIFY(!panneau_->BoutonUtiliser().isEnabled());
        ColleB(QStringLiteral("2"));
        QCOMPARE(Vue(QStringLiteral("Résultat indéfini")), QString());
        QCOMPARE(Vue(QStringLiteral("Résultat non signé")), QStringLiteral("2"));
        QVERIFY(panneau_->BoutonUtiliser().isEnabled());
    }

    void boutons() {
        // 0xC8 = 200, and 200 - 100 = 100 = 0x64; the bytes after the first stay A5, as in a.
        const core::Etat a = Valeur(core::EntierCourt, {0xC8});
        panneau_->Montre(a, core::OrdreOctets::Motorola);
        Choisit(QStringLiteral("soustraction"));
        ColleB(QStringLiteral("100"));
        QTest::mouseClick(&panneau_->BoutonUtiliser(), Qt::LeftButton);
        QVERIFY(adoptee_);
        // 200 - 100, bytes 2..10 A's own.
        QCOMPARE(adoptee_->Valeur, Valeur(core::EntierCourt, {0x64}).Valeur);
        QCOMPARE(int(adoptee_->TypeCourant), int(core::EntierCourt));

        adoptee_.reset();
        // Échanger adopts B, 100, as the value and puts A's 200 into the field.
        QTest::mouseClick(&panneau_->BoutonEchanger(), Qt::LeftButton);
        QVERIFY(adoptee_);
        QCOMPARE(adoptee_->Valeur, Valeur(core::EntierCourt, {0x64}).Valeur);
        QCOMPARE(panneau_->ChampB().text(), QStringLiteral("200"));
        // The window then shows B as its value: 100 - 200.
        panneau_->Montre(*adoptee_, core::OrdreOctets::Motorola);
        QCOMPARE(Vue(QStringLiteral("Résultat signé")), QStringLiteral("-100"));

        // B takes A's 100, so 100 - 100 = 0.
        QTest::mouseClick(&panneau_->BoutonBDeA(), Qt::LeftButton);
        QCOMPARE(panneau_->ChampB().text(), QStringLiteral("100"));
        QCOMPARE(Vue(QStringLiteral("Résultat non signé")), QStringLiteral("0"));
    }

    // Every control a user reaches has a French name and a tooltip; a caption's letter reaches its
    // control.
    void accessibilite() {
        panneau_->Montre(Valeur(core::ReelDouble, Double01), core::OrdreOctets::Motorola);
        for (QWidget* w : panneau_->findChildren<QWidget*>()) {
            // Only visible controls that Tab reaches are checked.
            if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) continue;
            QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
            QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->accessibleName()));
        }
        // The six flags, Inexact through Retenue, are all shown under a real type.
        QVERIFY(Drapeaux().split(u'|').size() == 6);
        fenetre_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
        // Each Alt letter is a caption's shortcut and must move the focus to that caption's
        // control.
        const std::pair<Qt::Key, QWidget*> lettres[] = {{Qt::Key_V, &panneau_->ChampB()},
                                                         {Qt::Key_O, &panneau_->ListeOperations()},
                                                         {Qt::Key_L, &panneau_->ListeArrondis()}};
        for (const auto& [lettre, controle] : lettres) {
            QTest::keyClick(fenetre_.get(), lettre, Qt::AltModifier);
            // QTRY_COMPARE retries while events are processed, since the focus can move after the
            // key is handled.
            QTRY_COMPARE(QApplication::focusWidget(), controle);
        }
    }
};

OCTETS_QTEST_MAIN(TestCalcul)
#include "test_calcul.moc"
