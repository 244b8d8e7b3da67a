/*
 * Defines the window module's run-long state; both pointers start null until set.
 */
#include "Un_Main/etat_fenetre.h"

#include "Un_Main/fenetre.h"

TFrm_Main* Frm_Main = nullptr;
core::Etat Donnee;
QString ReelSauve;
QString ReelAffiche;
porte::Ecouteur* Entourage = nullptr;
