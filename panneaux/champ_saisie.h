#pragma once
// A one-line field of a panel that shows the value's text and takes a text for it in its place.
// Enter, or leaving the field after an edit, hands the edited text to OnLit; Escape gives back
// the text shown. While an edit waits to be read, the texts the panel shows are kept aside and
// never overwrite it, so that a refresh of the value does not take the user's typing away.
//
// It reads nothing itself: OnLit does, and says whether the text was taken. Screen readers hear
// it editable only while it takes a text (see ligne_accessible.h).
#include <QLineEdit>
#include <functional>

class ChampSaisie : public QLineEdit {
public:
    ChampSaisie(QWidget* parent, const QString& nom, const QString& bulle);

    // The value's text. A field that is not saisissable only shows it, read-only, and an edit in
    // progress is dropped.
    void Montre(const QString& texte, bool saisissable);
    // Whether the user's edit waits to be read.
    bool EnAttente() const { return isModified(); }

    // The edited text to read: true when it was taken, and the field then shows the text last
    // given to Montre; false leaves the text in the field for the user to correct.
    std::function<bool(const QString& texte)> OnLit;

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

private:
    void Lit();
    void RendLeTexteMontre();

    QString montre_;
};
