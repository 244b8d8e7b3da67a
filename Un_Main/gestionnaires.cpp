// The handlers: each turns one user action into a change of the value through the core, then
// refreshes. When a view is read depends on the view: the decimal fields at every change while
// focused, the real, hexadecimal and binary fields when left or on Enter.
#include <functional>

#include "Un_Main/affichage.h"
#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/langue.h"

namespace {
constexpr char16_t Entree = 13;

// A rewrite leaves the caret at 0, and so does deleting the first character: either way the
// user goes on typing at the end.
void CaretEnFin(TEdit& champ) {
    if (champ.SelStart() == 0) champ.SetSelStart(static_cast<int>(champ.Text().size()));
}

void ChampDecimalChange(TEdit& champ, void (*lit)(core::Etat&, std::string_view)) {
    // The refresh's writes and the program's writes into a field that is not focused come here
    // too; only the user types into the focused field.
    if (!champ.Focused() || RafraichissementEnCours()) return;
    lit(Donnee, Utf8(champ.Text()));
    AfficheValeur();
    CaretEnFin(champ);
}

// Enter reads the field as leaving it would, and the user goes on where the caret was.
void EntreeCommeSortie(TEdit& champ, char16_t Key, const std::function<void()>& sortie) {
    if (Key != Entree) return;
    const int caret = champ.SelStart();
    sortie();
    champ.SetSelStart(caret);
}

// Index in the type list -> type code; the two headings choose nothing.
constexpr std::uint8_t TypeDeLArticle[] = {0, core::EntierCourt, core::Entier, core::EntierLong, 0,
                                           core::ReelSimple, core::Reel, core::ReelDouble,
                                           core::ReelEtendu};
constexpr int EnteteEntiers = 0;
constexpr int EnteteReels = 4;
}  // namespace

void TFrm_Main::FormCreate(TObject*) {
    core::EtatInitial(Donnee);
    CB_Type->SetItemIndex(1);
    AfficheValeur();
}

void TFrm_Main::CB_TypeChange(TObject*) {
    int i = CB_Type->ItemIndex();
    // A heading sends the user on away from where a step of one came from: up from "réel
    // simple précision" to "entier long", otherwise down to the first item under it.
    if (i == EnteteEntiers) {
        i = 1;
    } else if (i == EnteteReels) {
        i = Donnee.TypeCourant == core::ReelSimple ? 3 : 5;
    }
    CB_Type->SetItemIndex(i);
    if (i >= 0 && i < static_cast<int>(std::size(TypeDeLArticle))) {
        core::ChoisitType(Donnee, TypeDeLArticle[i]);
    }
    AfficheValeur();
}

void TFrm_Main::Ed_NonSigneChange(TObject*) { ChampDecimalChange(*Ed_NonSigne, core::LitNonSigne); }
void TFrm_Main::Ed_SigneChange(TObject*) { ChampDecimalChange(*Ed_Signe, core::LitSigne); }

void TFrm_Main::Bt_NS_MiniClick(TObject*) {
    core::MiniNonSigne(Donnee);
    AfficheValeur();
}
void TFrm_Main::Bt_NS_MaxiClick(TObject*) {
    core::MaxiNonSigne(Donnee);
    AfficheValeur();
}
void TFrm_Main::Bt_S_MiniClick(TObject*) {
    core::MiniSigne(Donnee);
    AfficheValeur();
}
void TFrm_Main::Bt_S_MaxiClick(TObject*) {
    core::MaxiSigne(Donnee);
    AfficheValeur();
}
void TFrm_Main::Bt_R_MiniClick(TObject*) {
    core::MiniReel(Donnee);
    AfficheValeur();
}
void TFrm_Main::Bt_R_MaxiClick(TObject*) {
    core::MaxiReel(Donnee);
    AfficheValeur();
}
void TFrm_Main::Bt_Tout_0Click(TObject*) {
    core::ToutAZero(Donnee);
    AfficheValeur();
}
void TFrm_Main::Bt_Tout_1Click(TObject*) {
    core::ToutAUn(Donnee);
    AfficheValeur();
}
void TFrm_Main::Rb_IntelClick(TObject*) { AfficheValeur(); }
void TFrm_Main::Rb_MotorolaClick(TObject*) { AfficheValeur(); }

void TFrm_Main::Ed_ReelEnter(TObject*) { ReelSauve = Ed_Reel->Text(); }

void TFrm_Main::Ed_ReelExit(TObject*) {
    if (Ed_Reel->Text() == ReelAffiche) return;
    // Only a text that is not a number is answered here; an overflow goes on to the error box
    // and leaves the user's text in the field.
    try {
        core::LitReel(Donnee, Utf8(Ed_Reel->Text()));
    } catch (const core::EConvertError&) {
        Ed_Reel->SetText(ReelSauve);
    }
    AfficheValeur();
    CaretEnFin(*Ed_Reel);
}

void TFrm_Main::Ed_ReelKeyPress(TObject* Sender, char16_t& Key) {
    EntreeCommeSortie(*Ed_Reel, Key, [&] { Ed_ReelExit(Sender); });
}

// The field is edited highest byte first whatever the byte order, as its reader takes it.
void TFrm_Main::Ed_HexaEnter(TObject*) { Ed_Hexa->SetText(Texte(core::HexaSaisie(Donnee))); }

void TFrm_Main::Ed_HexaExit(TObject*) {
    core::LitHexa(Donnee, Utf8(Ed_Hexa->Text()));
    AfficheValeur();
}

void TFrm_Main::Ed_HexaKeyPress(TObject* Sender, char16_t& Key) {
    if (Key != Entree) return;
    // The refresh writes the display form, which under Intel lists the bytes in the reverse of
    // the reader's order: the field keeps the focus, so it goes back to the edit form, also
    // when the refresh reports a value without a real text.
    const int caret = Ed_Hexa->SelStart();
    const auto formeDeSaisie = [&] {
        Ed_Hexa->SetText(Texte(core::HexaSaisie(Donnee)));
        Ed_Hexa->SetSelStart(caret);
    };
    try {
        Ed_HexaExit(Sender);
    } catch (...) {
        formeDeSaisie();
        throw;
    }
    formeDeSaisie();
}

void TFrm_Main::Ed_BinaireExit(TObject* Sender) {
    const auto& boite = dynamic_cast<TEdit&>(*Sender);
    core::LitBinaire(Donnee, Utf8(boite.Text()), core::NumeroBoiteBinaire(Utf8(boite.Name())),
                     OrdreChoisi());
    AfficheValeur();
}

void TFrm_Main::Ed_BinaireKeyPress(TObject* Sender, char16_t& Key) {
    EntreeCommeSortie(dynamic_cast<TEdit&>(*Sender), Key, [&] { Ed_BinaireExit(Sender); });
}

void TFrm_Main::Bt_QuitterClick(TObject*) { Close(); }

void TFrm_Main::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) core::SeparateurDecimal = SeparateurDuSysteme();
    TForm::changeEvent(event);
}
