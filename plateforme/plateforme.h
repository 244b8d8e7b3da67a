#pragma once
// The platform layer: Qt 6 Widgets controls with the behaviours the window relies on.
#include "plateforme/application.h"
#include "plateforme/bouton.h"
#include "plateforme/combobox.h"
#include "plateforme/edit.h"
#include "plateforme/erreurs.h"
#include "plateforme/forme.h"
#include "plateforme/groupbox.h"
#include "plateforme/label.h"
#include "plateforme/radio.h"
#include "plateforme/titre.h"
