#pragma once
// What a screen reader calls the views whose meaning moves with the value's type and the byte
// order: binary box k is "Octet k sur n, adresse +i, bits h à b" (the byte it shows, its offset
// from the lowest address and the weights of its bits); the hexadecimal field says in which
// order it lists the bytes. A field showing " - - - " is described as having no value for the
// type. Each is written only when it changes, so the refresh may call these every time.
#include "core/etat.h"
#include "plateforme/edit.h"

// Box k (1..n) of the state's n-byte type, shown in that byte order.
void NommeBoite(plateforme::TEdit& boite, const core::Etat& e, core::OrdreOctets ordre, int k);
// The hexadecimal field in its display form: the bytes in the chosen order.
void NommeHexaAffiche(plateforme::TEdit& hexa, core::OrdreOctets ordre);
// The hexadecimal field in its edit form: highest byte first, whatever the order.
void NommeHexaSaisi(plateforme::TEdit& hexa);
// Without a value for the type the field says so; otherwise its tooltip describes it.
void DecritSansObjet(plateforme::TEdit& champ, bool sansObjet);
