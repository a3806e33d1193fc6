#include "pages/products/vartreil.h"

#include "pages/products/treillisform.h"

using namespace settings;

settings::Values VarTreil;

namespace {

// The mesh types 0 to 7 are options that the window never shows, 8 and 9
// the pair of tab "Marque"; the two groups do not exclude each other, so a
// type 0 to 7 leaves "Treillis standard" on beside it. A value that names
// no type is read as the default type 5.
const SettingRow kTreil[] = {
    {"layere", text("Inf"), nullptr, Fill::CapitalsChoice, {{"INF", "Option3"}, {nullptr, "Option4"}}},
    {"ch_artec", text("5"), nullptr, Fill::TextChoice,
     {{"0", "Option2"}, {"1", "Option1"}, {"2", "Option5"}, {"3", "Option6"}, {"4", "Option7"},
      {"5", "Option8"}, {"6", "Option9"}, {"7", "Option10"}, {"8", "Option11"}, {"9", "Option12"}}},
    {"choi_mod_tnum", whole(0), "Cadre2", Fill::None},
    {"rec_min_trans", whole(30), "Text1"},
    {"rec_min_long", whole(50), "Text2"},
    {"fact_ins_tpast", whole(1), "Text3"},
    {"cotat_tr", whole(1), "Check1", Fill::CheckNonZero},
};
static_assert(std::size(kTreil) == 7);

using lisp::Line;
using lisp::LineRow;
using lisp::When;

constexpr auto Lit = Line::Literal;
constexpr auto Bare = Line::Bare;
constexpr auto Choice = Line::QuotedChoice;

// In file order. A mesh type 0 to 7 writes its line before the line of the
// pair, which the add-on reads last and var.ini keeps.
const LineRow kLines[] = {
    {"choi_mod_tnum", Lit, When::Visible, "Image1(0)", "0", "Orientation du numéro de la pastille - Normale"},
    {"choi_mod_tnum", Lit, When::Visible, "Image2(0)", "1", "Orientation du numéro de la pastille - Horizontale"},
    {"rec_min_trans", Bare, When::Always, "Text1", nullptr, "Recouvrement minimum entre plaques transversalement"},
    {"rec_min_long", Bare, When::Always, "Text2", nullptr, "Recouvrement minimum entre plaques longitudinalement"},
    {"fact_ins_tpast", Bare, When::Always, "Text3", nullptr, "Facteur d'insertion du bloc de la pastille"},
    {"ch_artec", Lit, When::Selected, "Option1", "1", "Utilise le type Artec plus"},
    {"ch_artec", Lit, When::Selected, "Option8", "5", "Utilise le type Artec 500"},
    {"ch_artec", Lit, When::Selected, "Option9", "6", "Utilise le type Topar-M"},
    {"ch_artec", Lit, When::Selected, "Option2", "0", "Utilise le type Artec standard"},
    {"ch_artec", Lit, When::Selected, "Option10", "7", "Utilise le type ATM"},
    {"ch_artec", Lit, When::Selected, "Option5", "2", "Utilise le type Forwa"},
    {"ch_artec", Lit, When::Selected, "Option6", "3", "Utilise le type Bimatte"},
    {"ch_artec", Lit, When::Selected, "Option7", "4", "Utilise le type Static"},
    {"ch_artec", Lit, When::Selected, "Option11", "8", "Utilise le type Artec 500"},
    {"ch_artec", Lit, When::Selected, "Option12", "9", "Utilise les anciennes versions"},
    {"layere", Choice, When::Selected, "Option3", "Inf", "Nappe de treillis choisie pour le pose des plaques"},
    {"layere", Choice, When::Selected, "Option4", "Sup", "Nappe de treillis choisie pour le pose des plaques"},
    {"cotat_tr", Lit, When::CheckNotTicked, "Check1", "0", "Cotation entre plaque - Inactive"},
    {"cotat_tr", Lit, When::CheckTicked, "Check1", "1", "Cotation entre plaque - Active"},
};

const fieldrules::RuleBinding kRules[] = {
    {"Text1", fieldrules::Rule::PointReal, "30"},
    {"Text2", fieldrules::Rule::PointReal, "50"},
    {"Text3", fieldrules::Rule::PointReal, "1"},
};

} // namespace

constinit const PageDefinition treilPage = {
    .word = "VTreil",
    .windowClass = "CTreillisForm",
    .create = &forms::create<CTreillisForm>,
    .readSection = "Var_treil",
    .file = {"Var_Treil", "VAR_TREI.LSP", kTreil, kLines},
    .rules = kRules,
    .load = SectionLoad::WindowLoadAfterPaths,
    .values = &VarTreil,
};
