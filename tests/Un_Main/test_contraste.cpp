// Every text of the window and its panels can be read: at least 4.5:1 against what it is drawn on,
// measured from the colours each control draws with, in the active window and in a window that is
// not, under the style the window was drawn for, under Adwaita-Dark and under high-contrast
// palettes. The bit grid's fills are measured with the digits written on them.
#include <QStyleFactory>
#include <QtTest>
#include <functional>
#include <optional>

#include "cadre/cadre.h"
#include "core/contraste.h"
#include "essai_octets.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_lectures.h"
#include "tests/plateforme/principal_test.h"
#include "vues/grille_bits.h"
#include "vues/grille_bits_teintes.h"

using namespace essai;

namespace {

using Couleurs = QList<QPair<QPalette::ColorRole, QColor>>;

// A palette of the same colours in the active and the inactive window.
QPalette PaletteDe(const Couleurs& couleurs) {
    QPalette palette;
    for (const auto& [role, couleur] : couleurs) palette.setColor(role, couleur);
    return palette;
}

QPalette NoirSurBlanc() {
    return PaletteDe({{QPalette::WindowText, Qt::black}, {QPalette::Window, Qt::white}, {QPalette::Text, Qt::black},
                      {QPalette::Base, Qt::white}, {QPalette::AlternateBase, Qt::white},
                      {QPalette::ButtonText, Qt::black}, {QPalette::Button, Qt::white},
                      {QPalette::HighlightedText, Qt::white}, {QPalette::Highlight, Qt::black}});
}

QPalette BlancSurNoir() {
    return PaletteDe({{QPalette::WindowText, Qt::white}, {QPalette::Window, Qt::black}, {QPalette::Text, Qt::white},
                      {QPalette::Base, Qt::black}, {QPalette::AlternateBase, Qt::black},
                      {QPalette::ButtonText, Qt::white}, {QPalette::Button, Qt::black},
                      {QPalette::HighlightedText, Qt::black}, {QPalette::Highlight, Qt::white}});
}

// Adwaita-Dark's colours as adwaita-qt 1.4.2 gives them, for machines without the style: the
// inactive window's text is dimmed to #919190.
QPalette CouleursDAdwaitaSombre() {
    QPalette palette = PaletteDe({{QPalette::WindowText, QColor(0xEEEEEC)}, {QPalette::Window, QColor(0x353535)},
                                  {QPalette::Text, QColor(0xEEEEEC)}, {QPalette::Base, QColor(0x2D2D2D)},
                                  {QPalette::AlternateBase, QColor(0x2D2D2D)},
                                  {QPalette::ButtonText, QColor(0xEEEEEC)}, {QPalette::Button, QColor(0x373737)},
                                  {QPalette::HighlightedText, Qt::white}, {QPalette::Highlight, QColor(0x15539E)}});
    for (const auto& [role, couleur] : Couleurs{{QPalette::WindowText, QColor(0x919190)},
                                                {QPalette::Text, QColor(0x919190)},
                                                {QPalette::ButtonText, QColor(0x919190)},
                                                {QPalette::Base, QColor(0x303030)},
                                                {QPalette::AlternateBase, QColor(0x303030)},
                                                {QPalette::Button, QColor(0x353535)}})
        palette.setColor(QPalette::Inactive, role, couleur);
    return palette;
}

core::Rvb RvbDe(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

QString Nom(const QColor& couleur) { return couleur.name().toUpper(); }

// "texte sur fond : ratio" when under 4.5.
std::optional<QString> Faute(const QColor& texte, const QColor& fond) {
    const double contraste = core::Contraste(RvbDe(texte), RvbDe(fond));
    if (contraste >= core::ContrasteDuTexte) return std::nullopt;
    return QStringLiteral("%1 sur %2 : %3").arg(Nom(texte), Nom(fond)).arg(contraste, 0, 'f', 2);
}

const char* NomDuGroupe(QPalette::ColorGroup groupe) { return groupe == QPalette::Active ? "active" : "inactive"; }

// Each fault once, with the first control that shows it and how many others do.
using Fautes = QMap<QString, QStringList>;

QString Resume(const Fautes& fautes) {
    QStringList lignes;
    for (auto faute = fautes.cbegin(); faute != fautes.cend(); ++faute)
        lignes << QStringLiteral("%1 (%2 et %3 autres)").arg(faute.key(), faute.value().first()).arg(faute.value().size() - 1);
    return lignes.join('\n');
}

// Each shown, enabled control's text on its own background (a label's on the window, a field's on
// its base, a button's on its face) and its selected text; disabled controls need not be read.
void FautesDesControles(QWidget& fenetre, Fautes& fautes) {
    QList<QWidget*> controles = fenetre.findChildren<QWidget*>();
    controles.prepend(&fenetre);
    for (QWidget* controle : controles) {
        if (!controle->isVisible() || !controle->isEnabled()) continue;
        const QPalette& palette = controle->palette();
        for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
            const QString quoi = QStringLiteral("%1 %2").arg(controle->metaObject()->className(), controle->objectName());
            const QString ou = QStringLiteral("fenêtre %1, ").arg(NomDuGroupe(groupe));
            if (auto faute = Faute(palette.color(groupe, controle->foregroundRole()), palette.color(groupe, controle->backgroundRole())))
                fautes[ou + QStringLiteral("texte ") + *faute] << quoi;
            if (auto faute = Faute(palette.color(groupe, QPalette::HighlightedText), palette.color(groupe, QPalette::Highlight)))
                fautes[ou + QStringLiteral("sélection ") + *faute] << quoi;
        }
    }
}

// The grid's digits on each field's fill, as it paints them in the active window and in one that
// is not.
void FautesDesGrilles(QWidget& fenetre, Fautes& fautes) {
    const std::optional<core::SorteDeChamp> sortes[] = {core::SorteDeChamp::Signe, core::SorteDeChamp::Exposant,
                                                       core::SorteDeChamp::BitEntier, core::SorteDeChamp::Mantisse,
                                                       core::SorteDeChamp::Valeur, std::nullopt};
    for (GrilleBits* grille : fenetre.findChildren<GrilleBits*>()) {
        for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
            QPalette palette = grille->palette();
            palette.setCurrentColorGroup(groupe);
            for (const auto& sorte : sortes) {
                const Teinte teinte = TeinteDuChamp(sorte, palette);
                if (auto faute = Faute(teinte.texte, teinte.fond))
                    fautes[QStringLiteral("fenêtre %1, chiffre de la grille %2").arg(NomDuGroupe(groupe), *faute)]
                        << QStringLiteral("champ %1").arg(sorte ? int(*sorte) : -1);
            }
        }
    }
}

using Mise = std::function<bool()>;  // false when the style is not on this machine

Mise Style(const QString& nom, std::optional<QPalette> palette = std::nullopt) {
    return [nom, palette] {
        QStyle* style = QStyleFactory::create(nom);
        if (!style) return false;
        QApplication::setStyle(style);
        // The style's own palette, as at a start under it, unless the row gives one.
        QApplication::setPalette(palette.value_or(style->standardPalette()));
        // Qt posts the new palette to the windows.
        QCoreApplication::sendPostedEvents();
        return true;
    };
}

}  // namespace

Q_DECLARE_METATYPE(Mise)

class TestContraste : public QObject {
    Q_OBJECT

private slots:
    // Every panel open, the grids showing every kind of field.
    void initTestCase() {
        QVERIFY(DemarreLaFenetre());
        QVERIFY(RemetAuDepart());
        Joue({Choisit(Etendu), Touche(Qt::Key_F2), Touche(Qt::Key_F3), Touche(Qt::Key_F4), Touche(Qt::Key_F5)});
        QVERIFY(Cadre().Anatomie() && Cadre().Anatomie()->isVisible());
        QVERIFY(Cadre().Lectures() && Cadre().Lectures()->isVisible());
    }

    void lisible_data() {
        QTest::addColumn<Mise>("mise");
        QTest::newRow("Fusion") << Style("Fusion");
        QTest::newRow("couleurs d'Adwaita-Dark") << Style("Fusion", CouleursDAdwaitaSombre());
        QTest::newRow("Adwaita-Dark") << Style("Adwaita-Dark");
        QTest::newRow("contraste élevé, noir sur blanc") << Style("Fusion", NoirSurBlanc());
        QTest::newRow("contraste élevé, blanc sur noir") << Style("Fusion", BlancSurNoir());
    }
    void lisible() {
        QFETCH(Mise, mise);
        if (!mise()) QSKIP("style absent de cette machine (paquet adwaita-qt6)");
        Fautes fautes;
        FautesDesControles(Cadre(), fautes);
        FautesDesGrilles(Cadre(), fautes);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(QApplication::style()->standardPalette());
        QCoreApplication::sendPostedEvents();
        QVERIFY2(fautes.isEmpty(), qPrintable(Resume(fautes)));
    }
};

// Started under the style the window was drawn for, whatever the desktop would choose.
OCTETS_QTEST_MAIN(TestContraste, qputenv("LC_ALL", "fr_FR.UTF-8"); qputenv("QT_STYLE_OVERRIDE", "Fusion"))
#include "test_contraste.moc"
