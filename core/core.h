#pragma once
// The representation core: the ten-byte value, its number type, and every text the
// window shows of it, with the readers that turn those texts back into bytes. It knows
// nothing of windows; the only global is the decimal separator.
#include "core/anatomie.h"
#include "core/anatomie_textes.h"
#include "core/calcul.h"
#include "core/calcul_exact.h"
#include "core/calcul_textes.h"
#include "core/citation.h"
#include "core/collage.h"
#include "core/copie.h"
#include "core/entiers.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/explication.h"
#include "core/hexa_binaire.h"
#include "core/lectures.h"
#include "core/operande.h"
#include "core/liste_types.h"
#include "core/reels.h"
#include "core/reels_extremes.h"
