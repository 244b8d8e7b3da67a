#pragma once
// The error box as a window test meets it: closed from inside the box's own event loop, as a
// user closes it. A timer polls every few milliseconds for the application's modal window and,
// once it is an error box on screen and active, reads it and clicks its default button. The
// polling runs in whatever event loop is running, the nested one of QMessageBox::exec included.
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

namespace essai {

// What an error box showed.
struct BoiteVue {
    QString texte;
    QString titre;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    int boutons = 0;
    Qt::WindowModality modalite = Qt::NonModal;
};

// Closes every error box shown while it lives, and keeps what each one showed.
class FermeLesBoites {
public:
    // A box that is not active by the deadline is closed all the same, so that a test never
    // hangs in a box's loop.
    static constexpr std::chrono::milliseconds Delai{5000};

    // `vue`, when given, is told of each box just before it is closed.
    explicit FermeLesBoites(std::function<void(const BoiteVue&)> vue = {});
    FermeLesBoites(const FermeLesBoites&) = delete;
    FermeLesBoites& operator=(const FermeLesBoites&) = delete;

    // Runs the event loop until a box has been closed or the deadline has passed: true when a
    // box was closed. A box shown and closed inside the action a test just ran returns at once.
    [[nodiscard]] bool Attend();
    // The first box closed; Attend() said there was one.
    const BoiteVue& Boite() const { return vues_.front(); }

private:
    void Sonde();

    QTimer sondage_;
    std::chrono::steady_clock::time_point echeance_;
    std::function<void(const BoiteVue&)> vue_;
    QList<BoiteVue> vues_;
};

}  // namespace essai

// Fails the test function when no error box was shown and closed within the deadline.
#define OCTETS_VERIFIE_BOITE(fermeture) \
    QVERIFY2((fermeture).Attend(), "aucune boîte d'erreur n'est apparue dans les 5 secondes")
