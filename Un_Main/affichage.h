#pragma once
// The refresh: every view of the window rewritten from the value and its type alone.
#include <QString>
#include <string>

#include "core/etat.h"
#include "core/explication.h"
#include "plateforme/forme.h"

// Decimal or real fields by the type's family, the hexadecimal field, the binary boxes of the
// type's bytes (the others hidden, their texts kept) and the size, each written once. Calling it
// twice changes nothing more than calling it once. Its own writes are read by no handler (see
// RafraichissementEnCours); a decimal field it rewrites while focused has its caret at the end.
//
// A value that has no real text (a signalling NaN, an unnormal) still gets every other view,
// the size and the mode, and an empty real field; then the error goes on to the error box.
void AfficheValeur();

// The status line: a line of the core's explanations of what the last reading or button did.
// Handlers show it before they change the value, so that it stands when an error stops them.
void Explique(const std::string& ligne, const std::string& champ = {});

// An action the core carried out, taken in the same order: its line shown, the value it left
// stored, then its error, if it was refused, raised for the error box. The refresh is the
// caller's.
void Applique(const core::Issue& issue);

// The hexadecimal field in its edit form, highest byte first whatever the byte order, which
// the field holds while the user edits it.
void AfficheHexaSaisie();

// True while a refresh writes the views: a change of a field's text then is not the user's.
bool RafraichissementEnCours();

// Integer mode: the decimal fields and their buttons usable, the real field " - - - " and off.
void ModeEntier();
// Real mode: the decimal fields " - - - " and off, the real field and its buttons usable.
void ModeReel();

// The window's first component with that name, letters a to z compared without case;
// nullptr when none has it.
plateforme::TComponent* ChercheComposant(const plateforme::TForm& fenetre, const QString& nom);
// The same in the main window.
plateforme::TComponent* ChercheComposant(const QString& nom);

// The byte order the radio buttons choose.
core::OrdreOctets OrdreChoisi();
