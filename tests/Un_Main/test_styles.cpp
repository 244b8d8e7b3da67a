// The window under styles with wider frames than the one it was drawn for: the binary boxes and
// the buttons keep their whole text, measured against the room each style leaves it, and the
// window comes back pixel for pixel when its own style comes back.
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
#include <functional>
#include <memory>

#include "Un_Main/plan_fenetre.h"
#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {

// Adwaita's generous padding on any machine: fields keep 10 pixels between their frame and
// their text on each side, buttons 4 more than Fusion.
class CadresLarges : public QProxyStyle {
public:
    CadresLarges() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        const QRect place = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_LineEditContents) return place.adjusted(10, 0, -10, 0);
        if (element == SE_PushButtonContents) return place.adjusted(4, 0, -4, 0);
        return place;
    }
};

using FabriqueDeStyle = std::function<QStyle*()>;

QList<QWidget*> ControlesDe(plan::Sorte sorte) {
    QList<QWidget*> controles;
    for (const plan::Controle& controle : plan::Controles) {
        if (controle.sorte == sorte) controles << Frm_Main->findChild<QWidget*>(QString::fromUtf8(controle.nom));
    }
    return controles;
}

QList<QLineEdit*> Boites() {
    QList<QLineEdit*> boites;
    for (int k = 1; k <= 10; ++k)
        boites << Frm_Main->findChild<QLineEdit*>(QStringLiteral("Ed_Binaire%1").arg(k, 2, 10, QChar(u'0')));
    return boites;
}

// Where the field draws its text: inside the room its style leaves, less the margins it was
// given, 2 pixels in; the text must end by the room's right edge. The margins may eat the
// style's padding, never its frame.
QString CoupureDuChamp(const QLineEdit& champ) {
    QStyleOptionFrame cadre;
    cadre.initFrom(&champ);
    cadre.rect = champ.rect();
    cadre.lineWidth = champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &cadre, &champ);
    cadre.state |= QStyle::State_Sunken;
    const QRect salle = champ.style()->subElementRect(QStyle::SE_LineEditContents, &cadre, &champ)
                            .marginsRemoved(champ.textMargins());
    const QRect dansLeCadre = champ.rect().adjusted(cadre.lineWidth, 0, -cadre.lineWidth, 0);
    const int texte = std::max(champ.fontMetrics().horizontalAdvance("0000 0000"),
                               champ.fontMetrics().horizontalAdvance("1111 1111"));
    if (salle.left() < dansLeCadre.left() || salle.right() > dansLeCadre.right())
        return QStringLiteral("%1 écrit sur son cadre").arg(champ.objectName());
    if (2 + texte > salle.width())
        return QStringLiteral("%1 : %2 pixels de texte pour %3").arg(champ.objectName()).arg(2 + texte).arg(salle.width());
    return {};
}

QString CoupureDuBouton(const QPushButton& bouton) {
    QStyleOptionButton option;
    option.initFrom(&bouton);
    option.rect = bouton.rect();
    const int salle = bouton.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &bouton).width();
    const int texte = bouton.fontMetrics().size(Qt::TextShowMnemonic, bouton.text()).width();
    if (texte > salle)
        return QStringLiteral("%1 : %2 pixels de texte pour %3").arg(bouton.objectName()).arg(texte).arg(salle);
    return {};
}

QStringList Coupures() {
    QStringList coupures;
    for (const QLineEdit* boite : Boites()) coupures << CoupureDuChamp(*boite);
    for (QWidget* bouton : ControlesDe(plan::Sorte::Bouton)) coupures << CoupureDuBouton(*static_cast<QPushButton*>(bouton));
    coupures.removeAll(QString());
    return coupures;
}

}  // namespace

Q_DECLARE_METATYPE(FabriqueDeStyle)

class TestStyles : public QObject {
    Q_OBJECT

    QString styleDeDepart_;
    QImage imageDeDepart_;

private slots:
    // Every box shown, each holding the widest text.
    void initTestCase() {
        QVERIFY(DemarreLaFenetre());
        QVERIFY(RemetAuDepart());
        Joue({Choisit("réel étendu"), Alt(Qt::Key_U), Alt(Qt::Key_T)});
        QCOMPARE(Boites().size(), 10);
        styleDeDepart_ = QApplication::style()->name();
        imageDeDepart_ = Frm_Main->grab().toImage();
    }

    // Under the style it was drawn for, the window needs nothing: no box gives up its padding,
    // no control takes a font of its own.
    void styleDeDepart() {
        QCOMPARE(Coupures(), QStringList());
        for (QLineEdit* boite : Boites()) QCOMPARE(boite->textMargins(), QMargins());
        for (QWidget* controle : ControlesDe(plan::Sorte::Champ) + ControlesDe(plan::Sorte::Bouton))
            QVERIFY2(!controle->testAttribute(Qt::WA_SetFont), qPrintable(controle->objectName()));
    }

    // Back to its own style from the others, the window is drawn exactly as it was at start.
    // (Adwaita leaves marks of its own on Qt's fields, so it is not of this round.)
    void retourAuStyleDeDepart() {
        QApplication::setStyle(QStyleFactory::create("Windows"));
        QApplication::setStyle(new CadresLarges);
        QApplication::setStyle(styleDeDepart_);
        QCOMPARE(Frm_Main->grab().toImage(), imageDeDepart_);
    }

    void texteEntier_data() {
        QTest::addColumn<FabriqueDeStyle>("fabrique");
        QTest::newRow("Windows, cadres de 2 pixels sans marge") << FabriqueDeStyle([] { return QStyleFactory::create("Windows"); });
        QTest::newRow("marges intérieures larges") << FabriqueDeStyle([]() -> QStyle* { return new CadresLarges; });
        QTest::newRow("Adwaita-Dark") << FabriqueDeStyle([] { return QStyleFactory::create("Adwaita-Dark"); });
    }
    void texteEntier() {
        QFETCH(FabriqueDeStyle, fabrique);
        QStyle* style = fabrique();
        if (!style) QSKIP("style absent de cette machine (paquet adwaita-qt6)");
        QApplication::setStyle(style);
        const QStringList coupures = Coupures();
        QApplication::setStyle(styleDeDepart_);
        QVERIFY2(coupures.isEmpty(), qPrintable(coupures.join('\n')));
    }

};

// Started under the style the window was drawn for, whatever the desktop would choose.
OCTETS_QTEST_MAIN(TestStyles, qputenv("LC_ALL", "fr_FR.UTF-8"); qputenv("QT_STYLE_OVERRIDE", "Fusion"))
#include "test_styles.moc"
