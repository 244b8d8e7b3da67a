#pragma once
// The one door between the form and what surrounds it: the frame, its menus and its panels.
//
// The form tells its surroundings two things through the Ecouteur it is given: the value it
// shows, after every refresh, and the line that explains the last action. Its surroundings may
// ask it for a few things, and the form handles each as its own handlers handle a user's action:
// it acts from wherever the keyboard focus is, reads a field's pending edit where the action
// needs the value as it stands, refreshes every view, and sends an error to the error box.
//
// The door never hands out the form's controls or its handlers, and nothing on the other side
// changes the value but through these requests. Whoever builds the form and its surroundings
// owns both; the door owns nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/copie.h"
#include "core/etat.h"

class QWidget;

namespace porte {

// What the form tells. Both are called from inside the form's handlers: an implementation shows
// what it is told and never asks the form for anything while it is being told.
class Ecouteur {
public:
    // The value as every view of the form now shows it, in the byte order the form shows.
    virtual void ValeurMontree(const core::Etat& valeur, core::OrdreOctets ordre) = 0;
    // A line of the core's explanations (UTF-8), the same line again included; empty clears it.
    // `champ` is the caption of the field whose typed text the line tells (core::Issue::champ),
    // empty for any other action.
    virtual void Explique(const std::string& ligne, const std::string& champ) = 0;

protected:
    ~Ecouteur() = default;
};

class Forme {
public:
    virtual ~Forme() = default;

    // The form as a widget, to be set into a window; its caption and icon are the window's to show.
    virtual QWidget& Widget() = 0;
    // Who hears the form from now on; nullptr for nobody. Heard at once with the value shown.
    virtual void Ecoute(Ecouteur* ecouteur) = 0;

    // The value shown and its byte order, as last told.
    virtual const core::Etat& Valeur() const = 0;
    virtual core::OrdreOctets Ordre() const = 0;

    // The type of that code (1..7) chosen as in the type list: the bytes are read again.
    virtual void ChoisitType(std::uint8_t code) = 0;
    // The neighbouring value above (suivant) or below.
    virtual void Pas(bool suivant) = 0;
    // One bit flipped, numbered in the n × 8-bit value from 0 (lowest bit of byte 1).
    virtual void BasculeBit(int bit) = 0;
    // The stored value in one of the core's forms, to copy; a pending edit is not read.
    virtual std::string Copie(core::FormatCopie format) const = 0;
    // Bytes read from a text by the core's paste reader; a text it refuses changes nothing.
    virtual void Colle(std::string_view texte) = 0;
    virtual void ChangeSigne() = 0;
    // This value, its ten bytes and its type, becomes the form's, such as a calculation's result.
    // A field being typed into drops its pending edit, shows the new value and is entered again.
    virtual void Adopte(const core::Etat& valeur) = 0;
    // The pending edit of the field being typed into read as leaving the field reads it, the focus
    // staying there, so that a request that follows starts from the value as the user left it.
    // False when the text was refused (the error box has said why and the text stays to be
    // corrected); true otherwise, also when no field was being typed into.
    virtual bool LitLaSaisie() = 0;
    // The current real type's value read from a hexadecimal floating constant, "inf" or "nan";
    // a text refused changes nothing, its message goes to the status line and the error box.
    virtual void LitHexaFlottant(std::string_view texte) = 0;
    // Row `ligne` of every reading (core::Lectures), in that byte order, set from a text; refused
    // as above.
    virtual void EcritLecture(int ligne, core::OrdreOctets ordre, std::string_view texte) = 0;
    // The remarkable value of rank `rang` of the current type (core::ValeursRemarquables).
    virtual void ChoisitValeurRemarquable(std::size_t rang) = 0;
};

}  // namespace porte
