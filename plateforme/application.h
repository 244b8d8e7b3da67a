#pragma once
// The application object: one per program, reachable as Application.
//
// Errors never reach Qt's event loop. Every handler the layer runs is guarded: an exception
// escaping it is handed to HandleException, which shows the error box, and the program goes on
// with the next event. A handler that runs nested inside a program call (OnChange inside
// SetText, OnExit and OnEnter inside SetFocus, OnClick inside SetChecked) has its exception
// carried out of that call instead, so the outer handler stops there too.
//
// Screen readers find the drop-down lists' accessible (AccessibleListe) in place from the start,
// before any widget exists.
#include <QApplication>
#include <QPointer>
#include <concepts>
#include <exception>
#include <vector>

#include "plateforme/forme.h"

namespace plateforme {

using TExceptionEvent = std::function<void(TObject* Sender, std::exception_ptr E)>;

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Puts the C library's number formats back to "C", which QApplication's constructor had
    // set from the user's environment.
    void Initialize();

    // Builds a window of class F, stores it in Reference, then runs its OnCreate (guarded like
    // any handler). The first window created is the main window. The application deletes, when
    // it ends, the forms that are still windows of their own; a form set into a window of the
    // program's is that window's child, and goes with it.
    template <std::derived_from<TForm> F>
    void CreateForm(F*& Reference) {
        Reference = new F();
        Adopte(*Reference);
    }

    // Shows the main window and runs the event loop until the window closes.
    void Run();

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().data(); }
    // See TitreDuProgramme; the caption of the error box.
    QString Title() const { return title_; }

    // Cancels a mouse capture, drops EAbort silently, then calls OnException when set, or
    // ShowException otherwise.
    void HandleException(TObject* Sender, std::exception_ptr E);
    // The error box: TexteDeLaBoiteErreur of E.what() (UTF-8), captioned with Title, error icon,
    // one OK button, all windows blocked while it shows; the window that was active is
    // activated again afterwards.
    void ShowException(const std::exception& E);

    // Unset by the program; tests set it to see errors without a box.
    TExceptionEvent OnException;

protected:
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Adopte(TForm& form);

    QString title_;
    // Null once deleted, by the application or by the window that holds the form.
    std::vector<QPointer<TForm>> forms_;
    int boitesAffichees_ = 0;
};

extern TApplication* Application;

}  // namespace plateforme
