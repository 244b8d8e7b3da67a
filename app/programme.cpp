#include "app/programme.h"

#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/porte_forme.h"
#include "cadre/cadre.h"

Programme::Programme() {
    plateforme::Application->CreateForm(Frm_Main);
    porte_ = std::make_unique<PorteDeLaForme>(*Frm_Main);
    cadre_ = std::make_unique<CadreFenetre>(*porte_);
}

// The members go in reverse order, the frame (and the form it holds) before the door.
Programme::~Programme() { Frm_Main = nullptr; }
