#include "plateforme/application.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <clocale>
#include <stdexcept>

#include "plateforme/accelerateurs.h"
#include "plateforme/combobox_accessible.h"
#include "plateforme/erreurs.h"
#include "plateforme/evenements.h"
#include "plateforme/titre.h"

namespace plateforme {

TApplication* Application = nullptr;

namespace {
// An Alt+character that reaches a control was taken by no accelerator (none has it, or its
// control is disabled or hidden). Qt would type the character; the program expects nothing.
bool AltSansAccelerateur(const QKeyEvent& event) {
    const auto modificateurs = event.modifiers();
    return (modificateurs & Qt::AltModifier) && !(modificateurs & Qt::ControlModifier) &&
           !event.text().isEmpty() && event.text().front().isPrint();
}
}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(TitreDuProgramme(applicationFilePath())) {
    Application = this;
    QAccessible::installFactory(FabriqueAccessibleListe);
}

TApplication::~TApplication() {
    for (const QPointer<TForm>& form : forms_) {
        if (form && !form->parentWidget()) delete form.data();
    }
    Application = nullptr;
}

void TApplication::Initialize() { std::setlocale(LC_NUMERIC, "C"); }

void TApplication::Adopte(TForm& form) {
    forms_.emplace_back(&form);
    evenements::Declenche(&form, form.OnCreate);
}

void TApplication::Run() {
    if (TForm* principale = MainForm()) principale->Show();
    exec();
}

void TApplication::HandleException(TObject* Sender, std::exception_ptr E) {
    if (QWidget* capture = QWidget::mouseGrabber()) capture->releaseMouse();
    try {
        std::rethrow_exception(E);
    } catch (const EAbort&) {
        return;
    } catch (...) {
    }
    if (OnException) return OnException(Sender, E);
    try {
        std::rethrow_exception(E);
    } catch (const std::exception& erreur) {
        ShowException(erreur);
    } catch (...) {
        ShowException(std::runtime_error("Erreur inconnue"));
    }
}

void TApplication::ShowException(const std::exception& E) {
    const QPointer<QWidget> active = activeWindow();
    QMessageBox boite(QMessageBox::Critical, title_,
                      TexteDeLaBoiteErreur(QString::fromUtf8(E.what())), QMessageBox::Ok,
                      active.data());
    boite.setDefaultButton(QMessageBox::Ok);
    boite.setWindowModality(Qt::ApplicationModal);
    ++boitesAffichees_;
    boite.exec();
    // Qt leaves no window active once the box is gone.
    if (active) active->activateWindow();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // A key from the window system comes first to the top-level window's QWindow, which hands it
    // on to the focused widget: only the widget's is looked at, or a real keyboard's Alt+Shift+N
    // would be swallowed on its way.
    if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
        const auto& touche = *static_cast<QKeyEvent*>(event);
        if (AltSansAccelerateur(touche)) {
            if (touche.modifiers() & Qt::ShiftModifier) {
                if (const TForm* fenetre = FenetreDe(receiver)) {
                    DeclencheAccelerateur(*fenetre, touche.key());
                }
            }
            return true;
        }
    }
    if (event->type() != QEvent::MouseButtonPress) return QApplication::notify(receiver, event);
    // Qt moves the focus before it hands the press to the button. When that focus move shows an
    // error box, the release goes to the box and the button would stay drawn down.
    const int boitesAvant = boitesAffichees_;
    const bool traite = QApplication::notify(receiver, event);
    if (boitesAffichees_ != boitesAvant) {
        if (auto* bouton = qobject_cast<QAbstractButton*>(receiver)) bouton->setDown(false);
    }
    return traite;
}

}  // namespace plateforme
