// The contrast of two colours as the accessibility guidelines measure it, against the ratios the
// guidelines' own examples and WebAIM's contrast checker give, and the least change that makes a
// pair readable. The adjusted pairs were worked out apart, step by 1/255, with a separate
// script of the same formula.
#include <gtest/gtest.h>

#include "core/contraste.h"

namespace {

using core::Rvb;

constexpr Rvb Noir{0x00, 0x00, 0x00};
constexpr Rvb Blanc{0xFF, 0xFF, 0xFF};

struct CasContraste {
    const char* nom;
    Rvb premier, second;
    double contraste;
};

const CasContraste CasDeContraste[] = {
    {"noir_sur_blanc", Noir, Blanc, 21.0},
    {"blanc_sur_noir", Blanc, Noir, 21.0},
    {"meme_couleur", {0x80, 0x80, 0x80}, {0x80, 0x80, 0x80}, 1.0},
    // The grey at the edge: #777777 just fails on white, #767676 just passes.
    {"gris_777_sur_blanc", {0x77, 0x77, 0x77}, Blanc, 4.478},
    {"gris_767676_sur_blanc", {0x76, 0x76, 0x76}, Blanc, 4.542},
    // The channels weigh differently: pure red, blue and green.
    {"rouge_sur_blanc", {0xFF, 0x00, 0x00}, Blanc, 3.998},
    {"bleu_sur_blanc", {0x00, 0x00, 0xFF}, Blanc, 8.592},
    {"vert_sur_noir", {0x00, 0xFF, 0x00}, Noir, 15.304},
    // A dark style's backdrop text on its field: under 4.5, it reads as disabled.
    {"gris_919190_sur_303030", {0x91, 0x91, 0x90}, {0x30, 0x30, 0x30}, 4.184},
};

class Contraste : public testing::TestWithParam<CasContraste> {};

TEST_P(Contraste, RapportDesLuminances) {
    const CasContraste& cas = GetParam();
    EXPECT_NEAR(core::Contraste(cas.premier, cas.second), cas.contraste, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Paires, Contraste, testing::ValuesIn(CasDeContraste),
                         [](const testing::TestParamInfo<CasContraste>& info) { return std::string(info.param.nom); });

TEST(Luminance, BornesEtCoude) {
    EXPECT_DOUBLE_EQ(core::LuminanceRelative(Noir), 0.0);
    EXPECT_DOUBLE_EQ(core::LuminanceRelative(Blanc), 1.0);
    // 10/255 lies on the straight part of sRGB's curve, 11/255 on the power.
    EXPECT_NEAR(core::LuminanceRelative({10, 10, 10}), 10 / 255.0 / 12.92, 1e-12);
    EXPECT_NEAR(core::LuminanceRelative({11, 11, 11}), 0.0033465, 1e-7);
}

struct CasPaire {
    const char* nom;
    core::Paire avant;
    core::Paire apres;
};

const CasPaire CasDePaires[] = {
    {"deja_lisible", {Noir, Blanc}, {Noir, Blanc}},
    {"texte_gris_fonce_d_un_pas", {{0x77, 0x77, 0x77}, Blanc}, {{0x76, 0x76, 0x76}, Blanc}},
    {"texte_sombre_eclairci", {{0x91, 0x91, 0x90}, {0x30, 0x30, 0x30}}, {{0x97, 0x97, 0x96}, {0x30, 0x30, 0x30}}},
    // White can grow no lighter: the fill under it darkens instead.
    {"blanc_sur_bleu_fond_assombri", {Blanc, {0x30, 0x8C, 0xC6}}, {Blanc, {0x2B, 0x7D, 0xB0}}},
    // The same colour twice: the text goes all the way to white, then the fill one step down.
    {"meme_couleur", {{0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}}, {Blanc, {0x76, 0x76, 0x76}}},
};

class PaireLisible : public testing::TestWithParam<CasPaire> {};

TEST_P(PaireLisible, MoindreChangement) {
    const CasPaire& cas = GetParam();
    const core::Paire apres = core::PaireLisible(cas.avant);
    EXPECT_EQ(apres, cas.apres);
    EXPECT_GE(core::Contraste(apres.texte, apres.fond), core::ContrasteDuTexte);
}

INSTANTIATE_TEST_SUITE_P(Paires, PaireLisible, testing::ValuesIn(CasDePaires),
                         [](const testing::TestParamInfo<CasPaire>& info) { return std::string(info.param.nom); });

}  // namespace
