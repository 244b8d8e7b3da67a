#include "boite_erreur.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace essai {

namespace {
constexpr std::chrono::milliseconds Periode{5};
}  // namespace

FermeLesBoites::FermeLesBoites(std::function<void(const BoiteVue&)> vue)
    : echeance_(std::chrono::steady_clock::now() + Delai), vue_(std::move(vue)) {
    QObject::connect(&sondage_, &QTimer::timeout, [this] { Sonde(); });
    sondage_.start(Periode);
}

bool FermeLesBoites::Attend() {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
        echeance_ - std::chrono::steady_clock::now());
    return QTest::qWaitFor([this] { return !vues_.isEmpty(); },
                           static_cast<int>(std::max<std::chrono::milliseconds::rep>(reste.count(), 0)));
}

void FermeLesBoites::Sonde() {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!boite || !boite->isVisible()) return;
    // A user reads the box once it is in front; the window system makes it active a little
    // after it is shown.
    if (!boite->isActiveWindow() && std::chrono::steady_clock::now() < echeance_) return;
    vues_ << BoiteVue{boite->text(), boite->windowTitle(), boite->icon(),
                      static_cast<int>(boite->buttons().size()), boite->windowModality()};
    if (vue_) vue_(vues_.back());
    boite->defaultButton()->click();
}

}  // namespace essai
