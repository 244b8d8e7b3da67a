#pragma once
// The readings written back: a text typed as row `ligne` of Lectures, in one byte order, becomes
// bytes 1..taille of that row. The type and the other bytes stay as they were.
#include <string>
#include <string_view>

#include "core/etat.h"

namespace core {

// True when bytes 1..taille now hold the text read as row `ligne` (0-based, Lectures' order)
// in `ordre`. False, with a French message naming the row and its range in `message` and every
// byte untouched, for a text the row refuses and a row outside Lectures.
bool EcritLecture(Etat&, int ligne, OrdreOctets ordre, std::string_view texte, std::string& message);

}  // namespace core
