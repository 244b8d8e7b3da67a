#include "Un_Main/ajustement_style.h"

#include <QHash>
#include <QtMath>
#include <QStyleOption>
#include <algorithm>

#include "Un_Main/fenetre.h"

namespace {

// The widest text a binary box shows: digits may differ in width in some fonts.
const QString BinairesLesPlusLarges[] = {QStringLiteral("0000 0000"), QStringLiteral("1111 1111")};

// Qt draws a field's text 2 pixels inside the room its style leaves.
constexpr int MargeDuChamp = 2;

// The stretch one step narrower than this one, among Qt's named stretches.
QFont PlusEtroite(const QFont& police) {
    constexpr int Etirements[] = {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed,
                                  QFont::ExtraCondensed, QFont::UltraCondensed};
    const int etirement = police.stretch() == QFont::AnyStretch ? QFont::Unstretched : police.stretch();
    QFont etroite = police;
    for (int pas : Etirements) {
        if (pas < etirement) {
            etroite.setStretch(pas);
            break;
        }
    }
    return etroite;
}

// The room the style leaves a field's text inside its frame, and the padding it keeps between
// its frame and that room on each side.
struct Place {
    int largeur;
    int rembourrage;
};

Place PlaceDuChamp(const QLineEdit& champ) {
    QStyleOptionFrame option;
    option.initFrom(&champ);
    option.rect = champ.rect();
    option.lineWidth = champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &champ);
    option.state |= QStyle::State_Sunken;
    const int largeur = champ.style()->subElementRect(QStyle::SE_LineEditContents, &option, &champ).width();
    return {largeur, std::max(0, (champ.width() - 2 * option.lineWidth - largeur) / 2)};
}

// "Tout à &Zéro" as a button draws it, "Tout à Zéro"; "&&" draws "&".
QString SansMnemonique(const QString& texte) {
    QString dessine;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == u'&' && i + 1 < texte.size()) ++i;
        dessine += texte[i];
    }
    return dessine;
}

// Measuring a text shapes it, which was most of what fitting cost at start-up: a text is
// measured once in each font (ten boxes, nine buttons with five captions). Measured for the
// control's screen, with the font engine the control draws with.
qreal Largeur(const QFont& police, const QString& texte, const QWidget& controle) {
    static QHash<QString, qreal> largeurs;
    const QString cle = police.key() + u'\n' + texte;
    const auto connue = largeurs.constFind(cle);
    if (connue != largeurs.cend()) return *connue;
    return *largeurs.insert(cle, QFontMetricsF(police, &controle).horizontalAdvance(texte));
}

// A field lays its text out to the nearest whole pixel.
int LargeurDesBinaires(const QFont& police, const QWidget& champ) {
    qreal largeur = 0;
    for (const QString& texte : BinairesLesPlusLarges) largeur = std::max(largeur, Largeur(police, texte, champ));
    return qRound(largeur) + MargeDuChamp;
}

// The control takes the font wanted: a narrower one of its own, or its window's again.
void DonneLaPolice(QWidget& controle, const QFont& voulue, bool propre) {
    if (controle.font() != voulue) controle.setFont(propre ? voulue : QFont());
}

// A box takes back as much of its padding as its text needs, evenly on both sides; when all of
// it is not enough, it takes a narrower font too.
void AjusteLaBoite(TEdit& boite, const QFont& police) {
    const Place place = PlaceDuChamp(boite);
    QFont voulue = police;
    int manque = LargeurDesBinaires(police, boite) - place.largeur;
    const bool etroite = manque > 2 * place.rembourrage;
    if (etroite) {
        voulue = PlusEtroite(police);
        manque = LargeurDesBinaires(voulue, boite) - place.largeur;
    }
    const int parCote = std::clamp((manque + 1) / 2, 0, place.rembourrage);
    const QMargins marges(-parCote, 0, -parCote, 0);
    if (boite.textMargins() != marges) boite.setTextMargins(marges);
    DonneLaPolice(boite, voulue, etroite);
}

// A button has no padding to give back: only a narrower font.
void AjusteLeBouton(TButton& bouton, const QFont& police) {
    QStyleOptionButton option;
    option.initFrom(&bouton);
    option.rect = bouton.rect();
    option.text = bouton.text();
    const int place = bouton.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &bouton).width();
    // A button's caption is as wide as its whole pixels, rounded up: 81.3 do not fit in 81.
    const int texte = qCeil(Largeur(police, SansMnemonique(bouton.text()), bouton));
    const bool etroite = texte > place;
    DonneLaPolice(bouton, etroite ? PlusEtroite(police) : police, etroite);
}

// Fits its control again whenever the style changes. Qt sends the control StyleChange once
// the new style has polished it: some styles (Adwaita) leave a field its padding only then.
class SuiviDuStyle : public QObject {
public:
    SuiviDuStyle(QObject* parent, void (*ajuste)(QWidget&)) : QObject(parent), ajuste_(ajuste) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::StyleChange) ajuste_(*static_cast<QWidget*>(objet));
        return false;
    }

private:
    void (*ajuste_)(QWidget&);
};

void Suit(QWidget& controle, QObject& suivi, void (*ajuste)(QWidget&)) {
    // Polished now rather than when first shown, which it would be anyway, to be measured as
    // it will be drawn.
    controle.ensurePolished();
    ajuste(controle);
    controle.installEventFilter(&suivi);
}

}  // namespace

void AjusteAuStyle(TFrm_Main& f) {
    const auto boite = [](QWidget& controle) {
        AjusteLaBoite(static_cast<TEdit&>(controle), controle.parentWidget()->font());
    };
    const auto bouton = [](QWidget& controle) {
        AjusteLeBouton(static_cast<TButton&>(controle), controle.parentWidget()->font());
    };
    auto* boites = new SuiviDuStyle(&f, boite);
    auto* boutons = new SuiviDuStyle(&f, bouton);
    for (TEdit* b : {f.Ed_Binaire01, f.Ed_Binaire02, f.Ed_Binaire03, f.Ed_Binaire04, f.Ed_Binaire05,
                     f.Ed_Binaire06, f.Ed_Binaire07, f.Ed_Binaire08, f.Ed_Binaire09, f.Ed_Binaire10}) {
        Suit(*b, *boites, boite);
    }
    for (TButton* b : {f.Bt_NS_Mini, f.Bt_NS_Maxi, f.Bt_S_Mini, f.Bt_S_Maxi, f.Bt_R_Mini, f.Bt_R_Maxi,
                       f.Bt_Tout_0, f.Bt_Tout_1, f.Bt_Quitter}) {
        Suit(*b, *boutons, bouton);
    }
}
