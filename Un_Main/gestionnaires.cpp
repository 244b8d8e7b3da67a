// The handlers: each turns one user action into a change of the value through the core, then
// refreshes. When a view is read depends on the view: the decimal fields at every change while
// focused, the real, hexadecimal and binary fields when left or on Enter.
#include <functional>

#include "Un_Main/affichage.h"
#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/langue.h"
#include "core/liste_types.h"

namespace {
constexpr char16_t Entree = 13;

// A rewrite leaves the caret at 0, and so does deleting the first character: either way the
// user goes on typing at the end.
void CaretEnFin(TEdit& champ) {
    if (champ.SelStart() == 0) champ.SetSelStart(static_cast<int>(champ.Text().size()));
}

void ChampDecimalChange(TEdit& champ, core::ChampDecimal quel) {
    // The refresh's writes and the program's writes into a field that is not focused come here
    // too; only the user types into the focused field.
    if (!champ.Focused() || RafraichissementEnCours()) return;
    Applique(core::SaisieDecimale(Donnee, quel, Utf8(champ.Text())));
    AfficheValeur();
    CaretEnFin(champ);
}

void Appuie(core::Bouton bouton) {
    Applique(core::Pression(Donnee, bouton));
    AfficheValeur();
}

// Enter reads the field as leaving it would, and the user goes on where the caret was.
void EntreeCommeSortie(TEdit& champ, char16_t Key, const std::function<void()>& sortie) {
    if (Key != Entree) return;
    const int caret = champ.SelStart();
    sortie();
    champ.SetSelStart(caret);
}
}  // namespace

void TFrm_Main::FormCreate(TObject*) {
    core::EtatInitial(Donnee);
    CB_Type->SetItemIndex(core::ArticleDuType(Donnee.TypeCourant));
    Explique({});
    AfficheValeur();
}

void TFrm_Main::CB_TypeChange(TObject*) {
    // A heading chooses no type: it sends the user on to an item that does.
    const int i = core::ArticleAtteint(CB_Type->ItemIndex(), Donnee.TypeCourant);
    CB_Type->SetItemIndex(i);
    Applique(core::ChoixDuType(Donnee, core::TypeDeLArticle(i)));
    AfficheValeur();
}

void TFrm_Main::Ed_NonSigneChange(TObject*) { ChampDecimalChange(*Ed_NonSigne, core::ChampDecimal::NonSigne); }
void TFrm_Main::Ed_SigneChange(TObject*) { ChampDecimalChange(*Ed_Signe, core::ChampDecimal::Signe); }

void TFrm_Main::Bt_NS_MiniClick(TObject*) { Appuie(core::Bouton::MiniNonSigne); }
void TFrm_Main::Bt_NS_MaxiClick(TObject*) { Appuie(core::Bouton::MaxiNonSigne); }
void TFrm_Main::Bt_S_MiniClick(TObject*) { Appuie(core::Bouton::MiniSigne); }
void TFrm_Main::Bt_S_MaxiClick(TObject*) { Appuie(core::Bouton::MaxiSigne); }
void TFrm_Main::Bt_R_MiniClick(TObject*) { Appuie(core::Bouton::MiniReel); }
void TFrm_Main::Bt_R_MaxiClick(TObject*) { Appuie(core::Bouton::MaxiReel); }
void TFrm_Main::Bt_Tout_0Click(TObject*) { Appuie(core::Bouton::ToutAZero); }
void TFrm_Main::Bt_Tout_1Click(TObject*) { Appuie(core::Bouton::ToutAUn); }

void TFrm_Main::Rb_IntelClick(TObject*) {
    Explique(core::ExpliqueOrdre(core::OrdreOctets::Intel));
    AfficheValeur();
}
void TFrm_Main::Rb_MotorolaClick(TObject*) {
    Explique(core::ExpliqueOrdre(core::OrdreOctets::Motorola));
    AfficheValeur();
}

void TFrm_Main::Ed_ReelEnter(TObject*) { ReelSauve = Ed_Reel->Text(); }

void TFrm_Main::Ed_ReelExit(TObject*) {
    if (Ed_Reel->Text() == ReelAffiche) return;
    // Only a text that is not a number is answered here; an overflow goes on to the error box
    // and leaves the user's text in the field.
    try {
        Applique(core::SaisieReelle(Donnee, Utf8(Ed_Reel->Text())));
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
void TFrm_Main::Ed_HexaEnter(TObject*) { AfficheHexaSaisie(); }

void TFrm_Main::Ed_HexaExit(TObject*) {
    Applique(core::SaisieHexa(Donnee, OrdreChoisi(), Utf8(Ed_Hexa->Text())));
    AfficheValeur();
}

void TFrm_Main::Ed_HexaKeyPress(TObject* Sender, char16_t& Key) {
    if (Key != Entree) return;
    // The refresh writes the display form, which under Intel lists the bytes in the reverse of
    // the reader's order: the field keeps the focus, so it goes back to the edit form, also
    // when the refresh reports a value without a real text.
    const int caret = Ed_Hexa->SelStart();
    const auto formeDeSaisie = [&] {
        AfficheHexaSaisie();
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
    const int k = core::NumeroBoiteBinaire(Utf8(boite.Name()));
    Applique(core::SaisieBinaire(Donnee, OrdreChoisi(), k, Utf8(boite.Text())));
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
