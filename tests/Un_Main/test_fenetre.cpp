// The window as built: start-up state, every control's place and text, the tab sequence, the
// accelerators, the icon, the French texts of Qt, the locale, a picture, and the way out.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>
#include <map>

#include "Un_Main/etat_fenetre.h"
#include "Un_Main/langue.h"
#include "Un_Main/plan_fenetre.h"
#include "cadre/cadre.h"
#include "core/reels.h"
#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

class TestFenetre : public QObject {
    Q_OBJECT

private slots:
    // The state right after start-up, before any row resets it.
    void initTestCase() {
        QVERIFY(DemarreLaFenetre());
        QCOMPARE(Frm_Main->window()->windowTitle(), "Représentation de données numériques");
        QCOMPARE(Frm_Main->size(), QSize(402, 442));
        QCOMPARE(Frm_Main->minimumSize(), Frm_Main->maximumSize());
        QVERIFY(!(Frm_Main->window()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Frm_Main->font().pointSize(), 8);
        QCOMPARE(plateforme::Application->MainForm(), Frm_Main);
        Vues depart{{"focus", "CB_Type"}, {"CB_Type", "entier court"}, {"Ed_NonSigne", "0"},
                    {"Ed_Signe", "0"}, {"Ed_Reel", " - - - "}, {"Ed_Reel.Enabled", "non"},
                    {"Bt_R_Mini.Enabled", "non"}, {"Bt_R_Maxi.Enabled", "non"}, {"Ed_Hexa", "00"},
                    {"Ed_Binaire01", "0000 0000"}, {"Ed_Binaire01.Visible", "oui"},
                    {"Lb_Taille", "1 octet"}, {"Rb_Motorola.Checked", "oui"},
                    {"Rb_Intel.Checked", "non"}};
        for (int k = 2; k <= 10; ++k) {
            depart.append(qMakePair(Texte(core::NomBoiteBinaire(k)) + ".Visible", QStringLiteral("non")));
        }
        const QString ecarts = Ecarts(depart);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
    }
    void init() { QVERIFY(RemetAuDepart()); }

    // Every control of the plan, built in the plan's order, of its kind, in its parent, at its
    // place, showing its start-up text, usable and visible as the start leaves it, with a tooltip.
    void disposition_data() {
        QTest::addColumn<int>("rang");
        int rang = 0;
        for (const plan::Controle& controle : plan::Controles) {
            QTest::newRow(controle.nom.data()) << rang++;
        }
    }
    void disposition() {
        QFETCH(int, rang);
        static const std::map<plan::Sorte, const char*> classes{
            {plan::Sorte::EtiquetteDeChamp, "QLabel"}, {plan::Sorte::Etiquette, "QLabel"},
            {plan::Sorte::Liste, "QComboBox"},         {plan::Sorte::Champ, "QLineEdit"},
            {plan::Sorte::Bouton, "QPushButton"},      {plan::Sorte::Groupe, "QGroupBox"},
            {plan::Sorte::Radio, "QRadioButton"}};
        const plan::Controle& ligne = plan::Controles[static_cast<std::size_t>(rang)];
        const QString nom = QString::fromUtf8(ligne.nom);
        QCOMPARE(Frm_Main->ComponentCount(), static_cast<int>(plan::Controles.size()));
        QCOMPARE(Frm_Main->Components(rang)->Name(), nom);
        QWidget& controle = Frm_Main->Components(rang)->Widget();
        QVERIFY(controle.inherits(classes.at(ligne.sorte)));
        QCOMPARE(controle.objectName(), nom);
        const QString parent = ligne.parent.empty() ? QStringLiteral("Frm_Main") : QString::fromUtf8(ligne.parent);
        QCOMPARE(controle.parentWidget()->objectName(), parent);
        QRect place(ligne.gauche, ligne.haut, ligne.largeur, ligne.hauteur);
        if (ligne.AuLargeDuTexte()) place.setWidth(controle.sizeHint().width());
        QCOMPARE(controle.geometry(), place);
        QCOMPARE(Vue(nom), QString::fromUtf8(ligne.texte));
        QCOMPARE(controle.isEnabled(), ligne.Actif());
        QCOMPARE(controle.isVisible(), ligne.Visible());
        // What it does, under the mouse and for a screen reader.
        QVERIFY(!controle.toolTip().isEmpty());
        if (ligne.sorte == plan::Sorte::EtiquetteDeChamp) {
            QCOMPARE(static_cast<QLabel&>(controle).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        }
    }

    // The two headings and the seven types, as the user reads them; all nine shown at once.
    void articlesDeLaListe() {
        QCOMPARE(Frm_Main->CB_Type->Items(),
                 (QStringList{"-- ENTIERS --", "entier court", "entier", "entier long", "-- REELS --",
                              "réel simple précision", "réel", "réel double", "réel étendu"}));
        QCOMPARE(Frm_Main->CB_Type->maxVisibleItems(), 9);
    }

    void tabulation_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("suite");
        QTest::newRow("entier court: réel et boîtes cachées sautés")
            << "entier court"
            << QStringList{"Ed_NonSigne", "Bt_NS_Mini", "Bt_NS_Maxi", "Ed_Signe", "Bt_S_Mini",
                           "Bt_S_Maxi", "Ed_Hexa", "Ed_Binaire01", "Bt_Tout_0", "Bt_Tout_1",
                           "Rb_Motorola", "Bt_Quitter", "CB_Type"};
        QStringList etendu{"Ed_Reel", "Bt_R_Mini", "Bt_R_Maxi", "Ed_Hexa"};
        for (int k = 1; k <= 10; ++k) etendu << Texte(core::NomBoiteBinaire(k));
        etendu << "Bt_Tout_0" << "Bt_Tout_1" << "Rb_Motorola" << "Bt_Quitter" << "CB_Type";
        QTest::newRow("réel étendu: décimaux sautés") << "réel étendu" << etendu;
    }
    void tabulation() {
        QFETCH(QString, type);
        QFETCH(QStringList, suite);
        Joue({Choisit(type)});
        QStringList vue;
        for (int i = 0; i < suite.size(); ++i) {
            Joue({Touche(Qt::Key_Tab)});
            vue << Vue("focus");
        }
        QCOMPARE(vue, suite);
        Joue({Touche(Qt::Key_Tab, Qt::ShiftModifier)});
        QCOMPARE(Vue("focus"), "Bt_Quitter");
    }

    void accelerateurs_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Qt::Key>("lettre");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Alt+N") << "entier court" << Qt::Key_N << "Ed_NonSigne";
        QTest::newRow("Alt+S") << "entier court" << Qt::Key_S << "Ed_Signe";
        QTest::newRow("Alt+R sans type réel: rien") << "entier court" << Qt::Key_R << "CB_Type";
        QTest::newRow("Alt+R") << "réel" << Qt::Key_R << "Ed_Reel";
        QTest::newRow("Alt+N sous un type réel: rien") << "réel" << Qt::Key_N << "CB_Type";
        QTest::newRow("Alt+H") << "entier court" << Qt::Key_H << "Ed_Hexa";
        QTest::newRow("Alt+B") << "entier court" << Qt::Key_B << "Ed_Binaire01";
        QTest::newRow("Alt+F") << "entier court" << Qt::Key_F << "Rb_Motorola";
        QTest::newRow("Alt+Z sans déplacer") << "entier court" << Qt::Key_Z << "CB_Type";
    }
    void accelerateurs() {
        QFETCH(QString, type);
        QFETCH(Qt::Key, lettre);
        QFETCH(QString, focus);
        Joue({Choisit(type), Alt(lettre)});
        QCOMPARE(Vue("focus"), focus);
        Joue({Alt(Qt::Key_T)});
        QCOMPARE(Vue("focus"), "CB_Type");
        QCOMPARE(Vue("CB_Type"), type);
    }

    void boutonsParAccelerateur() {
        Joue({Alt(Qt::Key_U)});
        QCOMPARE(Vue("Ed_Hexa"), "FF");
        Joue({Alt(Qt::Key_Z)});
        QCOMPARE(Vue("Ed_Hexa"), "00");
        QCOMPARE(Vue("focus"), "CB_Type");
    }

    // A bitmap at every size the icon theme installs, so that the desktop scales none; each
    // drawn at its size, a lit bit cell where the design puts one. The window hands it over once
    // its first frame is on the screen.
    void icone() {
        QTRY_COMPARE(Frm_Main->window()->windowIcon().availableSizes(),
                     (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        const QIcon icone = Frm_Main->window()->windowIcon();
        for (int cote : {22, 24, 32, 64, 256}) {
            const QImage image = icone.pixmap(QSize(cote, cote)).toImage();
            QCOMPARE(image.size(), QSize(cote, cote));
            const double unite = cote / 32.0;
            QCOMPARE(image.pixelColor(int(5.5 * unite), int(7.5 * unite)), QColor(0xFF, 0xC8, 0x57));
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
    }

    // At 16 pixels, every pixel as drawn by hand: cells on whole pixels, zeros hollow rings
    // round one dark pixel; the theme's bitmap, rendered from octets-16.svg, is the same.
    void icone16_data() {
        QTest::addColumn<QImage>("image");
        QWidget& fenetre = *Frm_Main->window();
        QVERIFY(QTest::qWaitFor([&fenetre] { return !fenetre.windowIcon().isNull(); }));
        QTest::newRow("fenêtre") << fenetre.windowIcon().pixmap(QSize(16, 16)).toImage();
        QTest::newRow("thème d'icônes") << QImage(QStringLiteral(OCTETS_ICONE_16));
    }
    void icone16() {
        QFETCH(QImage, image);
        if (image.isNull()) QSKIP("icônes du thème non rendues (cible octets_icones, rsvg-convert)");
        const std::map<QRgb, QChar> teintes{{qRgb(0x1F, 0x3B, 0x5C), u'#'}, {qRgb(0xFF, 0xC8, 0x57), u'o'},
                                            {qRgb(0x8F, 0xB3, 0xD9), u'-'}};
        QStringList lignes;
        for (int y = 0; y < image.height(); ++y) {
            QString ligne;
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const auto teinte = teintes.find(pixel | 0xFF000000);
                ligne += qAlpha(pixel) == 0 ? QChar(u'.') : qAlpha(pixel) < 255 || teinte == teintes.end() ? QChar(u'?') : teinte->second;
            }
            lignes << ligne;
        }
        QCOMPARE(lignes, (QStringList{"..############..", ".##############.", "ooo#---##ooo#ooo", "ooo#-#-##ooo#ooo",
                                      "ooo#---##ooo#ooo", "################", "---#ooo##---#ooo", "-#-#ooo##-#-#ooo",
                                      "---#ooo##---#ooo", "################", "################", "-------##ooooooo",
                                      "-------##ooooooo", "-------##ooooooo", ".##############.", "..############.."}));
    }

    void menuContextuelEnFrancais() {
        std::unique_ptr<QMenu> menu(Frm_Main->Ed_Hexa->createStandardContextMenu());
        QStringList textes;
        for (QAction* action : menu->actions()) textes << action->text().section(u'\t', 0, 0);
        QVERIFY2(textes.contains("&Annuler"), qPrintable(textes.join(", ")));
        QVERIFY2(textes.contains("Co&ller"), qPrintable(textes.join(", ")));
    }

    // Told that the regional settings changed, the window takes the separator of the French ones
    // this test runs under.
    void changementDeLangue() {
        core::SeparateurDecimal = '#';
        QEvent changement(QEvent::LocaleChange);
        QCoreApplication::sendEvent(Frm_Main, &changement);
        QCOMPARE(core::SeparateurDecimal, ',');
    }

    void separateurDesReglages_data() {
        QTest::addColumn<QString>("reglages");
        QTest::addColumn<char>("separateur");
        QTest::newRow("fr_FR, virgule") << "fr_FR" << ',';
        QTest::newRow("de_DE, virgule") << "de_DE" << ',';
        QTest::newRow("en_US, point") << "en_US" << '.';
        QTest::newRow("de_CH, point") << "de_CH" << '.';
        QTest::newRow("ar_EG, U+066B qui n'est pas ASCII") << "ar_EG" << '.';
        QTest::newRow("fa_IR, U+066B qui n'est pas ASCII") << "fa_IR" << '.';
        QTest::newRow("C") << "C" << '.';
    }
    void separateurDesReglages() {
        QFETCH(QString, reglages);
        QFETCH(char, separateur);
        QCOMPARE(SeparateurDe(QLocale(reglages)), separateur);
    }

    // The window draws itself whole into a picture, as scripts/captures.sh makes the README's:
    // the menu bar on top, the form's 402 x 442 pixels right under it, as the form draws them,
    // its fields filled, and the status line under the form, nothing cut.
    void image() {
        QWidget& fenetre = *Frm_Main->window();
        const QImage image = fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal echelle = fenetre.devicePixelRatio();
        const int barre = essai::Cadre().BarreDeMenus().height();
        const QImage forme = Frm_Main->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(forme.size(), QSize(402, 442) * echelle);
        QCOMPARE(image.copy(QRect(QPoint(0, barre) * echelle, forme.size())), forme);
        QCOMPARE(image.copy(QRect(QPoint(0, 0), QSize(402, barre) * echelle)),
                 essai::Cadre().BarreDeMenus().grab().toImage().convertToFormat(QImage::Format_RGB32));
        // A field is filled with its own background, not the window's.
        const QRect boite = Frm_Main->Ed_Binaire01->geometry().translated(0, barre);
        QCOMPARE(image.pixelColor(QPoint(boite.center().x(), boite.top() + 3) * echelle),
                 Frm_Main->Ed_Binaire01->palette().color(QPalette::Base));
        QCOMPARE(image.height(), qRound((barre + 442 + essai::Cadre().LigneDEtat().height()) * echelle));
    }

    // Last: the window goes away.
    void quitter() {
        Joue({Alt(Qt::Key_H), Tape("FF"), Alt(Qt::Key_Q)});
        QVERIFY(!Frm_Main->isVisible());
        QCOMPARE(Vue("Ed_Hexa"), "FF");
    }
};

// The window reads the decimal separator from the user's regional settings, which Qt reads once,
// at start, from the environment: this test runs under French ones.
OCTETS_QTEST_MAIN(TestFenetre, qputenv("LC_ALL", "fr_FR.UTF-8"))
#include "test_fenetre.moc"
