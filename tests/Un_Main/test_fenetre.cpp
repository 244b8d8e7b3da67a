// The window as built: start-up state, every control's place and text, the tab sequence, the
// accelerators, the icon, the French texts of Qt, the locale, a picture, and the way out.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "Un_Main/langue.h"
#include "core/reels.h"
#include "essai_octets.h"

using namespace essai;

class TestFenetre : public QObject {
    Q_OBJECT

private slots:
    // The state right after start-up, before any row resets it.
    void initTestCase() {
        QVERIFY(DemarreLaFenetre());
        QCOMPARE(Frm_Main->windowTitle(), "Représentation de données numériques");
        QCOMPARE(Frm_Main->size(), QSize(402, 442));
        QCOMPARE(Frm_Main->minimumSize(), Frm_Main->maximumSize());
        QVERIFY(!(Frm_Main->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Frm_Main->font().pointSize(), 8);
        QCOMPARE(plateforme::Application->MainForm(), Frm_Main);
        Vues depart{{"focus", "CB_Type"}, {"CB_Type", "entier court"}, {"Ed_NonSigne", "0"},
                    {"Ed_Signe", "0"}, {"Ed_Reel", " - - - "}, {"Ed_Reel.Enabled", "non"},
                    {"Bt_R_Mini.Enabled", "non"}, {"Bt_R_Maxi.Enabled", "non"}, {"Ed_Hexa", "00"},
                    {"Ed_Binaire01", "0000 0000"}, {"Ed_Binaire01.Visible", "oui"},
                    {"Lb_Taille", "1 octet"}, {"Rb_Motorola.Checked", "oui"},
                    {"Rb_Intel.Checked", "non"}};
        for (int k = 2; k <= 10; ++k) {
            depart.append(qMakePair(QString("Ed_Binaire%1.Visible").arg(k, 2, 10, QChar(u'0')), QStringLiteral("non")));
        }
        const QString ecarts = Ecarts(depart);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
    }
    void init() { QVERIFY(RemetAuDepart()); }

    void disposition_data() {
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("texte");
        struct Ligne {
            const char* nom;
            const char* classe;
            QRect place;
            const char* texte;
        };
        // The window's components in the order it owns them; positions of the radio buttons
        // are in their group box. "Taille :" is as wide as its text.
        const Ligne lignes[] = {
            {"Lb_Reel", "QLabel", {7, 216, 74, 13}, "&Réel : "},
            {"Lb_NonSigne", "QLabel", {7, 56, 74, 13}, "&Non signé : "},
            {"Lb_Signe", "QLabel", {7, 136, 74, 13}, "&Signé : "},
            {"Lb_HExa", "QLabel", {7, 296, 74, 13}, "&Hexadécimal : "},
            {"Lb_Binaire", "QLabel", {7, 328, 74, 13}, "&Binaire : "},
            {"Lb_Taille1", "QLabel", {240, 16, -1, 13}, "Taille :"},
            {"Lb_Taille", "QLabel", {272, 16, 121, 13}, "1 octet"},
            {"Lb_Type", "QLabel", {7, 16, 74, 13}, "&Type : "},
            {"CB_Type", "QComboBox", {80, 8, 145, 21}, "entier court"},
            {"Ed_NonSigne", "QLineEdit", {80, 48, 313, 21}, "0"},
            {"Ed_Signe", "QLineEdit", {80, 128, 313, 21}, "0"},
            {"Bt_NS_Mini", "QPushButton", {80, 80, 89, 25}, "Valeur minimum"},
            {"Bt_NS_Maxi", "QPushButton", {184, 80, 89, 25}, "Valeur maximum"},
            {"Bt_S_Mini", "QPushButton", {80, 160, 89, 25}, "Valeur minimum"},
            {"Bt_S_Maxi", "QPushButton", {184, 160, 89, 25}, "Valeur maximum"},
            {"Ed_Hexa", "QLineEdit", {80, 288, 313, 21}, "00"},
            {"Ed_Binaire01", "QLineEdit", {80, 320, 57, 21}, "0000 0000"},
            {"Bt_Tout_0", "QPushButton", {80, 376, 89, 25}, "Tout à &Zéro"},
            {"Bt_Tout_1", "QPushButton", {80, 408, 89, 25}, "Tout à &Un"},
            {"Ed_Binaire02", "QLineEdit", {144, 320, 57, 21}, ""},
            {"Ed_Binaire03", "QLineEdit", {208, 320, 57, 21}, ""},
            {"Ed_Binaire04", "QLineEdit", {272, 320, 57, 21}, ""},
            {"Ed_Binaire05", "QLineEdit", {336, 320, 57, 21}, ""},
            {"Ed_Binaire06", "QLineEdit", {80, 344, 57, 21}, ""},
            {"Ed_Binaire07", "QLineEdit", {144, 344, 57, 21}, ""},
            {"Ed_Binaire08", "QLineEdit", {208, 344, 57, 21}, ""},
            {"Ed_Binaire09", "QLineEdit", {272, 344, 57, 21}, ""},
            {"Ed_Binaire10", "QLineEdit", {336, 344, 57, 21}, ""},
            {"GB_mode", "QGroupBox", {200, 376, 97, 57}, " &Format "},
            {"Rb_Intel", "QRadioButton", {8, 16, 81, 17}, "Intel"},
            {"Rb_Motorola", "QRadioButton", {8, 32, 81, 17}, "Motorola"},
            {"Ed_Reel", "QLineEdit", {80, 208, 313, 21}, " - - - "},
            {"Bt_R_Mini", "QPushButton", {80, 240, 89, 25}, "Valeur minimum"},
            {"Bt_R_Maxi", "QPushButton", {184, 240, 89, 25}, "Valeur maximum"},
            {"Bt_Quitter", "QPushButton", {320, 408, 75, 25}, "&Quitter"},
        };
        int rang = 0;
        for (const Ligne& ligne : lignes) {
            QTest::newRow(ligne.nom) << rang++ << ligne.nom << ligne.classe << ligne.place
                                     << QString(ligne.texte);
        }
    }
    void disposition() {
        QFETCH(int, rang);
        QFETCH(QString, nom);
        QFETCH(QString, classe);
        QFETCH(QRect, place);
        QFETCH(QString, texte);
        QCOMPARE(Frm_Main->ComponentCount(), 35);
        QCOMPARE(Frm_Main->Components(rang)->Name(), nom);
        QWidget& controle = Frm_Main->Components(rang)->Widget();
        QVERIFY(controle.inherits(qPrintable(classe)));
        QCOMPARE(controle.objectName(), nom);
        const QWidget* parent = nom.startsWith("Rb_") ? static_cast<QWidget*>(Frm_Main->GB_mode) : Frm_Main;
        QCOMPARE(controle.parentWidget(), parent);
        if (place.width() < 0) place.setWidth(controle.sizeHint().width());
        QCOMPARE(controle.geometry(), place);
        QCOMPARE(Vue(nom), texte);
    }

    void articlesDeLaListe() {
        const QStringList articles{"-- ENTIERS --", "entier court", "entier", "entier long",
                                   "-- REELS --", "réel simple précision", "réel", "réel double",
                                   "réel étendu"};
        QCOMPARE(Frm_Main->CB_Type->Items(), articles);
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
        for (int k = 1; k <= 10; ++k) etendu << QString("Ed_Binaire%1").arg(k, 2, 10, QChar('0'));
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

    // Scalable: drawn at each size asked, a lit bit cell where the design puts one.
    void icone() {
        const QIcon icone = Frm_Main->windowIcon();
        QVERIFY(!icone.isNull());
        for (int cote : {32, 64, 256}) {
            const QImage image = icone.pixmap(QSize(cote, cote)).toImage();
            QCOMPARE(image.size(), QSize(cote, cote));
            const double unite = cote / 32.0;
            QCOMPARE(image.pixelColor(int(5.5 * unite), int(7.5 * unite)), QColor(0xFF, 0xC8, 0x57));
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
    }

    void menuContextuelEnFrancais() {
        std::unique_ptr<QMenu> menu(Frm_Main->Ed_Hexa->createStandardContextMenu());
        QStringList textes;
        for (QAction* action : menu->actions()) textes << action->text().section(u'\t', 0, 0);
        QVERIFY2(textes.contains("&Annuler"), qPrintable(textes.join(", ")));
        QVERIFY2(textes.contains("Co&ller"), qPrintable(textes.join(", ")));
    }

    void changementDeLangue() {
        core::SeparateurDecimal = '#';
        QEvent changement(QEvent::LocaleChange);
        QCoreApplication::sendEvent(Frm_Main, &changement);
        QCOMPARE(core::SeparateurDecimal, SeparateurDuSysteme());
        QVERIFY(core::SeparateurDecimal != '#');
    }

    // A picture of the window in use, for the README.
    void image() {
        Joue({Choisit("réel double"), Alt(Qt::Key_R), Tape("-1.5"), Touche(Qt::Key_Tab),
              Clic("Rb_Intel"), Alt(Qt::Key_H)});
        const QString chemin = QStringLiteral(OCTETS_DOSSIER_IMAGES "/octets.png");
        QVERIFY(Frm_Main->grab().save(chemin));
        QCOMPARE(QImage(chemin).size(), Frm_Main->size() * Frm_Main->devicePixelRatio());
    }

    // Last: the window goes away.
    void quitter() {
        Joue({Alt(Qt::Key_H), Tape("FF"), Alt(Qt::Key_Q)});
        QVERIFY(!Frm_Main->isVisible());
        QCOMPARE(Vue("Ed_Hexa"), "FF");
    }
};

OCTETS_FENETRE_MAIN(TestFenetre)
#include "test_fenetre.moc"
