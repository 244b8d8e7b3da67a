#include "cadre/palette_lisible.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "core/contraste.h"

namespace {

// Each text role with the role it is drawn on. The text moves first; a fill moves only where
// even black or white text would not be enough on it, as white is on a light selection.
struct Couple {
    QPalette::ColorRole texte;
    QPalette::ColorRole fond;
};
constexpr Couple Couples[] = {
    {QPalette::WindowText, QPalette::Window},       {QPalette::Text, QPalette::Base},
    {QPalette::Text, QPalette::AlternateBase},      {QPalette::ButtonText, QPalette::Button},
    {QPalette::HighlightedText, QPalette::Highlight},
};

core::Rvb RvbDe(const QColor& couleur) {
    return {static_cast<std::uint8_t>(couleur.red()), static_cast<std::uint8_t>(couleur.green()),
            static_cast<std::uint8_t>(couleur.blue())};
}

QColor CouleurDe(core::Rvb rvb) { return QColor(rvb.rouge, rvb.vert, rvb.bleu); }

// The corrections of the application's palette, given to the window.
void Applique(QWidget& fenetre) { fenetre.setPalette(CorrectionsDeContraste(QApplication::palette())); }

// Applies them again when the style or the application's palette changes; a change of the
// window's own palette, which Applique makes, is not one of those.
class Garde : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        const QEvent::Type type = evenement->type();
        if (type == QEvent::ApplicationPaletteChange || type == QEvent::StyleChange) Applique(*static_cast<QWidget*>(objet));
        return false;
    }
};

}  // namespace

QPalette CorrectionsDeContraste(const QPalette& palette) {
    QPalette lisible = palette;
    QPalette corrections;
    for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
        for (const Couple& couple : Couples) {
            const core::Paire avant{RvbDe(lisible.color(groupe, couple.texte)), RvbDe(lisible.color(groupe, couple.fond))};
            const core::Paire apres = core::PaireLisible(avant);
            if (apres.texte != avant.texte) {
                lisible.setColor(groupe, couple.texte, CouleurDe(apres.texte));
                corrections.setColor(groupe, couple.texte, CouleurDe(apres.texte));
            }
            if (apres.fond != avant.fond) {
                lisible.setColor(groupe, couple.fond, CouleurDe(apres.fond));
                corrections.setColor(groupe, couple.fond, CouleurDe(apres.fond));
            }
        }
    }
    return corrections;
}

void GardeLaPaletteLisible(QWidget& fenetre) {
    Applique(fenetre);
    fenetre.installEventFilter(new Garde(&fenetre));
}
