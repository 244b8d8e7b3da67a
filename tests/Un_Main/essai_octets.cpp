/*
 * Drives the program's window with Qt Test key and mouse events and reads its controls back by
 * object name. Each Action is a closure that looks up the focused widget or the named control only
 * when played, so rows built before start-up act on the live window. DemarreLaFenetre must run
 * first. Between rows, RemetAuDepart restores the start state and clears the error list that
 * Ecarts checks.
 */
#include "essai_octets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "Un_Main/langue.h"
#include "app/programme.h"
#include "core/reels.h"
#include "plateforme/erreurs.h"

namespace essai {

namespace {
// Filled only while errors are routed here, and emptied only by RemetAuDepart.
QStringList erreurs;
std::unique_ptr<Programme> programme;

// Run as the application ends, before Qt takes its last windows down.
void ArreteLeProgramme() { programme.reset(); }

// A name no child of the form carries aborts the whole run, so a misspelt view cannot pass as a
// mere difference.
QWidget* Controle(const QString& nom) {
    auto* controle = Frm_Main->findChild<QWidget*>(nom);
    if (!controle) qFatal("pas de contrôle %s", qPrintable(nom));
    return controle;
}

QWidget* Focalise() { return QApplication::focusWidget(); }

QString Oui(bool valeur) { return valeur ? "oui" : "non"; }

// The casts are tried in turn; a widget of none of these kinds reads as its window title.
QString Texte(QWidget* controle) {
    if (auto* champ = qobject_cast<QLineEdit*>(controle)) return champ->text();
    if (auto* etiquette = qobject_cast<QLabel*>(controle)) return etiquette->text();
    if (auto* liste = qobject_cast<QComboBox*>(controle)) return liste->currentText();
    if (auto* bouton = qobject_cast<QAbstractButton*>(controle)) return bouton->text();
    if (auto* groupe = qobject_cast<QGroupBox*>(controle)) return groupe->title();
    return controle->windowTitle();
}

// Rethrows only to reach the message, stored in the wording the error box would give it.
void CollecteLesErreurs(plateforme::TObject*, std::exception_ptr E) {
    try {
        std::rethrow_exception(E);
    } catch (const std::exception& erreur) {
        erreurs << plateforme::TexteDeLaBoiteErreur(QString::fromUtf8(erreur.what()));
    }
}
}  // namespace

Action Tape(const QString& texte) {
    return [texte] { QTest::keyClicks(Focalise(), texte); };
}

Action Touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs) {
    return [=] { QTest::keyClick(Focalise(), cle, modificateurs); };
}

Action Alt(Qt::Key lettre) { return Touche(lettre, Qt::AltModifier); }

Action Clic(const QString& nom) {
    return [nom] { QTest::mouseClick(Controle(nom), Qt::LeftButton); };
}

// Overwrites the system clipboard before the Ctrl+V.
Action Colle(const QString& texte) {
    return [texte] {
        QApplication::clipboard()->setText(texte);
        QTest::keyClick(Focalise(), Qt::Key_V, Qt::ControlModifier);
    };
}

// The index is set directly, without key events, after Alt+T has moved the focus to the list.
Action Pique(int article) {
    return [article] {
        QTest::keyClick(Focalise(), Qt::Key_T, Qt::AltModifier);
        Frm_Main->CB_Type->setCurrentIndex(article);
    };
}

// Home starts from the first item, then at most nine Down presses. An item never matched leaves
// the list on the last one reached, with no failure reported here.
Action Choisit(const QString& article) {
    return [article] {
        QTest::keyClick(Focalise(), Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(Focalise(), Qt::Key_Home);
        for (int pas = 0; pas < 9 && Frm_Main->CB_Type->currentText() != article; ++pas) {
            QTest::keyClick(Focalise(), Qt::Key_Down);
        }
    };
}

Actions Hexa(const QString& chiffres) { return {Alt(Qt::Key_H), Tape(chiffres), Touche(Qt::Key_Tab)}; }

// The folder and the QSettings path are set up once, on the first call. The folder is deleted when
// the program ends.
QString FichierDesReglages() {
    static const QTemporaryDir dossier;
    static const bool enPlace = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
        return true;
    }();
    return enPlace ? dossier.filePath(QStringLiteral("Octets/Octets.conf")) : QString();
}

// The settings path and the error routing are in place before Programme is built, so its start-up
// reads the temporary folder and its errors are collected.
bool DemarreLaFenetre() {
    FichierDesReglages();
    BoiteErreurReelle(false);
    TraduitQtEnFrancais();
    programme = std::make_unique<Programme>();
    qAddPostRoutine(ArreteLeProgramme);
    Frm_Main->Show();
    return QTest::qWaitForWindowActive(Frm_Main);
}

CadreFenetre& Cadre() { return programme->Cadre(); }

// Focus and byte order are reset before FormCreate runs again. The error list is cleared last, so
// nothing raised by the reset counts against the next row.
bool RemetAuDepart() {
    BoiteErreurReelle(false);
    // Leaving a field reads it, which may fail: that belongs to no row.
    try {
        Frm_Main->CB_Type->SetFocus();
        Frm_Main->Rb_Motorola->SetChecked(true);
    } catch (...) {
    }
    Frm_Main->FormCreate(Frm_Main);
    core::SeparateurDecimal = ',';
    erreurs.clear();
    Frm_Main->activateWindow();
    return QTest::qWaitForWindowActive(Frm_Main) && Frm_Main->CB_Type->hasFocus();
}

void Joue(const Actions& actions) {
    for (const Action& action : actions) action();
}

// The key is split at its first dot: "Ed_Hexa.SelStart" reads control "Ed_Hexa", property
// "SelStart". Visible tests only the control's own hidden flag.
QString Vue(const QString& cle) {
    if (cle == "focus") return Focalise() ? Focalise()->objectName() : QString();
    if (cle == "erreurs") return erreurs.join(" | ");
    const QString nom = cle.section('.', 0, 0);
    const QString quoi = cle.section('.', 1);
    QWidget* controle = Controle(nom);
    if (quoi.isEmpty()) return Texte(controle);
    if (quoi == "Enabled") return Oui(controle->isEnabled());
    if (quoi == "Visible") return Oui(!controle->isHidden());
    if (quoi == "Checked") return Oui(qobject_cast<QAbstractButton*>(controle)->isChecked());
    if (quoi == "ItemIndex") return QString::number(qobject_cast<QComboBox*>(controle)->currentIndex());
    if (quoi == "Selection") return qobject_cast<QLineEdit*>(controle)->selectedText();
    if (quoi == "SelStart") return QString::number(dynamic_cast<TEdit&>(*controle).SelStart());
    qFatal("vue inconnue %s", qPrintable(cle));
}

// An empty "erreurs" view is added unless the row names it or erreursIncluses is false. Each value
// seen is shown cut to 80 characters.
QString Ecarts(const Vues& attendues, bool erreursIncluses) {
    Vues toutes = attendues;
    const bool erreursNommees =
        std::any_of(toutes.begin(), toutes.end(), [](const auto& vue) { return vue.first == "erreurs"; });
    if (erreursIncluses && !erreursNommees) toutes.append(qMakePair(QStringLiteral("erreurs"), QString()));
    QStringList ecarts;
    for (const auto& [cle, attendu] : toutes) {
        const QString vu = Vue(cle);
        if (vu != attendu) ecarts << QString("%1 «%2» au lieu de «%3»").arg(cle, vu.left(80), attendu);
    }
    return ecarts.join('\n');
}

// When xdotool is not found, the start fails, waitForFinished returns false and so does this.
bool Presse(const QStringList& touches) {
    QProcess xdotool;
    xdotool.start(QStandardPaths::findExecutable("xdotool"), QStringList{"key"} + touches);
    return xdotool.waitForFinished() && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

void BoiteErreurReelle(bool reelle) {
    plateforme::Application->OnException = reelle ? plateforme::TExceptionEvent() : CollecteLesErreurs;
}

}  // namespace essai
