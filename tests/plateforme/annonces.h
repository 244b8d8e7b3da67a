#pragma once
// What screen readers would be told, recorded by the test: while a recorder lives, Qt's public
// update handler takes every event that QAccessible::updateAccessibility sends, and the
// recorder keeps each as a line a test compares with lines written by hand.
//
// Qt sends nothing, to the handler or anyone, while its accessibility is off, and only an
// accessibility bus switches it on: such tests run under tests/accessibilite-test.sh and skip
// when Actif() says no. The recorder never answers a screen reader's questions and changes
// nothing of what widgets send.
#include <QAccessible>
#include <QObject>
#include <QStringList>

namespace essai {

class Annonces {
public:
    Annonces();
    ~Annonces();
    Annonces(const Annonces&) = delete;
    Annonces& operator=(const Annonces&) = delete;

    // Whether Qt's accessibility is on, once the accessibility bus has had the time to answer.
    [[nodiscard]] static bool Actif();

    // The events sent by `objet` since the recorder began or was last emptied, in order, each
    // as "NameChanged «name»" (the name read as the event is sent), "Focus 3" (the child's
    // index), "StateChanged 3 checked", "ValueChanged «text»"; other objects' events are left
    // out.
    QStringList De(const QObject* objet) const;
    void Vide();

private:
    QAccessible::UpdateHandler precedent_;
};

}  // namespace essai

// Skips the test function when Qt's accessibility is off.
#define OCTETS_EXIGE_L_ACCESSIBILITE()                                                            \
    do {                                                                                          \
        if (!essai::Annonces::Actif())                                                            \
            QSKIP("accessibilité de Qt éteinte : pas de bus d'accessibilité (dbus-run-session, "  \
                  "at-spi2-core), voir tests/accessibilite-test.sh");                             \
    } while (false)
