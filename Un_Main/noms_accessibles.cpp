/*
 * Gives the byte views their screen-reader names and descriptions, writing each only when it
 * differs from the widget's current one. Box names are built once per byte order and size in a
 * static table, then reused by every later refresh.
 */
#include "Un_Main/noms_accessibles.h"

#include <array>

namespace {
void Nomme(QWidget& controle, const QString& nom) {
    // Skips a write that would change nothing, so repeated refreshes stay quiet.
    if (controle.accessibleName() != nom) controle.setAccessibleName(nom);
}

// Made once for each size and order: the refresh names its boxes at every call.
const QString& NomDeBoite(const core::Etat& e, core::OrdreOctets ordre, int k) {
    // Twenty slots: Intel sizes 1..10 at 0..9, Motorola at 10..19; Motorola with 4 bytes uses slot
    // 13.
    static std::array<std::array<QString, 10>, 2 * 10> noms;  // by order and size, then by box
    const int n = core::Taille(e);
    std::array<QString, 10>& boites = noms[(ordre == core::OrdreOctets::Intel ? 0 : 10) + n - 1];
    // A null first name marks an unfilled slot; once filled, a slot is never rebuilt.
    if (boites[0].isNull()) {
        for (int boite = 1; boite <= n; ++boite) {
            // IndexOctet counts from 1; offset 2 gives "bits 23 à 16".
            const int adresse = core::IndexOctet(e, ordre, boite) - 1;
            boites[boite - 1] = QStringLiteral("Octet %1 sur %2, adresse +%3, bits %4 à %5")
                                    .arg(boite)
                                    .arg(n)
                                    .arg(adresse)
                                    .arg(8 * adresse + 7)
                                    .arg(8 * adresse);
        }
    }
    return boites[k - 1];
}
}  // namespace

void NommeBoite(plateforme::TEdit& boite, const core::Etat& e, core::OrdreOctets ordre, int k) {
    Nomme(boite, NomDeBoite(e, ordre, k));
}

void NommeHexaAffiche(plateforme::TEdit& hexa, core::OrdreOctets ordre) {
    static const QString intel = QStringLiteral("Hexadécimal, octets dans l'ordre Intel");
    static const QString motorola = QStringLiteral("Hexadécimal, octets dans l'ordre Motorola");
    Nomme(hexa, ordre == core::OrdreOctets::Intel ? intel : motorola);
}

void NommeHexaSaisi(plateforme::TEdit& hexa) {
    static const QString saisie = QStringLiteral("Hexadécimal, du poids fort au poids faible pendant la saisie");
    Nomme(hexa, saisie);
}

void DecritSansObjet(plateforme::TEdit& champ, bool sansObjet) {
    static const QString description = QStringLiteral("sans objet pour ce type");
    // An empty description clears the one the field had.
    const QString voulue = sansObjet ? description : QString();
    if (champ.accessibleDescription() != voulue) champ.setAccessibleDescription(voulue);
}
