#pragma once
// The form's side of the door (porte/forme.h): each request runs the form's own handlers and
// refresh, under the layer's guard, exactly as the user's action on a control would; what the
// form tells goes to the one listener the door is given.
//
// It holds no state of its own: the value lives with the form's module (etat_fenetre.h).
#include "porte/forme.h"

class TFrm_Main;

class PorteDeLaForme : public porte::Forme {
public:
    explicit PorteDeLaForme(TFrm_Main& fenetre) : fenetre_(fenetre) {}

    QWidget& Widget() override;
    void Ecoute(porte::Ecouteur* ecouteur) override;
    const core::Etat& Valeur() const override;
    core::OrdreOctets Ordre() const override;
    void ChoisitType(std::uint8_t code) override;
    void Pas(bool suivant) override;
    void BasculeBit(int bit) override;
    std::string Copie(core::FormatCopie format) const override;
    void Colle(std::string_view texte) override;
    void ChangeSigne() override;
    void Adopte(const core::Etat& valeur) override;
    bool LitLaSaisie() override;
    void LitHexaFlottant(std::string_view texte) override;
    void EcritLecture(int ligne, core::OrdreOctets ordre, std::string_view texte) override;
    void ChoisitValeurRemarquable(std::size_t rang) override;

private:
    TFrm_Main& fenetre_;
};
